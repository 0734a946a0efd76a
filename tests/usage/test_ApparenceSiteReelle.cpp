// The site's look changed as a new user does it on the real display: the root of the main window's
// tree double-clicked opens "Paramètres avancés du site"; the menus are moved, coloured through
// the colour picker and grouped, a BMP picked in the file dialog becomes the page background,
// placed in the grid's bottom right cell, and the site gets the predefined width 900. The dialog
// is validated, the project saved with Ctrl+S and the studio quit. Another studio reopens it: its
// dialog shows the same values, the main window's preview shows the menus where they were put and
// the background loaded, and the static site parses and places the background as chosen.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/FichierTexte.h"
#include "platform/ui/MessageBoxService.h"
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
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace apparence_reelle
{
const QString EnfantApparence = QStringLiteral("ApparenceSiteReelleEnfant.RouvreMontreEtGenere");
// Colours typed in the picker's HTML box; digits only, as the dialog shows them back.
const QString CouleurRubriques = QStringLiteral("#336699");
const QString CouleurPages = QStringLiteral("#996633");

// The studio's own colour and file choosers, shown on the display for the user to answer; every
// message and request is still recorded.
class ChoixAffiches : public MessageRecorder
{
public:
    QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override
    {
        MessageRecorder::ChoisirFichierOuvrir(legende, filtre, dossier);
        return MessageBoxService().ChoisirFichierOuvrir(legende, filtre, dossier);
    }
    int32_t ChoisirCouleur(int32_t couleur) override
    {
        MessageRecorder::ChoisirCouleur(couleur);
        return MessageBoxService().ChoisirCouleur(couleur);
    }
};

// What the appearance dialog shows of the values the road sets, one text.
QString ValeursDialogue(frm_WebSite& d)
{
    const auto texte = [&](const char* nom) { return d.Controle<QLineEdit>(QLatin1String(nom))->text(); };
    const auto liste = [&](const char* nom) { return d.Controle<QComboBox>(QLatin1String(nom))->currentText(); };
    const auto coche = [&](const char* nom) {
        return d.Controle<QAbstractButton>(QLatin1String(nom))->isChecked() ? QStringLiteral("oui") : QStringLiteral("non");
    };
    const QPoint vignette = d.Controle<QLabel>(QStringLiteral("PicImgFond"))->pos();
    return QStringList{liste("ComboPositionCategories"), liste("ComboPositionPages"), coche("menugroupe"),
                       texte("TextCouleurCateg"), texte("TextCouleurDetail"), coche("Option1_2"),
                       texte("txt_fixe_predef"), coche("CheckImageFond"), texte("ImageFondSite"),
                       QStringLiteral("%1,%2").arg(vignette.x()).arg(vignette.y())}
        .join(u'|');
}

// The dialog's layout preview as the window draws it: its size, and the colours at its foot of
// the left edge (the page menu's band) and of the right edge (the category menu's band).
QString ApercuDialogue(frm_WebSite& d)
{
    const QImage vu = d.Controle<QLabel>(QStringLiteral("ApercuGeneral"))->grab().toImage();
    return QStringLiteral("%1x%2 %3 %4")
        .arg(vu.width())
        .arg(vu.height())
        .arg(vu.pixelColor(5, vu.height() - 6).name(), vu.pixelColor(vu.width() - 6, vu.height() - 6).name());
}

// The root of the main window's tree double-clicked with the real mouse; `dialogue` runs on the
// appearance dialog once it shows, and must close it. False when the dialog did not show and close.
bool DoubleCliquerRacine(frmPrincipal& f, const std::function<void(frm_WebSite&)>& dialogue)
{
    bool fait = false;
    QuandFenetreModale<frm_WebSite>([&](frm_WebSite& d) {
        dialogue(d);
        fait = true;
    });
    QTreeWidget* arbre = f.TreeGeneral;
    QTreeWidgetItem* racine = arbre->topLevelItem(0);
    EcranReel::DeplacerSurElement(arbre, racine);
    EcranReel::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                        QStringLiteral("80"), QStringLiteral("1")});
    return EcranReel::Attendre([&] { return fait && QApplication::activeModalWidget() == nullptr; }, 240000);
}

// The other studio: the saved project opened again; the preview of its main window read, its
// appearance dialog's values read, then the static site generated; it writes what it found.
class ApparenceSiteReelleEnfant : public StudioReelEnfantTest
{
};

