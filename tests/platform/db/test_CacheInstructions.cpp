#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/NumeroErreur.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Prepared statements kept by the connection for the texts it runs again.
class CacheInstructionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        con.Open(dir.filePath(QStringLiteral("projet.mdb")), true);
        con.Execute(QStringLiteral("CREATE TABLE \"Mot\" (\"Num\" INTEGER, \"Nom\" VARCHAR(50) COLLATE ACCESS)"));
    }

    // Every row of the query, its fields joined by '|', Null shown as "-".
    QStringList lignes(const QString& sql)
    {
        QStringList result;
        Recordset rs;
        for (rs.Open(sql, &con); !rs.Eof(); rs.MoveNext()) {
            QStringList champs;
            for (int i = 0; i < rs.FieldCount(); ++i)
                champs << (rs.Field(i).isNull() ? QStringLiteral("-") : rs.Field(i).toString());
            result << champs.join(QLatin1Char('|'));
        }
        return result;
    }

    const QString insertion = QStringLiteral("insert into Mot (Num, Nom) values (?, ?)");
    QTemporaryDir dir;
    Connexion con;
};

TEST_F(CacheInstructionsTest, TextRunAgainTakesItsNewValuesAndNoneOfTheOldOnes)
{
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(con.Execute(insertion, {i, QStringLiteral("mot %1").arg(i)}), 1);
    EXPECT_EQ(con.InstructionsEnCache(), 1);
    // Fewer values than marks: the ones left out are Null, never those of the run before.
    EXPECT_EQ(NumeroErreur([&] { con.Execute(insertion, {4}); }), 0);
    EXPECT_EQ(con.InstructionsEnCache(), 1);
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot order by Num")),
              QStringList({"1|mot 1", "2|mot 2", "3|mot 3", "4|-"}));
    // A query's statement kept after its set was read starts again from its first row.
    EXPECT_EQ(lignes(QStringLiteral("select Num from Mot where Num < 3 order by Num")), QStringList({"1", "2"}));
    EXPECT_EQ(lignes(QStringLiteral("select Num from Mot where Num < 3 order by Num")), QStringList({"1", "2"}));
}

