// A portal block dressing the site's menu as a user does it on the real display: the root of the
// site tree double-clicked opens the appearance dialog, the menus are grouped on the page menu's
// tab, "Bloc..." opens the block chooser, a block clicked in its tree shows in its preview and is
// taken; the dialog, refilled, shows the block's pictures and is confirmed. The static site then
// generated shows the block's top and bottom pictures around its menu in the browser.
#include "platform/files/Chemin.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmModelePortail.h"
#include "studio/ui/site/frm_WebSite.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
class BlocPortailReelTest : public StudioReelTest
{
};

TEST_F(BlocPortailReelTest, ABlockTakenInTheAppearanceDialogDressesTheGeneratedMenu)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();

    struct {
        QStringList problemes;
        QString apercu; // the chooser's preview, as its browser shows it
        QString haut; // the dialog's top picture once refilled
        bool alleVisible = false;
    } vu;
    QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) {
        if (!EcranReel::AttendreActive(&d))
            vu.problemes << QStringLiteral("appearance dialog not active");
        // Grouping is on the page menu's tab.
        auto* onglets = d.Controle<QTabBar>(QStringLiteral("TabStrip"));
        EcranReel::CliquerSouris(onglets, onglets->tabRect(1).center());
        auto* groupe = d.Controle<QCheckBox>(QStringLiteral("menugroupe"));
        if (!groupe->isChecked())
            EcranReel::CliquerSouris(groupe, QPoint(8, groupe->height() / 2));
        if (!groupe->isChecked())
            vu.problemes << QStringLiteral("menus not grouped");
        auto* bloc = d.Controle<QAbstractButton>(QStringLiteral("CommandBloc"));
        if (!bloc->isEnabled())
            vu.problemes << QStringLiteral("Bloc... disabled");
        Etape(QStringLiteral("menus-groupes"));

        QuandFenetreModale<frmModelePortail>([&](frmModelePortail& c) {
            if (!EcranReel::AttendreActive(&c))
                vu.problemes << QStringLiteral("chooser not active");
            AuditDisposition audit(QStringLiteral("frmModelePortail"));
            audit.Verifier(&c);
            vu.problemes << audit.Defauts();
            const auto azur = c.TreeViewBouton->findItems(QStringLiteral("Azur"), Qt::MatchExactly | Qt::MatchRecursive);
            if (azur.isEmpty()) {
                vu.problemes << QStringLiteral("no block Azur");
                c.CmdAnnuler->click();
                return;
            }
            EcranReel::CliquerElement(c.TreeViewBouton, azur.first());
            // The top picture, the category button, two page buttons and the bottom picture.
            EcranReel::Attendre(
                [&] {
                    vu.apercu = ResultatScript(c.Web, QStringLiteral("Array.from(document.images).map(i => "
                                                                     "i.naturalWidth + 'x' + i.naturalHeight).join(',')"))
                                    .toString();
                    return vu.apercu == QStringLiteral("140x40,140x32,140x32,140x32,140x20");
                },
                60000);
            Etape(QStringLiteral("bloc-choisi"));
            if (!EcranReel::CliquerPourFermer(&c, c.CommandValider))
                vu.problemes << QStringLiteral("chooser's OK not taken");
        });
        EcranReel::CliquerSouris(bloc);
        vu.haut = d.Controle<QLineEdit>(QStringLiteral("imghautmenu"))->text();
        vu.alleVisible = d.Controle<QCheckBox>(QStringLiteral("CheckAllvisible"))->isChecked();
        Etape(QStringLiteral("apparence-rechargee"));
        if (!EcranReel::CliquerPourFermer(&d, d.Controle<QAbstractButton>(QStringLiteral("CommandValider")), 60000))
            vu.problemes << QStringLiteral("appearance OK not taken");
    });
    QTreeWidgetItem* racine = f.TreeGeneral->topLevelItem(0);
    ASSERT_NE(racine, nullptr);
    EcranReel::DeplacerSurElement(f.TreeGeneral, racine);
    EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return !vu.haut.isEmpty() && !QApplication::activeModalWidget(); }, 180000))
        << qPrintable(vu.problemes.join(u'|') + u'|' + messages.Textes().join(u'|'));
    EXPECT_TRUE(vu.problemes.isEmpty()) << qPrintable(vu.problemes.join(u'\n'));
    EXPECT_EQ(vu.apercu, QStringLiteral("140x40,140x32,140x32,140x32,140x20"));
    EXPECT_TRUE(vu.haut.endsWith(QStringLiteral("/BlocsPortail/Azur/imghm.gif"))) << qPrintable(vu.haut);
    EXPECT_TRUE(vu.alleVisible);
    EXPECT_EQ(messages.Textes(), QStringList());

    // The static site: the block's pictures above and below the menu, loaded in the browser.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QString images = DansLeFichier(
        QDir(Export()).filePath(QStringLiteral("index.html")),
        QStringLiteral("Array.from(document.images).filter(i => /img(hm|bm)_site_gen\\.gif$/.test(i.src))"
                       ".map(i => i.src.replace(/^.*\\//, '') + ' ' + (i.naturalWidth > 0)).join(',')"));
    EXPECT_EQ(images, QStringLiteral("imghm_site_gen.gif true,imgbm_site_gen.gif true")) << qPrintable(Export());
    Etape(QStringLiteral("fin"));
}

} // namespace
