// The site previewed as the user opens it from the tool bar, on the real display: the preview
// window shows the home page, and a link of its page menu, clicked with the mouse, shows that page.
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
class ApercuSiteTest : public StudioReelTest
{
};

TEST_F(ApercuSiteTest, TheHomePagePreviewFollowsAMenuLinkClickedWithTheMouse)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    Cliquer(f.TreeGeneral->topLevelItem(0));

    struct {
        QString avant, apres, lien;
        bool montree = false;
    } vu;
    QuandFenetreModale<frmBrowser>([&](frmBrowser& apercu) {
        vu.montree = apercu.isVisible();
        QWebEngineView* vue = apercu.brwWebBrowser;
        auto js = [&](const QString& script) { return ResultatScript(vue, script).toString(); };
        // "Page 2" in the page menu.
        const QString lien = QStringLiteral("Array.from(document.querySelectorAll('a'))"
                                            ".find(function(a){ return a.textContent.trim() === 'Page 2'; })");
        QTest::qWaitFor([&] { return js(QStringLiteral("document.readyState")) == QLatin1String("complete")
                                     && !js(lien + QStringLiteral(" ? 'o' : ''")).isEmpty(); },
                        30000);
        Etape(QStringLiteral("apercu"));
        vu.avant = vue->url().toString();
        vu.lien = js(lien + QStringLiteral(".getAttribute('href')"));
        const QStringList point =
            js(QStringLiteral("(function() { var r = %1.getBoundingClientRect();"
                              "return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()")
                   .arg(lien))
                .split(u',');
        if (point.size() == 2)
            QTest::mouseClick(vue->focusProxy(), Qt::LeftButton, {}, QPoint(point[0].toInt(), point[1].toInt()));
        QTest::qWaitFor([&] { return vue->url().toString() != vu.avant; }, EcranReel::Garde);
        QTest::qWaitFor([&] { return js(QStringLiteral("document.readyState")) == QLatin1String("complete"); }, EcranReel::Garde);
        vu.apres = vue->url().toString();
        Etape(QStringLiteral("lien-suivi"));
        apercu.close();
    });
    f.PictureToolBar_MouseDown(3, Qt::LeftButton);

    EXPECT_TRUE(vu.montree);
    EXPECT_FALSE(vu.lien.isEmpty());
    EXPECT_FALSE(vu.avant.isEmpty());
    EXPECT_NE(vu.apres, vu.avant);
    EXPECT_TRUE(vu.apres.endsWith(vu.lien.section(u'/', -1))) << qPrintable(vu.apres + QStringLiteral(" / ") + vu.lien);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
