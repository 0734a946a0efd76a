// A line as a whole with its cells: copies, transfer to another project, deletion, neighbours.
#include "cells/WebLigne.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "cells/NomsObjets.h"
#include "platform/db/Recordset.h"
#include "cells/Tessera.h"

namespace {

const QString RequeteCasesEnOrdre = QStringLiteral("Select * From Case where NumLigne = ? Order by positioncase");

// Puts a copy of each cell of `source` on line `copie`; the copies take 1, 2, 3 ... in the
// source's order. Each cell is made to belong to the new line before it is copied (and it is
// never written back), so that its copy is born there and the cells of the source line, or of a
// line of the same number in another project, never move.
template <class CopierCellule>
void copierCellules(const WebLigne& source, const WebLigne& copie, CopierCellule copierCellule)
{
    Recordset cases;
    cases.Open(RequeteCasesEnOrdre, source.ConnexionLigne, Recordset::LectureSeule, {source.numligne});
    int16_t position = 1;
    for (; !cases.Eof(); cases.MoveNext(), ++position) {
        Tessera cellule;
        cellule.Ouvrir(Basic::CLng(cases.Field("numcase")), source.ConnexionLigne, source.ConnexionLigneObjet, false,
                       -1, -1);
        cellule.numligne = copie.numligne;
        std::unique_ptr<Tessera> copieCellule = copierCellule(cellule);
        copieCellule->numligne = copie.numligne;
        copieCellule->PositionCase = position;
        copieCellule->Enregistrer(true, false);
    }
}

} // namespace

std::unique_ptr<WebLigne> WebLigne::Copier(int32_t res, int32_t num)
{
    if (num == -1)
        ConnexionLigne->Execute(
            QStringLiteral("update ligne set Positionligne = PositionLigne+1 where NumPage = ? AND PositionLigne > ?"),
            {numpage, PositionLigne});

    auto copie = std::make_unique<WebLigne>();
    copie->ConnexionLigne = ConnexionLigne;
    copie->nomligne = QStringLiteral("Copie de ") + nomligne;
    if (num == -1) {
        copie->numpage = numpage;
        copie->PositionLigne = PositionLigne + 1;
    } else {
        // At the end of the page, after every line it holds (this one too, when it is the same
        // page), so that it never takes the place of a line already there.
        copie->numpage = num;
        copie->PositionLigne = positionSuivante(ConnexionLigne, num);
    }
    copie->copierPresentation(*this);
    copie->StyleTitre = StyleTitre;
    copie->numligne = insererLigneVide(ConnexionLigne);
    copie->Enregistrer();

    if (res == SansContenu)
        return copie;

    copierCellules(*this, *copie, [&](Tessera& cellule) { return cellule.Copier(res == ClonerContenu); });
    return copie;
}

std::unique_ptr<WebLigne> WebLigne::CopierTo(int32_t num, const QString& cheminprojet, Connexion* concour,
                                             const QString& libellepage)
{
    auto copie = std::make_unique<WebLigne>();
    copie->ConnexionLigne = concour;
    copie->nomligne = nomligne;
    if (num != -1) {
        copie->numpage = num;
        copie->PositionLigne = positionSuivante(concour, num);
    }
    if (!libellepage.isEmpty())
        copie->nomligne = libellepage + QLatin1Char(' ') + QString::number(copie->PositionLigne);
    copie->copierPresentation(*this);
    copie->StyleTitre = styleTitreDans(concour);
    copie->numligne = insererLigneVide(concour);
    copie->Enregistrer();

    copierCellules(*this, *copie, [&](Tessera& cellule) { return cellule.CopierTo(cheminprojet, concour); });
    return copie;
}

void WebLigne::supprimer()
{
    if (numligne <= 0)
        return;

    Recordset cases;
    cases.Open(QStringLiteral("Select * From Case where NumLigne = ?"),
               ConnexionLigne, Recordset::LectureSeule, {numligne});
    for (; !cases.Eof(); cases.MoveNext()) {
        const int32_t numcase = Basic::CLng(cases.Field("numcase"));
        if (numcase <= 0)
            continue;
        // A fresh cell each time: a cell that an earlier deletion already took with its object
        // has no row left, stays unread and deletes nothing.
        Tessera cellule;
        cellule.Ouvrir(numcase, ConnexionLigne, ConnexionLigneObjet, false, -1, -1);
        cellule.supprimer();
    }
    cases.Close();

    ConnexionLigne->Execute(QStringLiteral("Delete * from Ligne where NumLigne = ?"), {numligne});
    numligne = -1;
}

QString WebLigne::ObjUsed()
{
    Recordset cases;
    cases.Open(QStringLiteral("Select * From Case where NumLigne = ? order by PositionCase"),
               ConnexionLigne, Recordset::LectureSeule, {numligne});
    QString fichiers;
    for (; !cases.Eof(); cases.MoveNext()) {
        Tessera cellule;
        cellule.Ouvrir(Basic::CLng(cases.Field("numcase")), ConnexionLigne, ConnexionLigneObjet, false, -1, -1);
        fichiers += cellule.ObjUsed();
    }
    return fichiers;
}

int32_t WebLigne::getLignePrec() const
{
    return ligneVoisine(PositionLigne - 1);
}

int32_t WebLigne::getLigneSuiv() const
{
    return ligneVoisine(PositionLigne + 1);
}

void WebLigne::VerifLargeurCases(const QString& TypeObj, int32_t numcasecour)
{
    CorrectionLargeurCases::VerifLargeurCases(*ConnexionLigne, numligne, TypeObj, numcasecour);
}

int32_t WebLigne::ligneVoisine(int32_t position) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select numligne from ligne where positionligne = ? and numpage=?"),
            ConnexionLigne, Recordset::LectureSeule, {position, numpage});
    if (rs.Eof())
        return 0;
    return rs.Entier("numligne", 0);
}

// What a copy takes of its source besides its place, name and title style. ModeleContenuLigne
// stays 0: a copy is an ordinary line.
void WebLigne::copierPresentation(const WebLigne& source)
{
    CouleurFondTitreLigne = source.CouleurFondTitreLigne;
    LargeurTitre = source.LargeurTitre;
    TitreLigne = source.TitreLigne;
    AlignTitre = source.AlignTitre;
    AlignTexteTitre = source.AlignTexteTitre;
    SpacePrec = source.SpacePrec;
    PageNext = source.PageNext;
    HauteurLigne = source.HauteurLigne;
    TypeHauteur = source.TypeHauteur;
}

// The title style as a number of the destination project: the same style found there, or a copy
// of it, or none.
int32_t WebLigne::styleTitreDans(Connexion* concour) const
{
    if (concour == ConnexionLigne)
        return StyleTitre;
    return NomsObjets::CopierStyleVers(*ConnexionLigne, StyleTitre, *concour);
}

int32_t WebLigne::insererLigneVide(Connexion* con) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Ligne where NumLigne = -1"), con, Recordset::MiseAJour);
    rs.AddNew();
    rs.Update();
    return Basic::CLng(rs.Field("numligne"));
}
