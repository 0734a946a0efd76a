// The site layout schematic redrawn as a slider drag redraws it: the category menu size moving
// step by step, once over a 4000 × 3000 graphic-model picture (read and scaled when the dialog
// opens, outside the timing) and once on the plain canvas. Prints the median time of a redraw in
// each mode and their ratio (goal: under 2, a redraw never reading or scaling the picture again);
// exits 1 when it is missed.
#include "bench/EnvironnementBench.h"
#include "bench/Objectifs.h"
#include "studio/site/SchemaSite.h"
#include "studio/site/WebSite.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Modele
{
    QTemporaryDir dossier;
    QString chemin;
    WebSite site;
    SchemaSite schema;

    Modele()
    {
        chemin = dossier.filePath(QStringLiteral("modele.png"));
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        {
            QPainter peintre(&image);
            for (int x = 0; x < 4000; x += 50)
                peintre.fillRect(x, 0, 25, 3000, QColor(x % 256, 120, 200));
        }
        image.save(chemin, "PNG");
        site.PositionMenuCategories = 2;
        site.PositionMenuPages = 0;
        site.TailleMenuCategories = 150;
        site.TailleMenuPages = 40;
        site.BordureSite = 1;
        site.imgmodele = chemin;
        schema.ChargerImageModele(site);
    }
};

Modele& modele()
{
    static Modele m;
    return m;
}

// One step of the drag: the size changes, the schematic is drawn again.
void glisser(benchmark::State& state, SchemaSite& schema, WebSite& site)
{
    int taille = 20;
    for (auto _ : state) {
        taille = taille >= 300 ? 20 : taille + 5;
        site.TailleMenuCategories = taille;
        schema.DessinerApercu(site, 0);
        benchmark::DoNotOptimize(schema.ApercuGeneral.constBits());
    }
}

void ModeleGraphique(benchmark::State& state)
{
    Modele& m = modele();
    glisser(state, m.schema, m.site);
}

void Simple(benchmark::State& state)
{
    static WebSite site = [] {
        WebSite s = modele().site;
        s.imgmodele.clear();
        return s;
    }();
    static SchemaSite schema;
    glisser(state, schema, site);
}

double mediane(const std::vector<double>& v)
{
    std::vector<double> tri = v;
    std::sort(tri.begin(), tri.end());
    return tri[tri.size() / 2];
}

void Configurer(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(15)->MinTime(0.1)->ReportAggregatesOnly(true);
    b->ComputeStatistics("mediane", mediane);
}

BENCHMARK(ModeleGraphique)->Apply(Configurer);
BENCHMARK(Simple)->Apply(Configurer);

class Rapport : public benchmark::ConsoleReporter
{
public:
    double modele = 0;
    double simple = 0;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "mediane")
                continue;
            const double micro = run.GetAdjustedRealTime();
            if (run.benchmark_name().rfind("ModeleGraphique", 0) == 0)
                modele = micro;
            else if (run.benchmark_name().rfind("Simple", 0) == 0)
                simple = micro;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the labels need fonts
    std::vector<char*> arguments(argv, argv + argc);
    char entrelacer[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, entrelacer);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const QImage fond = modele().schema.Buffer;
    std::printf("Model picture 4000 x 3000 scaled to %d x %d once, before the timings\n", fond.width(), fond.height());
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    std::printf("Redraw over the model picture: median %.1f us; plain redraw: median %.1f us\n", rapport.modele,
                rapport.simple);
    // Without both figures (one filtered out), there is no ratio to check.
    Objectifs objectifs;
    if (rapport.modele > 0 && rapport.simple > 0)
        objectifs.Sous("model / plain redraw", rapport.modele / rapport.simple, 2);
    benchmark::Shutdown();
    return objectifs.CodeDeSortie();
}
