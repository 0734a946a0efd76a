// A new picture on a line, as the user adds it on the real display: the object manager stays the
// window in front through the file choice and its preview tab, and answers the keyboard; a photo
// too large for a page is offered its reduction.
#include "cells/DossiersProjet.h"
#include "cells/image/ui/ControleImageEditeur.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmReduireImage.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>

namespace
{
class ImageNouvelleTest : public StudioReelTest
{
};

// Runs `action` on the resize dialog once it is the modal window shown (it has no meta-object of
// its own for QuandFenetreModale to know it by).
void QuandReduction(std::function<void(frmReduireImage*)> action)
{
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action = std::move(action)] {
        auto* dialogue = dynamic_cast<frmReduireImage*>(QApplication::activeModalWidget());
        if (!dialogue || !dialogue->isVisible())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        action(dialogue);
    });
    minuterie->start();
}

// The <img> tags of a page whose picture is `nom` (every one for an empty name).
QStringList BalisesImage(const QString& page, const QString& nom)
{
    QStringList balises;
    const QString fichier = nom.isEmpty() ? QString() : QLatin1Char('/') + QRegularExpression::escape(nom.toLower());
    const QRegularExpression balise(QStringLiteral("<img [^>]*src=\"[^\"]*") + fichier + QStringLiteral("\"[^>]*>"));
    for (const QRegularExpressionMatch& m : balise.globalMatch(page))
        balises << m.captured(0);
    return balises;
}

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

