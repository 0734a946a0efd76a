// The image library window in the real embedded browser (offscreen) on a library folder of
// pictures made by GraphicsMagick: a click on a picture link chooses it, other links are
// followed, closing chooses nothing; the messages of a missing library; the index page that
// MakeHtmlPreviewSort builds, byte for byte, and its links clicked; the image editor's button
// through the program's windows.
#include "tests/cells/image/ProjetImage.h"

#include "cells/image/WebImage.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmImgLib.h"
#include "cells/ui/FenetresCellules.h"
#include "platform/files/Settings.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A picture of the size given, made by GraphicsMagick's command; its kind follows the extension,
// or the format given ("PNG24": a true-colour PNG).
bool imageGm(const QString& chemin, int largeur, int hauteur, const char* couleur, const QString& format = QString())
{
    QDir().mkpath(QFileInfo(chemin).path());
    return QProcess::execute(QStringLiteral("gm"),
                             {QStringLiteral("convert"), QStringLiteral("-size"),
                              QStringLiteral("%1x%2").arg(largeur).arg(hauteur), QStringLiteral("xc:") + QLatin1String(couleur),
                              format.isEmpty() ? chemin : format + QLatin1Char(':') + chemin})
           == 0;
}

bool ecrireFichier(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// Waits until the view shows the page whose address ends so, loaded.
bool pageChargee(QWebEngineView* vue, const QString& fin)
{
    return QTest::qWaitFor(
        [&] {
            return vue->url().toString().endsWith(fin)
                   && ResultatScript(vue, QStringLiteral("document.readyState")).toString() == QLatin1String("complete");
        },
        30000);
}

// Clicks the element with the mouse, as the user does.
void cliquerLien(QWebEngineView* vue, const QString& selecteur)
{
    const QStringList point = ResultatScript(vue, QStringLiteral("(function() { var e = document.querySelector('%1');"
                                                                 "var r = e.getBoundingClientRect();"
                                                                 "return Math.round(r.left + r.width / 2) + ',' +"
                                                                 " Math.round(r.top + r.height / 2); })()")
                                                      .arg(selecteur))
                                  .toString()
                                  .split(QLatin1Char(','));
    ASSERT_EQ(point.size(), 2) << selecteur.toStdString();
    ASSERT_NE(vue->focusProxy(), nullptr);
    QTest::mouseClick(vue->focusProxy(), Qt::LeftButton, {}, QPoint(point[0].toInt(), point[1].toInt()));
}

class frmImgLibTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(imageGm(Bibliotheque(QStringLiteral("mes images/Fleur.Gif")), 4, 3, "red"));
        ASSERT_TRUE(imageGm(Bibliotheque(QStringLiteral("photo.jpeg")), 5, 4, "blue"));
        ASSERT_TRUE(ecrireFichier(Bibliotheque(QStringLiteral("index.html")),
                                  "<html><body><p><a id=\"gif\" href=\"mes%20images/Fleur.Gif\">Fleur</a></p>"
                                  "<p><a id=\"jpeg\" href=\"photo.jpeg\">Photo</a></p></body></html>"));
    }

    QString Bibliotheque(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? m_dossier.filePath(QStringLiteral("bibli")) : m_dossier.filePath(QStringLiteral("bibli/") + nom);
    }

    // Display on the folder, `action` run on the window once it shows; a window still open a
    // minute later is closed, so a click that misses fails instead of holding the test.
    QString Afficher(const QString& dossier, const std::function<void(frmImgLib&)>& action)
    {
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, &m_fenetre, &QDialog::reject);
        // The window is used again: a page of the same address may still show the last load.
        QSignalSpy chargee(m_fenetre.WebBrowser1, &QWebEngineView::loadFinished);
        QuandFenetreModale<frmImgLib>([&](frmImgLib& fenetre) {
            garde.start(60000);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
            EXPECT_TRUE(chargee.count() > 0 || chargee.wait(30000));
            action(fenetre);
        });
        return m_fenetre.Display(dossier);
    }

    QTemporaryDir m_dossier;
    ScopedMessageRecorder m_messages;
    frmImgLib m_fenetre;
};

} // namespace

