#pragma once

#include "metabase/NomSQL.h"
#include "metabase/EnregistrementSaisie.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// A real new project with data tables designed by SQL, as the designer writes them: the
// grouping, the [Table] row with its hidden field, criteria and fields, values, relations and
// relation lists, and the physical table Table<n> with one text column per field.
class TableConcueDeTest : public ProjetNeufDeTest
{
protected:
    // A designed table of the grouping "Catalogue"; returns its number.
    int32_t table(const QString& nom)
    {
        if (lignes("select count(*) from Groupement").value(0) == QLatin1String("0"))
            sql("insert into Groupement (NumObjet, CodeGroupement) values ((select min(NumObjet) from Objet), 'Catalogue')");
        sql("insert into [Table] (NumObjet, NumGroupement, CodeTable, CodeTableSQL) values "
            "((select min(NumObjet) from Objet), (select max(NumGroupement) from Groupement), ?, ?)",
            {nom, NomSQL(nom)});
        const int32_t numero = lignes("select max(NumTable) from [Table]").value(0).toInt();
        sql("insert into Champs (NumTable, NumCritere, NumTypeData, Position, VisibleChamp) values (?, -1, 1, -1, 0)",
            {numero});
        return numero;
    }

    // A field of `type` at `position` on a new criterion `nom`; returns its NumChamp.
    int32_t champ(int32_t numTable, const QString& nom, const QVariant& type, int position, int32_t masque = -1)
    {
        sql("insert into Critere (NumObjet, NumGroupement, CodeCritere, CodeCritereSQL, TypeCritere) values "
            "((select min(NumObjet) from Objet), (select max(NumGroupement) from Groupement), ?, ?, ?)",
            {nom, NomSQL(nom), type.isNull() ? QVariant(2) : type});
        sql("insert into Champs (NumTable, NumCritere, NumTypeData, Position, NumDataPres, TailleChamp, CheckChamp, "
            "ControleChamp) values (?, (select max(NumCritere) from Critere), ?, ?, 0, 25, 2, ?)",
            {numTable, type, position, masque});
        return lignes("select max(NumChamp) from Champs").value(0).toInt();
    }

    void valeurs(int32_t numChamp, const QStringList& codes)
    {
        for (const QString& code : codes)
            sql("insert into Valeur (CodeValeur, NumChamp) values (?, ?)", {code, numChamp});
    }

    // Field `depart` refers to the records of `tableArrivee`, described by field `champArrivee`.
    void relation(int32_t tableDepart, int32_t depart, int32_t tableArrivee, int32_t champArrivee)
    {
        sql("insert into Relation (TableDepRelation, ChampDepRelation, TableArrRelation, ChampArrRelation, "
            "AffichageRelation) values (?, ?, ?, ?, 1)",
            {tableDepart, depart, tableArrivee, champArrivee});
    }

    // Field `liste` lists the records of `tableDetail` whose field `lien` points here, by `montre`.
    void listeDe(int32_t liste, int32_t tableDetail, int32_t lien, int32_t montre)
    {
        sql("insert into ListeDe (NumChampListeDeDep, NumTableListeDe, NumChampListeDeArr, NumChampListeDeArrPres, "
            "NumTexteAvance, ModifPossibleListeDe, SuppPossibleListeDe, StyleFormListeDe, StyleLienListeDe) "
            "values (?, ?, ?, ?, -1, 0, 0, -1, -1)",
            {liste, tableDetail, lien, montre});
    }

    // The physical table, one text column per field of the design.
    void physique(int32_t numTable)
    {
        QStringList colonnes{QStringLiteral("num integer primary key"), QStringLiteral("numUtilisateur integer default -1")};
        for (const QString& code : lignes(QStringLiteral("select Critere.CodeCritereSQL from Champs, Critere where "
                                                         "Champs.NumCritere = Critere.NumCritere and Champs.NumTable = %1 "
                                                         "order by Champs.Position")
                                              .arg(numTable)))
            colonnes << EnregistrementSaisie::Identifiant(code) + QStringLiteral(" text");
        sql(QStringLiteral("create table %1 (%2)")
                .arg(EnregistrementSaisie::Identifiant(QStringLiteral("Table%1").arg(numTable)), colonnes.join(QStringLiteral(", "))));
    }
};
