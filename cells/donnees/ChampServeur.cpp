#include "cells/donnees/ChampServeur.h"

#include "cells/TablesDonnees.h"
#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

QString ChampServeur::Nom() const
{
    return TablesDonnees::NomChampFormulaire(numtable, code);
}

QString ChampServeur::Colonne() const
{
    return WebUtils::IdentifiantMariaDb(code);
}

QString ChampServeur::NomPhp() const
{
    return WebUtils::LitteralPhp(Nom());
}

QString ChampServeur::RequetePhp() const
{
    return QStringLiteral("ovx_requete(") + NomPhp() + QLatin1Char(')');
}

bool ChampServeur::EstFichier() const
{
    return type == TablesDonnees::FichierImage || type == TablesDonnees::FichierAutre;
}

ChampServeur ChampServeur::DeLigne(const Recordset& rs)
{
    ChampServeur champ;
    champ.numchamp = rs.Entier("NumChamp", -1);
    champ.numtable = rs.Entier("NumTable", -1);
    champ.code = rs.Texte("CodeCritereSQL");
    champ.libelle = rs.Texte("CodeCritere");
    champ.type = int16_t(rs.Entier("NumTypeData", 0));
    champ.presentation = int16_t(rs.Entier("NumDataPres", 0));
    champ.taille = rs.Entier("TailleChamp", 25);
    champ.usage = int16_t(rs.Entier("CheckChamp", 2));
    champ.requis = rs.Entier("RequisChamp", 0) == 1;
    champ.controle = rs.Entier("ControleChamp", -1);
    return champ;
}

QList<ChampServeur> ChampServeur::Lire(const QString& condition, Connexion* con, const QVariantList& valeurs)
{
    // Only the columns DeLigne reads: the pages are written from many such reads.
    QList<ChampServeur> champs;
    Recordset rs;
    rs.Open(QStringLiteral("Select Champs.NumChamp, Champs.NumTable, CodeCritereSQL, CodeCritere, NumTypeData, NumDataPres, "
                           "TailleChamp, CheckChamp, RequisChamp, ControleChamp from Champs, Critere "
                           "where Critere.NumCritere = Champs.NumCritere and ")
                + condition,
            con, Recordset::LectureSeule, valeurs);
    for (; !rs.Eof(); rs.MoveNext())
        champs << DeLigne(rs);
    return champs;
}
