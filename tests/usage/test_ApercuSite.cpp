// The site previewed as the user opens it, on the real display: the tool bar's preview window
// shows the home page, and a link of its page menu, clicked with the mouse, shows that page; the
// main window's preview pane follows the tree's selection, also once that window was opened and
// closed, and shows the new look of the site once the graphic wizard has put a template and a
// theme on it.
#include "platform/db/Connexion.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frmModeleSite.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace
{
class ApercuSiteTest : public StudioReelTest
{
protected:
    // What the main window's preview pane shows once its page is loaded: `script`'s text; empty
    // while it loads.
    QString Volet(const QString& script)
    {
        const QString pret = QStringLiteral("document.readyState == 'complete' && document.body ? (%1) : ''");
        return ResultatScript(Fenetre().BrowserPage, pret.arg(script)).toString();
    }
    // The text of the page the pane shows, blanks folded.
    QString TexteVolet() { return Volet(QStringLiteral("document.body.innerText.replace(/\\s+/g, ' ')")); }
    QString HtmlVolet() { return Volet(QStringLiteral("document.documentElement.outerHTML")); }

    // The page nodes of the tree, in its order, each page titled "Titre <its number>" in the
    // database so that the pane tells which one it shows.
    QList<QTreeWidgetItem*> PagesTitrees()
    {
        frmPrincipal& f = Fenetre();
        QList<QTreeWidgetItem*> pages;
        for (QTreeWidgetItemIterator i(f.TreeGeneral); *i; ++i)
            if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("pa"))) {
                pages << *i;
                f.con->Execute(QStringLiteral("Update Page set TitrePage = ? where NumPage = ?"),
                               {Titre(*i), CleArbre(frmPrincipal::CleNoeud(*i)).Numero()});
            }
        return pages;
    }
    static QString Titre(QTreeWidgetItem* page)
    {
        return QStringLiteral("Titre %1").arg(CleArbre(frmPrincipal::CleNoeud(page)).Numero());
    }
    // The node clicked; true once the pane shows that page's title.
    bool MontrerDansVolet(QTreeWidgetItem* page)
    {
        Cliquer(page);
        const bool montree = EcranReel::Attendre([&] { return TexteVolet().contains(Titre(page)); });
        Etape(QStringLiteral("volet-") + Titre(page));
        return montree;
    }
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
    // The magnifier offers the preview once the root is the selected node.
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.PictureToolBar.value(3)->isEnabled(); }));
    f.PictureToolBar_MouseDown(3, Qt::LeftButton);

    EXPECT_TRUE(vu.montree);
    EXPECT_FALSE(vu.lien.isEmpty());
    EXPECT_FALSE(vu.avant.isEmpty());
    EXPECT_NE(vu.apres, vu.avant);
    EXPECT_TRUE(vu.apres.endsWith(vu.lien.section(u'/', -1))) << qPrintable(vu.apres + QStringLiteral(" / ") + vu.lien);
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(ApercuSiteTest, ThePaneFollowsTheTreeOnceThePreviewWindowWasOpenedAndClosed)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QList<QTreeWidgetItem*> pages = PagesTitrees();
    ASSERT_GE(pages.size(), 3);
    ASSERT_TRUE(MontrerDansVolet(pages[1])) << qPrintable(TexteVolet());

    // The tool bar's magnifier clicked; the window shows its page and is closed by its button.
    struct {
        bool chargee = false, fermee = false;
    } fenetre;
    QuandFenetreModale<frmBrowser>([&](frmBrowser& apercu) {
        fenetre.chargee = EcranReel::Attendre([&] { return apercu.brwWebBrowser->PageChargee(); });
        Etape(QStringLiteral("fenetre-apercu"));
        EcranReel::AttendreActive(&apercu);
        EcranReel::CliquerSouris(apercu.PictureAssistant[5]);
        fenetre.fermee = EcranReel::Attendre([&] { return !apercu.isVisible(); });
        if (!fenetre.fermee)
            apercu.close();
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::CliquerSouris(f.PictureToolBar.value(3));
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(fenetre.chargee);
    EXPECT_TRUE(fenetre.fermee);
    // The magnifier is raised only while the pointer is on it: 10 its raised picture, 11 its
    // resting one.
    QLabel* loupe = f.PictureToolBar.value(3);
    const bool dessus = loupe->rect().contains(loupe->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(f.ImageBouton(3), dessus ? 10 : 11);

    // The pane shows each page selected after it.
    EXPECT_TRUE(MontrerDansVolet(pages[2])) << qPrintable(TexteVolet());
    EXPECT_EQ(f.ImageBouton(3), 11);
    EXPECT_TRUE(MontrerDansVolet(pages[0])) << qPrintable(TexteVolet());
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(ApercuSiteTest, ThePaneShowsTheLookTheGraphicWizardPutsOnTheSite)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QList<QTreeWidgetItem*> pages = PagesTitrees();
    ASSERT_GE(pages.size(), 2);
    ASSERT_TRUE(MontrerDansVolet(pages[1]));
    const QString avant = HtmlVolet();
    const QString theme =
        LignesDe(*f.con, QStringLiteral("select NomThemeSite from ThemeSite order by NumThemeSite")).value(1);
    ASSERT_FALSE(theme.isEmpty());

    // Ctrl+G; the blue button's chooser: the strip's first template and the second theme.
    QStringList problemes;
    bool fini = false;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& w) {
        if (!EcranReel::AttendreActive(&w))
            problemes << QStringLiteral("the wizard is not active");
        EcranReel::CliquerSouris(w.pic_modele);
        QuandFenetreModale<frmModeleSite>([&](frmModeleSite& m) {
            if (!EcranReel::AttendreActive(&m))
                problemes << QStringLiteral("the template chooser is not active");
            EcranReel::DeplacerSouris(m.PictureBouton, QPoint(100, 50));
            EcranReel::CliquerSouris(m.PictureBouton, QPoint(100, 50));
            if (!EcranReel::Attendre([&] { return m.CommandValider->isEnabled(); }))
                problemes << QStringLiteral("no template clicked");
            QTreeWidgetItem* noeud = nullptr;
            for (QTreeWidgetItemIterator i(m.ListeTheme); *i; ++i)
                if ((*i)->text(0) == theme)
                    noeud = *i;
            if (noeud) {
                EcranReel::CliquerElement(m.ListeTheme, noeud);
            }
            if (!EcranReel::Attendre([&] { return m.ThemeCourant.NomThemeSite == theme; }))
                problemes << QStringLiteral("the theme was not taken");
            Etape(QStringLiteral("modele-theme"));
            if (!EcranReel::CliquerPourFermer(&m, m.CommandValider, 120000))
                problemes << QStringLiteral("the template chooser stayed open");
        });
        EcranReel::CliquerSouris(w.PictureAssistant[1]);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &w && !w.Occupe; }, 180000))
            problemes << QStringLiteral("the wizard is not back in front");
        Etape(QStringLiteral("assistant"));
        if (!EcranReel::CliquerPourFermer(&w, w.CommandValider, 120000))
            problemes << QStringLiteral("the wizard stayed open");
        fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return fini && QApplication::activeModalWidget() == nullptr; }, 300000));
    EXPECT_EQ(problemes, QStringList());

    // The pane shows the same page in its new look, as it shows it when the page is selected again.
    QString apres;
    EXPECT_TRUE(EcranReel::Attendre([&] {
        apres = HtmlVolet();
        return !apres.isEmpty() && apres != avant;
    }));
    Etape(QStringLiteral("volet-apres"));
    EXPECT_TRUE(TexteVolet().contains(Titre(pages[1]))) << qPrintable(TexteVolet());
    ASSERT_TRUE(MontrerDansVolet(pages[0]));
    ASSERT_TRUE(MontrerDansVolet(pages[1]));
    EXPECT_EQ(HtmlVolet(), apres);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
