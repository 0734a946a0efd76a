// A picture retouched in the image editor, as a user does it on the real display: a PNG added to a
// line, "Retoucher l'image" clicked in the object manager, the negative chosen from the editor's
// menus, saved and the editor left, the preview tab showing it; the object validated and the
// project saved, its row read back by another process; then a static site that serves the
// negative picture. The same for a picture scanned from the SANE test device, and for a button
// picture made by the button dialog.
#include "cells/DossiersProjet.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmCreerBouton.h"
#include "cells/ui/frmTessera.h"
#include "paint/ui/frmPrinc.h"
#include "paint/ui/frmPrincBouton.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/ChoixNumeriseur.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NumeriseurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace
{
// Suite and test name of the TEST_F below, joined by a dot. It tells ProcessusEnfant what the
// other process runs, so renaming the suite or the test means changing this string too.
const QString EnfantImage = QStringLiteral("RetoucheImageEnfant.EcritLImageEnregistree");

// The database lies in a Database folder beside the project file, under the same base name:
// "/a/Site.x" gives "/a/Database/Site.mdb". The last suffix alone is dropped, so "/a/b.c.x" gives
// "/a/Database/b.c.mdb".
QString BaseDuProjet(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
           + QStringLiteral(".mdb");
}

// The colour of a picture file's pixel as "r,g,b"; empty when the file does not load.
QString Couleur(const QString& chemin, int x = 10, int y = 10)
{
    QImage image(chemin);
    if (image.isNull())
        return QString();
    // The position must lie inside the picture. With the default 10,10 it must be at least 11 by
    // 11, otherwise Qt returns an invalid colour that reads as "0,0,0", the same text as a black
    // pixel.
    const QColor c = image.pixelColor(x, y);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// QuandFenetreModale for the windows without Q_OBJECT (the device choice, the button dialog):
// found by dynamic_cast.
template <typename Fenetre>
void QuandDialogue(std::function<void(Fenetre&)> action)
{
    // On the heap and without a parent, because this function returns before the window opens. The
    // timer then fires from the event loop that runs while the modal window is shown.
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)] {
        // The cast gives null both when no window is modal and when the modal one is of another
        // type. In either case the timer keeps polling every 10 ms, so a handler can be set up
        // well before its window.
        auto* fenetre = dynamic_cast<Fenetre*>(QApplication::activeModalWidget());
        if (!fenetre || !fenetre->isVisible())
            return;
        // Stopped before the action runs: the action waits in event loops of its own, where a live
        // timer would fire again and start the action a second time on the same window.
        minuterie->stop();
        // Deletion is deferred because the timer's connection owns the lambda now running, and
        // with it the action called on the next line.
        minuterie->deleteLater();
        action(*fenetre);
    });
    minuterie->start();
}

// The other process: the saved project opened again, the picture object's row written out.
class RetoucheImageEnfant : public EnfantDeTest
{
};

TEST_F(RetoucheImageEnfant, EcritLImageEnregistree)
{
    // A connection of its own on the database file, so it sees what was really saved and not what
    // the studio still holds in memory.
    Connexion con;
    con.Open(BaseDuProjet(fichier));
    // One line for each picture, its columns separated by "|". The tests compare the whole file
    // with a single "name|True", so a second row in Image would fail them as surely as a wrong
    // name.
    FichierTexte::Ecrire(sortie, LignesDe(con, QStringLiteral("select fichierimage, MustBeExported from Image "
                                                              "order by numimage"))
                                     .join(QLatin1Char('\n')));
}

class RetoucheImageTest : public StudioReelTest
{
};

