#pragma once

#include "metabase/ChampsTable.h"
#include "metabase/SchemaConcepteur.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// A new project in which a test lays out its data design by rows: groupings, tables (each with
// its hidden field row), criteria and fields placed after a table's others. The fixed data
// types are written, as the designer window does when it opens.
class ConceptionDeTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        SchemaConcepteur::VerifierTypesDonnees(con());
    }

    int32_t nombre(const QString& requete, const QVariantList& valeurs = {})
    {
        return LignesDe(con(), requete, valeurs).value(0).toInt();
    }

    int32_t groupement(const QString& nom)
    {
        sql(QStringLiteral("insert into Groupement (CodeGroupement, NumObjet) values (?, 1)"), {nom});
        return nombre(QStringLiteral("select max(NumGroupement) from Groupement"));
    }

    int32_t table(const QString& nom, int32_t numGroupement)
    {
        sql(QStringLiteral("insert into [Table] (CodeTable, CodeTableSQL, NumGroupement, NumObjet) values (?, ?, ?, 1)"),
            {nom, nom, numGroupement});
        const int32_t numTable = nombre(QStringLiteral("select max(NumTable) from [Table]"));
        sql(QStringLiteral("insert into Champs (NumCritere, NumTable, VisibleChamp, Position, NumTypeData) "
                           "values (-1, ?, 0, -1, 1)"),
            {numTable});
        return numTable;
    }

    int32_t critere(const QString& nom, int type, int32_t numGroupement, const QVariant& affichage = QVariant())
    {
        sql(QStringLiteral("insert into Critere (CodeCritere, CodeCritereSQL, NumGroupement, NumObjet, TypeCritere, "
                           "CheckCritere) values (?, ?, ?, 1, ?, ?)"),
            {nom, nom, numGroupement, type, affichage});
        return nombre(QStringLiteral("select max(NumCritere) from Critere"));
    }

    // A field of the criterion placed last in its table.
    int32_t champ(int32_t numTable, int32_t numCritere, int type, int32_t numdatapres = 0)
    {
        const int position =
            nombre(QStringLiteral("select count(*) from Champs where NumTable = ? and Position >= 0"), {numTable});
        return ChampsTable::AjouteChamp(numCritere, numTable, int16_t(type), numdatapres, 25, 2, int16_t(position),
                                        -1, 0, con());
    }

    int32_t relation(int32_t numChamp, int32_t tableArr, int32_t champArr)
    {
        sql(QStringLiteral("insert into Relation (TableDepRelation, ChampDepRelation, TableArrRelation, "
                           "ChampArrRelation, AffichageRelation) "
                           "select NumTable, NumChamp, ?, ?, 0 from Champs where NumChamp = ?"),
            {tableArr, champArr, numChamp});
        return nombre(QStringLiteral("select max(NumRelation) from Relation"));
    }
};
