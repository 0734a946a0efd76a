// Reads 10,000 rows of a Page table through Recordset, fields by name, and the same query
// through raw sqlite3, then prints how many times slower the record set is: the two in turns by
// processor time (MesureEnTours), each sample many reads long. The goal is within 1.5 times;
// exits 1 when it is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

// The insert loop stops at this count and the final print repeats it: it is the constant that is
// printed, not a count of the rows read.
constexpr int Rows = 10000;
// With SELECT * the columns come in the order of the CREATE TABLE in remplir(). brut() reads them
// by position, so a column added or moved there shifts its indexes, while parNom() finds its
// fields by name.
const char* const Query = "SELECT * FROM Page ORDER BY NumPage";

void remplir(Connexion& con)
{
    con.Execute(QStringLiteral(
        "CREATE TABLE \"Page\" (\"NumPage\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NomPage\" VARCHAR(50) COLLATE ACCESS, "
        "\"TypePage\" VARCHAR(50) COLLATE ACCESS, \"PositionPage\" SMALLINT, \"VisibleMenuPage\" BOOLEAN, "
        "\"TitrePage\" VARCHAR(255) COLLATE ACCESS, \"StyleTitrePage\" INTEGER, \"StyleLien\" INTEGER, "
        "\"CouleurFondPage\" INTEGER, \"ImageFondPage\" VARCHAR(255) COLLATE ACCESS, \"MustBeExported\" BOOLEAN, "
        "\"Description\" LONGTEXT COLLATE ACCESS, \"MotsCles\" LONGTEXT COLLATE ACCESS, \"AccesPage\" BOOLEAN, "
        "\"DateModif\" DATETIME, \"LargeurPage\" INTEGER)"));
    // One transaction holds all the inserts, as SQLite would otherwise commit each of the 10,000
    // on its own.
    con.BeginTrans();
    for (int i = 0; i < Rows; ++i) {
        con.Execute(QStringLiteral("INSERT INTO Page (NomPage, TypePage, PositionPage, VisibleMenuPage, TitrePage, "
                                   "StyleTitrePage, StyleLien, CouleurFondPage, ImageFondPage, MustBeExported, "
                                   "Description, MotsCles, AccesPage, DateModif, LargeurPage) VALUES "
                                   "(?, 'Accueil', ?, True, ?, -1, 0, 16777215, 'fond.jpg', True, "
                                   "'Une page du site', 'site, page', False, '2026-01-01 10:00:00', 800)"),
                    {QStringLiteral("Page %1").arg(i), i % 30000, QStringLiteral("Titre de la page %1").arg(i)});
    }
    con.CommitTrans();
}

// Adds up the fields of each row so that both sides give a checksum to compare. The row of i = 12
// adds 13 + 12 + 1 + 7 ("Page 12") + 19 ("Titre de la page 12") + 16777215 = 16777267. Over all
// the rows the total passes 32 bits, hence qint64.
qint64 parNom(Connexion& con)
{
    Recordset rs;
    rs.Open(QString::fromLatin1(Query), &con);
    qint64 sum = 0;
    while (!rs.Eof()) {
        sum += rs.Field("NumPage").toInt();
        sum += rs.Field("PositionPage").toInt();
        sum += rs.Field("VisibleMenuPage").toBool() ? 1 : 0;
        sum += rs.Field("NomPage").toString().size();
        sum += rs.Field("TitrePage").toString().size();
        sum += rs.Field("CouleurFondPage").toInt();
        rs.MoveNext();
    }
    return sum;
}

// Prepares and finalizes its statement on each call, as parNom() opens its record set on each
// call: both sides pay for the query as well as for the rows.
qint64 brut(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, Query, -1, &stmt, nullptr);
    qint64 sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Positions 0, 3, 4, 1, 5 and 8 are NumPage, PositionPage, VisibleMenuPage, NomPage,
        // TitrePage and CouleurFondPage, in the order parNom() adds them.
        sum += sqlite3_column_int(stmt, 0);
        sum += sqlite3_column_int(stmt, 3);
        sum += sqlite3_column_int(stmt, 4) != 0 ? 1 : 0;
        // The length here is in bytes, and in UTF-16 units in parNom(): they agree because the
        // names and titles are plain ASCII. The column_text call makes this side fetch the text
        // too, and adds 1 only for a NULL, which remplir() never inserts in these columns.
        sum += sqlite3_column_bytes(stmt, 1) + (sqlite3_column_text(stmt, 1) ? 0 : 1);
        sum += sqlite3_column_bytes(stmt, 5) + (sqlite3_column_text(stmt, 5) ? 0 : 1);
        sum += sqlite3_column_int(stmt, 8);
    }
    sqlite3_finalize(stmt);
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    // Declared before the connection, so destroyed after it: the folder is removed once the
    // connection object is gone.
    QTemporaryDir dir;
    Connexion con;
    con.Open(dir.filePath(QStringLiteral("bench.mdb")), true);
    remplir(con);
    qint64 sommeParNom = 0;
    qint64 sommeBrute = 0;
    // The table is filled before this point, outside the time. Each run overwrites its sum, so the
    // checksums printed are those of the last run of each side.
    const MesureEnTours::Resultat mesure =
        MesureEnTours::Comparer({[&] { sommeParNom = parNom(con); }}, {[&] { sommeBrute = brut(con.Handle()); }});
    std::printf("%d rows read (checksums %lld and %lld)\n", Rows, static_cast<long long>(sommeParNom),
                static_cast<long long>(sommeBrute));
    MesureEnTours::Afficher("Recordset by name against raw sqlite3", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("Recordset / raw sqlite3", mesure.rapport, 1.5);
    return objectifs.CodeDeSortie();
}