// Follows one pixel, at 10,10, through each place the picture passes: the project's copy, the
// editor's memory, the saved file, the preview and the exported site. The windows are driven from
// nested callbacks, which note what they see in `vu`; the checks come once the windows are closed.
TEST_F(RetoucheImageTest, TheNegativeMadeInTheEditorIsSavedAndServedByTheSite)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    // A failed ASSERT inside a helper leaves the helper alone, not the test, so the test has to
    // look for it and stop here itself.
    ASSERT_FALSE(HasFatalFailure());

    const QString photo = maison.filePath(QStringLiteral("vitrine.png"));
    // One flat colour, so the pixel read later does not depend on an exact position.
    // GraphicsMagick's "gm" must be on the path: when it cannot be started, execute returns a
    // negative code and the test stops.
    ASSERT_EQ(QProcess::execute(QStringLiteral("gm"), {QStringLiteral("convert"), QStringLiteral("-size"),
                                                       QStringLiteral("120x80"), QStringLiteral("xc:rgb(200,150,50)"),
                                                       photo}),
              0);
    ASSERT_EQ(Couleur(photo), QStringLiteral("200,150,50"));

    // Filled inside the callbacks and checked after them. A failed ASSERT in a callback would
    // leave that callback alone, with its modal window still open, so problems are collected as
    // text instead. The -1 in `etapes` tells an editor that never opened from one with no history
    // step.
    struct {
        QStringList problemes;
        QString nom, cheminEditeur;
        QString avantEffet, apresEffet, fichierApresEnregistrement, apercu;
        int etapes = -1;
        bool ferme = false;
    } vu;
    Ajouter(GenreImage, [&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no image control");
            // Cancels the object manager before giving up; returning with it still open would
            // leave the test behind a modal window.
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebImageCtr* image = controle->Controle();
        // Later clicks and keys go through the real display, so the window must have the focus
        // before they are sent.
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");
        // Queued before the click, since the click is what asks for a file.
        messages.Chemins << photo;
        EcranReel::CliquerSouris(image->ChercherFichier);
        // Both conditions matter: the name shows that the picture was taken, and the enabled
        // button that the editor can be opened on it.
        if (!EcranReel::Attendre([&] { return !image->nomimage->text().isEmpty() && image->CmdRetouche->isEnabled(); },
                                 10000))
            vu.problemes << QStringLiteral("no picture chosen");
        Etape(QStringLiteral("image-choisie"));

        // Set up before the click on CmdRetouche further down. The editor is modal, so this code
        // runs while it is shown, from its event loop.
        QuandFenetreModale<frmPrinc>([&](frmPrinc& p) {
            if (!EcranReel::AttendreActive(&p))
                vu.problemes << QStringLiteral("the editor is not active");
            Etape(QStringLiteral("editeur"));
            AuditDisposition audit(QStringLiteral("frmPrinc"));
            audit.Verifier(&p);
            // Layout defects join the other problems, so a badly laid out window fails the test at
            // the same check as a missing step.
            vu.problemes << audit.Defauts();
            vu.cheminEditeur = p.Modele().nom;
            // Read from the disk before any effect, to prove that the editor starts from the
            // colour of the chosen picture.
            vu.avantEffet = Couleur(vu.cheminEditeur);

            // "Effets", "Couleurs", "Négatif" clicked with the mouse.
            auto* barre = p.findChild<QMenuBar*>();
            QMenu* effets = nullptr;
            // Menus are found by their exact text, with "&" marking the keyboard letter, so a
            // changed title ends in the "no negative" problem. Without a menu bar the loop runs
            // over an empty list.
            for (QAction* a : barre ? barre->actions() : QList<QAction*>())
                if (a->text() == QStringLiteral("&Effets"))
                    effets = a->menu();
            QAction* negatif = p.Action(QStringLiteral("negatif"));
            if (!barre || !effets || !negatif) {
                vu.problemes << QStringLiteral("no negative in the menus");
            } else {
                // actionGeometry gives the title's rectangle in the bar's own coordinates, which
                // is what a click relative to the bar needs. The two menus below are clicked the
                // same way, each after a wait for it to be visible.
                EcranReel::CliquerSouris(barre, barre->actionGeometry(effets->menuAction()).center());
                if (!EcranReel::Attendre([&] { return effets->isVisible(); }))
                    vu.problemes << QStringLiteral("the effects menu does not show");
                QMenu* couleurs = nullptr;
                for (QAction* a : effets->actions())
                    if (a->text() == QStringLiteral("Couleurs"))
                        couleurs = a->menu();
                // When "Couleurs" is missing nothing is clicked, and the wait for the history step
                // below reports the failure.
                if (couleurs) {
                    EcranReel::CliquerSouris(effets, effets->actionGeometry(couleurs->menuAction()).center());
                    if (!EcranReel::Attendre([&] { return couleurs->isVisible(); }))
                        vu.problemes << QStringLiteral("the colours menu does not show");
                    Etape(QStringLiteral("menu-couleurs"));
                    EcranReel::CliquerSouris(couleurs, couleurs->actionGeometry(negatif).center());
                }
                // The negative is the first effect applied, so exactly one history step is
                // expected.
                if (!EcranReel::Attendre([&] { return p.Modele().NumHistorique == 1; }))
                    vu.problemes << QStringLiteral("no history step after the negative");
            }
            vu.etapes = p.Modele().NumHistorique;
            // The picture in memory, not yet saved. The file is read again after ctrl+s, so an
            // effect that fails and a save that fails show up separately.
            const QColor c = p.Modele().ImageReelle.pixelColor(10, 10);
            vu.apresEffet = QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
            Etape(QStringLiteral("negatif"));

            // Saved from the keyboard, then left through "Retour à OrvaneStudio".
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
            if (!EcranReel::Attendre([&] { return p.Modele().ImageEnregistree; }))
                vu.problemes << QStringLiteral("the picture was not saved");
            vu.fichierApresEnregistrement = Couleur(vu.cheminEditeur);
            // The answer must be waiting before ctrl+q, which raises the question whether to leave
            // the editor.
            messages.Reponses << vbYes;
            EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
            vu.ferme = EcranReel::Attendre([&] { return !p.isVisible(); });
            // Closes the editor by another way if the keyboard did not, so the test can go on to
            // its end. `ferme` stays false and is reported below.
            if (!vu.ferme)
                p.CmdAnnuler_Click();
        });
        EcranReel::CliquerSouris(image->CmdRetouche);
        // The object manager is again the front modal window once the editor is gone; its picture
        // name is read after that.
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &t; }))
            vu.problemes << QStringLiteral("the object manager is not back in front");
        vu.nom = image->nomimage->text();
        Etape(QStringLiteral("retour"));
        // The preview tab shows the retouched picture, not the one first chosen.
        vu.apercu = ApercuGestionnaire(
            t, QStringLiteral("retouche"),
            QStringLiteral("(function() { var i = document.images[0]; if (!i || !i.complete || !i.naturalWidth) "
                           "return ''; var c = document.createElement('canvas'); c.width = i.naturalWidth; "
                           "c.height = i.naturalHeight; var g = c.getContext('2d'); g.drawImage(i, 0, 0); "
                           "try { var d = g.getImageData(10, 10, 1, 1).data; return d[0] + ',' + d[1] + ',' + d[2]; }"
                           " catch (e) { return 'illisible'; } })()"),
            vu.problemes);
        ValiderGestionnaire(t, vu.problemes);
    });
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_TRUE(vu.ferme);
    // An ASSERT, because the paths built below from an empty name would mean nothing.
    ASSERT_FALSE(vu.nom.isEmpty());
    // The editor works on the project's own copy of the picture, never on the file chosen.
    EXPECT_EQ(QFileInfo(vu.cheminEditeur).canonicalFilePath(),
              QFileInfo(DossiersProjet::FichierDonnees(vu.nom)).canonicalFilePath());
    EXPECT_EQ(vu.avantEffet, QStringLiteral("200,150,50"));
    EXPECT_EQ(vu.etapes, 1);
    // Each channel of the negative is 255 minus the original: 255-200=55, 255-150=105, 255-50=205.
    EXPECT_EQ(vu.apresEffet, QStringLiteral("55,105,205"));
    EXPECT_EQ(vu.fichierApresEnregistrement, QStringLiteral("55,105,205"));
    EXPECT_EQ(vu.apercu, QStringLiteral("55,105,205"));
    EXPECT_EQ(Couleur(photo), QStringLiteral("200,150,50"));
    // The whole list is compared, so one more message, for instance an error during the save,
    // would fail here too.
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Souhaitez-vous quitter Orvane Paint ?")});

    // Saved from the keyboard; another process finds the picture marked for the next export.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    // The keys go to whichever window has the focus, hence the wait for the main window just
    // before.
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("image.txt"));
    ProcessusEnfant enfant(EnfantImage, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    // The output file has appeared by now; the process is given up to 30 seconds to end before the
    // file is read.
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie), vu.nom + QStringLiteral("|True"));

    // The static site carries the negative, and its pages find every file they name.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    // The exported picture is looked up under the lower-case form of its name: "Photo.PNG" would
    // be expected as "photo.png". On a file system that tells case apart, the name as stored would
    // not be found.
    const QString exportee = Export() + QStringLiteral("/img/") + vu.nom.toLower();
    EXPECT_EQ(Couleur(exportee), QStringLiteral("55,105,205")) << qPrintable(exportee);
    EXPECT_EQ(VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")}), QStringList())
        << qPrintable(Export());
}

