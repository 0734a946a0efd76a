// A new picture on a line, as the user adds it on the real display: the object manager stays the
// window in front through the file choice and its preview tab, and answers the keyboard.
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/ui/frmTessera.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

namespace
{
class ImageNouvelleTest : public StudioReelTest
{
};

TEST_F(ImageNouvelleTest, ThePreviewOfANewPictureLeavesTheObjectManagerInFrontAndAnswering)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const QString photo = maison.filePath(QStringLiteral("vitrine.jpg"));
    QImage dessin(320, 200, QImage::Format_RGB32);
    dessin.fill(Qt::darkYellow);
    ASSERT_TRUE(dessin.save(photo, "JPEG"));

    struct {
        bool controle = false;
        int largeurApercu = 0;
        bool modale = false;
        QString fenetreActive, titre;
        bool fermeeParEchap = false;
    } vu;
    Ajouter(GenreImage, [&](frmTessera& t) {
        auto* image = dynamic_cast<ControleImageEditeur*>(t.ControleAffiche());
        vu.controle = image != nullptr;
        if (!image) {
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        messages.Chemins << photo;
        QTest::mouseClick(image->Controle()->ChercherFichier, Qt::LeftButton);
        Etape(QStringLiteral("image-choisie"));

        QTest::mouseClick(t.TabFonction, Qt::LeftButton, {}, t.TabFonction->tabRect(1).center());
        (void)QTest::qWaitFor(
            [&] {
                vu.largeurApercu = ResultatScript(t.brwWebBrowser, QStringLiteral("document.images.length ? "
                                                                                 "document.images[0].naturalWidth : 0"))
                                       .toInt();
                return vu.largeurApercu > 0;
            },
            60000);
        QTest::qWait(500);
        Etape(QStringLiteral("apercu"));
        vu.modale = QApplication::activeModalWidget() == &t;
        vu.titre = t.windowTitle();
        vu.fenetreActive = EcranReel::Xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});

        // Escape, pressed on the real display, reaches the object manager and closes it.
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        vu.fermeeParEchap = EcranReel::Attendre([&] { return !t.isVisible(); });
        if (!vu.fermeeParEchap)
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
    });

    ASSERT_TRUE(vu.controle) << "no image control";
    EXPECT_EQ(vu.largeurApercu, 320);
    EXPECT_TRUE(vu.modale);
    EXPECT_EQ(vu.fenetreActive, vu.titre);
    EXPECT_TRUE(vu.fermeeParEchap);
    EXPECT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    Etape(QStringLiteral("retour"));
}
} // namespace
