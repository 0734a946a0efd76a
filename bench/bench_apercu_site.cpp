// The site layout schematic redrawn as a slider drag redraws it: the category menu size moving
// step by step, once over a 4000 × 3000 graphic-model picture (read and scaled when the dialog
// opens, outside the timing) and once on the plain canvas, the two in turns by processor time
// (MesureEnTours). Prints the median time of a redraw in each mode and their ratio (goal: under 2,
// a redraw never reading or scaling the picture again); exits 1 when it is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "studio/site/SchemaSite.h"
#include "studio/site/WebSite.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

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

// One step of the drag: the size changes, the schematic is drawn again.
class Glissement
{
public:
    Glissement(SchemaSite& schema, WebSite& site) : m_schema(schema), m_site(site) {}
    void Pas()
    {
        m_taille = m_taille >= 300 ? 20 : m_taille + 5;
        m_site.TailleMenuCategories = m_taille;
        m_schema.DessinerApercu(m_site, 0);
        m_garde = m_garde + m_schema.ApercuGeneral.constBits()[0];
    }

private:
    SchemaSite& m_schema;
    WebSite& m_site;
    int m_taille = 20;
    volatile int m_garde = 0;
};

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the labels need fonts
    Modele modele;
    std::printf("Model picture 4000 x 3000 scaled to %d x %d once, before the timings\n", modele.schema.Buffer.width(),
                modele.schema.Buffer.height());
    WebSite simple = modele.site;
    simple.imgmodele.clear();
    SchemaSite schemaSimple;
    Glissement surModele(modele.schema, modele.site);
    Glissement surCanevas(schemaSimple, simple);
    const MesureEnTours::Resultat mesure =
        MesureEnTours::Comparer({[&] { surModele.Pas(); }}, {[&] { surCanevas.Pas(); }});
    MesureEnTours::Afficher("redraw over the model picture against the plain redraw", mesure);
    Objectifs objectifs;
    objectifs.Sous("model / plain redraw", mesure.rapport, 2);
    return objectifs.CodeDeSortie();
}