TEST_F(frmImgLibTest, AClickOnAPictureChoosesItAndOtherLinksAreFollowed)
{
    // The .jpeg is shown like any page; back on the index, the .Gif is chosen.
    bool photoMontree = false;
    const QString choix = Afficher(Bibliotheque() + QLatin1Char('/'), [&](frmImgLib& fenetre) {
        ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/index.html")));
        cliquerLien(fenetre.WebBrowser1, QStringLiteral("#jpeg"));
        photoMontree = pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/photo.jpeg"));
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_TRUE(fenetre.ImageChoisie.isEmpty());
        fenetre.WebBrowser1->back();
        ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/index.html")));
        cliquerLien(fenetre.WebBrowser1, QStringLiteral("#gif"));
    });
    EXPECT_TRUE(photoMontree);
    // The local path, its escapes decoded.
    EXPECT_EQ(choix, Bibliotheque(QStringLiteral("mes images/Fleur.Gif")));
    EXPECT_EQ(m_fenetre.CheminBiblio, Bibliotheque() + QLatin1Char('/'));
    EXPECT_FALSE(m_fenetre.isVisible());

    // Closed without a click, even after a choice: nothing. The folder needs no final separator.
    EXPECT_EQ(Afficher(Bibliotheque(), [](frmImgLib& fenetre) {
                  ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/index.html")));
                  fenetre.close();
              }),
              QString());
    EXPECT_TRUE(m_messages.Messages.isEmpty());
}

