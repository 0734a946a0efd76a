// A new site dressed by a template as a new user does it on the real display. Ctrl+N opens the
// new-project wizard over an open project; the name is typed and Enter creates the project; the
// blue button opens "Modèles de site", where the arrow pages to the template "Vagues", a click
// on its thumbnail chooses it, a click in the tree takes the second theme and a tint is typed in
// the colour box; OK lays it over the site and the wizard goes on to its structure and ends.
// The new project, open in the main window, is saved and the studio quit. Another studio opens
// it again, previews the home page (the template's four pictures load as the page's
// backgrounds) and generates the static site: its pages pass html5lib with every reference
// found, and the four pictures are the template's slices, as GraphicsMagick reads them.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/apercu/frmBrowser.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmAssistantCreationProjet.h"
#include "studio/ui/site/frmModeleSite.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"
#include "webutils/WebUtils.h"

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
const QString EnfantModele = QStringLiteral("ModeleSiteEnfant.ApercuEtGeneration");
const QString NomProjet = QStringLiteral("Jardin des Plantes");
const QString Modele = QStringLiteral("Vagues");
const QString Teinte = QStringLiteral("#3366CC");
// The template's slices: its picture is 800 × 600 with its corner 180 × 70, pages at the top
// and categories on the left.
const QStringList Tranches = {QStringLiteral("angle.png 180x70"), QStringLiteral("categ_fond.png 180x530"),
                              QStringLiteral("image_fond.png 620x530"), QStringLiteral("pages_fond.png 620x70")};

void Auditer(QWidget* fenetre, const QString& nom, QStringList& problemes)
{
    AuditDisposition audit(nom);
    audit.Verifier(fenetre);
    problemes << audit.Defauts();
}

// The other studio: the saved project opened again, previewed and generated; it writes what it saw.
class ModeleSiteEnfant : public StudioReelEnfantTest
{
};

// The page's background pictures that are the template's, each once: "name WxH" as the browser
// loaded it ("name erreur" when it did not), sorted; empty while one is still loading, "aucun"
// and every background of the page while none of them is there.
const QString ScriptFonds = QStringLiteral(R"js((function() {
  window.fondsCharges = window.fondsCharges || {};
  var tous = [];
  document.querySelectorAll('*').forEach(function(e) {
    var m = /url\("?([^")]*)"?\)/.exec(getComputedStyle(e).backgroundImage);
    if (!m) return;
    tous.push(m[1]);
    var u = m[1];
    if (!/(image_fond|categ_fond|pages_fond|angle)\.png$/.test(u.split('?')[0]) || u in window.fondsCharges) return;
    window.fondsCharges[u] = '';
    var i = new Image();
    i.onload = function() { window.fondsCharges[u] = i.naturalWidth + 'x' + i.naturalHeight; };
    i.onerror = function() { window.fondsCharges[u] = 'erreur'; };
    i.src = u;
  });
  var cles = Object.keys(window.fondsCharges);
  if (cles.length === 0) return 'aucun ' + tous.join(' ');
  if (cles.some(function(u) { return window.fondsCharges[u] === ''; })) return '';
  return cles.map(function(u) { return u.split('?')[0].split('/').pop() + ' ' + window.fondsCharges[u]; }).sort().join('|');
})())js");

// The template's backgrounds of the page `vue` shows, once they loaded (after at most a minute).
QString FondsCharges(QWebEngineView* vue)
{
    QString fonds;
    QTest::qWaitFor(
        [&] {
            fonds = ResultatScript(vue, ScriptFonds).toString();
            return !fonds.isEmpty() && !fonds.startsWith(QLatin1String("aucun"));
        },
        60000);
    return fonds;
}

