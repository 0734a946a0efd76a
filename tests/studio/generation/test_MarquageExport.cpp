// The export flags of every kind of page object, set and cleared at once, on a real project
// database and on one missing a table.

#include "cells/RegistreObjets.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "studio/generation/MarquageExport.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <QSet>

namespace {

class MarquageExportTest : public ProjetGeneration
{
protected:
    // The tables of the kinds, each once.
    QStringList tables()
    {
        // Several kinds can name the same table, so a name already taken is skipped, compared
        // without case because SQL table names ignore it.
        QStringList resultat;
        for (const QString& type : RegistreObjets::Types()) {
            const QString table = RegistreObjets::Description(type)->table;
            if (!resultat.contains(table, Qt::CaseInsensitive))
                resultat << table;
        }
        return resultat;
    }

    // Two rows in every table, one flagged, one not.
    void remplir()
    {
        for (const QString& type : RegistreObjets::Types()) {
            const DescriptionType* d = RegistreObjets::Description(type);
            // A table shared by several kinds is filled once per kind. Emptying it first leaves
            // two rows instead of four, which the comparison with two flags relies on.
            con.Execute(QStringLiteral("DELETE FROM [%1]").arg(d->table));
            // The two rows start in opposite states, so a call that merely inverted the flags
            // would give False, True and fail.
            con.Execute(QStringLiteral("INSERT INTO [%1] (%2, %3, MustBeExported) VALUES (1, 'a', True), (2, 'b', False)")
                            .arg(d->table, d->colonneNumero, d->colonneNom));
        }
    }

    QStringList drapeaux(const QString& table)
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT MustBeExported FROM [%1]").arg(table), &con);
        QStringList valeurs;
        for (; !rs.Eof(); rs.MoveNext())
            valeurs << (rs.OuiNon("MustBeExported", false) ? "True" : "False");
        return valeurs;
    }
};

TEST_F(MarquageExportTest, EveryKindIsSetAndCleared)
{
    // The loops below would pass without checking anything on an empty registry, so the count of
    // distinct tables is fixed first.
    ASSERT_EQ(tables().size(), 13);
    remplir();
    // True comes first, so the clearing pass starts from rows that are all set.
    for (bool valeur : {true, false}) {
        MarquerObjetsExport(&con, valeur);
        const QString attendu = valeur ? "True" : "False";
        for (const QString& table : tables())
            EXPECT_EQ(drapeaux(table), (QStringList{attendu, attendu})) << table.toStdString();
    }
    // A null connection must be accepted without an exception.
    MarquerObjetsExport(nullptr, true);
}

TEST_F(MarquageExportTest, AMissingTableDoesNotStopTheOthers)
{
    remplir();
    con.Execute(QStringLiteral("DROP TABLE News"));
    // The error must still reach the caller, but only after the remaining tables have been
    // flagged, which the loop below checks.
    EXPECT_THROW(MarquerObjetsExport(&con, true), Erreur);
    for (const QString& table : tables()) {
        if (table != QLatin1String("News")) {
            EXPECT_EQ(drapeaux(table), (QStringList{"True", "True"})) << table.toStdString();
        }
    }
}

} // namespace
