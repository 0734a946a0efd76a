// A graphic model fetched from the studio's servers and laid over a new site, as a new user does
// it on the real display. Ctrl+G opens the graphic wizard; in its own-picture mode "Rechercher"
// fetches the model that the FTP server (pyftpdlib) holds in a folder the program lacks, the
// update script (php -S) naming that server; "Définir" then lists the model from the user's
// downloads, where a click in the tree takes it; the wizard cuts its picture into the site's
// backgrounds. The project is saved and the studio quit; another studio opens it again, its
// preview pane loads the backgrounds, and the static site passes html5lib with the slices that
// GraphicsMagick reads at their sizes.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/MiseAJourModelesGraphiques.h"
#include "studio/project/ParametresStudio.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frmDownloadModele.h"
#include "studio/ui/site/frmModeleSiteGraphic.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/ServeurFtpDeTest.h"
#include "tests/support/ServeurPhpDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/SiteRouvertEnfant.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace
{
const QString CategorieDistante = QStringLiteral("Montagne");
const QString DescriptionModele = QStringLiteral("sommet.ovg");

void AuditerFenetre(QWidget* fenetre, const QString& nom, QStringList& problemes)
{
    AuditDisposition audit(nom);
    audit.Verifier(fenetre);
    problemes << audit.Defauts();
}

class ModelesGraphiquesReelsTest : public StudioReelTest
{
protected:
    // The model as the studio's server offers it: its description, an 800 × 600 picture (a dark
    // band 100 high across the top, a lighter one 150 wide down the left) and its thumbnail.
    void PublierModele(const QString& racine)
    {
        const QString dossier = racine + u'/' + CategorieDistante;
        ASSERT_TRUE(QDir().mkpath(dossier));
        FichierTexte::EcrireOctets(dossier + u'/' + DescriptionModele,
                                   "NAME:Sommet\r\nMODELENAME:sommet.jpg\r\nMODELEMINNAME:sommet_min.png\r\n"
                                   "bgcolorHOR:#3B5B2E\r\nbgcolorVERT:#6E8B4F\r\nbgcolorSITE:#F4F1E8\r\n");
        QImage dessin(800, 600, QImage::Format_RGB32);
        dessin.fill(QColor(244, 241, 232));
        {
            QPainter peintre(&dessin);
            peintre.fillRect(0, 0, 800, 100, QColor(59, 91, 46));
            peintre.fillRect(0, 100, 150, 500, QColor(110, 139, 79));
        }
        ASSERT_TRUE(dessin.save(dossier + QStringLiteral("/sommet.jpg"), "JPG", 90));
        ASSERT_TRUE(dessin.scaled(160, 120).save(dossier + QStringLiteral("/sommet_min.png"), "PNG"));
    }

    // Runs `action` on the download window once its run has ended (its state one of the last
    // ones), from the event loop of its exec() and not from inside the run, which lets events
    // through while it works.
    static void QuandTelechargementFini(const std::function<void(frmDownloadModele&)>& action)
    {
        static const QStringList fins = {QStringLiteral("Téléchargement terminé avec succès"),
                                         QStringLiteral("Aucune mise à jour disponible actuellement"),
                                         QStringLiteral("Impossible de se connecter au serveur Web d'Orvane Studio"),
                                         QStringLiteral("Téléchargement incomplet : des fichiers n'ont pas pu être reçus")};
        auto* minuterie = new QTimer;
        minuterie->setInterval(50);
        QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
            auto* fenetre = qobject_cast<frmDownloadModele*>(QApplication::activeModalWidget());
            if (!fenetre || !fenetre->isVisible() || !fins.contains(fenetre->etat->text()))
                return;
            minuterie->stop();
            minuterie->deleteLater();
            action(*fenetre);
        });
        minuterie->start();
    }
};