// One click on CmdScan leads through two modal windows, the device choice and then the editor.
// Both handlers are set up beforehand, each waiting for its own window type. The size of the scan
// is then compared in the editor, in the project's data and in the exported site.
TEST_F(RetoucheImageTest, AScannedPictureBecomesTheObjectsPictureAndIsServedByTheSite)
{
    ActiverNumeriseurDeTest("Solid black");
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());

    struct {
        QStringList problemes;
        QString nom, appareil;
        QSize taille;
        bool editeur = false;
    } vu;
    Ajouter(GenreImage, [&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no image control");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebImageCtr* image = controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");

        // The SANE test device clicked in the device list, then validated.
        QuandDialogue<ChoixNumeriseur>([&](ChoixNumeriseur& c) {
            if (!EcranReel::AttendreActive(&c))
                vu.problemes << QStringLiteral("the device choice is not active");
            // The list may fill after the window shows. An empty one ends with reject, since
            // item(0) would be null below and the modal window must still be closed.
            if (!EcranReel::Attendre([&] { return c.Liste->count() > 0; })) {
                vu.problemes << QStringLiteral("no scanning device listed");
                c.reject();
                return;
            }
            Etape(QStringLiteral("appareils"));
            AuditDisposition audit(QStringLiteral("ChoixNumeriseur"));
            audit.Verifier(&c);
            vu.problemes << audit.Defauts();
            QListWidgetItem* premier = c.Liste->item(0);
            EcranReel::CliquerElement(c.Liste, premier);
            if (!EcranReel::Attendre([&] { return c.Liste->currentRow() == 0 && c.BoutonValider->isEnabled(); }))
                vu.problemes << QStringLiteral("the device was not chosen");
            // Read while the dialog is still open, before the click that closes it.
            vu.appareil = c.Choisi();
            if (!EcranReel::CliquerPourFermer(&c, c.BoutonValider)) {
                vu.problemes << QStringLiteral("the device choice stayed open");
                c.reject();
            }
        });
        // The scan in the editor, kept with "OK".
        QuandFenetreModale<frmPrinc>([&](frmPrinc& p) {
            vu.editeur = true;
            if (!EcranReel::AttendreActive(&p))
                vu.problemes << QStringLiteral("the editor is not active");
            vu.taille = p.Modele().ImageReelle.size();
            Etape(QStringLiteral("numerisation"));
            QAbstractButton* ok = nullptr;
            // The button is found by its exact text, "OK". If none has it, or the window stays
            // open after the click, the editor is cancelled so that the test can reach its checks.
            for (auto* b : p.findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("OK"))
                    ok = b;
            if (!ok || !EcranReel::CliquerPourFermer(&p, ok)) {
                vu.problemes << QStringLiteral("the editor did not close with OK");
                p.CmdAnnuler_Click();
            }
        });
        EcranReel::CliquerSouris(image->CmdScan);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &t; }))
            vu.problemes << QStringLiteral("the object manager is not back in front");
        vu.nom = image->nomimage->text();
        Etape(QStringLiteral("image-numerisee"));
        ValiderGestionnaire(t, vu.problemes);
    });
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(vu.problemes, QStringList());
    // Makes sure the scan came from the SANE test device and not from a real scanner plugged into
    // the machine.
    EXPECT_TRUE(vu.appareil.startsWith(QStringLiteral("test:"))) << qPrintable(vu.appareil);
    EXPECT_TRUE(vu.editeur);
    EXPECT_EQ(vu.taille, QSize(157, 196));
    ASSERT_FALSE(vu.nom.isEmpty());
    EXPECT_EQ(messages.Textes(), QStringList());

    // Saved; another process finds the scanned picture as the object's file.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("image.txt"));
    ProcessusEnfant enfant(EnfantImage, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie), vu.nom + QStringLiteral("|True"));
    const QImage donnees(DossiersProjet::FichierDonnees(vu.nom));
    // A file that is missing or cannot be read gives an empty image of size 0 by 0, so this check
    // covers the file's presence as well.
    EXPECT_EQ(donnees.size(), QSize(157, 196)) << qPrintable(DossiersProjet::FichierDonnees(vu.nom));

    // The static site serves the black scan.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QImage exportee(Export() + QStringLiteral("/img/") + vu.nom.toLower());
    // An ASSERT, because the pixel at 80,100 read next must lie inside the picture.
    ASSERT_EQ(exportee.size(), QSize(157, 196)) << qPrintable(Export());
    // qGray runs from 0 for black to 255 for white; the margin lets a nearly black pixel pass.
    EXPECT_LT(qGray(exportee.pixel(80, 100)), 5);
    EXPECT_EQ(VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")}), QStringList())
        << qPrintable(Export());
}

