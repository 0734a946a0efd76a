// The graphic wizard on the real display, as a new user dresses a new site with it: Ctrl+G, the
// own-picture mode, a picture chosen in the file dialog by its typed path, the cut point typed and
// moved in the image editor's cut mode, validation; the site saved by the main window, generated
// with the cut backgrounds, and read again from the project's file by another process.
#include "paint/ui/frmPrinc.h"
#include "paint/ui/frmPrincBouton.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/ui/MessageBoxService.h"
#include "studio/generation/ReglesFond.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frmModeleSite.h"
#include "studio/ui/site/frmModeleSiteGraphic.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/SiteRouvertEnfant.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace
{
// The site's pictures and menu sizes as the project's file holds them.
const QString SqlSite = QStringLiteral("select ModeleSite, ImageFondSite, ImageFondCateg, ImageFondPages, "
                                       "TailleMenuCategories, TailleMenuPages from Site");

// The other process: the saved project's database opened again, its site row written out.
class AssistantGraphiqueEnfant : public EnfantDeTest
{
};

TEST_F(AssistantGraphiqueEnfant, EcritLeSite)
{
    Connexion con;
    con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
             + QStringLiteral(".mdb"));
    FichierTexte::Ecrire(sortie, LignesDe(con, SqlSite).join(QLatin1Char('\n')));
}

class AssistantGraphiqueReelTest : public StudioReelTest
{
};

// The box emptied and `texte` typed into it on the display's keyboard; true when the wizard's
// cut-point check was waiting right after the letters. On a busy machine the box was once not
// emptied first ("110" then "150": over 1000, which the wizard's check puts back to "110"): once
// that check is over, a box that does not hold the text has it typed again. A wizard that
// rewrites a whole typed value still fails the road.
bool saisir(frmAssistantGraphique& f, QLineEdit* boite, const QString& texte)
{
    bool enAttente = false;
    for (int essai = 0; essai < 3; ++essai) {
        EcranReel::CliquerSouris(boite);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        EcranReel::Taper(texte);
        enAttente = enAttente || f.TimerPointcoupe.isActive();
        (void)EcranReel::Attendre([&] { return !f.TimerPointcoupe.isActive(); });
        if (boite->text() == texte)
            break;
    }
    return enAttente;
}

