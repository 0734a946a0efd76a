/*
 * Exercises reading, walking, editing and searching rows through a Recordset opened on a
 * Connexion, against a database file created afresh for each test. The fixture fills two small
 * tables, and the expected counts, counters and positions in the tests rest on exactly those rows.
 * Reads and writes go through a set, while direct statements go through the connection, so several
 * tests check what an open set still shows after the connection has changed the table. Refused
 * operations are checked by error number: NumeroErreur runs a lambda and its result is compared
 * with the expected number, 0 meaning that no error was raised.
 */
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <functional>
#include <memory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecordsetTest : public ::testing::Test
{
protected:
    // A fatal assertion here makes googletest skip the test body, so no test runs on a folder that
    // could not be made. Changing a row or a column below shifts the numbers expected by many
    // tests.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The second argument lets Open create the missing file. Without it a missing file is
        // error 3024, as the last test checks.
        con.Open(dir.filePath(QStringLiteral("projet.mdb")), true);
        con.Execute(QStringLiteral(
            "CREATE TABLE \"Page\" (\"NumPage\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"NomPage\" VARCHAR(10) COLLATE ACCESS, \"TypePage\" VARCHAR(50) COLLATE ACCESS DEFAULT ('Accueil'), "
            "\"PositionPage\" SMALLINT, \"VisibleMenuPage\" BOOLEAN DEFAULT (-1), \"Prix\" CURRENCY, "
            "\"Octet\" TINYINT, \"DateModif\" DATETIME, \"Corps\" LONGTEXT COLLATE ACCESS)"));
        // This index matters to WalkIsNotDisturbedByWritesOfTheSameRows, which changes the indexed
        // column while walking in its order.
        con.Execute(QStringLiteral("CREATE INDEX \"Page.Position\" ON \"Page\" (\"PositionPage\")"));
        con.Execute(QStringLiteral(
            "CREATE TABLE \"Ligne\" (\"NumLigne\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NumPage\" INTEGER, "
            "\"TitreLigne\" VARCHAR(50) COLLATE ACCESS)"));
        con.Execute(QStringLiteral("INSERT INTO Page (NomPage, PositionPage, VisibleMenuPage) VALUES ('Été', 1, True)"));
        // The empty name and the explicit Null are deliberate: this row tells an empty text from a
        // Null, and naming TypePage keeps its default 'Accueil' from being applied.
        con.Execute(QStringLiteral("INSERT INTO Page (NomPage, PositionPage, VisibleMenuPage, TypePage) VALUES ('', 2, False, Null)"));
        con.Execute(QStringLiteral("INSERT INTO Page (NomPage, PositionPage) VALUES ('Contact', 3)"));
        con.Execute(QStringLiteral("INSERT INTO Ligne (NumPage, TitreLigne) VALUES (1, 'Haut')"));
    }

    // Declared before the connection, so destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir dir;
    Connexion con;
};

TEST_F(RecordsetTest, FieldsByNameWithoutRegardToCaseAndNullApartFromEmpty)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Page Order By PositionPage"), &con);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Field("nompage").toString(), QStringLiteral("Été"));
    EXPECT_EQ(rs["NUMPAGE"].Value().toInt(), 1);
    // The value comes back as a real bool because the column is declared BOOLEAN, although true is
    // stored as -1.
    EXPECT_EQ(rs.Field(QStringLiteral("VisibleMenuPage")).typeId(), QMetaType::Bool);
    EXPECT_TRUE(rs.Field("VisibleMenuPage").toBool());
    EXPECT_EQ(rs.Field("TypePage").toString(), QStringLiteral("Accueil")); // the column's default
    rs.MoveNext();
    // An empty text is a valid QVariant holding "", while a Null is an invalid one. Callers tell
    // them apart with isValid(), since toString() gives an empty string for both.
    EXPECT_TRUE(rs.Field("NomPage").isValid());
    EXPECT_EQ(rs.Field("NomPage").toString(), QString());
    EXPECT_FALSE(rs.Field("TypePage").isValid()); // Null
    EXPECT_FALSE(rs.Field("VisibleMenuPage").toBool());
    EXPECT_EQ(NumeroErreur([&] { rs.Field("Inconnue"); }), 3265);
    rs.MoveNext();
    // The first move reaches row 3 and the second steps past it. That second step is allowed; it
    // is reading or moving again from there that raises 3021.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(NumeroErreur([&] { rs.Field("NomPage"); }), 3021);
    EXPECT_EQ(NumeroErreur([&] { rs.MoveNext(); }), 3021);
    // Having passed the end is not final: MoveFirst makes the first row current again.
    rs.MoveFirst();
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 1);
}

