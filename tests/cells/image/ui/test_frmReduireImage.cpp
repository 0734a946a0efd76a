// The thumbnail dialog on real pictures: percentage mode with its preview, fitting mode on the
// images of the page, the size-picking form, and the results of each way out.
#include "tests/cells/image/ProjetImage.h"

#include "cells/image/ui/frmReduireImage.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/CImageInfo.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `action` once the dialog shows, while its modal loop runs.
void quandVisible(QDialog& dialogue, std::function<void()> action)
{
    // The timer is armed before the blocking Ouvrir call and ticks only once its modal loop
    // processes events. A tick that finds the dialog still hidden does nothing and waits for the
    // next, 10 ms later. The dialog is its parent, so a timer that never acts is destroyed with
    // it.
    auto* minuterie = new QTimer(&dialogue);
    QObject::connect(minuterie, &QTimer::timeout, &dialogue, [&dialogue, minuterie, action] {
        if (!dialogue.isVisible())
            return;
        // Stopped before the action, so that an event loop nested inside the action cannot run it
        // a second time. deleteLater is needed because this code runs inside the timer's own
        // signal: deleting it at once would destroy the lambda being executed.
        minuterie->stop();
        minuterie->deleteLater();
        action();
    });
    minuterie->start(10);
}

class FrmReduireImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projet.Categorie(1, QStringLiteral("Produits"));
        projet.Page(5, QStringLiteral("Produits"), QStringLiteral("Contact"));
        projet.Page(6, QStringLiteral("Produits"), QStringLiteral("$Accueil"));
        projet.Ligne(10, 5, 1);
        projet.Ligne(11, 6, 1);
    }
    // Makes the three things a placed picture needs: the file in the project's data folder, its
    // image record, and the Case row tying that record to a line. The returned number is what a
    // test passes as the image being edited.
    int32_t imagePlacee(const QString& nom, const QString& fichier, int largeur, int hauteur, int ligne, int position)
    {
        ProjetImage::Image(projet.Donnees(fichier), largeur, hauteur);
        const int32_t numero = projet.NouvelleImage([&](WebImage& i) {
            i.identifiantimage = nom;
            i.nomimage = fichier;
        });
        projet.Con().Execute(QStringLiteral("insert into Case (numligne, TypeObjetCase, NumObjetCase, PositionCase) "
                                            "values (?, 'Image', ?, ?)"),
                             {ligne, numero, position});
        return numero;
    }
    // Measures the file on disk, so the size checks bear on what was really written and not on
    // what the dialog displays.
    static QSize taille(const QString& chemin)
    {
        CImageInfo info;
        info.ReadImageInfo(chemin);
        return QSize(info.Width(), info.Height());
    }

    ProjetImage projet;
    ScopedMessageRecorder messages;
};

TEST_F(FrmReduireImageTest, PercentageModeMakesTheThumbnailBesideThePicture)
{
    const QString source = projet.Donnees(QStringLiteral("photo.jpg"));
    ProjetImage::Image(source, 640, 480);
    frmReduireImage dialogue;
    // Preparer fills the dialog and already writes the preview without entering a modal loop, so
    // the widgets and files can be checked straight afterwards.
    dialogue.Preparer(source, &projet.Con(), 5, 1, false);
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Création de la vignette"));
    EXPECT_TRUE(dialogue.Opt[0]->isChecked());
    EXPECT_EQ(dialogue.Pourcent->value(), 50);
    EXPECT_EQ(dialogue.TextLargeurTitre->text(), QStringLiteral("50 %"));
    EXPECT_EQ(dialogue.CheminApercu(), projet.Donnees(QStringLiteral("photo_preview.jpg")));
    EXPECT_EQ(taille(dialogue.CheminApercu()), QSize(320, 240));
    // The preview page lies in the program's private folder, never in the project.
    EXPECT_EQ(QFileInfo(frmReduireImage::FichierPage()).path(), ProgramFolder::TempPath());
    EXPECT_TRUE(ProjetImage::Lire(frmReduireImage::FichierPage()).contains(QLatin1String("photo_preview.jpg")));

    dialogue.Valider();
    EXPECT_EQ(dialogue.Resultat(), projet.Donnees(QStringLiteral("photo_vi.jpg")));
    EXPECT_EQ(taille(dialogue.Resultat()), QSize(320, 240));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("photo_preview.jpg"))));

    // A slider moved and released recomputes the preview; cancelling deletes it.
    dialogue.Preparer(source, &projet.Con(), 5, 1, false);
    // setValue alone refreshes the label. The preview file is recomputed by ReduireSource, called
    // here in place of the slider's release: 25 % of 640 × 480 gives 160 × 120.
    dialogue.Pourcent->setValue(25);
    EXPECT_EQ(dialogue.TextLargeurTitre->text(), QStringLiteral("25 %"));
    dialogue.ReduireSource(false);
    EXPECT_EQ(taille(dialogue.CheminApercu()), QSize(160, 120));
    dialogue.Annuler();
    // The same dialog returned a thumbnail path when validated above; that path must not survive a
    // cancelled run.
    EXPECT_EQ(dialogue.Resultat(), QString());
    EXPECT_FALSE(QFileInfo::exists(dialogue.CheminApercu()));

    // A starting percentage given by the caller replaces the 50 %; one outside 1 to 100 does not.
    for (const auto& [depart, pourcent, apercu] : {std::tuple{10, 10, QSize(64, 48)}, std::tuple{0, 50, QSize(320, 240)},
                                                    std::tuple{101, 50, QSize(320, 240)}}) {
        // The values 0 and 101 lie just outside the accepted range and fall back to 50 %, while 10
        // % of 640 × 480 gives 64 × 48.
        dialogue.Preparer(source, &projet.Con(), 5, 1, false, depart);
        EXPECT_EQ(dialogue.Pourcent->value(), pourcent) << depart;
        EXPECT_EQ(dialogue.TextLargeurTitre->text(), QStringLiteral("%1 %").arg(pourcent)) << depart;
        EXPECT_EQ(taille(dialogue.CheminApercu()), apercu) << depart;
        dialogue.Annuler();
    }
}