TEST_F(AssistantGraphiqueReelTest, AnOwnPictureIsCutIntoTheSiteBackgrounds)
{
    const QString projet = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(projet);
    ASSERT_FALSE(HasFatalFailure());
    // A shop front 800 by 600: a dark band at the top, a lighter one down the left.
    const QString photo = maison.filePath(QStringLiteral("vitrine.png"));
    QImage dessin(800, 600, QImage::Format_RGB32);
    dessin.fill(QColor(240, 220, 180));
    QPainter(&dessin).fillRect(0, 0, 800, 100, QColor(120, 60, 20));
    QPainter(&dessin).fillRect(0, 100, 150, 500, QColor(200, 150, 90));
    ASSERT_TRUE(dessin.save(photo));

    struct {
        bool active = false;
        bool dialogue = false;
        int32_t mode = -1;
        QString largeur, hauteur, x, y;
        bool minuterie = false;
        bool editeur = false;
        int32_t ligneAvant = 0, ligneApres = 0;
        QString yRetouche;
        bool fermee = false;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& f) {
        vu.active = EcranReel::AttendreActive(&f);
        Etape(QStringLiteral("assistant"));
        EcranReel::CliquerSouris(f.pic_perso);
        vu.mode = f.ModeAssistant;
        // The program's own file dialog, the picture's path typed into it.
        MessageBoxService boites;
        MessageService::Portee dialogues(boites);
        QuandFenetreModale<QFileDialog>([&](QFileDialog& d) {
            vu.dialogue = EcranReel::AttendreActive(&d);
            EcranReel::Taper(photo);
            Etape(QStringLiteral("chemin-tape"));
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            if (!EcranReel::Attendre([&] { return !d.isVisible(); })) {
                vu.dialogue = false;
                d.reject();
            }
        });
        EcranReel::CliquerSouris(f.PictureAssistant[0]);
        (void)EcranReel::Attendre([&] { return !f.largeur->text().isEmpty(); });
        vu.largeur = f.largeur->text();
        vu.hauteur = f.hauteur->text();
        Etape(QStringLiteral("image-choisie"));

        // The cut point typed: the top band 100 pixels high, the side band 150 wide.
        saisir(f, f.y, QStringLiteral("100"));
        vu.minuterie = saisir(f, f.x, QStringLiteral("150"));
        vu.x = f.x->text();
        vu.y = f.y->text();
        Etape(QStringLiteral("point-de-coupe"));

        // "Modifier": the image editor in cut mode, its top line dragged 20 pixels down, then OK.
        QuandFenetreModale<frmPrinc>([&](frmPrinc& e) {
            vu.editeur = EcranReel::AttendreActive(&e);
            QWidget* image = e.findChild<QWidget*>(QStringLiteral("sPic"));
            const double zoom = e.Modele().FacteurZoom;
            vu.ligneAvant = e.Modele().CoupeY;
            const QPoint prise(qRound(400 * zoom), qRound(vu.ligneAvant * zoom));
            const QPoint depot(prise.x(), qRound((vu.ligneAvant + 20) * zoom));
            EcranReel::DeplacerSouris(image, prise);
            EcranReel::AppuyerSouris(image, prise);
            EcranReel::DeplacerSouris(image, depot);
            EcranReel::RelacherSouris(image, depot);
            vu.ligneApres = e.Modele().CoupeY;
            Etape(QStringLiteral("retouche"));
            auto* ok = e.findChild<QPushButton*>(QStringLiteral("Valider"));
            if (!ok || !EcranReel::CliquerPourFermer(&e, ok))
                e.CmdAnnuler_Click();
        });
        EcranReel::CliquerSouris(f.cmdimgmodele);
        (void)EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &f; });
        vu.yRetouche = f.y->text();
        Etape(QStringLiteral("apres-retouche"));
        vu.fermee = EcranReel::CliquerPourFermer(&f, f.CommandValider);
        vu.fini = true;
    });
    // Ctrl+G on the main window, from the display's keyboard.
    ASSERT_TRUE(EcranReel::AttendreActive(&Fenetre()));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }, 120000));
    Etape(QStringLiteral("valide"));

    EXPECT_TRUE(vu.active);
    EXPECT_EQ(vu.mode, 1);
    EXPECT_TRUE(vu.dialogue);
    EXPECT_EQ(vu.largeur, QStringLiteral("800"));
    EXPECT_EQ(vu.hauteur, QStringLiteral("600"));
    EXPECT_TRUE(vu.minuterie);
    EXPECT_EQ(vu.x, QStringLiteral("150"));
    EXPECT_EQ(vu.y, QStringLiteral("100"));
    EXPECT_TRUE(vu.editeur);
    EXPECT_EQ(vu.ligneAvant, 100);
    EXPECT_EQ(vu.ligneApres, 120);
    EXPECT_EQ(vu.yRetouche, QStringLiteral("120"));
    EXPECT_TRUE(vu.fermee);
    EXPECT_TRUE(messages.Textes().isEmpty()) << qPrintable(messages.Textes().join(u'|'));

    // The main window saved the record: the own picture, brought into the data folder, and the
    // slices it was cut into.
    WebSite site;
    ASSERT_TRUE(site.Ouvrir(*Fenetre().con, false));
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
    EXPECT_FALSE(site.imgmodele.isEmpty());
    EXPECT_EQ(site.ImageFondSite, QStringLiteral("image_fond.png"));
    EXPECT_TRUE(site.ExportFond);
    EXPECT_TRUE(site.GenAuto);
    QStringList tranches{ReglesFond::NomImg(site.ImageFondSite)};
    if (!site.ImageFondCateg.isEmpty())
        tranches << ReglesFond::NomImgFondCateg(site);
    if (!site.ImageFondPages.isEmpty())
        tranches << ReglesFond::NomImgFondPages(site);

    // The static site carries the cut backgrounds as pictures, and its style rules name them.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    QByteArray textes;
    QStringList ecrites;
    QDirIterator fichiers(Export(), QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QFileInfo fichier(fichiers.next());
        if (tranches.contains(fichier.fileName()) && !QImage(fichier.filePath()).isNull())
            ecrites << fichier.fileName();
        const QString suffixe = fichier.suffix().toLower();
        if (suffixe == QLatin1String("html") || suffixe == QLatin1String("css")) {
            QFile texte(fichier.filePath());
            if (texte.open(QIODevice::ReadOnly))
                textes += texte.readAll();
        }
    }
    ecrites.sort();
    ecrites.removeDuplicates();
    tranches.sort();
    EXPECT_EQ(ecrites, tranches) << qPrintable(Export());
    for (const QString& tranche : tranches)
        EXPECT_TRUE(textes.contains(("../img/" + tranche).toUtf8())) << qPrintable(tranche);

    // The browser showing the home page puts them behind its elements, from files that exist.
    const QStringList fonds =
        DansLeFichier(QDir(Export()).filePath(QStringLiteral("index.html")),
                      QStringLiteral("Array.prototype.map.call(document.querySelectorAll('*'), function (e) {"
                                     " return getComputedStyle(e).backgroundImage; }).filter(function (f) {"
                                     " return f.indexOf('url(') == 0; }).join('|')"))
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList montrees;
    for (const QString& fond : fonds) {
        const QUrl adresse(fond.mid(5, fond.size() - 7)); // url("...")
        if (QFileInfo::exists(adresse.toLocalFile()))
            montrees << adresse.fileName();
    }
    montrees.sort();
    montrees.removeDuplicates();
    for (const QString& tranche : tranches)
        EXPECT_TRUE(montrees.contains(tranche)) << qPrintable(tranche + QStringLiteral(": ") + fonds.join(u' '));

    // The generation saved the project first: another process reads the same site from its file.
    const QString sortie = maison.filePath(QStringLiteral("site.txt"));
    ProcessusEnfant enfant(QStringLiteral("AssistantGraphiqueEnfant.EcritLeSite"), projet, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie), LignesDe(*Fenetre().con, SqlSite).join(QLatin1Char('\n')));
    EXPECT_TRUE(FichierTexte::Lire(sortie).startsWith(QStringLiteral("-1|image_fond.png|"))) << qPrintable(sortie);
}