TEST_F(ModeleSiteEnfant, ApercuEtGeneration)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList journal;

    // The main window's own preview pane, showing the home page as the project opens.
    journal << QStringLiteral("volet ") + FondsCharges(f.BrowserPage);
    Etape(QStringLiteral("volet"));

    // The preview from the tool bar's magnifier, clicked with the mouse on the site's root.
    Cliquer(f.TreeGeneral->topLevelItem(0));
    QString fonds;
    QuandFenetreModale<frmBrowser>([&](frmBrowser& apercu) {
        QWebEngineView* vue = apercu.brwWebBrowser;
        QTest::qWaitFor([&] { return ResultatScript(vue, QStringLiteral("document.readyState")).toString()
                                     == QLatin1String("complete"); },
                        30000);
        fonds = FondsCharges(vue);
        Etape(QStringLiteral("apercu"));
        apercu.close();
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::CliquerSouris(f.PictureToolBar.value(3));
    journal << QStringLiteral("apercu ") + fonds;

    journal << QStringLiteral("messages ") + messages.Textes().join(u'|');

    // The static site, its pages through html5lib, its slices through GraphicsMagick.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList problemes = VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")});
    journal << QStringLiteral("html5lib ") + (problemes.isEmpty() ? QStringLiteral("ok") : problemes.join(u' '));
    for (const QString& tranche : Tranches) {
        const QString nom = tranche.section(u' ', 0, 0);
        QString trouve;
        for (QDirIterator i(Export(), {nom}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            trouve = i.next();
        QProcess gm;
        gm.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                        trouve});
        gm.waitForFinished(30000);
        journal << QStringLiteral("tranche ") + nom + u' '
                       + (trouve.isEmpty() ? QStringLiteral("absente") : QString::fromUtf8(gm.readAllStandardOutput()).trimmed());
    }
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}

class ModeleSiteReelTest : public StudioReelTest
{
protected:
    // The chooser driven with the mouse and the keyboard: the template paged to and clicked, the
    // theme clicked in the tree, the tint typed; OK clicked. What went wrong goes to `problemes`.
    void ChoisirModele(frmModeleSite& d, const QString& theme, QStringList& problemes)
    {
        if (!EcranReel::AttendreActive(&d))
            problemes << QStringLiteral("chooser not active");
        Auditer(&d, QStringLiteral("frmModeleSite"), problemes);
        Etape(QStringLiteral("modeles"));
        int32_t position = 0;
        for (int32_t i = 1; i <= d.Modeles.count(); ++i)
            if (d.Modeles.Item(i)->NomModeleSite == Modele)
                position = i;
        if (position == 0) {
            problemes << QStringLiteral("template not listed");
            QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
            return;
        }
        while (position > d.DebutPage + 1 && d.cmdright->isEnabled()) {
            const int32_t avant = d.DebutPage;
            EcranReel::CliquerSouris(d.cmdright);
            if (!EcranReel::Attendre([&] { return d.DebutPage != avant; }))
                problemes << QStringLiteral("the right arrow did not page");
        }
        Etape(QStringLiteral("page-du-modele"));
        const int cellule = position - d.DebutPage;
        const QPoint centre(5 + 305 * cellule + 150, 120);
        EcranReel::DeplacerSouris(d.PictureBouton, centre - QPoint(20, 0));
        EcranReel::CliquerSouris(d.PictureBouton, centre);
        if (!EcranReel::Attendre([&] { return d.ModeleCourant.NomModeleSite == Modele && d.CommandValider->isEnabled(); },
                                 5000))
            problemes << QStringLiteral("the thumbnail click chose ") + d.ModeleCourant.NomModeleSite;

        QTreeWidgetItem* noeud = nullptr;
        for (QTreeWidgetItemIterator i(d.ListeTheme); *i; ++i)
            if ((*i)->text(0) == theme)
                noeud = *i;
        if (!noeud) {
            problemes << QStringLiteral("theme not in the tree");
        } else {
            EcranReel::CliquerElement(d.ListeTheme, noeud);
            if (!EcranReel::Attendre([&] { return d.ThemeCourant.NomThemeSite == theme; }))
                problemes << QStringLiteral("the tree click did not take the theme");
        }

        if (!Taper(d.txCol, Teinte))
            problemes << QStringLiteral("tint typed as ") + d.txCol->text();
        if (d.CouleurPersoChoisie != WebUtils().HexaToLong(Teinte))
            problemes << QStringLiteral("tint taken as %1").arg(d.CouleurPersoChoisie);
        Etape(QStringLiteral("modele-theme-teinte"));
        if (!EcranReel::CliquerPourFermer(&d, d.CommandValider, 60000))
            problemes << QStringLiteral("the chooser did not take the OK click");
    }
};

TEST_F(ModeleSiteReelTest, TheWizardDressesANewSiteThatAnotherStudioPreviewsAndGenerates)
{
    Ouvrir(CreerProjet(QStringLiteral("Premier essai")));
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    QString theme;
    QString themeMontre;
    QString modeleMontre;

    QuandFenetreModale<frmAssistantCreationProjet>([&](frmAssistantCreationProjet& w) {
        if (!EcranReel::AttendreActive(&w))
            problemes << QStringLiteral("wizard not active");
        auto* nom = w.findChild<QLineEdit*>(QStringLiteral("NomProjet"));
        if (!nom || !Taper(nom, NomProjet))
            problemes << QStringLiteral("name not typed");
        Auditer(&w, QStringLiteral("frmAssistantCreationProjet, nom"), problemes);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        if (!EcranReel::Attendre([&] { return w.Etape() == 1; })) {
            problemes << QStringLiteral("the project was not made");
            return;
        }
        Etape(QStringLiteral("assistant-modele"));
        Auditer(&w, QStringLiteral("frmAssistantCreationProjet, modèle"), problemes);
        // The second theme, by its name in the new project.
        theme = LignesDe(w.Creation()->Con(), QStringLiteral("select NomThemeSite from ThemeSite order by NumThemeSite"))
                    .value(1);
        QuandFenetreModale<frmModeleSite>([&](frmModeleSite& d) { ChoisirModele(d, theme, problemes); });
        EcranReel::CliquerSouris(w.findChild<QPushButton*>(QStringLiteral("PictureAssistant1")));
        // The choice applied, the wizard shows it and goes on to the structure by itself.
        if (!EcranReel::Attendre([&] { return w.Etape() == 2; }, 120000))
            problemes << QStringLiteral("the wizard stayed on its template step");
        modeleMontre = w.findChild<QLineEdit*>(QStringLiteral("nommodele"))->text();
        themeMontre = w.findChild<QLineEdit*>(QStringLiteral("nomtheme"))->text();
        Etape(QStringLiteral("assistant-structure"));
        EcranReel::CliquerSouris(w.findChild<QPushButton*>(QStringLiteral("cmdright")));
        if (!EcranReel::Attendre([&] { return w.Etape() == 3; }))
            problemes << QStringLiteral("the structure was not made");
        Auditer(&w, QStringLiteral("frmAssistantCreationProjet, fin"), problemes);
        if (!EcranReel::CliquerPourFermer(&w, w.findChild<QPushButton*>(QStringLiteral("CommandValider"))))
            problemes << QStringLiteral("the wizard did not take the last click");
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")});
    const QString fichier = maison.filePath(QStringLiteral("Projets OrvaneStudio/%1/%1.ovx").arg(NomProjet));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.FichierProjet() == fichier && f.con
                                                 && f.TreeGeneral->topLevelItemCount() > 0; },
                                    120000))
        << qPrintable(problemes.join(u'\n') + u'\n' + messages.Textes().join(u'|') + u'\n' + f.FichierProjet());
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(modeleMontre, Modele);
    EXPECT_EQ(themeMontre, theme);
    EXPECT_EQ(messages.Textes(), QStringList());
    Etape(QStringLiteral("nouveau-projet"));

    // Saved from the keyboard, then the studio quit from its menu.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();

    // What the chooser wrote into the site.
    {
        Connexion con;
        con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + NomProjet + QStringLiteral(".mdb"));
        EXPECT_EQ(LignesDe(con, QStringLiteral("select Site.ModeleSite, ThemeSite.NomThemeSite, Site.CouleurPerso, "
                                               "Site.ImageFondSite, Site.ImageFondCateg, Site.ImageFondPages, "
                                               "Site.LogoSite, Site.PositionMenuCategories, Site.PositionMenuPages "
                                               "from Site, ThemeSite where ThemeSite.NumThemeSite = Site.themesite")),
                  QStringList{QStringLiteral("%1|%2|%3|image_fond.png|categ_fond.png|pages_fond.png|angle.png|2|0")
                                  .arg(Modele, theme)
                                  .arg(WebUtils().HexaToLong(Teinte))});
    }

    // Another studio previews and generates.
    const QString sortie = maison.filePath(QStringLiteral("modele.txt"));
    ProcessusEnfant enfant(EnfantModele, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    QStringList attendu{QStringLiteral("volet ") + Tranches.join(u'|'), QStringLiteral("apercu ") + Tranches.join(u'|'),
                        QStringLiteral("messages "), QStringLiteral("html5lib ok")};
    for (const QString& tranche : Tranches)
        attendu << QStringLiteral("tranche ") + tranche.section(u' ', 0, 0) + QStringLiteral(" PNG ")
                       + tranche.section(u' ', 1, 1);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), attendu) << qPrintable(dit.right(4000));
}
} // namespace