TEST_F(FrmReduireImageTest, NamesSmallPicturesAndTheWindowFrame)
{
    // Names come from the last "."; a small side raises the first percentage.
    const QString source = projet.Donnees(QStringLiteral("bande.jpeg"));
    ProjetImage::Image(source, 50, 200);
    frmReduireImage dialogue;
    dialogue.Preparer(source, &projet.Con(), 5, 1, false);
    EXPECT_EQ(dialogue.CheminVignette(), projet.Donnees(QStringLiteral("bande_vi.jpeg")));
    EXPECT_EQ(dialogue.Pourcent->value(), 3);
    EXPECT_EQ(dialogue.TextLargeurTitre->text(), QStringLiteral("3 %"));
    // 3 % of 50 is 1.5, which becomes 2 pixels; 3 % of 200 is exactly 6.
    EXPECT_EQ(taille(dialogue.CheminApercu()), QSize(2, 6));

    // Closed by its frame: nothing.
    quandVisible(dialogue, [&dialogue] { dialogue.close(); });
    EXPECT_EQ(dialogue.Ouvrir(source, &projet.Con(), 5, 1), QString());
}

TEST_F(FrmReduireImageTest, FittingModeTakesTheSizeOfAnotherImage)
{
    const int32_t edite = imagePlacee(QStringLiteral("Grande"), QStringLiteral("grande.png"), 800, 600, 10, 1);
    imagePlacee(QStringLiteral("Petite"), QStringLiteral("petite.png"), 200, 100, 10, 2);
    imagePlacee(QStringLiteral("Logo"), QStringLiteral("logo.png"), 30, 30, 11, 1);
    const QString source = projet.Donnees(QStringLiteral("grande.png"));

    frmReduireImage dialogue;
    dialogue.Preparer(source, &projet.Con(), 5, edite, false);
    // Checking a radio button from code emits no clicked signal, so the test calls ChoisirMode
    // itself.
    dialogue.Opt[1]->setChecked(true);
    dialogue.ChoisirMode(1);
    // Two pictures are on page 5, but the edited one is left out of the list. The single one
    // remaining is selected at once, which fills in its size and enables validation.
    ASSERT_EQ(dialogue.lstobj->count(), 1);
    EXPECT_EQ(dialogue.lstobj->itemText(0), QStringLiteral("Petite ( Contact)"));
    EXPECT_EQ(dialogue.w->text(), QStringLiteral("200"));
    EXPECT_EQ(dialogue.h->text(), QStringLiteral("100"));
    EXPECT_TRUE(dialogue.cmdValider->isEnabled());

    // The second source adds the picture of page 6. With two entries none is preselected, so
    // validation stays disabled and the page asks for a choice until ChoisirImage is called.
    dialogue.OptSrc[1]->setChecked(true);
    dialogue.ChoisirSource(1);
    EXPECT_EQ(dialogue.lstobj->count(), 2);
    EXPECT_EQ(dialogue.lstobj->itemText(1), QStringLiteral("Logo ( Accueil - Page d'accueil)"));
    EXPECT_FALSE(dialogue.cmdValider->isEnabled());
    EXPECT_TRUE(ProjetImage::Lire(frmReduireImage::FichierPage()).contains(QStringLiteral("Sélectionnez une image dans la liste")))
        << ProjetImage::Lire(frmReduireImage::FichierPage()).toStdString();

    dialogue.ChoisirImage(0);
    dialogue.Valider();
    // 800 × 600 fitted into 200 × 100: 17 %.
    EXPECT_EQ(dialogue.Resultat(), projet.Donnees(QStringLiteral("grande_vi.png")));
    // The width allows 200 / 800 = 25 % and the height 100 / 600 = 16.7 %. The smaller ratio wins
    // and is rounded to 17 %, so the height of 102 slightly exceeds the 100 asked for.
    EXPECT_EQ(taille(dialogue.Resultat()), QSize(136, 102));
    EXPECT_EQ(taille(source), QSize(800, 600));
}