TEST_F(AssistantGraphiqueReelTest, ATemplateIsChosenWithItsMenusAndButtons)
{
    const QString projet = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(projet);
    ASSERT_FALSE(HasFatalFailure());
    struct {
        QStringList problemes;
        QString modele, nomAffiche, bouton, libelle;
        int32_t pages = -1, categories = -1;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& f) {
        if (!EcranReel::AttendreActive(&f))
            vu.problemes << QStringLiteral("the wizard is not active");
        EcranReel::CliquerSouris(f.pic_modele);

        // The template chooser from the blue button: the first template of the strip.
        QuandFenetreModale<frmModeleSite>([&](frmModeleSite& m) {
            if (!EcranReel::AttendreActive(&m))
                vu.problemes << QStringLiteral("the template chooser is not active");
            EcranReel::DeplacerSouris(m.PictureBouton, QPoint(100, 50));
            EcranReel::CliquerSouris(m.PictureBouton, QPoint(100, 50));
            if (!EcranReel::Attendre([&] { return m.CommandValider->isEnabled(); }))
                vu.problemes << QStringLiteral("no template clicked");
            vu.modele = m.ModeleCourant.NomModeleSite;
            Etape(QStringLiteral("modele-choisi"));
            if (!EcranReel::CliquerPourFermer(&m, m.CommandValider, 120000)) {
                vu.problemes << QStringLiteral("the template chooser stayed open");
                QTest::mouseClick(m.CmdAnnuler, Qt::LeftButton);
            }
        });
        EcranReel::CliquerSouris(f.PictureAssistant[1]);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &f && !f.Occupe; }, 180000))
            vu.problemes << QStringLiteral("the wizard is not back in front");
        vu.nomAffiche = f.nommodele->text();

        // The pages menu moved to a place neither menu holds.
        const int c = f.ComboPositionCategories->currentIndex();
        const int p = f.ComboPositionPages->currentIndex();
        for (int place = 2; place >= 0; --place)
            if (place != c && place != p)
                vu.pages = place;
        if (!Choisir(f.ComboPositionPages, f.ComboPositionPages->itemText(vu.pages)))
            vu.problemes << QStringLiteral("the pages position was not picked");
        vu.categories = f.ComboPositionCategories->currentIndex();

        // A button model for the categories menu: the chooser's first model.
        QuandFenetreModale<frmPrincBouton>([&](frmPrincBouton& b) {
            if (!EcranReel::AttendreActive(&b))
                vu.problemes << QStringLiteral("the model chooser is not active");
            EcranReel::DeplacerSouris(b.PictureBouton, QPoint(50, 27));
            EcranReel::CliquerSouris(b.PictureBouton, QPoint(50, 27));
            if (!EcranReel::Attendre([&] { return b.CelluleChoisie() == 0; }))
                vu.problemes << QStringLiteral("no model clicked");
            vu.bouton = b.Resultat();
            if (!EcranReel::CliquerPourFermer(&b, b.CmdValider)) {
                vu.problemes << QStringLiteral("the model chooser stayed open");
                QTest::mouseClick(b.CmdAnnuler, Qt::LeftButton);
            }
        });
        EcranReel::CliquerSouris(f.CmdBoutonCateg);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &f; }))
            vu.problemes << QStringLiteral("the wizard is not back after the buttons");
        vu.libelle = f.nomboutonrubriques->text();
        Etape(QStringLiteral("modele-regle"));
        if (!EcranReel::CliquerPourFermer(&f, f.CommandValider, 120000))
            vu.problemes << QStringLiteral("the wizard stayed open");
        vu.fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&Fenetre()));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }, 300000));
    Etape(QStringLiteral("valide"));

    EXPECT_EQ(vu.problemes, QStringList());
    ASSERT_FALSE(vu.modele.isEmpty());
    EXPECT_EQ(vu.nomAffiche, vu.modele);
    EXPECT_EQ(vu.libelle, QStringLiteral("Bouton sélectionné : ") + QFileInfo(vu.bouton).fileName());

    // Saved by the main window: the template, the menu positions shown, the button model.
    WebSite site;
    ASSERT_TRUE(site.Ouvrir(*Fenetre().con, false));
    EXPECT_EQ(site.ModeleSite, vu.modele);
    EXPECT_EQ(site.PositionMenuPages, vu.pages);
    EXPECT_EQ(site.PositionMenuCategories, vu.categories);
    EXPECT_TRUE(site.TypBouton.startsWith(QStringLiteral("\\modeles\\"))) << qPrintable(site.TypBouton);
    EXPECT_TRUE(site.TypBouton.endsWith(QFileInfo(vu.bouton).fileName())) << qPrintable(site.TypBouton);
    EXPECT_TRUE(site.GenAuto);
    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved from the keyboard and the studio quit; another studio previews and generates it.
    frmPrincipal& f = Fenetre();
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();
    // The template's own slices, its menus 60 high across its 800 wide picture.
    const QStringList tranches = {QStringLiteral("categ_fond.png PNG 800x60"), QStringLiteral("image_fond.png PNG 800x540"),
                                  QStringLiteral("pages_fond.png PNG 800x60")};
    ASSERT_EQ(SiteRouvert::Tranches(projet),
              (QStringList{QStringLiteral("categ_fond.png"), QStringLiteral("image_fond.png"), QStringLiteral("pages_fond.png")}));
    const QString sortie = maison.filePath(QStringLiteral("modele.txt"));
    ProcessusEnfant enfant(SiteRouvert::Enfant, projet, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), SiteRouvert::Attendu(tranches)) << qPrintable(dit.right(4000));
}

