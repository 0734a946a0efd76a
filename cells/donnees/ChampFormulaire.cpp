/*
 * Reads the designed fields of one table, joined to their criteria, into plain values that no
 * longer need the recordset, and names the input of a field from its column.
 */
#include "cells/donnees/ChampFormulaire.h"

#include "cells/TablesDonnees.h"
#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

QString ChampFormulaire::NomSaisie(int32_t numtable) const
{
    return TablesDonnees::NomChampFormulaire(numtable, CodeCritereSQL);
}

QList<ChampFormulaire> ChampFormulaire::Lister(Connexion* con, int32_t numtable, TablesDonnees::UsageChamp usage)
{
    Recordset rs;
    // The parentheses keep the join and the table test applied to both usages, as AND binds
    // tighter than OR. The values follow the order of the question marks: usage, shared usage,
    // table.
    rs.Open(QStringLiteral("Select Champs.numchamp, NumTypeData, numdatapres, taillechamp, CodeCritere, CodeCritereSQL "
                           "from Champs, Critere where Champs.numcritere = Critere.numcritere AND "
                           "(Champs.checkchamp = ? OR Champs.checkchamp = ?) AND numTable = ? order by position"),
            con, Recordset::LectureSeule, {int(usage), int(TablesDonnees::RechercheEtSaisie), numtable});
    QList<ChampFormulaire> champs;
    for (; !rs.Eof(); rs.MoveNext()) {
        ChampFormulaire champ;
        champ.numchamp = rs.Entier("numchamp", 0);
        champ.NumTypeData = int16_t(rs.Entier("NumTypeData", 0));
        champ.numdatapres = rs.Entier("numdatapres", 0);
        champ.taillechamp = rs.Texte("taillechamp");
        champ.CodeCritere = rs.Texte("CodeCritere");
        champ.CodeCritereSQL = rs.Texte("CodeCritereSQL");
        champs.append(champ);
    }
    return champs;
}