// Each way out of the window, in either mode, leaves beside the picture only the thumbnail of a
// validation: the preview of the percentage mode never stays.
TEST_F(FrmReduireImageTest, EveryWayOutLeavesOnlyTheThumbnailKept)
{
    imagePlacee(QStringLiteral("Petite"), QStringLiteral("petite.png"), 200, 100, 10, 1);
    const QString source = projet.Donnees(QStringLiteral("photo.png"));
    ProjetImage::Image(source, 640, 480);
    const QDir dossier(QFileInfo(source).path());
    // Taken once both pictures exist and before any dialog opens, so any extra file found later
    // was left by the dialog.
    const QStringList avant = dossier.entryList(QDir::Files, QDir::Name);
    const QString vignette = projet.Donnees(QStringLiteral("photo_vi.png"));

    const auto valider = [](frmReduireImage& d) { d.cmdValider->click(); };
    const auto annuler = [](frmReduireImage& d) { d.CmdAnnuler->click(); };
    const auto echap = [](frmReduireImage& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    const auto cadre = [](frmReduireImage& d) { d.close(); };
    struct Cas {
        const char* nom;
        bool ajuste; // the mode fitted to another image
        std::function<void(frmReduireImage&)> sortie;
        // Whether this way out returns the thumbnail's path and leaves its file on disk.
        bool gardee;
    };
    const QList<Cas> cas{{"percentage validated", false, valider, true},
                         {"percentage cancelled", false, annuler, false},
                         {"percentage, Escape", false, echap, false},
                         {"percentage, frame", false, cadre, false},
                         {"fitted validated", true, valider, true},
                         {"fitted cancelled", true, annuler, false},
                         {"fitted, Escape", true, echap, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        frmReduireImage dialogue;
        quandVisible(dialogue, [&] {
            if (c.ajuste) {
                // A real click, unlike setChecked, goes through the dialog's own connections.
                // Petite is the only picture on the page, so its width appears without a choice.
                dialogue.Opt[1]->click();
                EXPECT_EQ(dialogue.w->text(), QStringLiteral("200"));
            }
            c.sortie(dialogue);
        });
        // Ouvrir blocks until the action armed above closes the dialog. The image number -1
        // matches no placed picture.
        EXPECT_EQ(dialogue.Ouvrir(source, &projet.Con(), 5, -1), c.gardee ? vignette : QString());
        QStringList attendus = avant;
        if (c.gardee)
            attendus << QStringLiteral("photo_vi.png");
        // The thumbnail's name was appended last, whereas the folder listing is sorted by name.
        attendus.sort();
        EXPECT_EQ(dossier.entryList(QDir::Files, QDir::Name), attendus);
        // Each case must start from the same folder content; when no thumbnail was kept, the
        // removal simply fails without effect.
        QFile::remove(vignette);
    }
}

TEST_F(FrmReduireImageTest, SizePickingFormMakesNoFile)
{
    imagePlacee(QStringLiteral("Petite"), QStringLiteral("petite.png"), 200, 100, 10, 1);
    const QString source = projet.Donnees(QStringLiteral("source.png"));
    ProjetImage::Image(source, 400, 300);
    frmReduireImage dialogue;
    int32_t largeur = 0;
    int32_t hauteur = 0;
    quandVisible(dialogue, [&dialogue] {
        // Checked while the dialog is shown, because a child of a hidden window always reports
        // itself as not visible.
        EXPECT_FALSE(dialogue.Opt[0]->isVisible());
        dialogue.ChoisirImage(0);
        dialogue.cmdValider->click();
    });
    // The path returned is the name the thumbnail would have, though no file is made. The two
    // sizes, 0 until then, receive the chosen picture's own 200 × 100, not the 400 × 300 source
    // scaled to fit it.
    EXPECT_EQ(dialogue.OuvrirTaille(source, &projet.Con(), 5, largeur, hauteur), projet.Donnees(QStringLiteral("source_vi.png")));
    EXPECT_EQ(largeur, 200);
    EXPECT_EQ(hauteur, 100);
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("source_vi.png"))));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("source_preview.png"))));
}

} // namespace