TEST_F(RecordsetTest, NamesAskedAgainFindTheirColumnWhateverTheOrderAndTheBuffer)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Page ORDER BY NumPage"), &con);
    // Rows read with the names in turn in the order of a loop, then in other orders, then by a
    // buffer of the same length and address holding another name each time.
    const QStringList attendu{"1|Été|1", "2||2", "3|Contact|3"};
    QStringList lues;
    char tampon[16];
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        QStringList champs{rs.Field("NumPage").toString(), rs.Field("NomPage").toString(),
                           rs.Field("PositionPage").toString()};
        lues << champs.join(u'|');
        EXPECT_EQ(rs.Field("positionpage").toInt(), row + 1);
        // Section 1 is the middle part, so "1|Été|1" gives "Été" and "2||2" gives an empty text.
        EXPECT_EQ(rs.Field("NomPage").toString(), attendu[row].section(u'|', 1, 1));
        EXPECT_EQ(rs.Field(QStringLiteral("NUMPAGE")).toInt(), row + 1);
        // Eight bytes are the seven letters and the closing zero. All three names have seven
        // letters, so a lookup that recognised a name by its address or length alone would return
        // the previous column here.
        std::memcpy(tampon, "NumPage", 8);
        EXPECT_EQ(rs.Field(tampon).toInt(), row + 1);
        std::memcpy(tampon, "NomPage", 8);
        EXPECT_EQ(rs.Field(tampon).toString(), attendu[row].section(u'|', 1, 1));
        std::memcpy(tampon, "Absent1", 8);
        EXPECT_EQ(NumeroErreur([&] { rs.Field(tampon); }), 3265);
    }
    EXPECT_EQ(lues, attendu);

    // The same set opened again on other columns: the names asked before find the new places.
    rs.Close();
    // NumPage goes from first place to fourth and PositionPage from fourth to second, so a place
    // remembered from the first query would read another column. The descending order puts page 3
    // first.
    rs.Open(QStringLiteral("SELECT Corps, PositionPage, NomPage, NumPage FROM Page ORDER BY NumPage DESC"), &con);
    EXPECT_EQ(rs.Field("NumPage").toInt(), 3);
    EXPECT_EQ(rs.Field("NomPage").toString(), "Contact");
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 3);

    // More names than are kept: each still finds its column.
    Recordset jointure;
    jointure.Open(QStringLiteral("SELECT * FROM Page, Ligne WHERE Page.NumPage = Ligne.NumPage"), &con);
    // Nineteen spellings of the twelve columns of the join. The checks below use indexes into this
    // array, for instance 8 for TitreLigne and 18 for titreligne, so a name added in the middle
    // shifts them.
    const char* noms[] = {"NomPage", "TypePage", "PositionPage", "VisibleMenuPage", "Prix", "Octet", "DateModif",
                          "Corps", "TitreLigne", "Page.NumPage", "Ligne.NumPage", "NumLigne", "nompage",
                          "typepage", "positionpage", "prix", "octet", "corps", "titreligne"};
    // The later rounds ask for the first names again after the whole list has gone by, when
    // earlier ones may have been replaced.
    for (int tour = 0; tour < 3; ++tour) {
        EXPECT_EQ(jointure.Field(noms[0]).toString(), "Été");
        EXPECT_EQ(jointure.Field(noms[8]).toString(), "Haut");
        EXPECT_EQ(jointure.Field(noms[10]).toInt(), 1);
        EXPECT_EQ(jointure.Field(noms[11]).toInt(), 1);
        EXPECT_EQ(jointure.Field(noms[13]).toString(), "Accueil");
        EXPECT_EQ(jointure.Field(noms[18]).toString(), "Haut");
        for (const char* nom : noms)
            EXPECT_EQ(NumeroErreur([&] { jointure.Field(nom); }), 0) << nom;
    }
}

