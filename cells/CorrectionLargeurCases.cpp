#include "cells/CorrectionLargeurCases.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "cells/ChoixCorrectionLargeur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace CorrectionLargeurCases {

namespace {

struct Largeurs
{
    int32_t total = 0;            // of every cell
    int32_t autres = 0;           // of the cells other than the kept one
    int32_t gardee = 0;           // of the kept cell
    std::vector<int32_t> parRang; // in position order, an empty width as 0
};

Largeurs lireLargeurs(Connexion& connexion, int32_t numligne, int32_t numcasecour)
{
    Largeurs largeurs;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * From Case WHERE NumLigne = ? order by PositionCase"), &connexion,
            Recordset::LectureSeule, {numligne});
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t largeur = rs.Entier("LargeurCase", 0);
        largeurs.parRang.push_back(largeur);
        largeurs.total += largeur;
        if (Basic::CLng(rs.Field(u"NumCase")) == numcasecour)
            largeurs.gardee = largeur;
        else
            largeurs.autres += largeur;
    }
    return largeurs;
}

// The width every cell takes without asking: two full cells, a third after two halves, a
// fourth after three thirds; 0 when none of these fits.
int32_t largeurCommune(const std::vector<int32_t>& w)
{
    if (w.size() == 2 && w[0] == 100 && w[1] == 100)
        return 50;
    if (w.size() == 3 && w[0] == 50 && w[1] == 50)
        return 33;
    if (w.size() == 4 && w[0] == 33 && w[1] == 33 && w[2] == 33)
        return 25;
    return 0;
}

// Gives every row of the query the width × numerateur / denominateur. Results are rounded down
// so that the corrected line never exceeds 100 % again.
void multiplierLargeurs(Connexion& connexion, const QString& sql, const QVariantList& valeurs, int32_t numerateur,
                        int32_t denominateur)
{
    Recordset rs;
    rs.Open(sql, &connexion, Recordset::MiseAJour, valeurs);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant valeur = rs.Field(u"LargeurCase");
        if (Basic::IsNull(valeur))
            continue; // an empty width counts for nothing and stays empty
        rs[u"LargeurCase"] = std::max(0.0, std::floor(Basic::CDbl(valeur) * numerateur / denominateur));
        rs.Update();
    }
}

} // namespace

void VerifLargeurCases(Connexion& connexion, int32_t numligne, const QString& TypeObj, int32_t numcasecour)
{
    if (numcasecour == -1)
        return;
    const Largeurs largeurs = lireLargeurs(connexion, numligne, numcasecour);
    if (largeurs.total <= 100)
        return;

    if (const int32_t commune = largeurCommune(largeurs.parRang)) {
        connexion.Execute(QStringLiteral("UPDATE CASE Set LargeurCase = ? WHERE NumLigne = ?"), {commune, numligne});
        return;
    }

    ChoixCorrectionLargeur* choix = ChoixCorrectionLargeur::Courant();
    switch (choix ? choix->Choisir(TypeObj) : 3) {
    case 1:
        multiplierLargeurs(connexion, QStringLiteral("SELECT * From Case WHERE NumLigne = ?"), {numligne}, 100,
                           largeurs.total);
        break;
    case 2:
        // With nothing beside the kept cell there is nothing to share out.
        if (largeurs.autres > 0)
            multiplierLargeurs(connexion, QStringLiteral("SELECT * From Case WHERE NumLigne = ? And NumCase <> ?"),
                               {numligne, numcasecour}, 100 - largeurs.gardee, largeurs.autres);
        break;
    default:
        break;
    }
}

} // namespace CorrectionLargeurCases
