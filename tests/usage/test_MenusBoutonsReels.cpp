// Menu buttons drawn from models, as a user sets them up on the real display: the site's
// appearance dialog opened by a double click on the tree's root, "Boutons images" ticked on the
// categories tab and on the pages tab, a model chosen for each in the button-model chooser (the
// pages' in a colour typed as its code), the dialog validated. The four button pictures are made
// (the category buttons at the width the dialog shows) and their heights stored with the site; the
// main window's preview shows them. Saved, the project is opened by another studio, which finds the same rows and
// pictures, previews them and generates a static site whose pages parse and whose style sheet
// names pictures that are there, copied byte for byte. A category label longer than the dialog's
// width widens the category buttons: every label shows on one line inside its button.
#include "cells/FichiersTemporairesObjet.h"
#include "paint/ui/frmPrincBouton.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frm_WebSite.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace menus_boutons
{
const QString EnfantMenus = QStringLiteral("MenusBoutonsEnfant.RouvreApercoitEtGenere");
const QString SqlSite = QStringLiteral(
    "select TypBouton, TypBoutonDetail, HauteurCourantCateg, HauteurCourantPages, CouleurCaseMenuPages, CompCateg, "
    "CompPages from Site");

// The button pictures a site of these formats uses, in the order of the menus.
QStringList NomsBoutons(bool categPng, bool pagesPng)
{
    const QString c = categPng ? QStringLiteral(".png") : QStringLiteral(".jpg");
    const QString p = pagesPng ? QStringLiteral(".png") : QStringLiteral(".jpg");
    return {QStringLiteral("categ") + c, QStringLiteral("categ_sel") + c, QStringLiteral("page") + p,
            QStringLiteral("page_sel") + p};
}

// "name=size=md5" for each picture of `dossier`, "name=absent" when it is not there.
QString Empreintes(const QString& dossier, const QStringList& noms)
{
    QStringList vus;
    for (const QString& nom : noms) {
        QFile f(QDir(dossier).filePath(nom));
        if (!f.open(QIODevice::ReadOnly)) {
            vus << nom + QStringLiteral("=absent");
            continue;
        }
        const QImage image(f.fileName());
        vus << QStringLiteral("%1=%2x%3=%4")
                   .arg(nom)
                   .arg(image.width())
                   .arg(image.height())
                   .arg(QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex()));
    }
    return vus.join(u' ');
}

// The pictures the page shown in `vue` paints as backgrounds, each loaded again by the browser:
// "name=natural width" sorted by name, empty after a minute without every load answered.
QString FondsCharges(QWebEngineView* vue)
{
    const QString script = QStringLiteral(
        "(function() {"
        "  if (!window.fondsVus || Object.keys(window.fondsVus).length === 0) {"
        "    window.fondsVus = {};"
        "    var vus = {};"
        "    Array.from(document.querySelectorAll('*')).forEach(function(e) {"
        "      var m = /url\\(\"?([^\")]*)\"?\\)/.exec(getComputedStyle(e).backgroundImage);"
        "      if (!m || vus[m[1]]) return;"
        "      vus[m[1]] = true;"
        "      var nom = decodeURIComponent(m[1].split('/').pop());"
        "      window.fondsVus[nom] = -1;"
        "      var i = new Image();"
        "      i.onload = function() { window.fondsVus[nom] = i.naturalWidth; };"
        "      i.onerror = function() { window.fondsVus[nom] = 0; };"
        "      i.src = m[1];"
        "    });"
        "  }"
        "  var noms = Object.keys(window.fondsVus).sort();"
        "  if (noms.length === 0 || noms.some(function(n) { return window.fondsVus[n] < 0; })) return '';"
        "  return noms.map(function(n) { return n + '=' + window.fondsVus[n]; }).join(' ');"
        "})()");
    QString vu;
    (void)QTest::qWaitFor(
        [&] {
            if (ResultatScript(vue, QStringLiteral("document.readyState")).toString() != QLatin1String("complete"))
                return false;
            vu = ResultatScript(vue, script).toString();
            return !vu.isEmpty();
        },
        60000);
    return vu;
}