TEST_F(RecordsetTest, TypedReadsGiveTheDefaultForNullAndConvertAsBasic)
{
    // VisibleMenuPage is given as Null on purpose: left out, it would take the column's default -1
    // and the read of a missing yes-no would not be tested.
    con.Execute(QStringLiteral("INSERT INTO Page (NomPage, PositionPage, VisibleMenuPage, Prix, TypePage) "
                               "VALUES ('12', 4, Null, 2.5, 'x')"));
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Page Order By PositionPage"), &con);
    // Row 1: values present.
    EXPECT_EQ(rs.Texte("nompage", QStringLiteral("?")), QStringLiteral("Été"));
    EXPECT_EQ(rs.Entier("PositionPage", -1), 1);
    EXPECT_TRUE(rs.OuiNon("VisibleMenuPage", false));
    EXPECT_EQ(rs.Texte("Prix"), QString()); // Null, no default given
    rs.MoveNext();
    // Row 2: an empty text is a value, a Null takes the default.
    EXPECT_EQ(rs.Texte("NomPage", QStringLiteral("?")), QString());
    EXPECT_EQ(rs.Texte("TypePage", QStringLiteral("Standard")), QStringLiteral("Standard"));
    // Prix was never filled in this row, so the caller's 7 comes back rather than 0.
    EXPECT_EQ(rs.Entier("Prix", 7), 7);
    EXPECT_FALSE(rs.OuiNon("VisibleMenuPage", true));
    rs.MoveNext();
    rs.MoveNext();
    // Row 4: numbers in text and currency convert as Basic does (half to even); a text that is
    // not a number or a yes-no is an error, not a silent 0 or true.
    EXPECT_EQ(rs.Entier("NomPage", 0), 12);
    // Prix is 2.5, halfway between two integers, and goes to the even one, 2.
    EXPECT_EQ(rs.Entier("Prix", 0), 2);
    EXPECT_TRUE(rs.OuiNon("VisibleMenuPage", true));
    EXPECT_EQ(rs.Texte("PositionPage"), QStringLiteral("4"));
    // TypePage holds 'x' here. The default passed by the caller covers a Null, not a value that
    // fails to convert.
    EXPECT_EQ(NumeroErreur([&] { rs.Entier("TypePage", 0); }), 13);
    EXPECT_EQ(NumeroErreur([&] { rs.OuiNon("TypePage", false); }), 13);
    // A missing column is not taken for a Null.
    EXPECT_EQ(NumeroErreur([&] { rs.Texte("Inconnue", QStringLiteral("x")); }), 3265);
    EXPECT_EQ(NumeroErreur([&] { rs.Entier("Inconnue", 0); }), 3265);
    EXPECT_EQ(NumeroErreur([&] { rs.OuiNon("Inconnue", true); }), 3265);
}

