/*
 * Removes design rows in cascade, without foreign keys to rely on: numeros collects the numbers of
 * the dependent rows, and the helpers delete what refers to each. Rows that lead to others must
 * therefore be read before they are deleted. Rights live on a second, optional connection, so
 * supprimerDroits finds them by table name. No transaction is opened here; undoing a deletion is
 * up to the caller.
 */
#include "metabase/SuppressionsConcepteur.h"

#include "metabase/ListesConcepteur.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QVector>

namespace {

// The numbers are read to the end into a list, so callers can delete from the same table without a
// record set still walking through it.
QVector<int32_t> numeros(Connexion& con, const QString& sql, int32_t valeur, const char* colonne)
{
    QVector<int32_t> liste;
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, {valeur});
    for (; !rs.Eof(); rs.MoveNext())
        liste.append(rs.Entier(colonne, -1));
    return liste;
}

// What hangs on a field besides its Champs row.
void supprimerDependancesChamp(Connexion& con, int32_t numChamp)
{
    con.Execute(QStringLiteral("delete * from ListeDe where NumChampListeDeDep = ?"), {numChamp});
    con.Execute(QStringLiteral("delete * from Relation where ChampDepRelation = ?"), {numChamp});
    con.Execute(QStringLiteral("delete * from Valeur where NumChamp = ?"), {numChamp});
}

void supprimerDroits(Connexion* conVezuzIde, int32_t numTable)
{
    if (conVezuzIde)
        conVezuzIde->Execute(QStringLiteral("Delete * from DroitTable where NomTable = ?"),
                             {SchemaConcepteur::NomTable(numTable)});
}

} // namespace

void SuppressionsConcepteur::SupprimeTable(Connexion& con, Connexion* conVezuzIde, int32_t numTable)
{
    con.Execute(QStringLiteral("delete * from [Table] where NumTable = ?"), {numTable});
    // The fields are found through Champs.NumTable, not through the [Table] row, so that row can
    // go first.
    for (int32_t numChamp :
         numeros(con, QStringLiteral("Select NumChamp from Champs where NumTable = ?"), numTable, "NumChamp"))
        ListesConcepteur::RetireChamp(con, numChamp);
    supprimerDroits(conVezuzIde, numTable);
}

void SuppressionsConcepteur::SupprimeGroupement(Connexion& con, Connexion* conVezuzIde, int32_t numGroupement)
{
    con.Execute(QStringLiteral("delete * from Groupement where NumGroupement = ?"), {numGroupement});
    for (int32_t numTable : numeros(con, QStringLiteral("Select NumTable from [Table] where NumGroupement = ?"),
                                    numGroupement, "NumTable")) {
        // Values, relations and lists are found by field number, so they go while the Champs rows
        // can still supply those numbers.
        for (int32_t numChamp :
             numeros(con, QStringLiteral("Select NumChamp from Champs where NumTable = ?"), numTable, "NumChamp"))
            supprimerDependancesChamp(con, numChamp);
        con.Execute(QStringLiteral("delete * from Champs where NumTable = ?"), {numTable});
        con.Execute(QStringLiteral("delete * from [Table] where NumTable = ?"), {numTable});
        supprimerDroits(conVezuzIde, numTable);
    }
}

void SuppressionsConcepteur::SupprimeCritere(Connexion& con, int32_t numCritere, SessionConcepteur* session)
{
    // Done first, while the criterion and its fields still have their rows.
    RetireMarqueCritere(numCritere, con, -1, session);
    QVector<std::pair<int32_t, int32_t>> champs; // field, table
    QVector<int32_t> positions;
    {
        // The block ends the record set before the loop below updates the Champs rows it was
        // reading.
        Recordset rs;
        rs.Open(QStringLiteral("select NumChamp, NumTable, Position from Champs where NumCritere = ?"), &con,
                Recordset::LectureSeule, {numCritere});
        for (; !rs.Eof(); rs.MoveNext()) {
            champs.append({rs.Entier("NumChamp", -1), rs.Entier("NumTable", -1)});
            positions.append(rs.Entier("Position", 0));
        }
    }
    for (int i = 0; i < champs.size(); ++i) {
        // With places 1 to 4 and the criterion at 2, places 3 and 4 become 2 and 3. The
        // criterion's own row moves to 1 as well, which does not matter because it is deleted
        // after the loop.
        con.Execute(QStringLiteral("update Champs set Position = Position-1 where Position >= ? and NumTable = ?"),
                    {positions.at(i), champs.at(i).second});
        supprimerDependancesChamp(con, champs.at(i).first);
    }
    con.Execute(QStringLiteral("delete * from Champs where NumCritere = ?"), {numCritere});
    con.Execute(QStringLiteral("delete * from Critere where NumCritere = ?"), {numCritere});
}
