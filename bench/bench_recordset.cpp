// Reads 10,000 rows of a Page table through Recordset, fields by name, and the same query
// through raw sqlite3, then prints how many times slower the record set is. The machine being
// shared, each runs in many short repetitions and the ratio is that of the fastest ones (what
// the code costs when nothing else disturbs it). The goal is within 1.5 times; exits 1 when it is
// missed.
#include "bench/EnvironnementBench.h"
#include "bench/Objectifs.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rows = 10000;
const char* const Query = "SELECT * FROM Page ORDER BY NumPage";

struct Fixture {
    QTemporaryDir dir;
    QString path;
    Connexion con;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.mdb"));
        con.Open(path, true);
        con.Execute(QStringLiteral(
            "CREATE TABLE \"Page\" (\"NumPage\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NomPage\" VARCHAR(50) COLLATE ACCESS, "
            "\"TypePage\" VARCHAR(50) COLLATE ACCESS, \"PositionPage\" SMALLINT, \"VisibleMenuPage\" BOOLEAN, "
            "\"TitrePage\" VARCHAR(255) COLLATE ACCESS, \"StyleTitrePage\" INTEGER, \"StyleLien\" INTEGER, "
            "\"CouleurFondPage\" INTEGER, \"ImageFondPage\" VARCHAR(255) COLLATE ACCESS, \"MustBeExported\" BOOLEAN, "
            "\"Description\" LONGTEXT COLLATE ACCESS, \"MotsCles\" LONGTEXT COLLATE ACCESS, \"AccesPage\" BOOLEAN, "
            "\"DateModif\" DATETIME, \"LargeurPage\" INTEGER)"));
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
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void RecordsetByName(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        Recordset rs;
        rs.Open(QString::fromLatin1(Query), &f.con);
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
        benchmark::DoNotOptimize(sum);
    }
}

void RawSqlite(benchmark::State& state)
{
    Fixture& f = fixture();
    sqlite3* db = f.con.Handle();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, Query, -1, &stmt, nullptr);
        qint64 sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_int(stmt, 0);
            sum += sqlite3_column_int(stmt, 3);
            sum += sqlite3_column_int(stmt, 4) != 0 ? 1 : 0;
            sum += sqlite3_column_bytes(stmt, 1) + (sqlite3_column_text(stmt, 1) ? 0 : 1);
            sum += sqlite3_column_bytes(stmt, 5) + (sqlite3_column_text(stmt, 5) ? 0 : 1);
            sum += sqlite3_column_int(stmt, 8);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
    }
}

double minimum(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

void Configurer(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(20)->MinTime(0.1)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", minimum);
}

BENCHMARK(RecordsetByName)->Apply(Configurer);
BENCHMARK(RawSqlite)->Apply(Configurer);

// Keeps the fastest time per iteration of each so that main can print their ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    double recordset = 0;
    double raw = 0;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")
                continue;
            const double perIteration = run.GetAdjustedCPUTime();
            if (run.benchmark_name().rfind("RecordsetByName", 0) == 0)
                recordset = perIteration;
            else if (run.benchmark_name().rfind("RawSqlite", 0) == 0)
                raw = perIteration;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    // The repetitions of the two alternate, so that both meet the same load.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    fixture(); // built before the timings
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without both figures (one filtered out), there is no ratio to check.
    Objectifs objectifs;
    if (reporter.raw > 0 && reporter.recordset > 0)
        objectifs.AuPlus("Recordset / raw sqlite3", reporter.recordset / reporter.raw, 1.5);
    benchmark::Shutdown();
    return objectifs.CodeDeSortie();
}
