// The next free number of a numbered table.
#include "platform/db/ProchainNumero.h"
#include "platform/db/Connexion.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProchainNumeroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        con.Open(dir.filePath(QStringLiteral("projet.mdb")), true);
        // No key and no NOT NULL, so the test can insert gaps and a Null position freely.
        con.Execute(QStringLiteral("CREATE TABLE \"Ligne\" (\"NumLigne\" INTEGER, \"NumPage\" INTEGER, "
                                   "\"PositionLigne\" INTEGER)"));
    }

    // Declared before the connection, so destroyed after it: the folder is removed once the
    // connection object is gone.
    QTemporaryDir dir;
    Connexion con;
};

TEST_F(ProchainNumeroTest, LargestPlusOneAmongTheRowsKept)
{
    // An empty table gives the caller's first number, 1 unless it says otherwise.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("NumLigne")), 1);
    // The last argument is the number to start from when there is nothing to count on.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("NumLigne"), {}, {}, 0), 0);

    // Page 1 holds positions 2 and 7, page 2 position 3, page 3 a Null. The largest NumLigne is
    // 12, hence 13 below.
    con.Execute(QStringLiteral("INSERT INTO Ligne VALUES (4, 1, 2), (9, 1, 7), (6, 2, 3), (12, 3, Null)"));
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("NumLigne")), 13);
    // A gap left by a deleted row is not filled.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("[Ligne]"), QStringLiteral("PositionLigne"), QStringLiteral("NumPage = ?"),
                             {1}),
              8);
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("PositionLigne"),
                             QStringLiteral("NumPage = ? and NumLigne <> ?"), {1, 9}),
              3);
    // Rows kept whose column is Null count as none.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("PositionLigne"), QStringLiteral("NumPage = ?"),
                             {3}),
              1);
    // No row has page 5, so the caller's 0 comes back just as for an empty table.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("PositionLigne"), QStringLiteral("NumPage = ?"),
                             {5}, 0),
              0);
}

TEST_F(ProchainNumeroTest, OnlyPlainNamesReachTheSql)
{
    // The error expected for each pair of names, 0 for none. Text that is more than a name gives
    // 5, while a well-formed name of a table that does not exist gets as far as the database and
    // gives 3078.
    const struct {
        const char* table;
        const char* colonne;
        long erreur;
    } cas[] = {
        {"Ligne", "NumLigne", 0},
        {"Ligne; DROP TABLE Ligne", "NumLigne", 5},
        {"Ligne", "NumLigne) as x from Ligne --", 5},
        {"Ligne where 1=1", "NumLigne", 5},
        {"", "NumLigne", 5},
        {"Absente", "NumLigne", 3078},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NumeroErreur([&] {
                      ProchainNumero(&con, QString::fromLatin1(c.table), QString::fromLatin1(c.colonne));
                  }),
                  c.erreur)
            << c.table << " / " << c.colonne;
    // The table still answers, and as an empty one: the DROP passed as a name did not run.
    EXPECT_EQ(ProchainNumero(&con, QStringLiteral("Ligne"), QStringLiteral("NumLigne")), 1);
}

} // namespace