// Texts read from a walked set are the caller's: reading the next rows never changes them.
TEST_F(RecordsetTest, TextsKeptAcrossMovesStayAsRead)
{
    // NumPage 2 keeps these rows apart from the fixture's 'Haut', which belongs to page 1. The
    // lengths differ and one text is not ASCII, so a buffer reused between rows would show in the
    // result.
    for (const char* titre : {"Alpha", "Beta", "Gamma", "Delta-long", "É"})
        con.Execute(QStringLiteral("INSERT INTO Ligne (NumPage, TitreLigne) VALUES (2, ?)"), {QString::fromUtf8(titre)});
    Recordset rs;
    rs.Open(QStringLiteral("SELECT TitreLigne FROM Ligne WHERE NumPage = 2 ORDER BY NumLigne"), &con);
    // Taken before the walk and compared after it, when the set has gone past its last row.
    const QVariant premier = rs.Field("TitreLigne");
    QStringList lus;
    for (; !rs.Eof(); rs.MoveNext())
        lus << rs.Field("TitreLigne").toString();
    EXPECT_EQ(premier.toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(lus, (QStringList{"Alpha", "Beta", "Gamma", "Delta-long", "É"}));
}

TEST_F(RecordsetTest, EmptySetIsAtBothEnds)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page where NumPage = 99"), &con);
    // Eof is already true after Open, so a loop that tests it before reading does nothing on an
    // empty set, and no MoveFirst is needed.
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(RecordsetTest, WalkIsNotDisturbedByWritesOfTheSameRows)
{
    // Renumbering pages while walking them by position, through an index on that position:
    // a live cursor would meet moved rows again.
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page order by PositionPage"), &con);
    int visited = 0;
    while (!rs.Eof()) {
        // Positions 1, 2 and 3 become 11, 12 and 13. A cursor following the index would find page
        // 1 again at 11 after reading 3, and the count would pass three. The page number is read
        // from the set before it moves on.
        con.Execute(QStringLiteral("update Page set PositionPage = PositionPage + 10 where NumPage = ?"),
                    {rs.Field("NumPage")});
        ++visited;
        rs.MoveNext();
    }
    EXPECT_EQ(visited, 3);
}

TEST_F(RecordsetTest, SetsBeingWalkedKeepTheirRowsAcrossWritesAndCounts)
{
    Recordset outer;
    // Two sets on the same table in opposite orders, each stopped at a different row when the
    // delete comes, so each has its own rows left to keep.
    outer.Open(QStringLiteral("select * from Page order by PositionPage"), &con);
    Recordset inner;
    inner.Open(QStringLiteral("select * from Page order by PositionPage desc"), &con);
    EXPECT_EQ(inner.Field("PositionPage").toInt(), 3);
    outer.MoveNext();
    // A write through the connection: both sets read the rest of their rows first.
    con.Execute(QStringLiteral("delete from Page"));
    EXPECT_EQ(outer.Field("PositionPage").toInt(), 2);
    outer.MoveNext();
    EXPECT_EQ(outer.Field("PositionPage").toInt(), 3);
    EXPECT_EQ(outer.RecordCount(), 3);
    inner.MoveNext();
    EXPECT_EQ(inner.Field("PositionPage").toInt(), 2);
    // The table is empty by now, so the row at position 1 can only come from what the set has
    // kept, not from the query run again.
    outer.MoveFirst();
    EXPECT_EQ(outer.Field("PositionPage").toInt(), 1);

    // A set walked to its end and started again reads the query again.
    Recordset fresh;
    // Ligne was not touched by the delete above and still has its single row, so one move reaches
    // the end.
    fresh.Open(QStringLiteral("select * from Ligne"), &con);
    fresh.MoveNext();
    EXPECT_TRUE(fresh.Eof());
    EXPECT_EQ(fresh.RecordCount(), 1);
    fresh.MoveFirst();
    EXPECT_EQ(fresh.Field("TitreLigne").toString(), QStringLiteral("Haut"));
}

TEST_F(RecordsetTest, ClosingTheConnectionLeavesOpenSetsReadable)
{
    auto other = std::make_unique<Connexion>();
    other->Open(dir.filePath(QStringLiteral("projet.mdb")));
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page order by PositionPage"), other.get());
    // Destroys the connection while the set stands on its first row. The set was given a plain
    // pointer, so what follows must be served without the connection.
    other.reset();
    rs.MoveNext();
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 2);
    EXPECT_EQ(rs.RecordCount(), 3);
}

TEST_F(RecordsetTest, AddNewGivesTheCounterAndTheDefaultsAfterUpdate)
{
    Recordset rs;
    // No page has the number -1: the set opens empty and serves only to add a row, which is why
    // its count is 1 after Update.
    rs.Open(QStringLiteral("Select * From Page where NumPage = -1"), &con, Recordset::MiseAJour);
    rs.AddNew();
    // Assignments through rs[...] fill the pending row, and Update writes it.
    rs["NomPage"] = QStringLiteral("Nouvelle");
    rs["PositionPage"] = 4;
    rs.Update();
    // After Update the new row is the current one and already shows what the database filled in.
    // The fixture used counters 1 to 3, so this one is 4.
    EXPECT_EQ(rs.Field("NumPage").toInt(), 4);
    EXPECT_EQ(rs.Field("TypePage").toString(), QStringLiteral("Accueil"));
    EXPECT_TRUE(rs.Field("VisibleMenuPage").toBool());
    EXPECT_EQ(rs.RecordCount(), 1);

    Recordset check;
    // The upper-case name finds 'Nouvelle' because the column's ACCESS collation ignores case.
    check.Open(QStringLiteral("select count(*) as n from Page where NomPage = 'NOUVELLE'"), &con);
    EXPECT_EQ(check.Field("n").toInt(), 1);
}