TEST_F(frmImgLibTest, AMissingLibraryOrIndexIsToldAndNothingShows)
{
    QDir().mkpath(m_dossier.filePath(QStringLiteral("sans index")));
    EXPECT_EQ(m_fenetre.Display(m_dossier.filePath(QStringLiteral("absente/"))), QString());
    EXPECT_EQ(m_fenetre.Display(m_dossier.filePath(QStringLiteral("sans index/"))), QString());
    EXPECT_FALSE(m_fenetre.isVisible());

    ASSERT_EQ(m_messages.Messages.size(), 2);
    EXPECT_EQ(m_messages.Messages[0].texte, QStringLiteral("Librairies d'images absente, contactez Orvane-Atelier !"));
    EXPECT_EQ(m_messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(m_messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(m_messages.Messages[1].texte, QStringLiteral("Veuillez définir un chemin d'accès pour la bibliothèque d'images "
                                                           "à l'aide du menu : \r\nOptions -> Bibliothèque d'images"));
    EXPECT_EQ(m_messages.Messages[1].titre, QStringLiteral("Orvane Studio"));
    EXPECT_EQ(m_messages.Messages[1].icone, vbExclamation);
}

TEST_F(frmImgLibTest, MakeHtmlPreviewSortWritesTheIndexOfAFolder)
{
    const QString tete = QStringLiteral(
        "<html><body bgcolor=#FFFFFF TOPMARGIN=4 LEFTMARGIN=4 MARGINWIDTH=4><table border=\"0\" bgcolor=BLACK "
        "cellpadding=4 cellspacing=2 width=\"100%\" align=\"center\"><STYLE>TD.ImgLib {font-family: tahoma;font-size: "
        "8pt;color:#FFFFFF;font-weight:bold;background : #AAAAFF}TD.Titre {font-family: tahoma;font-size: "
        "20pt;color:#000000;font-weight:bold;background : #DDDDDD}TD.Titre2 {font-family: tahoma;font-size: "
        "8pt;color:#FFFFFF;font-weight:bold;background : #444444}A.Lien { font-family: tahoma ; font-size: 8pt ; "
        "text-weight=bold; text-decoration:none ; color:#FFFFFF; font-weight: bold;}a.Lien:hover {text-decoration:none "
        "; color:#FFCCCC ;}</style><tr><td CLASS=Titre COLSPAN=6>catégorie : Fleurs</td></tr><tr><td "
        "CLASS=Titre2>N°</td><td CLASS=Titre2>Fichier</td><td CLASS=Titre2>Type</td><td CLASS=Titre2>Taille</td><td "
        "CLASS=Titre2>Dimensions</td><td CLASS=Titre2>Couleurs</td></tr>");
    const QString fin = QStringLiteral("</table></body></html>");

    // An empty folder: the head and the end.
    const QString vide = m_dossier.filePath(QStringLiteral("vide"));
    QDir().mkpath(vide);
    EXPECT_EQ(frmImgLib::MakeHtmlPreviewSort(QStringLiteral("Fleurs"), vide), tete + fin);

    // Files of every case, sorted without regard to it; a file that is no picture is listed too.
    // The folder's path holds a space (escaped in the links), a name holds what HTML escapes.
    const QString dossier = m_dossier.filePath(QStringLiteral("mes fleurs"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/b.gif"), 3, 2, "red"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/A.gif"), 5, 4, "blue"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/c.GIF"), 7, 6, "green"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/fête & \"co\".png"), 2, 2, "red", QStringLiteral("PNG24")));
    ASSERT_TRUE(ecrireFichier(dossier + QStringLiteral("/notes.txt"), "pas une image"));
    QDir().mkpath(dossier + QStringLiteral("/sous-dossier"));
    // The temporary folder's name may hold spaces (the application's name) and nothing else to escape.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9/ ._-]+$")).match(dossier).hasMatch()) << dossier.toStdString();
    const QString lien = QString(dossier + QLatin1Char('/')).replace(QLatin1Char(' '), QStringLiteral("%20"));
    auto taille = [&](const QString& nom) { return QString::number(QFileInfo(dossier + QLatin1Char('/') + nom).size()); };
    auto ligne = [&](int numero, const QString& nom, const QString& adresse, const QString& texte, const QString& type,
                     const QString& dimensions, const QString& couleurs) {
        return QStringLiteral("<tr><td bgcolor=WHITE COLSPAN=6><a href=\"IMG%1\" ALT=\"%2\"><img border=\"0\" "
                              "src=\"%1\"/></a></td></tr><tr><td CLASS=ImgLib>%3</td><td CLASS=ImgLib><a CLASS=Lien "
                              "href=\"IMG%1\" ALT=\"%2\"/>%2</a></td><td CLASS=ImgLib>%4</td><td CLASS=ImgLib>%5 octets "
                              "</td><td CLASS=ImgLib>%6</td><td CLASS=ImgLib>%7</td></tr>")
            .arg(lien + adresse, texte, QString::number(numero), type, taille(nom), dimensions, couleurs);
    };
    const QString attendu = tete + ligne(1, "A.gif", "A.gif", "A.gif", "GIF", "5x4", "2")
                            + ligne(2, "b.gif", "b.gif", "b.gif", "GIF", "3x2", "2")
                            + ligne(3, "c.GIF", "c.GIF", "c.GIF", "GIF", "7x6", "2")
                            + ligne(4, "fête & \"co\".png", "f%C3%AAte%20%26%20%22co%22.png", "fête &amp; &quot;co&quot;.png",
                                    "PNG", "2x2", "16777216")
                            + ligne(5, "notes.txt", "notes.txt", "notes.txt", "Unknown", "0x0", "1") + fin;
    const QString html = frmImgLib::MakeHtmlPreviewSort(QStringLiteral("Fleurs"), dossier);
    EXPECT_EQ(html, attendu);

    try {
        frmImgLib::MakeHtmlPreviewSort(QStringLiteral("Fleurs"), m_dossier.filePath(QStringLiteral("absent")));
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), Erreur::CheminIntrouvable);
    }
}