// A photo as a camera gives it, 6000 by 4000 pixels, on a line of the home page: the size warning
// asks whether to reduce it. Taken, the resize dialog opens where the photo fits 800 by 600, and the
// project and the site get the reduced picture, its <img> with its width and height. Refused, the
// photo is kept as it is, with the warning beside its sign, as before.
TEST_F(ImageNouvelleTest, ACameraPhotoIsOfferedItsReductionAndKeptAsItIsWhenRefused)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QString photo = maison.filePath(QStringLiteral("fournil.jpg"));
    {
        QImage dessin(6000, 4000, QImage::Format_RGB32);
        QPainter peintre(&dessin);
        QLinearGradient degrade(0, 0, 6000, 4000);
        degrade.setColorAt(0, QColor(235, 200, 140));
        degrade.setColorAt(1, QColor(110, 60, 20));
        peintre.fillRect(dessin.rect(), degrade);
        peintre.end();
        ASSERT_TRUE(dessin.save(photo, "JPEG", 95));
    }
    const qint64 octets = QFileInfo(photo).size();
    const QString poids = octets >= 1024 * 1024
                              ? QLocale(QLocale::French).toString(octets / 1048576.0, 'f', 1) + QStringLiteral("\u00a0Mo")
                              : QString::number(qRound(octets / 1024.0)) + QStringLiteral("\u00a0Ko");
    const QString question = QStringLiteral("L'image choisie est trop grande pour une page web (6000 × 4000 pixels, %1)."
                                            "\r\nVoulez-vous la réduire maintenant ?")
                                 .arg(poids);

    struct Vu {
        QStringList problemes;
        int pourcent = -1;
        QString nom, format;
        bool avertissement = false;
        QRect signe, texte;
        int hauteurTexte = 0;
    };
    const auto inserer = [&](int reponse, Vu& vu) {
        AjouterLigne();
        Ajouter(GenreImage, [&](frmTessera& t) {
            WebImageCtr* image = Editeur<ControleImageEditeur>(t, vu.problemes);
            if (!image)
                return;
            messages.Chemins << photo;
            messages.Reponses << reponse;
            if (reponse == vbYes)
                QuandReduction([&](frmReduireImage* reduction) {
                    if (!EcranReel::AttendreActive(reduction))
                        vu.problemes << QStringLiteral("the resize dialog is not active");
                    vu.pourcent = reduction->Pourcent->value();
                    Etape(QStringLiteral("reduction"));
                    if (!EcranReel::CliquerPourFermer(reduction, reduction->cmdValider))
                        vu.problemes << QStringLiteral("the resize dialog did not take the click");
                });
            EcranReel::CliquerSouris(image->ChercherFichier);
            if (!EcranReel::Attendre([&] {
                    return QApplication::activeModalWidget() == &t && !image->nomimage->text().isEmpty()
                           && (reponse == vbNo || vu.pourcent >= 0);
                }))
                vu.problemes << QStringLiteral("no picture chosen");
            Etape(reponse == vbYes ? QStringLiteral("photo-reduite") : QStringLiteral("photo-gardee"));
            vu.nom = image->nomimage->text();
            vu.format = image->formatimage->currentText();
            vu.avertissement = image->lind1->isVisible() && image->ind1->isVisible();
            vu.signe = image->ind1->geometry();
            vu.texte = image->lind1->geometry();
            vu.hauteurTexte = image->lind1->heightForWidth(image->lind1->width());
            ValiderGestionnaire(t, vu.problemes);
        });
        EXPECT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    };
    Vu reduite, gardee;
    inserer(vbYes, reduite);
    ASSERT_FALSE(HasFatalFailure());
    inserer(vbNo, gardee);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(reduite.problemes, QStringList());
    EXPECT_EQ(gardee.problemes, QStringList());
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    // 800 / 6000 of the photo: 13 %, 780 by 520.
    EXPECT_EQ(reduite.pourcent, 13);
    EXPECT_EQ(reduite.format, QStringLiteral("780 - 520"));
    EXPECT_FALSE(reduite.avertissement);
    EXPECT_EQ(gardee.nom, QStringLiteral("fournil.jpg"));
    EXPECT_EQ(gardee.format, QStringLiteral("Autres..."));
    // The warning's sign stands at the left of its text, on its row; the text has the height it needs.
    EXPECT_TRUE(gardee.avertissement);
    EXPECT_LT(gardee.signe.right(), gardee.texte.left());
    EXPECT_LT(gardee.signe.top(), gardee.texte.bottom());
    EXPECT_LT(gardee.texte.top(), gardee.signe.bottom());
    EXPECT_GE(gardee.texte.height(), gardee.hauteurTexte);

    // The objects as stored: the reduced picture's size; the photo as it came, no size.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select largeurimage, hauteurimage from Image order by numimage")),
              (QStringList{"780|520", "0|0"}));

    // The static site, the project saved first: the reduced picture in the project and laid out at
    // its size, the kept photo as before.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList noms = LignesDe(*f.con, QStringLiteral("select fichierimage from Image order by numimage"));
    ASSERT_EQ(noms.size(), 2);
    const QString& nomReduite = noms[0];
    const QString& nomGardee = noms[1];
    EXPECT_EQ(QImage(DossiersProjet::FichierDonnees(nomReduite)).size(), QSize(780, 520)) << qPrintable(nomReduite);
    EXPECT_LT(QFileInfo(DossiersProjet::FichierDonnees(nomReduite)).size(), 200000);
    EXPECT_EQ(QImage(DossiersProjet::FichierDonnees(nomGardee)).size(), QSize(6000, 4000)) << qPrintable(nomGardee);
    EXPECT_EQ(QFileInfo(DossiersProjet::FichierDonnees(nomGardee)).size(), octets);
    const QString accueil = FichierTexte::Lire(Export() + QStringLiteral("/index.html"));
    const QStringList balisesReduite = BalisesImage(accueil, nomReduite);
    const QStringList balisesGardee = BalisesImage(accueil, nomGardee);
    ASSERT_EQ(balisesReduite.size(), 1) << qPrintable(BalisesImage(accueil, QString()).join(u'\n'));
    ASSERT_EQ(balisesGardee.size(), 1) << qPrintable(BalisesImage(accueil, QString()).join(u'\n'));
    EXPECT_TRUE(balisesReduite[0].contains(QLatin1String(" width=\"780\" height=\"520\""))) << qPrintable(balisesReduite[0]);
    EXPECT_FALSE(balisesGardee[0].contains(QLatin1String("width="))) << qPrintable(balisesGardee[0]);
    EXPECT_EQ(QImage(Export() + QStringLiteral("/img/") + nomReduite.toLower()).size(), QSize(780, 520));
    EXPECT_EQ(QImage(Export() + QStringLiteral("/img/") + nomGardee.toLower()).size(), QSize(6000, 4000));
}
} // namespace