TEST_F(RecordsetTest, ValuesAreConvertedToTheColumnType)
{
    Recordset rs;
    // A bare table name is accepted in place of a select. The first assignment starts the edit of
    // the current row, with no separate call to begin it.
    rs.Open(QStringLiteral("Page"), &con, Recordset::MiseAJour);
    rs["PositionPage"] = 2.5;
    rs["Octet"] = 3.5;
    rs["VisibleMenuPage"] = 1;
    // Currency keeps four decimals: 1.23456 is stored as 1.2346. The date given as text on the
    // next line is read day first.
    rs["Prix"] = 1.23456;
    rs["DateModif"] = QStringLiteral("31/12/2006 10:20:30");
    rs.Update();

    struct Cas {
        const char* column;
        QVariant value;
        long error;
    };
    // Each value is tried alone against its column. 40000 is too large for a SMALLINT and -1 too
    // small for the TINYINT, both error 6; "onze lettr" has exactly the ten characters NomPage
    // allows, "onze lettres" has twelve; the counter NumPage cannot be assigned; and Corps, a
    // LONGTEXT, takes 5000 characters.
    const Cas cases[] = {
        {"PositionPage", 40000, 6},
        {"Octet", -1, 6},
        {"PositionPage", QStringLiteral("abc"), 13},
        {"NomPage", QStringLiteral("onze lettr"), 0},
        {"NomPage", QStringLiteral("onze lettres"), 3163},
        {"NumPage", 7, 3164},
        {"Corps", QString(5000, QLatin1Char('x')), 0},
    };
    for (const Cas& c : cases) {
        // The error comes from the assignment itself, not from Update, so a bad value is reported
        // at the column that caused it.
        EXPECT_EQ(NumeroErreur([&] { rs[c.column] = c.value; }), c.error) << c.column;
    }
    // Two of the cases were accepted and left an edit pending. It is dropped here, so the set
    // opened next reads what the earlier Update stored.
    rs.CancelUpdate();

    Recordset raw;
    // Adding 0 makes brut a computed value instead of the BOOLEAN column, so the stored number is
    // read and not a bool.
    raw.Open(QStringLiteral("select PositionPage, Octet, VisibleMenuPage, typeof(VisibleMenuPage) as t, "
                            "VisibleMenuPage + 0 as brut, Prix, DateModif from Page where NumPage = 1"),
             &con);
    EXPECT_EQ(raw.Field("PositionPage").toInt(), 2);  // half to even
    EXPECT_EQ(raw.Field("Octet").toInt(), 4);
    EXPECT_EQ(raw.Field("brut").toInt(), -1);         // true is stored -1
    EXPECT_DOUBLE_EQ(raw.Field("Prix").toDouble(), 1.2346);
    EXPECT_EQ(raw.Field("DateModif").toDateTime(), QDateTime(QDate(2006, 12, 31), QTime(10, 20, 30)));
}