// The menus' pictures among what FondsCharges read: "name=width" for each of `noms`, "name=absent"
// when the page paints no such background.
QString BoutonsVus(const QString& fonds, const QStringList& noms)
{
    QStringList vus;
    for (const QString& nom : noms) {
        QString largeur = QStringLiteral("absent");
        for (const QString& fond : fonds.split(u' '))
            if (fond.section(u'=', 0, 0) == nom)
                largeur = fond.section(u'=', 1);
        vus << nom + QLatin1Char('=') + largeur;
    }
    return vus.join(u' ');
}

// Each menu button label of the page shown in `vue` that is not drawn on one line inside its
// cell, as "text: lines, cell width"; "no label" when the page shows none.
QStringList LibellesHorsDeLigne(QWebEngineView* vue)
{
    const QString script = QStringLiteral(
        "(function() {"
        "  var hors = [], vus = 0;"
        "  document.querySelectorAll('td.categ, td.categ_sel, td.page, td.page_sel').forEach(function(td) {"
        "    var a = td.querySelector('a, font');"
        "    if (!a) return;"
        "    ++vus;"
        "    var r = document.createRange();"
        "    r.selectNodeContents(a);"
        "    var rangs = {}, t = r.getBoundingClientRect(), c = td.getBoundingClientRect();"
        "    Array.prototype.forEach.call(r.getClientRects(), function(b) { rangs[Math.round(b.top)] = true; });"
        "    var lignes = Object.keys(rangs).length;"
        "    if (lignes !== 1 || t.left < c.left - 0.5 || t.right > c.right + 0.5)"
        "      hors.push(a.textContent + ': ' + lignes + ', ' + c.width);"
        "  });"
        "  return vus ? hors.join('\\n') : 'no label';"
        "})()");
    return ResultatScript(vue, script).toString().split(u'\n', Qt::SkipEmptyParts);
}

// The node of the menu page "Page 1", whose preview shows both states of both menus: its own
// category and page selected, the others plain.
QTreeWidgetItem* PageUn(frmPrincipal& f)
{
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i; ++i)
        if (frmPrincipal::CleNoeud(*i).startsWith(QLatin1String("pa"))
            && (*i)->text(0).remove(QStringLiteral(" *")) == QLatin1String("Page 1"))
            return *i;
    return nullptr;
}