// An index page built by MakeHtmlPreviewSort in the library: its "IMG" links name the pictures'
// paths, so a click on a picture chooses the picture itself and a .jpeg link shows the picture.
TEST_F(frmImgLibTest, TheLinksOfAnIndexItBuiltLeadToThePictures)
{
    const QString dossier = m_dossier.filePath(QStringLiteral("catalogue"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/Rose des vents.GIF"), 40, 30, "red"));
    ASSERT_TRUE(imageGm(dossier + QStringLiteral("/vue.jpeg"), 40, 30, "blue"));
    const QString html = frmImgLib::MakeHtmlPreviewSort(QStringLiteral("Catalogue"), dossier);
    ASSERT_TRUE(ecrireFichier(dossier + QStringLiteral("/index.html"), html.toLatin1()));

    EXPECT_EQ(Afficher(dossier, [](frmImgLib& fenetre) {
                  ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/catalogue/index.html")));
                  // The picture of the first row is shown from its path.
                  EXPECT_EQ(ResultatScript(fenetre.WebBrowser1, QStringLiteral("document.images[0].naturalWidth")).toInt(),
                            40);
                  cliquerLien(fenetre.WebBrowser1, QStringLiteral("img"));
              }),
              dossier + QStringLiteral("/Rose des vents.GIF"));

    bool vueMontree = false;
    EXPECT_EQ(Afficher(dossier,
                       [&](frmImgLib& fenetre) {
                           ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/catalogue/index.html")));
                           cliquerLien(fenetre.WebBrowser1, QStringLiteral("a.Lien[href$=\"vue.jpeg\"]"));
                           vueMontree = pageChargee(fenetre.WebBrowser1,
                                                    QUrl::fromLocalFile(dossier + QStringLiteral("/vue.jpeg")).toString());
                           fenetre.close();
                       }),
              QString());
    EXPECT_TRUE(vueMontree);
}

// The program's windows serve the library: once installed, the seam that the image editor calls
// shows a library window of its own at each call.
TEST_F(frmImgLibTest, TheProgramsWindowsServeTheLibrary)
{
    BibliothequeImages* bibliotheque = BibliothequeImages::Courant();
    EditeurMap* editeur = EditeurMap::Courant();
    ChoixCorrectionLargeur* largeurs = ChoixCorrectionLargeur::Courant();
    {
        FenetresCellules fenetres;
        fenetres.Installer();
        ASSERT_EQ(BibliothequeImages::Courant(), static_cast<BibliothequeImages*>(&fenetres));
        QTimer garde;
        garde.setSingleShot(true);
        QuandFenetreModale<frmImgLib>([&](frmImgLib& fenetre) {
            EXPECT_NE(&fenetre, &m_fenetre);
            QObject::connect(&garde, &QTimer::timeout, &fenetre, &QDialog::reject);
            garde.start(60000);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
            ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/index.html")));
            cliquerLien(fenetre.WebBrowser1, QStringLiteral("#gif"));
        });
        EXPECT_EQ(BibliothequeImages::Courant()->Display(Bibliotheque()), Bibliotheque(QStringLiteral("mes images/Fleur.Gif")));
    }
    BibliothequeImages::Installer(bibliotheque);
    EditeurMap::Installer(editeur);
    ChoixCorrectionLargeur::Installer(largeurs);
}

// The image editor's "Bibliothèque" button with the program's windows behind it: the picture
// clicked in the library becomes the image's picture.
TEST_F(frmImgLibTest, TheImageEditorTakesThePictureClickedInTheLibrary)
{
    ProjetImage projet;
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1.png")), 10, 10);
    FenetresCellules fenetres;
    BibliothequeImages::Portee portee(fenetres);
    Settings::SaveRegistre(QStringLiteral("repbiblio"), Bibliotheque() + QLatin1Char('/'));
    WebImageCtr controle;
    controle.show();
    controle.Initialize(&projet.Con(), 12);
    const int32_t numero = projet.NouvelleImage([](WebImage& i) {
        i.identifiantimage = QStringLiteral("Logo");
        i.nomimage = QStringLiteral("img1.png");
    });
    WebImage image;
    image.Ouvrir(numero, &projet.Con());
    controle.Ouvrir(&image);

    QTimer garde;
    garde.setSingleShot(true);
    QuandFenetreModale<frmImgLib>([&](frmImgLib& fenetre) {
        QObject::connect(&garde, &QTimer::timeout, &fenetre, &QDialog::reject);
        garde.start(60000);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        ASSERT_TRUE(pageChargee(fenetre.WebBrowser1, QStringLiteral("/bibli/index.html")));
        cliquerLien(fenetre.WebBrowser1, QStringLiteral("#gif"));
    });
    ASSERT_TRUE(controle.CmdBiblio->isEnabled());
    QTest::mouseClick(controle.CmdBiblio, Qt::LeftButton);
    EXPECT_EQ(image.cheminimage, Bibliotheque(QStringLiteral("mes images/Fleur.Gif")));
    EXPECT_EQ(image.nomimage, QStringLiteral("Fleur.Gif"));
    EXPECT_TRUE(m_messages.Messages.isEmpty()) << m_messages.Textes().join(u'\n').toStdString();
}