TEST_F(ApparenceSiteReelleEnfant, RouvreMontreEtGenere)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList journal;

    // The pane's preview: where the menu columns stand beside the page cell, the category
    // menu's colour, the page background's position and picture.
    QWebEngineView* vue = f.BrowserPage;
    const QString lecture = QStringLiteral(
        "(function() {"
        "  var bg = document.querySelector('td.BG'), c = document.querySelector('td.MENUCATEGVERT'),"
        "      p = document.querySelector('td.MENUPAGESVERT');"
        "  if (document.readyState !== 'complete' || !bg || !c || !p) return '';"
        "  var rb = bg.getBoundingClientRect(), rc = c.getBoundingClientRect(), rp = p.getBoundingClientRect();"
        "  var s = getComputedStyle(bg);"
        "  var m = /url\\(\"?([^\")]*)\"?\\)/.exec(s.backgroundImage);"
        "  if (m && !window.fondLu) { window.fondLu = new Image(); window.fondLu.src = m[1]; }"
        "  return [rc.left >= rb.right ? 'rubriques a droite' : 'rubriques ailleurs',"
        "          rp.right <= rb.left ? 'pages a gauche' : 'pages ailleurs',"
        "          getComputedStyle(c).backgroundColor, getComputedStyle(p).backgroundColor,"
        "          s.backgroundPosition, m ? 'image' : 'sans image'].join('|');"
        "})()");
    QString apercu;
    EcranReel::Attendre([&] { return !(apercu = ResultatScript(vue, lecture).toString()).isEmpty(); });
    journal << QStringLiteral("apercu ") + apercu;
    QString fond;
    EcranReel::Attendre(
        [&] {
            fond = ResultatScript(vue, QStringLiteral("window.fondLu && window.fondLu.complete ? "
                                                      "window.fondLu.naturalWidth + 'x' + window.fondLu.naturalHeight : ''"))
                       .toString();
            return !fond.isEmpty();
        },
        30000);
    Etape(QStringLiteral("apercu-rouvert"));
    journal << QStringLiteral("fond ") + fond;

    // The dialog, opened as before, shows what was validated; cancelled.
    QString valeurs;
    const bool ferme = DoubleCliquerRacine(f, [&](frm_WebSite& d) {
        EcranReel::AttendreActive(&d);
        valeurs = ValeursDialogue(d) + QLatin1Char(' ') + ApercuDialogue(d);
        Etape(QStringLiteral("dialogue-rouvert"));
        EcranReel::CliquerPourFermer(&d, d.Controle<QAbstractButton>(QStringLiteral("CommandAnnuler")));
    });
    journal << QStringLiteral("dialogue ") + (ferme ? valeurs : QStringLiteral("pas ferme"));

    // The static site: every page parses, the page cell's rule places the background.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList verification = VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")});
    journal << QStringLiteral("html5lib ") + (verification.isEmpty() ? QStringLiteral("ok") : verification.join(u'|'));
    // Each style sheet's rule of the page cell: its position, and its picture found beside it.
    QStringList positions;
    QStringList images;
    static const QRegularExpression regleBG(QStringLiteral("td\\.BG \\{([^}]*)\\}"));
    static const QRegularExpression position(QStringLiteral("background-position:[^;]*;"));
    static const QRegularExpression image(QStringLiteral("background-image: url\\('([^']*)'\\);"));
    for (QDirIterator i(Export(), {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        const QString chemin = i.next();
        const QRegularExpressionMatch m = regleBG.match(FichierTexte::Lire(chemin));
        if (!m.hasMatch())
            continue;
        const QString regle = m.captured(1);
        positions << position.match(regle).captured(0);
        const QString adresse = image.match(regle).captured(1);
        images << (!adresse.isEmpty() && QFileInfo::exists(QFileInfo(chemin).dir().filePath(adresse))
                       ? QStringLiteral("ok")
                       : QStringLiteral("absente ") + adresse);
    }
    positions.removeDuplicates();
    images.removeDuplicates();
    journal << QStringLiteral("css ") + positions.join(u'|') << QStringLiteral("css-image ") + images.join(u'|');
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}

class ApparenceSiteReelleTest : public StudioReelTest
{
protected:
    static void Auditer(QWidget* fenetre, const QString& nom, QStringList& problemes)
    {
        AuditDisposition audit(nom);
        audit.Verifier(fenetre);
        problemes << audit.Defauts();
    }

    // A box ticked or an option chosen with the mouse, on its indicator.
    static void Cocher(QAbstractButton* bouton) { EcranReel::CliquerSouris(bouton, QPoint(7, bouton->height() / 2)); }

    // The colour typed into the picker's HTML box, the picker closed with its OK button.
    void Colorier(frm_WebSite& d, const char* palette, const char* boite, const QString& couleur, QStringList& problemes)
    {
        QuandFenetreModale<QColorDialog>([&](QColorDialog& c) {
            if (!EcranReel::AttendreActive(&c))
                problemes << QStringLiteral("the colour picker is not active");
            QLineEdit* html = nullptr;
            for (QLineEdit* l : c.findChildren<QLineEdit*>())
                if (l->text().startsWith(u'#'))
                    html = l;
            if (!html || !Taper(html, couleur))
                problemes << QStringLiteral("colour not typed: ") + couleur;
            Etape(QStringLiteral("couleur"));
            auto* boutons = c.findChild<QDialogButtonBox*>();
            if (!boutons || !EcranReel::CliquerPourFermer(&c, boutons->button(QDialogButtonBox::Ok)))
                problemes << QStringLiteral("the colour picker stayed open");
        });
        EcranReel::CliquerSouris(d.Controle<QAbstractButton>(QLatin1String(palette)));
        auto* montree = d.Controle<QLineEdit>(QLatin1String(boite));
        if (!EcranReel::Attendre([&] { return montree->text() == couleur; }))
            problemes << QStringLiteral("%1 shows %2").arg(QLatin1String(boite), montree->text());
        EcranReel::AttendreActive(&d);
    }

    // The tab of the menus' frames clicked.
    static void Onglet(frm_WebSite& d, int onglet)
    {
        auto* onglets = d.Controle<QTabBar>(QStringLiteral("TabStrip"));
        EcranReel::CliquerSouris(onglets, onglets->tabRect(onglet).center());
        EcranReel::Attendre([&] { return onglets->currentIndex() == onglet; });
    }

    QStringList lignes(const QString& sql) { return LignesDe(*Fenetre().con, sql); }
};

TEST_F(ApparenceSiteReelleTest, TheLookChangedInTheDialogIsShownAgainPreviewedAndGenerated)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    const QString brique = maison.filePath(QStringLiteral("brique.bmp"));
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(180, 70, 40));
        ASSERT_TRUE(image.save(brique, "BMP"));
    }
    Ouvrir(fichier);
    ASSERT_FALSE(HasFatalFailure());
    frmPrincipal& f = Fenetre();
    Cliquer(f.TreeGeneral->topLevelItem(0));
    QStringList problemes;
    ChoixAffiches choix;
    QString apercu;
    {
        MessageService::Portee portee(choix);
        const bool ferme = DoubleCliquerRacine(f, [&](frm_WebSite& d) {
            if (!EcranReel::AttendreActive(&d))
                problemes << QStringLiteral("the appearance dialog is not active");
            Etape(QStringLiteral("dialogue"));
            Auditer(&d, QStringLiteral("frm_WebSite, rubriques"), problemes);

            // The category menu to the right, coloured.
            if (!Choisir(d.Controle<QComboBox>(QStringLiteral("ComboPositionCategories")), QStringLiteral("Droite")))
                problemes << QStringLiteral("category menu not moved");
            Colorier(d, "CommandPaletteCateg", "TextCouleurCateg", CouleurRubriques, problemes);

            // The page menu to the left, coloured, then grouped into the category menu.
            Onglet(d, 1);
            Etape(QStringLiteral("onglet-pages"));
            Auditer(&d, QStringLiteral("frm_WebSite, pages"), problemes);
            if (!Choisir(d.Controle<QComboBox>(QStringLiteral("ComboPositionPages")), QStringLiteral("Gauche")))
                problemes << QStringLiteral("page menu not moved");
            Colorier(d, "CommandPaletteDetail", "TextCouleurDetail", CouleurPages, problemes);
            auto* grouper = d.Controle<QAbstractButton>(QStringLiteral("menugroupe"));
            Cocher(grouper);
            if (!EcranReel::Attendre([&] { return grouper->isChecked(); }))
                problemes << QStringLiteral("menus not grouped");
            Onglet(d, 0);

            // The site's own pictures, locked by the automatic generation: both boxes cleared.
            for (const char* nom : {"CheckGenAuto", "Checklockpicture"}) {
                auto* boite = d.Controle<QAbstractButton>(QLatin1String(nom));
                Cocher(boite);
                if (!EcranReel::Attendre([&] { return !boite->isChecked(); }))
                    problemes << QStringLiteral("still ticked: ") + QLatin1String(nom);
            }

            // The page background: its box ticked opens the file dialog, where the path is typed.
            QuandFenetreModale<QFileDialog>([&](QFileDialog& fichiers) {
                if (!EcranReel::AttendreActive(&fichiers))
                    problemes << QStringLiteral("the file dialog is not active");
                auto* nom = fichiers.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!nom || !Taper(nom, brique))
                    problemes << QStringLiteral("path not typed");
                // The completion list, when it shows, is closed first.
                if (nom && nom->completer() && nom->completer()->popup()->isVisible()) {
                    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                    EcranReel::Attendre([&] { return !nom->completer()->popup()->isVisible(); });
                }
                Etape(QStringLiteral("fichier"));
                auto* boutons = fichiers.findChild<QDialogButtonBox*>();
                if (!boutons || !EcranReel::CliquerPourFermer(&fichiers, boutons->button(QDialogButtonBox::Open)))
                    problemes << QStringLiteral("the file dialog stayed open");
            });
            Cocher(d.Controle<QAbstractButton>(QStringLiteral("CheckImageFond")));
            auto* fond = d.Controle<QLineEdit>(QStringLiteral("ImageFondSite"));
            if (!EcranReel::Attendre([&] { return fond->text().endsWith(QLatin1String(".png")); }))
                problemes << QStringLiteral("no page background: ") + fond->text();
            EcranReel::AttendreActive(&d);

            // The grid's bottom right cell clicked.
            auto* grille = d.Controle<QLabel>(QStringLiteral("PosImg"));
            auto* vignette = d.Controle<QLabel>(QStringLiteral("PicImgFond"));
            EcranReel::CliquerSouris(grille, QPoint(vignette->width() * 5 / 2, vignette->height() * 5 / 2));
            const QPoint coin(vignette->width() * 2, vignette->height() * 2);
            if (!EcranReel::Attendre([&] { return vignette->pos() == coin; }))
                problemes << QStringLiteral("thumbnail not moved");

            // The predefined width typed after its option.
            Cocher(d.Controle<QAbstractButton>(QStringLiteral("Option1_2")));
            auto* largeur = d.Controle<QLineEdit>(QStringLiteral("txt_fixe_predef"));
            if (!EcranReel::Attendre([&] { return largeur->isEnabled(); }) || !Taper(largeur, QStringLiteral("900")))
                problemes << QStringLiteral("width not typed");

            Etape(QStringLiteral("dialogue-rempli"));
            Auditer(&d, QStringLiteral("frm_WebSite, rempli"), problemes);
            apercu = ApercuDialogue(d);
            if (!EcranReel::CliquerPourFermer(&d, d.Controle<QAbstractButton>(QStringLiteral("CommandValider"))))
                problemes << QStringLiteral("the appearance dialog stayed open");
        });
        if (!ferme)
            problemes << QStringLiteral("the appearance dialog did not open and close");
    }
    Etape(QStringLiteral("valide"));
    EXPECT_EQ(problemes, QStringList());
    // Drawn at its own size: the page menu's band on the left, the category menu's on the right.
    EXPECT_EQ(apercu, QStringLiteral("300x206 %1 %2").arg(CouleurPages, CouleurRubriques));
    EXPECT_EQ(choix.Textes(), QStringList());
    QStringList demandes;
    for (const auto& demande : choix.Demandes)
        demandes << (demande.choix == MessageRecorder::Choix::Couleur ? QStringLiteral("couleur") : demande.legende);
    EXPECT_EQ(demandes, (QStringList{"couleur", "couleur", "Choisir une image"}));

    // The row the validation wrote; the BMP became a PNG of the data folder.
    const QStringList site = lignes(QStringLiteral(
        "select PositionMenuCategories, PositionMenuPages, menugroupe, CouleurMenuCategories, CouleurMenuPages, "
        "TailleFixeSite, TailleSite, BackgroundPosition, ImageFondSite from Site"));
    ASSERT_EQ(site.size(), 1);
    const QString image = site.first().section(u'|', 8);
    EXPECT_EQ(site.first().section(u'|', 0, 7), QStringLiteral("1|2|True|10053171|3368601|True|900|bottom right"));
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    const QImage png(QFileInfo(image).isAbsolute() ? image : QDir(donnees).filePath(image));
    EXPECT_EQ(png.size(), QSize(40, 30)) << qPrintable(image);
    EXPECT_EQ(png.pixelColor(3, 3), QColor(180, 70, 40));

    // Saved from the keyboard, then the studio quit from its menu.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();

    // Another studio shows it all again.
    const QString sortie = maison.filePath(QStringLiteral("apparence.txt"));
    ProcessusEnfant enfant(EnfantApparence, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{QStringLiteral("apercu rubriques a droite|pages a gauche|rgb(51, 102, 153)|rgb(153, 102, 51)|"
                                          "100% 100%|image"),
                           QStringLiteral("fond 40x30"),
                           QStringLiteral("dialogue Droite|Gauche|oui|%1|%2|oui|900|oui|%3|44,44 300x206 %2 %1")
                               .arg(CouleurRubriques, CouleurPages, image),
                           QStringLiteral("html5lib ok"),
                           QStringLiteral("css background-position: bottom right;"),
                           QStringLiteral("css-image ok")}))
        << qPrintable(dit.right(4000));
}

} // namespace apparence_reelle