TEST_F(AssistantGraphiqueReelTest, AGraphicModelIsTakenAsTheOwnPicture)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    ASSERT_FALSE(HasFatalFailure());
    struct {
        QStringList problemes;
        QString chemin, largeur;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& f) {
        if (!EcranReel::AttendreActive(&f))
            vu.problemes << QStringLiteral("the wizard is not active");
        EcranReel::CliquerSouris(f.pic_perso);

        // "Définir": the glacier of the program's blue models, clicked in the tree, then OK.
        QuandFenetreModale<frmModeleSiteGraphic>([&](frmModeleSiteGraphic& g) {
            if (!EcranReel::AttendreActive(&g))
                vu.problemes << QStringLiteral("the graphic-model chooser is not active");
            const auto noeuds =
                g.TreeViewBouton->findItems(QStringLiteral("glacier.ovg"), Qt::MatchExactly | Qt::MatchRecursive);
            if (noeuds.isEmpty()) {
                vu.problemes << QStringLiteral("no glacier model listed");
                g.CmdAnnuler->click();
                return;
            }
            EcranReel::CliquerElement(g.TreeViewBouton, noeuds.first());
            if (!EcranReel::Attendre([&] { return g.ModeleAffiche(); }))
                vu.problemes << QStringLiteral("the model was not shown");
            Etape(QStringLiteral("modele-graphique"));
            if (!EcranReel::CliquerPourFermer(&g, g.CommandValider)) {
                vu.problemes << QStringLiteral("the graphic-model chooser stayed open");
                g.CmdAnnuler->click();
            }
        });
        EcranReel::CliquerSouris(f.cmdsitegraphic);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &f && !f.largeur->text().isEmpty(); },
                                 30000))
            vu.problemes << QStringLiteral("the wizard did not take the model");
        vu.chemin = f.imgmodele->text();
        vu.largeur = f.largeur->text();
        Etape(QStringLiteral("modele-pris"));
        if (!EcranReel::CliquerPourFermer(&f, f.CommandValider))
            vu.problemes << QStringLiteral("the wizard stayed open");
        vu.fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&Fenetre()));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }, 120000));
    Etape(QStringLiteral("valide"));

    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.chemin.endsWith(QStringLiteral("ModSiteGraphics/Bleu/glacier.jpg"))) << qPrintable(vu.chemin);
    EXPECT_EQ(vu.largeur, QStringLiteral("780"));
    EXPECT_EQ(messages.Textes(), QStringList());
    WebSite site;
    ASSERT_TRUE(site.Ouvrir(*Fenetre().con, false));
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
    EXPECT_EQ(site.ImageFondSite, QStringLiteral("image_fond.jpg"));
    EXPECT_EQ(site.TailleSite, 780);
    EXPECT_TRUE(site.TailleFixeSite);
}
} // namespace