TEST_F(CacheInstructionsTest, KeptStatementsFollowTheSchema)
{
    con.Execute(insertion, {1, QStringLiteral("un")});
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot")), QStringList({"1|un"}));
    ASSERT_GT(con.InstructionsEnCache(), 0);

    // Through the connection: the kept statements are dropped.
    con.Execute(QStringLiteral("alter table Mot add column Rang INTEGER DEFAULT 7"));
    EXPECT_EQ(con.InstructionsEnCache(), 0);
    con.Execute(insertion, {2, QStringLiteral("deux")});
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot order by Num")), QStringList({"1|un|7", "2|deux|7"}));

    // Behind its back: a kept statement still runs on the new schema.
    ASSERT_EQ(sqlite3_exec(con.Handle(), "ALTER TABLE Mot ADD COLUMN Note TEXT DEFAULT 'n'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    con.Execute(insertion, {3, QStringLiteral("trois")});
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot order by Num")),
              QStringList({"1|un|7|n", "2|deux|7|n", "3|trois|7|n"}));

    // A table made in a transaction rolled back is gone with the statements kept for it.
    con.BeginTrans();
    con.Execute(QStringLiteral("create table Brouillon (Num INTEGER)"));
    con.Execute(QStringLiteral("insert into Brouillon (Num) values (?)"), {1});
    con.RollbackTrans();
    EXPECT_EQ(con.InstructionsEnCache(), 0);
    EXPECT_EQ(NumeroErreur([&] { con.Execute(QStringLiteral("insert into Brouillon (Num) values (?)"), {2}); }), 3078);
}

TEST_F(CacheInstructionsTest, StatementOfASetBeingWalkedIsNotSharedNorReset)
{
    for (int i = 1; i <= 4; ++i)
        con.Execute(insertion, {i, QStringLiteral("mot %1").arg(i)});
    const QString requete = QStringLiteral("select Num from Mot order by Num");
    Recordset walked;
    walked.Open(requete, &con);
    ASSERT_EQ(walked.Field(0).toInt(), 1);
    walked.MoveNext();

    // The same text, read in full and run again while the first set is still being walked.
    EXPECT_EQ(lignes(requete), QStringList({"1", "2", "3", "4"}));
    con.Execute(requete);
    Recordset second;
    second.Open(requete, &con);
    EXPECT_EQ(second.Field(0).toInt(), 1);

    QStringList suite;
    for (; !walked.Eof(); walked.MoveNext())
        suite << walked.Field(0).toString();
    EXPECT_EQ(suite, QStringList({"2", "3", "4"}));
}

TEST_F(CacheInstructionsTest, ColumnsOfAKeptStatementFollowTheSchema)
{
    con.Execute(insertion, {1, QStringLiteral("un")});
    const QString requete = QStringLiteral("select * from Mot where Num = ?");
    const auto ouvrir = [&](Recordset& rs, Recordset::Mode mode) { rs.Open(requete, &con, mode, {1}); };
    for (Recordset::Mode mode : {Recordset::LectureSeule, Recordset::MiseAJour}) {
        Recordset rs;
        ouvrir(rs, mode);
        EXPECT_EQ(rs.FieldCount(), 2);
        EXPECT_EQ(NumeroErreur([&] { rs.Field("Note"); }), 3265);
    }

    // Behind the connection's back: the sets opened on the kept statements see the new column
    // by position and by name, and an update writes it.
    ASSERT_EQ(sqlite3_exec(con.Handle(), "ALTER TABLE Mot ADD COLUMN Note TEXT DEFAULT 'n'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    Recordset lecture;
    ouvrir(lecture, Recordset::LectureSeule);
    ASSERT_EQ(lecture.FieldCount(), 3);
    EXPECT_EQ(lecture.FieldName(2), "Note");
    EXPECT_EQ(lecture.Field("note").toString(), "n");
    lecture.Close();
    Recordset ecriture;
    ouvrir(ecriture, Recordset::MiseAJour);
    ASSERT_EQ(ecriture.FieldCount(), 3);
    ecriture["Note"] = QStringLiteral("notee");
    ecriture.Update();
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot")), QStringList({"1|un|notee"}));
}

TEST_F(CacheInstructionsTest, FailedRunsLeaveTheStatementUsable)
{
    con.Execute(QStringLiteral("create unique index \"Mot.Num\" on Mot (Num)"));
    con.Execute(insertion, {1, QStringLiteral("un")});
    EXPECT_EQ(NumeroErreur([&] { con.Execute(insertion, {1, QStringLiteral("encore")}); }), 3022);
    // More values than marks is refused before the statement runs.
    EXPECT_NE(NumeroErreur([&] { con.Execute(insertion, {2, QStringLiteral("deux"), 3}); }), 0);
    EXPECT_NE(NumeroErreur([&] { con.Execute(QStringLiteral("insert into Mot (Num, Absente) values (?, ?)"), {5, 5}); }), 0);
    EXPECT_EQ(con.Execute(insertion, {2, QStringLiteral("deux")}), 1);
    EXPECT_EQ(lignes(QStringLiteral("select * from Mot order by Num")), QStringList({"1|un", "2|deux"}));
}

TEST_F(CacheInstructionsTest, CacheKeepsTheMostRecentWithinItsBound)
{
    for (int i = 0; i < 100; ++i)
        con.Execute(QStringLiteral("insert into Mot (Num, Nom) values (?, 'texte %1')").arg(i), {i});
    EXPECT_LE(con.InstructionsEnCache(), 64);
    EXPECT_GT(con.InstructionsEnCache(), 0);
    // Every statement this connection prepared is either kept or finalized.
    int prepared = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(con.Handle(), nullptr); s; s = sqlite3_next_stmt(con.Handle(), s))
        ++prepared;
    EXPECT_EQ(prepared, con.InstructionsEnCache());
}

QStringList avertissements;

void noterAvertissement(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        avertissements << message;
}

TEST_F(CacheInstructionsTest, ClosingFinalizesEveryStatement)
{
    for (int i = 1; i <= 3; ++i)
        con.Execute(insertion, {i, QStringLiteral("mot %1").arg(i)});
    Recordset walked;
    walked.Open(QStringLiteral("select Num from Mot order by Num"), &con);
    walked.MoveNext();
    EXPECT_EQ(NumeroErreur([&] { con.Execute(insertion, {4}); }), 0);

    avertissements.clear();
    const QtMessageHandler avant = qInstallMessageHandler(noterAvertissement);
    con.Close();
    qInstallMessageHandler(avant);
    EXPECT_EQ(avertissements, QStringList());
    EXPECT_EQ(con.InstructionsEnCache(), 0);

    // The set walked when the file closed keeps its rows; the file opens again.
    QStringList suite;
    for (; !walked.Eof(); walked.MoveNext())
        suite << walked.Field(0).toString();
    EXPECT_EQ(suite, QStringList({"2", "3"}));
    walked.Close();
    con.Open(dir.filePath(QStringLiteral("projet.mdb")));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Mot")), QStringList({"4"}));
}

} // namespace