// Every url() of the site's style sheets that names no file beside it, as "sheet: url".
QStringList ImagesIntrouvables(const QString& site)
{
    QStringList manquantes;
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)['\"]?\\s*\\)"));
    for (QDirIterator i(site, {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        const QString feuille = i.next();
        const QString texte = FichierTexte::Lire(feuille);
        for (auto m = url.globalMatch(texte); m.hasNext();) {
            const QString cible = m.next().captured(1);
            if (cible.isEmpty() || cible.startsWith(QLatin1String("http")) || cible.startsWith(QLatin1String("data:")))
                continue;
            if (!QFileInfo(QFileInfo(feuille).dir().filePath(cible)).isFile())
                manquantes << QDir(site).relativeFilePath(feuille) + QStringLiteral(": ") + cible;
        }
    }
    return manquantes;
}

// The width each site style sheet gives the cells of the menus' pictures, as "name=width" in
// the order of `noms`; "name=absent" when no rule names the picture.
QString LargeursFeuilles(const QString& site, const QStringList& noms)
{
    static const QRegularExpression regle(
        QStringLiteral("url\\('\\.\\./img/([^']+)'\\);[^}]*\\bwidth: ([0-9]+)px;"));
    QMap<QString, QString> largeurs;
    for (QDirIterator i(site, {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        for (auto m = regle.globalMatch(FichierTexte::Lire(i.next())); m.hasNext();) {
            const auto r = m.next();
            largeurs.insert(r.captured(1), r.captured(2));
        }
    QStringList vues;
    for (const QString& nom : noms)
        vues << nom + QLatin1Char('=') + largeurs.value(nom, QStringLiteral("absent"));
    return vues.join(u' ');
}

// The other studio: the saved project opened again; it writes the site's row, the pictures of its
// data folder, what its preview paints, then the static site's pictures and its checks.
class MenusBoutonsEnfant : public StudioReelEnfantTest
{
};

TEST_F(MenusBoutonsEnfant, RouvreApercoitEtGenere)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList journal;
    const QStringList site = LignesDe(*f.con, SqlSite);
    journal << QStringLiteral("site ") + site.join(u' ');
    const QStringList noms = NomsBoutons(site.value(0).section(u'|', 5, 5) != QLatin1String("0"),
                                         site.value(0).section(u'|', 6, 6) != QLatin1String("0"));
    journal << QStringLiteral("donnees ") + Empreintes(FichiersTemporairesObjet::DossierDonnees(), noms);
    Cliquer(PageUn(f));
    journal << QStringLiteral("apercu ") + BoutonsVus(FondsCharges(f.BrowserPage), noms);
    Etape(QStringLiteral("apercu-rouvert"));

    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    journal << QStringLiteral("export ") + Empreintes(Export() + QStringLiteral("/img"), noms);
    journal << QStringLiteral("feuilles ") + LargeursFeuilles(Export(), noms);
    journal << QStringLiteral("introuvables ") + ImagesIntrouvables(Export()).join(u' ');
    journal << QStringLiteral("verification ")
                   + VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")}).join(u' ');
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}

class MenusBoutonsTest : public StudioReelTest
{
};

TEST_F(MenusBoutonsTest, ButtonModelsChosenInTheAppearanceDialogDrawTheMenus)
{
    // A second category in the site menu, so that the home page shows a category that is not
    // its own (the plain category button) beside its own (the selected one).
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    {
        Connexion con;
        con.Open(QFileInfo(fichier).dir().filePath(QStringLiteral("Database/Boulangerie Martin.mdb")));
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie, ControleAccesCategorie) values "
                                   "(5, 'Catalogue 1 (Nos produits)', 2, False, True, False)"));
        con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, SpecifiquePage, AccesPage, ModelePage, aligntitrepage, "
                                   "MaxLignePage) values (7, '$Catalogue 1 (Nos produits)', 'Catalogue 1 (Nos produits)', "
                                   "1, True, False, 'Standard', 0, "
                                   "False, 'LEFT', 5)"));
        con.Close();
    }
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    // Nothing of the kind before: a site with text menus.
    ASSERT_EQ(LignesDe(*f.con, QStringLiteral("select TypBouton, TypBoutonDetail from Site")),
              QStringList{QStringLiteral("|")});

    struct {
        QStringList problemes;
        QString modeleCateg, modelePages, largeurCateg;
        int choix = 0;
        bool ouvert = false, valide = false;
    } vu;

    // A model of the chooser's folder `dossier` clicked at its cell `cellule`, with the colour code
    // `code` typed first when there is one; the chooser validated.
    const auto choisirModele = [&](const QString& dossier, int cellule, const QString& code, QString& modele) {
        QuandFenetreModale<frmPrincBouton>([&, dossier, cellule, code](frmPrincBouton& c) {
            ++vu.choix;
            if (!EcranReel::AttendreActive(&c))
                vu.problemes << QStringLiteral("the model chooser is not active");
            AuditDisposition audit(QStringLiteral("frmPrincBouton"));
            audit.Verifier(&c);
            vu.problemes << audit.Defauts();
            QTreeWidgetItem* noeud = nullptr;
            for (QTreeWidgetItemIterator i(c.TreeViewBouton); *i; ++i)
                if ((*i)->text(0) == dossier)
                    noeud = *i;
            if (!noeud) {
                vu.problemes << QStringLiteral("no folder ") + dossier;
                QTest::mouseClick(c.CmdAnnuler, Qt::LeftButton);
                return;
            }
            EcranReel::CliquerElement(c.TreeViewBouton, noeud);
            if (!EcranReel::Attendre([&] { return c.DossierCourant().endsWith(QLatin1Char('/') + dossier); }))
                vu.problemes << QStringLiteral("the folder is not shown: ") + dossier;
            if (!code.isEmpty() && !Taper(c.txCol, code))
                vu.problemes << QStringLiteral("the colour code was not typed: ") + c.txCol->text();
            const QPoint point((cellule % 3) * 100 + 50, (cellule / 3) * 55 + 27);
            EcranReel::DeplacerSouris(c.PictureBouton, point);
            EcranReel::CliquerSouris(c.PictureBouton, point);
            if (!EcranReel::Attendre([&] { return c.CelluleChoisie() == cellule; }))
                vu.problemes << QStringLiteral("the model was not clicked in ") + dossier;
            Etape(QStringLiteral("modele-") + dossier);
            modele = c.Resultat();
            if (!EcranReel::CliquerPourFermer(&c, c.CmdValider)) {
                vu.problemes << QStringLiteral("the model chooser stayed open");
                QTest::mouseClick(c.CmdAnnuler, Qt::LeftButton);
            }
        });
    };

    QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) {
        vu.ouvert = true;
        if (!EcranReel::AttendreActive(&d))
            vu.problemes << QStringLiteral("the appearance dialog is not active");
        Etape(QStringLiteral("apparence"));
        auto* onglets = d.Controle<QTabBar>(QStringLiteral("TabStrip"));
        struct Menu {
            int onglet;
            const char* caseBoutons;
            const char* largeur;
            const char* dossier;
            int cellule;
            const char* code;
            QString* modele;
            QString* largeurVue;
        };
        for (const Menu& m : {Menu{0, "TypBouton", "TextLargeurCateg", "Rectangles", 1, "", &vu.modeleCateg,
                                   &vu.largeurCateg},
                              Menu{1, "TypBoutonDetail", "TextLargeurPages", "Ovales", 1, "#CC6600", &vu.modelePages,
                                   nullptr}}) {
            if (onglets->currentIndex() != m.onglet) {
                EcranReel::CliquerSouris(onglets, onglets->tabRect(m.onglet).center());
                if (!EcranReel::Attendre([&] { return onglets->currentIndex() == m.onglet; }))
                    vu.problemes << QStringLiteral("the tab did not change");
            }
            // Ticking "Boutons images" opens the chooser.
            auto* caseBoutons = d.Controle<QAbstractButton>(QLatin1String(m.caseBoutons));
            const int choix = vu.choix;
            choisirModele(QLatin1String(m.dossier), m.cellule, QLatin1String(m.code), *m.modele);
            EcranReel::CliquerSouris(caseBoutons, QPoint(8, caseBoutons->height() / 2));
            if (!EcranReel::Attendre([&] { return vu.choix > choix && QApplication::activeModalWidget() == &d; },
                                     30000))
                vu.problemes << QStringLiteral("the appearance dialog is not back in front");
            if (!caseBoutons->isChecked())
                vu.problemes << QStringLiteral("not ticked: ") + QLatin1String(m.caseBoutons);
            // The page box shows the menu's size, not a horizontal menu's button width.
            if (m.largeurVue)
                *m.largeurVue = d.Controle<QLineEdit>(QLatin1String(m.largeur))->text();
            Etape(QStringLiteral("boutons-") + QLatin1String(m.caseBoutons));
        }
        AuditDisposition audit(QStringLiteral("frm_WebSite"));
        audit.Verifier(&d);
        vu.problemes << audit.Defauts();
        auto* valider = d.Controle<QAbstractButton>(QStringLiteral("CommandValider"));
        vu.valide = valider && EcranReel::CliquerPourFermer(&d, valider, 120000);
        if (!vu.valide) {
            vu.problemes << QStringLiteral("the appearance dialog stayed open");
            d.CommandAnnuler_Click();
        }
    });
    // The site's root double-clicked in the tree.
    QTreeWidgetItem* racine = f.TreeGeneral->topLevelItem(0);
    ASSERT_NE(racine, nullptr);
    EcranReel::DeplacerSurElement(f.TreeGeneral, racine);
    EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.ouvert; })) << "no appearance dialog";
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }, 180000));
    Etape(QStringLiteral("valide"));
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.valide);
    EXPECT_EQ(messages.Textes(), QStringList());
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    EXPECT_TRUE(vu.modeleCateg.endsWith(QStringLiteral("/modeles/Rectangles/rect05.png"))) << qPrintable(vu.modeleCateg);
    EXPECT_TRUE(vu.modelePages.endsWith(QStringLiteral("/modeles/Ovales/ov05.png"))) << qPrintable(vu.modelePages);

    // The models as the site keeps them, the pages' colour as typed (#CC6600: red 204, green
    // 102), the heights the pictures were made at.
    const QStringList site = LignesDe(*f.con, SqlSite);
    ASSERT_EQ(site.size(), 1);
    const QStringList champs = site[0].split(u'|');
    ASSERT_EQ(champs.size(), 7) << qPrintable(site[0]);
    EXPECT_EQ(champs[0], QStringLiteral("\\modeles\\Rectangles\\rect05.png"));
    EXPECT_EQ(champs[1], QStringLiteral("\\modeles\\Ovales\\ov05.png"));
    EXPECT_EQ(champs[4], QString::number(204 + 102 * 256));
    const QStringList noms = NomsBoutons(champs[5] != QLatin1String("0"), champs[6] != QLatin1String("0"));
    // Both states of a menu are drawn alike, at the height stored; the category buttons at the
    // width the dialog shows.
    QString tailles = Empreintes(donnees, noms);
    tailles.replace(QRegularExpression(QStringLiteral("=[0-9a-f]{32}")), QString());
    const QStringList vues = tailles.split(u' ');
    ASSERT_EQ(vues.size(), 4) << qPrintable(tailles);
    const QString largeurPages = vues[2].section(u'=', 1).section(u'x', 0, 0);
    // The long category label widens its buttons beyond the width the dialog shows.
    const QString largeurCateg = vues[0].section(u'=', 1).section(u'x', 0, 0);
    EXPECT_GT(largeurCateg.toInt(), vu.largeurCateg.toInt());
    EXPECT_EQ(tailles, QStringLiteral("%1=%2x%3 %4=%2x%3 %5=%6x%7 %8=%6x%7")
                           .arg(noms[0], largeurCateg, champs[2], noms[1])
                           .arg(noms[2], largeurPages, champs[3], noms[3]))
        << qPrintable(donnees);
    EXPECT_GE(largeurPages.toInt(), 40);
    EXPECT_GE(champs[2].toInt(), 20);
    EXPECT_GE(champs[3].toInt(), 20);
    // Every category and page of the menus is marked to export its button.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Categorie where ExportBouton = False")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Page where ExportBouton = False")),
              QStringList{QStringLiteral("0")});
    const QString empreintes = Empreintes(donnees, noms);

    // The main window's preview of a menu page paints its menus with these pictures.
    const QString largeurs = QStringLiteral("%1=%2 %3=%2 %4=%5 %6=%5")
                                 .arg(noms[0], largeurCateg, noms[1], noms[2], largeurPages, noms[3]);
    Cliquer(PageUn(f));
    const QString apercu = BoutonsVus(FondsCharges(f.BrowserPage), noms);
    Etape(QStringLiteral("apercu"));
    EXPECT_EQ(apercu, largeurs);
    EXPECT_EQ(LibellesHorsDeLigne(f.BrowserPage), QStringList());

    // Saved from the keyboard and the studio quit from its menu; another studio opens the project
    // and generates it.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();
    const QString sortie = maison.filePath(QStringLiteral("menus.txt"));
    ProcessusEnfant enfant(EnfantMenus, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 400000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    const QStringList journal = FichierTexte::Lire(sortie).split(u'\n');
    ASSERT_EQ(journal.size(), 7) << qPrintable(journal.join(u'\n'));
    EXPECT_EQ(journal[0], QStringLiteral("site ") + site[0]);
    // Opened again, the pictures are the ones made, not drawn anew.
    EXPECT_EQ(journal[1], QStringLiteral("donnees ") + empreintes);
    EXPECT_EQ(journal[2], QStringLiteral("apercu ") + largeurs);
    // Copied as they are into the site's pictures, which its style sheet names and finds.
    EXPECT_EQ(journal[3], QStringLiteral("export ") + empreintes);
    // The sheet sizes each button cell as its picture.
    EXPECT_EQ(journal[4], QStringLiteral("feuilles ") + largeurs);
    EXPECT_EQ(journal[5], QStringLiteral("introuvables "));
    EXPECT_EQ(journal[6], QStringLiteral("verification "));
}
} // namespace menus_boutons
