/*
 * Reads the description of designed tables from the database: their fields, and the relations and
 * lists that hang on those fields. An object loads the fields of one table in its constructor and
 * afterwards answers from memory. The static functions each run their own read-only query at every
 * call and need no object. Where nothing is found they answer with an empty string, -1 or a
 * structure whose trouvee is false.
 */
#include "cells/texte/ChampsTableTexte.h"

#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

ChampsTableTexte::ChampsTableTexte(Connexion* con, int32_t numtab)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Champs, critere where Champs.NumTable = ? and "
                           "champs.numcritere = critere.numcritere"),
            con, Recordset::LectureSeule, {numtab});
    // Rows are copied into m_champs here and the list is not changed later, which keeps the
    // pointers given out by Trouver valid.
    for (; !rs.Eof(); rs.MoveNext()) {
        ChampTexte champ;
        champ.numchamp = rs.Entier("numchamp", -1);
        champ.numcritere = rs.Entier("numcritere", -1);
        champ.colonne = rs.Texte("codecritereSQL");
        champ.type = int16_t(rs.Entier("NumTypeData", 0));
        champ.numdatapres = rs.Field("numdatapres");
        // The automatic number's row has no criterion and no column of its own.
        if (champ.numcritere != -1 && !champ.colonne.isEmpty())
            m_champs.append(champ);
    }
}

// Scans in loading order and returns the first match. The pointer aims into m_champs, so it must
// not outlive this object.
const ChampTexte* ChampsTableTexte::Trouver(const QString& colonne) const
{
    for (const ChampTexte& champ : m_champs)
        if (champ.colonne.compare(colonne, Qt::CaseInsensitive) == 0)
            return &champ;
    return nullptr;
}

QString ChampsTableTexte::ColonneDuChamp(Connexion* con, const QVariant& numchamp)
{
    // A Null number names no field, so it is answered without a query.
    if (Basic::IsNull(numchamp))
        return QString();
    Recordset rs;
    rs.Open(QStringLiteral("Select critere.codecritereSQL from champs, critere where critere.numcritere = "
                           "champs.numcritere and champs.numchamp = ?"),
            con, Recordset::LectureSeule, {numchamp});
    return rs.Eof() ? QString() : rs.Texte("codecritereSQL");
}

int32_t ChampsTableTexte::NumChamp(Connexion* con, int32_t numcritere, int32_t numtab)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Champs where numcritere = ? and numtable = ?"), con,
            Recordset::LectureSeule, {numcritere, numtab});
    // With several fields on the same criterion, the first row returned is taken.
    return rs.Eof() ? -1 : rs.Entier("numchamp", -1);
}

RelationChamp ChampsTableTexte::Relation(Connexion* con, int32_t numchamp)
{
    RelationChamp relation;
    Recordset rs;
    // The join goes through champArrRelation, so the column read below belongs to the arrival
    // field, not to `numchamp`. An arrival field without a matching criterion gives no row, and
    // the relation then counts as not found.
    rs.Open(QStringLiteral("Select * from Relation,Critere,champs where critere.numcritere=champs.numcritere and "
                           "champs.numchamp = relation.champArrRelation and ChampDepRelation = ?"),
            con, Recordset::LectureSeule, {numchamp});
    if (rs.Eof())
        return relation;
    relation.trouvee = true;
    relation.table = rs.Entier("TableArrRelation", -1);
    relation.colonne = rs.Texte("codecritereSQL");
    return relation;
}

ListeChamp ChampsTableTexte::Liste(Connexion* con, int32_t numchamp)
{
    ListeChamp liste;
    Recordset rs;
    // As in Relation, the criterion joined is that of the arrival field, here the one that holds
    // the master's number.
    rs.Open(QStringLiteral("Select * from ListeDe,Critere,Champs where champs.numcritere = critere.numcritere and "
                           "champs.numchamp = Listede.numchamplistedeArr and NumchampListeDeDep = ?"),
            con, Recordset::LectureSeule, {numchamp});
    if (rs.Eof())
        return liste;
    liste.trouvee = true;
    liste.table = rs.Entier("NumTableListeDe", -1);
    liste.colonneRetour = rs.Texte("codecritereSQL");
    liste.modele = rs.Entier("NumTexteAvance", -1);
    // A stored 1 grants the right; another number refuses it.
    liste.modifier = rs.Entier("Modifpossiblelistede", 0) == 1;
    liste.supprimer = rs.Entier("supppossiblelistede", 0) == 1;
    liste.styleLien = rs.Entier("StylelienListeDe", -1);
    return liste;
}
