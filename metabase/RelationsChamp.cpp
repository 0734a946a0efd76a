/*
 * Writes the rows that describe a link between two tables and the list that shows it from the
 * other side. Each function looks up one table number from the identifier it is given, then
 * inserts a single row. A relation has to exist before a list is made on it, because the list
 * takes its table from the relation's row.
 */
#include "metabase/RelationsChamp.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

void RelationsChamp::AjouteRelation(int32_t NumChamp, int32_t TableArrRelation, int32_t ChampArrRelation,
                                    int32_t AffichageRelation, Connexion& con)
{
    // The departure table is looked up from the field rather than passed in, and stays 0 when the
    // field has no row. Field 12 of table 3 pointing at table 5 gives TableDepRelation 3,
    // TableArrRelation 5 and ChampDepRelation 12.
    int32_t table = 0;
    {
        Recordset champ;
        champ.Open(QStringLiteral("Select numtable from Champs where numchamp = ?"), &con, Recordset::LectureSeule,
                   {NumChamp});
        if (!champ.Eof())
            table = champ.Entier("numtable", 0);
    }
    con.Execute(QStringLiteral("Insert into relation (TableDepRelation, TableArrRelation, ChampDepRelation, "
                               "ChampArrRelation, AffichageRelation) values (?, ?, ?, ?, ?)"),
                {table, TableArrRelation, NumChamp, ChampArrRelation, AffichageRelation});
}

void RelationsChamp::AjouteListeDe(int32_t NumChamp, int32_t Numrelation, int32_t NumTexteAvance,
                                   int32_t NumChampListeDeArr, int32_t NumChampListeDeArrPres,
                                   int32_t Modifpossiblelistede, int32_t supppossiblelistede,
                                   int32_t StyleFormListeDe, int32_t StylelienListeDe, Connexion& con)
{
    // A relation deleted since it was chosen lists no table.
    int32_t tableListee = -1;
    {
        Recordset relation;
        relation.Open(QStringLiteral("Select TableDepRelation from Relation where numrelation = ?"), &con,
                      Recordset::LectureSeule, {Numrelation});
        if (!relation.Eof())
            tableListee = relation.Entier("TableDepRelation", -1);
    }
    // Values are bound by place, so their order must follow the column list, which differs from
    // the parameter order: NumChamp goes fourth, as the field that shows the list.
    con.Execute(QStringLiteral("Insert into ListeDe (NumTableListeDe, NumTexteAvance, NumchampListeDeArr, "
                               "NumchampListeDeDep, NumchampListeDeArrPres, Modifpossiblelistede, supppossiblelistede, "
                               "StyleFormListeDe, StylelienListeDe) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {tableListee, NumTexteAvance, NumChampListeDeArr, NumChamp, NumChampListeDeArrPres,
                 Modifpossiblelistede, supppossiblelistede, StyleFormListeDe, StylelienListeDe});
}