TEST_F(RecordsetTest, DeleteAndFind)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page order by PositionPage"), &con, Recordset::MiseAJour);
    EXPECT_TRUE(rs.Find(QStringLiteral("NomPage = 'CONTACT'")));
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 3);
    // Find looks from the current row onwards, that row included, so going back to the start is
    // needed before looking for an earlier one.
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("PositionPage >= 2")));
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 2);
    // The deleted row leaves the count at once, but the set stays at its place with no current
    // row: reading raises 3021 until MoveNext goes to the row that followed.
    rs.Delete();
    EXPECT_EQ(NumeroErreur([&] { rs.Field("NomPage"); }), 3021);
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 3);
    // A search that finds nothing leaves the set at its end, hence the MoveFirst before each of
    // the next searches.
    EXPECT_FALSE(rs.Find(QStringLiteral("NomPage LIKE 'z*'")));
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    // Case is ignored but accents count: 'ete*' does not match "Été", while 'ÉTÉ*' does.
    EXPECT_FALSE(rs.Find(QStringLiteral("NomPage LIKE 'ete*'")));
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("NomPage LIKE 'ÉTÉ*'")));
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("NomPage = 'été'")));
    rs.MoveFirst();
    // The column may be bracketed and prefixed with its table, and the value may be negative.
    EXPECT_TRUE(rs.Find(QStringLiteral("[Page].[PositionPage] > -1")));
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 1);
    EXPECT_EQ(NumeroErreur([&] { rs.Find(QStringLiteral("n'importe quoi")); }), 3001);
    // Both sides of the AND are well formed on their own, but two conditions joined together are
    // refused with 3001.
    EXPECT_EQ(NumeroErreur([&] { rs.Find(QStringLiteral("NomPage = 'a' AND 1 = 1")); }), 3001);

    Recordset count;
    count.Open(QStringLiteral("select * from Page"), &con);
    EXPECT_EQ(count.RecordCount(), 2);
}

TEST_F(RecordsetTest, ReadOnlySetsRefuseWrites)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page"), &con);
    // No mode was given to Open, so the set is read-only and refuses the assignment itself.
    EXPECT_EQ(NumeroErreur([&] { rs["NomPage"] = QStringLiteral("x"); }), 3027);
    Recordset grouped;
    // Asking for MiseAJour is not enough: a row of a grouped query stands for several rows of
    // Page, so there is none to write to.
    grouped.Open(QStringLiteral("select TypePage, count(*) as n from Page group by TypePage"), &con, Recordset::MiseAJour);
    EXPECT_EQ(NumeroErreur([&] { grouped.AddNew(); }), 3027);
}

TEST_F(RecordsetTest, DuplicateNamesOfAJoinAreQualified)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Ligne, Page where Ligne.NumPage = Page.NumPage and NumLigne = 1"), &con);
    ASSERT_FALSE(rs.Eof());
    QStringList names;
    for (int i = 0; i < rs.FieldCount(); ++i)
        names << rs.FieldName(i);
    EXPECT_TRUE(names.contains(QStringLiteral("Ligne.NumPage")));
    EXPECT_TRUE(names.contains(QStringLiteral("Page.NumPage")));
    EXPECT_EQ(rs.Field("page.numpage").toInt(), 1);
    // Both NumPage columns hold 1 in this row, so the check shows that the bare name is accepted,
    // not which of the two tables it reads.
    EXPECT_EQ(rs.Field("NumPage").toInt(), 1);
    EXPECT_EQ(rs.Field("TitreLigne").toString(), QStringLiteral("Haut"));
}

TEST_F(RecordsetTest, UpdatableJoinWritesItsFirstTable)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from Ligne l inner join Page p on l.NumPage = p.NumPage"), &con, Recordset::MiseAJour);
    rs["TitreLigne"] = QStringLiteral("Bas");
    // Page is the second table of the join, so its columns are refused. The refusal leaves the
    // pending change to TitreLigne in place, and the Update below still saves it.
    EXPECT_EQ(NumeroErreur([&] { rs["NomPage"] = QStringLiteral("x"); }), 3164);
    rs.Update();
    Recordset check;
    check.Open(QStringLiteral("select TitreLigne from Ligne"), &con);
    EXPECT_EQ(check.Field("TitreLigne").toString(), QStringLiteral("Bas"));
}

TEST_F(RecordsetTest, TransactionsNestAndRollBack)
{
    // BeginTrans returns the new nesting level.
    EXPECT_EQ(con.BeginTrans(), 1);
    con.Execute(QStringLiteral("delete * from Page where NumPage = 1"));
    EXPECT_EQ(con.BeginTrans(), 2);
    con.Execute(QStringLiteral("delete from Page"));
    // Undoes the inner level alone: all pages come back except page 1, deleted at the outer level,
    // so two are left. The second rollback brings it back.
    con.RollbackTrans();
    Recordset rs;
    rs.Open(QStringLiteral("select * from Page"), &con);
    EXPECT_EQ(rs.RecordCount(), 2);
    con.RollbackTrans();
    // The same set is opened again without a Close in between.
    rs.Open(QStringLiteral("select * from Page"), &con);
    EXPECT_EQ(rs.RecordCount(), 3);
    // Both levels have been ended by now, and a commit without an open transaction is error 3034.
    EXPECT_EQ(NumeroErreur([&] { con.CommitTrans(); }), 3034);
}