TEST_F(ModelesGraphiquesReelsTest, AFetchedModelDressesASiteThatAnotherStudioPreviewsAndGenerates)
{
    QTemporaryDir distant;
    QTemporaryDir web;
    PublierModele(distant.path());
    ASSERT_FALSE(HasFatalFailure());
    FichierTexte::EcrireOctets(web.filePath(QStringLiteral("ov_update.php")), "<?php echo '127.0.0.1';\n");
    ServeurFtpDeTest ftp(distant.path());
    ASSERT_TRUE(ftp.Demarre()) << qPrintable(ftp.Erreur());
    ServeurPhpDeTest php(web.path());
    ASSERT_TRUE(php.Demarre()) << qPrintable(php.Erreur());
    // The studio's web address and the models' FTP account and port have no field in the options
    // dialog: they stand in the user's settings before the studio starts, as an installation
    // leaves them.
    ParametresStudio::SetAdresseSiteWeb(QStringLiteral("127.0.0.1:%1").arg(php.Port()));
    MiseAJourModelesGraphiques::SetUtilisateurFtp(ServeurFtpDeTest::Utilisateur);
    MiseAJourModelesGraphiques::SetMotDePasseFtp(ServeurFtpDeTest::MotDePasse);
    MiseAJourModelesGraphiques::SetPortFtp(ftp.Port());
    const QString telecharge = MiseAJourModelesGraphiques::DossierUtilisateur() + u'/' + CategorieDistante;

    const QString fichier = CreerProjet(QStringLiteral("Refuge du Col"));
    Ouvrir(fichier);
    ASSERT_FALSE(HasFatalFailure());
    frmPrincipal& f = Fenetre();

    struct {
        QStringList problemes;
        QString etat, fichierCourant;
        QStringList recus;
        bool categorieFermee = false;
        QString cle;
        QString chemin, largeur, hauteur, x, y;
        bool fini = false;
    } vu;
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& a) {
        if (!EcranReel::AttendreActive(&a))
            vu.problemes << QStringLiteral("the wizard is not active");
        EcranReel::CliquerSouris(a.pic_perso);
        if (!EcranReel::Attendre([&] { return a.ModeAssistant == 1; }))
            vu.problemes << QStringLiteral("the own-picture mode was not taken");

        // "Rechercher": the download runs as the window opens; its end read, the window closed.
        QuandTelechargementFini([&](frmDownloadModele& d) {
            vu.etat = d.etat->text();
            vu.fichierCourant = d.fichiercourant->text();
            vu.recus = QDir(telecharge).entryList(QDir::Files, QDir::Name);
            Etape(QStringLiteral("telecharge"));
            AuditerFenetre(&d, QStringLiteral("frmDownloadModele"), vu.problemes);
            if (!EcranReel::CliquerPourFermer(&d, d.CmdValider)) {
                vu.problemes << QStringLiteral("the download window stayed open");
                d.reject();
            }
        });
        EcranReel::CliquerSouris(a.cmd_searchmodele);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &a; }, 120000))
            vu.problemes << QStringLiteral("the wizard is not back after the download");

        // "Définir": the new category opened by its arrow, the model clicked, then OK.
        QuandFenetreModale<frmModeleSiteGraphic>([&](frmModeleSiteGraphic& g) {
            if (!EcranReel::AttendreActive(&g))
                vu.problemes << QStringLiteral("the graphic-model chooser is not active");
            QTreeWidget* arbre = g.TreeViewBouton;
            const auto noeuds = arbre->findItems(DescriptionModele, Qt::MatchExactly | Qt::MatchRecursive);
            if (noeuds.size() != 1 || noeuds.first()->parent()->text(0) != CategorieDistante) {
                vu.problemes << QStringLiteral("the fetched model is not listed once under its category");
                g.CmdAnnuler->click();
                return;
            }
            QTreeWidgetItem* categorie = noeuds.first()->parent();
            vu.categorieFermee = !categorie->isExpanded();
            if (!categorie->isExpanded()) {
                arbre->scrollToItem(categorie);
                const QRect ligne = arbre->visualItemRect(categorie);
                EcranReel::CliquerSouris(arbre->viewport(),
                                         QPoint(ligne.left() - arbre->indentation() / 2, ligne.center().y()));
                if (!EcranReel::Attendre([&] { return categorie->isExpanded(); }))
                    vu.problemes << QStringLiteral("the category did not open");
            }
            vu.cle = noeuds.first()->data(0, Qt::UserRole).toString();
            EcranReel::CliquerElement(arbre, noeuds.first());
            if (!EcranReel::Attendre([&] { return g.ModeleAffiche(); }))
                vu.problemes << QStringLiteral("the model was not shown");
            Etape(QStringLiteral("modele-telecharge"));
            AuditerFenetre(&g, QStringLiteral("frmModeleSiteGraphic"), vu.problemes);
            if (!EcranReel::CliquerPourFermer(&g, g.CommandValider)) {
                vu.problemes << QStringLiteral("the graphic-model chooser stayed open");
                g.CmdAnnuler->click();
            }
        });
        EcranReel::CliquerSouris(a.cmdsitegraphic);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &a && !a.largeur->text().isEmpty(); },
                                 30000))
            vu.problemes << QStringLiteral("the wizard did not take the model");
        vu.chemin = a.imgmodele->text();
        vu.largeur = a.largeur->text();
        vu.hauteur = a.hauteur->text();
        vu.x = a.x->text();
        vu.y = a.y->text();
        Etape(QStringLiteral("modele-pris"));
        if (!EcranReel::CliquerPourFermer(&a, a.CommandValider, 120000))
            vu.problemes << QStringLiteral("the wizard stayed open");
        vu.fini = true;
    });
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+g")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu.fini && QApplication::activeModalWidget() == nullptr; }, 300000))
        << qPrintable(vu.problemes.join(u'\n'));
    Etape(QStringLiteral("valide"));

    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_EQ(vu.etat, QStringLiteral("Téléchargement terminé avec succès"));
    EXPECT_EQ(vu.fichierCourant, QString());
    EXPECT_EQ(vu.recus, (QStringList{QStringLiteral("sommet.jpg"), DescriptionModele, QStringLiteral("sommet_min.png")}));
    EXPECT_EQ(FichierTexte::LireOctets(telecharge + u'/' + DescriptionModele),
              FichierTexte::LireOctets(distant.filePath(CategorieDistante + u'/' + DescriptionModele)));
    // The settings' account, in active mode.
    const QString journalFtp = ftp.Journal();
    EXPECT_TRUE(journalFtp.contains(QStringLiteral("<- USER ") + ServeurFtpDeTest::Utilisateur)) << qPrintable(journalFtp);
    EXPECT_TRUE(journalFtp.contains(QStringLiteral("<- EPRT "))) << qPrintable(journalFtp);
    EXPECT_TRUE(vu.categorieFermee);
    EXPECT_EQ(vu.cle, telecharge + u'/' + DescriptionModele);
    EXPECT_EQ(vu.chemin, telecharge + QStringLiteral("/sommet.jpg"));
    EXPECT_EQ(vu.largeur, QStringLiteral("800"));
    EXPECT_EQ(vu.hauteur, QStringLiteral("600"));
    // The cut point a new site starts with, which the slices' sizes below follow.
    EXPECT_EQ(vu.x, QStringLiteral("110"));
    EXPECT_EQ(vu.y, QStringLiteral("40"));
    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved from the keyboard, then the studio quit from its menu.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    ASSERT_TRUE(Menu({f.Menus.value(QStringLiteral("mnuFichier")), f.Menus.value(QStringLiteral("Quitter"))}));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.isVisible(); }));
    studio.reset();

    // The project's file: the own picture in place of a template, with a fixed width, the
    // picture's.
    {
        Connexion con;
        con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
                 + QStringLiteral(".mdb"));
        EXPECT_EQ(LignesDe(con, QStringLiteral("select ModeleSite, ImageFondSite, TailleSite, TailleFixeSite, "
                                               "ExportFond from Site")),
                  QStringList{QStringLiteral("-1|image_fond.jpg|800|True|True")});
    }
    const QStringList tranches = {QStringLiteral("angle.jpg JPEG 110x40"), QStringLiteral("categ_fond.jpg JPEG 110x560"),
                                  QStringLiteral("image_fond.jpg JPEG 690x560"), QStringLiteral("pages_fond.jpg JPEG 690x40")};
    QStringList noms;
    for (const QString& tranche : tranches)
        noms << tranche.section(u' ', 0, 0);
    ASSERT_EQ(SiteRouvert::Tranches(fichier), noms);

    // Another studio previews and generates.
    const QString sortie = maison.filePath(QStringLiteral("modeles.txt"));
    ProcessusEnfant enfant(SiteRouvert::Enfant, fichier, sortie);
    ASSERT_TRUE(EcranReel::Attendre([&] { return enfant.processus.state() == QProcess::NotRunning; }, 540000));
    const QString dit = QString::fromUtf8(enfant.processus.readAll());
    ASSERT_TRUE(QFile::exists(sortie)) << qPrintable(dit.right(4000));
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'), SiteRouvert::Attendu(tranches)) << qPrintable(dit.right(4000));
}
} // namespace
