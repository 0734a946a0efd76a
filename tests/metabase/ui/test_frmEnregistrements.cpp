// The records window of a designed table, offscreen on a real new project: it opens wide enough
// to show each of its columns whole, within the screen's free area.
#include "metabase/ui/frmEnregistrements.h"

#include "tests/metabase/TableConcueDeTest.h"
#include "tests/support/FenetreModale.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class FenetreEnregistrementsTest : public TableConcueDeTest
{
protected:
    // The table "Fromages" with its fields named `noms`, and two cheeses whose texts are `valeur`.
    int32_t fromages(const QStringList& noms, const QString& valeur)
    {
        const int32_t t = table(QStringLiteral("Fromages"));
        for (int i = 0; i < noms.size(); ++i)
            champ(t, noms.at(i), 2, i);
        physique(t);
        for (int num : {1, 2}) {
            sql(QStringLiteral("insert into Table%1 (num) values (%2)").arg(t).arg(num));
            for (const QString& nom : noms)
                sql(QStringLiteral("update Table%1 set %2 = ? where num = %3").arg(t).arg(EnregistrementSaisie::Identifiant(NomSQL(nom))).arg(num),
                    {valeur});
        }
        return t;
    }

    // The window as it opens: how far its columns reach past the list's visible width (0 when
    // they all show whole), and its place against the screen's free area.
    struct Ouverture {
        int debordement = -1;
        bool dansEcran = false;
        int largeur = 0;
    };
    Ouverture ouvrir(int32_t t)
    {
        Ouverture vue;
        QuandFenetreModale<frmEnregistrements>([&](frmEnregistrements& e) {
            QTreeWidget* liste = e.ListeEnregistrements;
            vue.debordement = liste->horizontalScrollBar()->maximum();
            const QRect libre = e.screen()->availableGeometry();
            vue.dansEcran = libre.contains(e.frameGeometry());
            vue.largeur = e.frameGeometry().width();
            e.CmdFermer->click();
        });
        frmEnregistrements e;
        e.Ouvrir(t, &con(), nullptr);
        return vue;
    }
};

TEST_F(FenetreEnregistrementsTest, OpensWideEnoughForItsColumnsWithinTheScreen)
{
    const Ouverture vue = ouvrir(fromages({"Nom", "Prix", "Affiné", "En stock"}, QStringLiteral("Chèvre façon Sainte-Maure")));
    EXPECT_EQ(vue.debordement, 0);
    EXPECT_TRUE(vue.dansEcran);
}

// Columns wider than the screen: the window takes the screen's free width, no more, and the list
// scrolls.
TEST_F(FenetreEnregistrementsTest, NeverGrowsPastTheScreen)
{
    const Ouverture vue = ouvrir(fromages({"Nom", "Prix", "Affiné", "En stock"}, QString(200, u'M')));
    EXPECT_GT(vue.debordement, 0);
    EXPECT_TRUE(vue.dansEcran);
    EXPECT_EQ(vue.largeur, QGuiApplication::primaryScreen()->availableGeometry().width());
}

} // namespace