// Transactions and bound values add no text of their own to the translation cache.
TEST_F(RecordsetTest, TranslationCacheHoldsOneEntryPerStatementShape)
{
    const int avant = con.TraductionsEnCache();
    // Five levels are opened. The commit below ends one and the four rollbacks end the others,
    // which also undoes the committed work.
    for (int i = 0; i < 5; ++i)
        con.BeginTrans();
    // Fifty runs with different values share one text, so the cache grows by a single entry. The
    // page number cycles through 1, 2 and 3.
    for (int i = 0; i < 50; ++i)
        con.Execute(QStringLiteral("UPDATE Page SET PositionPage = ? WHERE NumPage = ?"), {i, i % 3 + 1});
    con.CommitTrans();
    EXPECT_EQ(con.TraductionsEnCache(), avant + 1);
    // A rollback forgets the schema, and the translations with it.
    con.RollbackTrans();
    con.RollbackTrans();
    con.RollbackTrans();
    con.RollbackTrans();
    EXPECT_EQ(con.NiveauTransaction(), 0);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT PositionPage FROM Page WHERE NumPage = 1"), &con);
    // The last write to page 1 came at i = 48, so 48 would be read here if any of the work had
    // been kept.
    EXPECT_EQ(rs.Field("PositionPage").toInt(), 1); // every level rolled back
}

TEST_F(RecordsetTest, BoundValuesCannotChangeTheStatement)
{
    // Pasted into the text of a statement, this value would end the string literal and add a
    // second statement. Bound, it is stored and compared as plain text.
    const QString hostile = QStringLiteral("x'); DROP TABLE Page; --");
    con.Execute(QStringLiteral("insert into Ligne (TitreLigne) values (?)"), {hostile});
    Recordset rs;
    rs.Open(QStringLiteral("select * from Ligne where TitreLigne = ?"), &con, Recordset::LectureSeule, {hostile});
    EXPECT_EQ(rs.RecordCount(), 1);
    // One call takes one statement: a second one after the semicolon is refused with 3142, and
    // Page is still there afterwards.
    EXPECT_EQ(NumeroErreur([&] { con.Execute(QStringLiteral("delete from Ligne; drop table Page")); }), 3142);
    EXPECT_TRUE(con.EstTable(QStringLiteral("page")));
}

TEST_F(RecordsetTest, DatabaseErrorsKeepTheOriginalNumbers)
{
    // The index follows the column's collation, so 'CONTACT' inserted below clashes with the
    // existing 'Contact' and raises 3022.
    con.Execute(QStringLiteral("create unique index \"Page.Nom\" on Page (NomPage)"));
    EXPECT_EQ(NumeroErreur([&] { con.Execute(QStringLiteral("insert into Page (NomPage) values ('CONTACT')")); }), 3022);
    EXPECT_EQ(NumeroErreur([&] { con.Execute(QStringLiteral("select * from Absente")); }), 3078);
    EXPECT_EQ(NumeroErreur([&] { con.Execute(QStringLiteral("selec * from Page")); }), 3075);

    const QString notDb = dir.filePath(QStringLiteral("texte.mdb"));
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file of the right name whose bytes are no database is error 3343, distinct from the 3024
    // of a missing file. It is closed first so that its bytes are written out before the
    // connection reads them.
    f.write(QByteArray(4096, 'x'));
    f.close();
    Connexion other;
    EXPECT_EQ(NumeroErreur([&] { other.Open(notDb); }), 3343);
    EXPECT_EQ(NumeroErreur([&] { other.Open(dir.filePath(QStringLiteral("absent.mdb"))); }), 3024);
    // After two failed attempts on the same object the connection still reports itself closed.
    EXPECT_FALSE(other.EstOuvert());
}

} // namespace
