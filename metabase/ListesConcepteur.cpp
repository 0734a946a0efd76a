/*
 * Reads and edits the design tables through SQL on the caller's connection, keeping no state
 * between calls. The four list functions differ only in their query and in the two columns they
 * name; one shared reader turns the rows into entries. The ordering commands work on the Position
 * column of Champs, which the list of used fields sorts by, so a list read earlier is out of date
 * after them and has to be read again.
 */
#include "metabase/ListesConcepteur.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QVariantList>

namespace {

// Runs `sql` with `valeurs` bound to its "?" marks in order, then makes an entry from columns
// `texte` and `numero` of each row. Both names must be columns of the result. Row order is kept,
// so sorting is up to the query.
QVector<ListesConcepteur::Entree> entrees(Connexion& con, const QString& sql, const QVariantList& valeurs,
                                          const char* texte, const char* numero)
{
    QVector<ListesConcepteur::Entree> liste;
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant nom = rs.Field(texte);
        // A row with a Null name gives no entry, so the list can be shorter than the result; an
        // empty name is still listed.
        if (Basic::IsNull(nom))
            continue;
        liste.append({nom.toString(), rs.Entier(numero, -1)});
    }
    return liste;
}

} // namespace

QVector<ListesConcepteur::Entree> ListesConcepteur::Groupements(Connexion& con)
{
    return entrees(con, QStringLiteral("select * from Groupement"), {}, "CodeGroupement", "NumGroupement");
}

QVector<ListesConcepteur::Entree> ListesConcepteur::Tables(Connexion& con, int32_t numGroupement)
{
    return entrees(con, QStringLiteral("select * from [Table] where NumGroupement = ? order by CodeTable"),
                   {numGroupement}, "CodeTable", "NumTable");
}

QVector<ListesConcepteur::Entree> ListesConcepteur::CriteresPossibles(Connexion& con, int32_t numGroupement,
                                                                      int32_t numTable)
{
    // With -1 there is no table whose criteria should be excluded, so the grouping is the only
    // filter.
    if (numTable == -1)
        return entrees(con, QStringLiteral("Select * from Critere where Critere.NumGroupement = ? order by CodeCritere"),
                       {numGroupement}, "CodeCritere", "NumCritere");
    return entrees(con,
                   QStringLiteral("Select * from Critere where Critere.NumGroupement = ? and Critere.NumCritere not in "
                                  "(Select Champs.NumCritere from Champs where Champs.NumTable = ?) order by CodeCritere"),
                   {numGroupement, numTable}, "CodeCritere", "NumCritere");
}

QVector<ListesConcepteur::Entree> ListesConcepteur::ChampsUtilises(Connexion& con, int32_t numTable)
{
    // Numero is the field's NumChamp here, not the criterion's number as in CriteresPossibles. The
    // join leaves out a field whose criterion has no row in Critere.
    return entrees(con,
                   QStringLiteral("Select Critere.CodeCritere as CodeCritere, Champs.NumChamp as NumChamp from Champs, "
                                  "Critere where Critere.NumCritere = Champs.NumCritere and Champs.NumTable = ? "
                                  "order by Position"),
                   {numTable}, "CodeCritere", "NumChamp");
}

bool ListesConcepteur::CritereUtilise(Connexion& con, int32_t numTable, int32_t numCritere)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select Champs.NumChamp from Champs, Critere where Critere.NumCritere = Champs.NumCritere "
                           "and Champs.NumTable = ? and Champs.NumCritere = ?"),
            &con, Recordset::LectureSeule, {numTable, numCritere});
    return !rs.Eof();
}

void ListesConcepteur::TrierChamps(Connexion& con, int32_t numTable)
{
    // The numbers are collected first and the recordset goes out of scope before the updates, so
    // Champs is not rewritten while it is being read. With fields 12 "Ville", 15 "Adresse" and 18
    // "Nom", the list is 15, 18, 12 and they get positions 0, 1 and 2.
    QVector<int32_t> champs;
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select Champs.NumChamp as NumChamp from Champs, Critere where Critere.NumCritere = "
                               "Champs.NumCritere and Champs.NumTable = ? order by CodeCritere"),
                &con, Recordset::LectureSeule, {numTable});
        for (; !rs.Eof(); rs.MoveNext())
            champs.append(rs.Entier("NumChamp", -1));
    }
    for (int i = 0; i < champs.size(); ++i)
        con.Execute(QStringLiteral("Update Champs set Position = ? where NumChamp = ?"), {i, champs.at(i)});
}

void ListesConcepteur::RetireChamp(Connexion& con, int32_t numChamp)
{
    // Place and table must be read before the deletes, since the row that holds them is removed
    // below.
    int32_t position = 0;
    int32_t numTable = 0;
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select Position, NumTable from Champs where NumChamp = ?"), &con, Recordset::LectureSeule,
                {numChamp});
        if (!rs.Eof()) {
            position = rs.Entier("Position", 0);
            numTable = rs.Entier("NumTable", 0);
        }
    }
    con.Execute(QStringLiteral("delete * from ListeDe where NumChampListeDeDep = ?"), {numChamp});
    con.Execute(QStringLiteral("delete * from Relation where ChampDepRelation = ?"), {numChamp});
    con.Execute(QStringLiteral("delete * from Valeur where NumChamp = ?"), {numChamp});
    con.Execute(QStringLiteral("delete * from Champs where NumChamp = ?"), {numChamp});
    // Closes the gap in that table only: removing position 1 from 0, 1, 2, 3 turns 2 and 3 into 1
    // and 2.
    con.Execute(QStringLiteral("Update Champs set Position = Position-1 where NumTable = ? and Position > ?"),
                {numTable, position});
}

void ListesConcepteur::MonteChamp(Connexion& con, int32_t numChamp, int32_t numDessus)
{
    // From positions 3 and 2, the first update gives 2 and 2, the second 2 and 3. Rows are picked
    // by NumChamp, so the passing duplicate does not matter. The caller must give the true
    // neighbour, as nothing here checks it.
    con.Execute(QStringLiteral("update Champs set Position = Position - 1 where NumChamp = ?"), {numChamp});
    con.Execute(QStringLiteral("update Champs set Position = Position + 1 where NumChamp = ?"), {numDessus});
}

void ListesConcepteur::DescendChamp(Connexion& con, int32_t numChamp, int32_t numDessous)
{
    con.Execute(QStringLiteral("update Champs set Position = Position + 1 where NumChamp = ?"), {numChamp});
    con.Execute(QStringLiteral("update Champs set Position = Position - 1 where NumChamp = ?"), {numDessous});
}