// Three modal windows are nested: the object manager opens the button dialog, which opens the
// model chooser. Each handler is set up before the click that opens its window, and each window
// must be back in front before the test goes on in it.
TEST_F(RetoucheImageTest, TheButtonDialogMakesTheObjectsPictureFromAModel)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());

    struct {
        QStringList problemes;
        QString nom, modele;
        int numimage = -2;
    } vu;
    Ajouter(GenreImage, [&](frmTessera& t) {
        auto* controle = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        if (!controle) {
            vu.problemes << QStringLiteral("no image control");
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        WebImageCtr* image = controle->Controle();
        if (!EcranReel::AttendreActive(&t))
            vu.problemes << QStringLiteral("the object manager is not active");

        QuandDialogue<frmCreerBouton>([&](frmCreerBouton& b) {
            if (!EcranReel::AttendreActive(&b))
                vu.problemes << QStringLiteral("the button dialog is not active");
            if (!Taper(b.nombouton, QStringLiteral("Commander")))
                vu.problemes << QStringLiteral("the label was not typed");
            // The model: the first of the chooser's first folder, double-clicked.
            QuandFenetreModale<frmPrincBouton>([&](frmPrincBouton& c) {
                if (!EcranReel::AttendreActive(&c))
                    vu.problemes << QStringLiteral("the model chooser is not active");
                Etape(QStringLiteral("modeles-de-boutons"));
                AuditDisposition audit(QStringLiteral("frmPrincBouton"));
                audit.Verifier(&c);
                vu.problemes << audit.Defauts();
                // The point 50,27 falls in the first cell, which the wait below confirms as index
                // 0. The click selects the model; CmdValider then closes the chooser.
                EcranReel::DeplacerSouris(c.PictureBouton, QPoint(50, 27));
                EcranReel::CliquerSouris(c.PictureBouton, QPoint(50, 27));
                if (!EcranReel::Attendre([&] { return c.CelluleChoisie() == 0; }))
                    vu.problemes << QStringLiteral("no model clicked");
                vu.modele = c.Resultat();
                if (!EcranReel::CliquerPourFermer(&c, c.CmdValider)) {
                    vu.problemes << QStringLiteral("the model chooser stayed open");
                    QTest::mouseClick(c.CmdAnnuler, Qt::LeftButton);
                }
            });
            EcranReel::CliquerSouris(b.CmdBoutonCateg);
            // The chooser must be gone before the button dialog is captured, audited and
            // validated.
            if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &b; }))
                vu.problemes << QStringLiteral("the button dialog is not back in front");
            Etape(QStringLiteral("bouton"));
            AuditDisposition audit(QStringLiteral("frmCreerBouton"));
            audit.Verifier(&b);
            vu.problemes << audit.Defauts();
            if (!EcranReel::CliquerPourFermer(&b, b.CommandValider)) {
                vu.problemes << QStringLiteral("the button dialog stayed open");
                QTest::mouseClick(b.CommandAnnuler, Qt::LeftButton);
            }
        });
        EcranReel::CliquerSouris(image->CommandBouton);
        if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &t; }))
            vu.problemes << QStringLiteral("the object manager is not back in front");
        vu.nom = image->nomimage->text();
        Etape(QStringLiteral("image-bouton"));
        ValiderGestionnaire(t, vu.problemes);
    });
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(vu.problemes, QStringList());
    EXPECT_FALSE(vu.modele.isEmpty());
    EXPECT_EQ(messages.Textes(), QStringList());
    // Read through the main window's own connection, because the project is not saved yet. The
    // highest number belongs to the picture just added.
    const QString numimage = LignesDe(*f.con, QStringLiteral("select max(numimage) from Image")).value(0);
    // The name changes with the save. If the number is 7, the object shows "genbouton_7.png" here,
    // and the row read back after the save must name "img7.png".
    EXPECT_EQ(vu.nom, QStringLiteral("genbouton_%1.png").arg(numimage));

    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("image.txt"));
    ProcessusEnfant enfant(EnfantImage, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    // Saved, the button is copied among the project's pictures under the object's number.
    const QString enregistree = QStringLiteral("img%1.png").arg(numimage);
    EXPECT_EQ(FichierTexte::Lire(sortie), enregistree + QStringLiteral("|True"));
    // 100 wide as the dialog asked, at least 32 high: the label may ask for more.
    const QImage bouton(DossiersProjet::FichierDonnees(enregistree));
    EXPECT_EQ(bouton.width(), 100);
    EXPECT_GE(bouton.height(), 32);

    // The static site serves that very button.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QImage exportee(Export() + QStringLiteral("/img/") + enregistree);
    // Two empty images compare as equal, so without this check a button missing from both places
    // would pass the comparison below.
    EXPECT_FALSE(bouton.isNull());
    // Both are brought to one pixel format, so that a PNG written in another format does not count
    // as a difference. RGB32 has no transparency, so colours alone are compared.
    EXPECT_EQ(exportee.convertToFormat(QImage::Format_RGB32), bouton.convertToFormat(QImage::Format_RGB32))
        << qPrintable(Export());
    EXPECT_EQ(VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")}), QStringList())
        << qPrintable(Export());
}
} // namespace
