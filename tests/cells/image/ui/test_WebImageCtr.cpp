// The image editor control: opening on each link kind, validation codes, the size warnings, the
// map list with a fake map editor, the caption style box, and the picture tools.
#include "tests/cells/image/ProjetImage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/BibliothequeImages.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/EditeurMap.h"
#include "cells/image/OutilsPaint.h"
#include "cells/image/ui/SurfaceMapPeintre.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmReduireImage.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "webutils/CImageInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// Sets up a project with three pages and one picture file, and a control opened on page 12. Tests
// get an image from image(), hand it to controle.Ouvrir, act on the widgets or call the slots
// directly, then read the image, the files and the recorded messages. Chemins and Reponses of the
// recorder are filled beforehand with the answers to the file dialogs and questions to come.
class WebImageCtrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projet.Categorie(1, QStringLiteral("Produits"));
        projet.Categorie(2, QStringLiteral("Infos"));
        projet.Con().Execute(QStringLiteral("update Categorie set PositionCategorie = NumCategorie"));
        projet.Page(12, QStringLiteral("Produits"), QStringLiteral("Catalogue"));
        projet.Page(13, QStringLiteral("Produits"), QStringLiteral("$Produits"));
        projet.Page(14, QStringLiteral("Produits"), QStringLiteral("Reserve"));
        projet.Con().Execute(QStringLiteral("update Page set PositionPage = NumPage, VisibleMenuPage = -1, "
                                            "LibellePage = 'Nos produits' where NumPage = 13"));
        projet.Con().Execute(QStringLiteral("update Page set PositionPage = NumPage where NumPage <> 13"));
        // This row claims page 14 for the product table, so the link list leaves that page out:
        // three pages in the category, two entries in listelien.
        projet.Con().Execute(QStringLiteral("insert into Produits (NumTable, NumPage, NumLigne) values (-1, 14, 0)"));
        projet.Ligne(44, 12, 1);
        projet.Con().Execute(QStringLiteral("update Ligne set nomligne = 'Tarifs' where numligne = 44"));
        // A real 10 x 10 file under the name that image() gives by default. Later tests recognise
        // the saved picture by that size.
        ProjetImage::Image(projet.Donnees(QStringLiteral("img1.png")), 10, 10);
        controle.show();
        // The 12 is the page number that the control later passes on to ouvrirVignette.
        controle.Initialize(&projet.Con(), 12);
    }
    // A stored image, loaded as the object manager loads it.
    WebImage& image(const std::function<void(WebImage&)>& regler = {})
    {
        // The image is stored first, then read back into a new WebImage by its number. Each call
        // destroys the WebImage of the call before, so an earlier reference must no longer be used
        // and the control needs Ouvrir with the new one.
        const int32_t numero = projet.NouvelleImage([&](WebImage& i) {
            i.identifiantimage = QStringLiteral("Logo");
            i.nomimage = QStringLiteral("img1.png");
            // Runs after the defaults, so a test can replace or clear them, for example empty
            // nomimage to start without a picture.
            if (regler)
                regler(i);
        });
        m_image = std::make_unique<WebImage>();
        m_image->Ouvrir(numero, &projet.Con());
        return *m_image;
    }
    // Asks whether the widget would show if the control were shown. The answer takes in a hidden
    // parent frame but does not depend on the window really being on screen.
    bool visible(QWidget* w) { return w->isVisibleTo(&controle); }

    // Declared first so that it is destroyed last: the control and the image were both given its
    // connection.
    ProjetImage projet;
    ScopedMessageRecorder messages;
    WebImageCtr controle;
    std::unique_ptr<WebImage> m_image;
};

TEST_F(WebImageCtrTest, OpensOnEachLinkKind)
{
    // The preset sizes come from the program folder.
    ASSERT_GT(controle.formatimage->count(), 1);
    EXPECT_EQ(controle.formatimage->itemText(0), QStringLiteral("Autres..."));

    // The option and the frame are pointers to members, so a row of the table names a widget of
    // the control. A null frame means that none of the four link frames shows.
    struct Cas {
        const char* nom;
        std::function<void(WebImage&)> regler;
        QRadioButton* WebImageCtr::*option;
        QGroupBox* WebImageCtr::*cadre;
        bool fenetreActive;
        bool liensFenetre;
    };
    // LinkWindows is also corrected on opening: "retour" and "carte" go in with true and come out
    // with false, while "forum" goes in with the default and comes out with true.
    const QList<Cas> cas{
        {"aucun", {}, &WebImageCtr::AucunLien, nullptr, false, false},
        {"page", [](WebImage& i) { i.numlienimage = 12; i.numLienLigne = 44; i.LinkWindows = true; }, &WebImageCtr::ObjetLien,
         &WebImageCtr::FrameObjet, true, true},
        {"retour", [](WebImage& i) { i.numlienimage = -2; i.LinkWindows = true; }, &WebImageCtr::ChoixLienPrec, nullptr, false, false},
        {"agrandie", [](WebImage& i) { i.autrelien = QStringLiteral("agrandie"); i.GrandeImage = QStringLiteral("img1.png"); },
         &WebImageCtr::Agrandilien, &WebImageCtr::FrameAgran, false, false},
        {"fichier", [](WebImage& i) { i.autrelien = QStringLiteral("file"); i.GrandeImage = QStringLiteral("img1.png"); },
         &WebImageCtr::TexteLien, &WebImageCtr::FrameAdresse, false, false},
        {"adresse", [](WebImage& i) { i.autrelien = QStringLiteral("adresse"); i.GrandeImage = QStringLiteral("http://a.fr"); i.LinkWindows = true; },
         &WebImageCtr::TexteLien2, &WebImageCtr::FrameAdresse, true, true},
        {"carte", [](WebImage& i) { i.autrelien = QStringLiteral("map"); i.LinkWindows = true; }, &WebImageCtr::ImgMap,
         &WebImageCtr::FrameMap, false, false},
        {"forum", [](WebImage& i) { i.autrelien = QStringLiteral("forum"); }, &WebImageCtr::ObjetForum, nullptr, true, true},
    };
    for (const Cas& c : cas) {
        // The same control goes through all the kinds, so what one kind showed or enabled has to
        // be undone when the next one opens.
        WebImage& i = image(c.regler);
        controle.Ouvrir(&i);
        EXPECT_TRUE((controle.*c.option)->isChecked()) << c.nom;
        for (QGroupBox* cadre : {controle.FrameObjet, controle.FrameAgran, controle.FrameAdresse, controle.FrameMap})
            EXPECT_EQ(visible(cadre), c.cadre && cadre == controle.*c.cadre) << c.nom << " " << cadre->title().toStdString();
        // "retour" and "forum" have no frame either, hence the test on the name: the text frame
        // belongs to "aucun" alone.
        EXPECT_EQ(visible(controle.frametexte), c.cadre == nullptr && QLatin1String(c.nom) == QLatin1String("aucun")) << c.nom;
        EXPECT_EQ(controle.NewWindow->isEnabled(), c.fenetreActive) << c.nom;
        EXPECT_EQ(i.LinkWindows, c.liensFenetre) << c.nom;
        // Disabled even in the "forum" row, where it is checked: an image can keep this link, but
        // the option cannot be picked.
        EXPECT_FALSE(controle.ObjetForum->isEnabled()) << c.nom;
    }

    // The page link fills its lists: the category's pages but the claimed one, the home page
    // under its menu label, the line of the link.
    WebImage& page = image([](WebImage& i) { i.numlienimage = 12; i.numLienLigne = 44; i.TypeLienimage = QStringLiteral("Produits"); });
    controle.Ouvrir(&page);
    EXPECT_EQ(controle.typelien->currentText(), QStringLiteral("Produits"));
    ASSERT_EQ(controle.listelien->count(), 2);
    EXPECT_EQ(controle.listelien->item(1)->text(), QStringLiteral("Nos produits (Page d'accueil) *"));
    EXPECT_EQ(controle.numlien->text(), QStringLiteral("Catalogue"));
    EXPECT_EQ(controle.ComboLigne->currentText(), QStringLiteral("Tarifs"));
    // Filling the lists on opening must not write back into the image. The link is still page 12
    // here, and validating without a change keeps both the page and the line.
    EXPECT_EQ(page.numlienimage, 12);
    EXPECT_EQ(controle.Valider(), 0);
    EXPECT_EQ(page.numlienimage, 12);
    EXPECT_EQ(page.numLienLigne, 44);

    // An image without a picture hides the link frame.
    WebImage& sansImage = image([](WebImage& i) { i.nomimage.clear(); });
    controle.Ouvrir(&sansImage);
    EXPECT_FALSE(visible(controle.Lien));
    EXPECT_EQ(controle.Valider(), -3);
}

TEST_F(WebImageCtrTest, ValidationCodesNamesSizesAndAddresses)
{
    // Two images already bear this name, so the one under test is stored as "L'été_3". The
    // apostrophe would also break a query that pasted the name into its text.
    projet.NouvelleImage([](WebImage& i) { i.identifiantimage = QStringLiteral("L'été"); });
    projet.NouvelleImage([](WebImage& i) { i.identifiantimage = QStringLiteral("L'été"); });
    WebImage& i = image();
    controle.Ouvrir(&i);
    controle.identifiantimage->setText(QStringLiteral("L'été"));
    controle.formatimage->setCurrentIndex(controle.formatimage->findText(QStringLiteral("1024 - 768")));
    controle.ChoisirOption(controle.TexteLien2);
    struct Cas {
        const char* adresse;
        const char* stockee;
    };
    for (const Cas& c : {Cas{"www.exemple.fr", "http://www.exemple.fr"}, Cas{"moi@exemple.fr", "mailto:moi@exemple.fr"},
                         Cas{"mailto:moi@exemple.fr", "mailto:moi@exemple.fr"}, Cas{"ftp://exemple.fr", "ftp://exemple.fr"},
                         Cas{"//cdn.exemple.fr", "//cdn.exemple.fr"}, Cas{"HTTPS://exemple.fr", "HTTPS://exemple.fr"},
                         Cas{"@exemple", "http://@exemple"}}) {
        controle.autrelien->setText(QString::fromUtf8(c.adresse));
        EXPECT_EQ(controle.Valider(), 0) << c.adresse;
        EXPECT_EQ(i.GrandeImage, QString::fromUtf8(c.stockee));
    }
    // Valider has run seven times by now, and the name still carries a single suffix.
    EXPECT_EQ(i.identifiantimage, QStringLiteral("L'été_3"));
    // Both numbers come from the text of the chosen entry, "1024 - 768".
    EXPECT_EQ(i.largeurimage, 1024);
    EXPECT_EQ(i.hauteurimage, 768);
    EXPECT_EQ(i.Modifie, i.numimage);

    controle.autrelien->clear();
    EXPECT_EQ(controle.Valider(), -6);
    // The field emptied above is still empty: the same blank text gives -6 as an address and -5 as
    // a file.
    controle.ChoisirOption(controle.TexteLien);
    EXPECT_EQ(controle.Valider(), -5);
    controle.ChoisirOption(controle.Agrandilien);
    controle.imageagrandie->clear();
    EXPECT_EQ(controle.Valider(), -7);
    controle.ChoisirOption(controle.ObjetLien);
    EXPECT_EQ(controle.Valider(), -4);
    controle.identifiantimage->clear();
    // The page link is still without its page, which gave -4 just above. Getting -2 shows that the
    // identifier is checked before the link.
    EXPECT_EQ(controle.Valider(), -2);
    for (int code : {-2, -3, -4, -5, -6, -7})
        EXPECT_FALSE(WebImageCtr::MessageValidation(int16_t(code)).isEmpty());
    EXPECT_EQ(WebImageCtr::MessageValidation(-4), QStringLiteral("Type de lien manquant"));

    // "Autres..." gives no size; "Aucun" empties the link.
    controle.identifiantimage->setText(QStringLiteral("Logo"));
    controle.formatimage->setCurrentIndex(0);
    controle.ChoisirOption(controle.AucunLien);
    EXPECT_EQ(controle.Valider(), 0);
    EXPECT_EQ(i.largeurimage, 0);
    EXPECT_EQ(i.numlienimage, -1);
    EXPECT_TRUE(i.GrandeImage.isEmpty());
}

TEST_F(WebImageCtrTest, SizeWarningsAtTheirThresholds)
{
    WebImage& i = image();
    controle.Ouvrir(&i);
    // 200000 bytes is the largest size without a warning and 200001 the first with one. The
    // content is no picture at all, so the weight alone decides here.
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("juste.png")), QByteArray(200000, 'x'));
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("lourde.png")), QByteArray(200001, 'x'));
    i.nomimage = QStringLiteral("juste.png");
    // Called by hand because the test changes the image directly, without going through the
    // control.
    controle.VerifTailleImage();
    EXPECT_FALSE(visible(controle.lind1));
    i.nomimage = QStringLiteral("lourde.png");
    controle.VerifTailleImage();
    EXPECT_TRUE(visible(controle.lind1));
    EXPECT_TRUE(controle.lind1->text().startsWith(QLatin1String("La taille de l'image est trop importante")));
    // A picture light in bytes is too large beyond 1024 by 768 pixels, as its header says.
    for (const QSize& taille : {QSize(1024, 768), QSize(1025, 768), QSize(1024, 769)}) {
        // One pixel too many in a single direction is enough: 1025 x 768 and 1024 x 769 both warn,
        // 1024 x 768 does not.
        i.nomimage = QStringLiteral("pixels_%1x%2.gif").arg(taille.width()).arg(taille.height());
        ProjetImage::Image(projet.Donnees(i.nomimage), taille.width(), taille.height());
        controle.VerifTailleImage();
        EXPECT_EQ(visible(controle.lind1), taille != QSize(1024, 768)) << i.nomimage.toStdString();
    }

    const QString premier = QStringLiteral("La taille de l'image agrandie est trop importante, veuillez réduire cette image "
                                           "manuellement ou en cliquant sur ce bouton");
    const QString second = QStringLiteral("Vous pouvez réduire la grande image à une résolution inférieure en cliquant sur ce bouton");
    struct Cas {
        int largeur, hauteur;
        QString message;
        bool reduite, normal, grande;
    };
    i.autrelien = QStringLiteral("agrandie");
    // A reduction is offered when the picture is larger than its target: none at 640 x 480, the
    // first from 641, the first two at 1024 x 768, all three beyond. The stronger message also
    // starts beyond 1024 x 768.
    for (const Cas& c : {Cas{640, 480, QString(), false, false, false}, Cas{641, 480, second, true, false, false},
                         Cas{1024, 768, second, true, true, false}, Cas{1025, 768, premier, true, true, true},
                         Cas{1024, 769, premier, true, true, true}}) {
        // Emptied before Ouvrir so that the picture of the previous round plays no part in the
        // opening. The new path is set afterwards and its size read by an explicit call.
        i.CheminGrandeImage.clear();
        controle.Ouvrir(&i);
        const QString chemin = projet.Site(QStringLiteral("grande_%1x%2.png").arg(c.largeur).arg(c.hauteur));
        ProjetImage::Image(chemin, c.largeur, c.hauteur);
        i.CheminGrandeImage = chemin;
        controle.AfficherTailleGrandeImage();
        EXPECT_EQ(controle.labelwarning->text(), c.message) << c.largeur << "x" << c.hauteur;
        // isHidden reads the button's own state, whatever the visibility of the frame around it.
        EXPECT_EQ(!controle.cmdreduireauto->isHidden(), !c.message.isEmpty());
        EXPECT_EQ(controle.opttaille[0]->isEnabled(), c.reduite);
        EXPECT_EQ(controle.opttaille[1]->isEnabled(), c.normal);
        EXPECT_EQ(controle.opttaille[2]->isEnabled(), c.grande);
    }

    // Reducing to "Normal" keeps the file of the last save, then shrinks it in place.
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1a.png")), 1600, 1200);
    // With no full path, the enlarged picture is the file of that name in the data folder, the one
    // written just above.
    i.CheminGrandeImage.clear();
    i.GrandeImage = QStringLiteral("img1a.png");
    controle.opttaille[1]->setChecked(true);
    controle.ReduireAuto();
    CImageInfo info;
    info.ReadImageInfo(projet.Donnees(QStringLiteral("img1a.png")));
    // From 1600 x 1200, the second option gives a width of 800, while the copy in the temporary
    // folder still has 1600.
    EXPECT_EQ(info.Width(), 800);
    info.ReadImageInfo(projet.Temp(QStringLiteral("copie_img1a.png")));
    EXPECT_EQ(info.Width(), 1600);
    // The options follow the new size: at 800 pixels wide the smaller target is still of use, and
    // the one just applied is not.
    EXPECT_TRUE(controle.opttaille[0]->isEnabled());
    EXPECT_FALSE(controle.opttaille[1]->isEnabled());
    EXPECT_TRUE(controle.cmdreduireauto->isEnabled());
}

// The chosen file's bytes decide whether it is a picture, and its header whether it is too large:
// a text named ".jpg" is refused with the library's error, as the enlarged picture is; a picture
// light in bytes but 12000 by 9000 pixels is taken with the size warning.
TEST_F(WebImageCtrTest, ChosenFilesCheckedByTheirBytes)
{
    // Starts without a picture, so that anything found in the fields afterwards can only come from
    // the chosen file.
    WebImage& i = image([](WebImage& im) { im.nomimage.clear(); });
    controle.Ouvrir(&i);
    const QString texte = projet.Site(QStringLiteral("photo.jpg"));
    ProjetImage::Fichier(texte, "Ceci est un texte, pas une photo.\n");

    // The path that the next file dialog will answer. It is queued again below for the enlarged
    // picture.
    messages.Chemins << texte;
    controle.ChercherFichierImage();
    messages.Chemins << texte;
    controle.RechercherGrandeImage();
    const MessageRecorder::Message attendu{QStringLiteral("Image incorrecte : ") + texte, QStringLiteral("Erreur"), vbCritical};
    ASSERT_EQ(messages.Messages.size(), 2);
    for (const MessageRecorder::Message& m : messages.Messages)
        EXPECT_EQ(std::tie(m.texte, m.titre, m.icone), std::tie(attendu.texte, attendu.titre, attendu.icone));
    // A refusal must leave no trace: neither the image nor the text fields keep the name, and no
    // size warning shows.
    EXPECT_TRUE(i.nomimage.isEmpty());
    EXPECT_TRUE(i.cheminimage.isEmpty());
    EXPECT_TRUE(controle.nomimage->text().isEmpty());
    EXPECT_TRUE(i.CheminGrandeImage.isEmpty());
    EXPECT_TRUE(controle.imageagrandie->text().isEmpty());
    EXPECT_FALSE(visible(controle.lind1));

    // One bit a pixel compresses to a few kilobytes.
    const QString immense = projet.Site(QStringLiteral("immense.png"));
    QImage pixels(12000, 9000, QImage::Format_Mono);
    pixels.fill(0);
    ASSERT_TRUE(pixels.save(immense, "PNG"));
    // Below the 200000-byte limit, so the question and the warning that follow can come from the
    // pixel size alone.
    ASSERT_LT(QFileInfo(immense).size(), 200000);
    messages.Effacer();
    messages.Chemins << immense;
    messages.Reponses << vbNo;
    controle.ChercherFichierImage();
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("L'image choisie est trop grande pour une page web (12000 × "
                                                            "9000 pixels, %1\u00a0Ko).\r\nVoulez-vous la réduire maintenant ?")
                                                 .arg(qRound(QFileInfo(immense).size() / 1024.0))});
    // After a "no" the picture is still taken. It stays where the user has it, and its full path
    // is kept as pending in cheminimage.
    EXPECT_EQ(i.cheminimage, immense);
    EXPECT_EQ(controle.nomimage->text(), QStringLiteral("immense.png"));
    EXPECT_TRUE(visible(controle.ind1));
    ASSERT_TRUE(visible(controle.lind1));
    EXPECT_EQ(controle.lind1->text(),
              QStringLiteral("La taille de l'image est trop importante, veuillez réduire cette image manuellement ou en "
                             "cliquant sur le bouton vignette, une image miniature sera créée, ainsi qu'un lien vers "
                             "l'image initiale"));
}

// A picture too large for a page: the question says its size; a yes opens the resize dialog where
// the picture fits 800 x 600, and the reduced picture gives the image its size; a no keeps the
// picture as it is, with the warning.
TEST_F(WebImageCtrTest, ATooLargePictureOffersItsReduction)
{
    WebImage& i = image([](WebImage& im) { im.nomimage.clear(); });
    controle.Ouvrir(&i);
    const QString photo = projet.Site(QStringLiteral("vitrine.png"));
    ProjetImage::Image(photo, 3000, 1500);
    struct {
        QString source;
        int32_t pourcent = -1;
    } vu;
    // Takes the place of the resize dialog: notes the source and the percentage it was opened
    // with, writes a picture of that size under the "_vi" name and returns its path, as a
    // validated dialog would.
    controle.ouvrirVignette = [&](const QString& source, Connexion*, int32_t, int32_t, int32_t pourcent) {
        vu = {source, pourcent};
        const QString reduite = projet.Donnees(QStringLiteral("img%1_vi.png").arg(i.numimage));
        ProjetImage::Image(reduite, 3000 * pourcent / 100, 1500 * pourcent / 100);
        return reduite;
    };

    messages.Chemins << photo;
    messages.Reponses << vbNo;
    controle.ChercherFichierImage();
    ASSERT_EQ(messages.Messages.size(), 1);
    const MessageRecorder::Message question = messages.Messages[0];
    EXPECT_EQ(question.texte, QStringLiteral("L'image choisie est trop grande pour une page web (3000 × 1500 pixels, "
                                             "%1\u00a0Ko).\r\nVoulez-vous la réduire maintenant ?")
                                  .arg(qRound(QFileInfo(photo).size() / 1024.0)));
    EXPECT_EQ(question.titre, QStringLiteral("Image trop grande"));
    EXPECT_EQ(question.icone, vbQuestion);
    EXPECT_EQ(question.boutons, vbYesNo);
    // The "no" did not open the dialog: the record is still blank.
    EXPECT_TRUE(vu.source.isEmpty());
    EXPECT_EQ(i.cheminimage, photo);
    EXPECT_TRUE(visible(controle.lind1));
    EXPECT_EQ(controle.formatimage->currentIndex(), 0);
    ASSERT_EQ(controle.Valider(), 0);
    // Index 0, "Autres...", stands for no imposed size and is stored as 0 by 0.
    EXPECT_EQ(i.largeurimage, 0);
    EXPECT_EQ(i.hauteurimage, 0);

    // 800 / 3000 of the size: 27 %.
    messages.Effacer();
    messages.Chemins << photo;
    messages.Reponses << vbYes;
    controle.ChercherFichierImage();
    // The dialog works on the copy in the data folder, not on the user's own file.
    EXPECT_EQ(vu.source, projet.Donnees(QStringLiteral("img%1.png").arg(i.numimage)));
    // 800 / 3000 is 26.7 % and 600 / 1500 is 40 %. The smaller ratio counts, rounded to 27, and 27
    // % of 3000 x 1500 gives the 810 x 405 expected below.
    EXPECT_EQ(vu.pourcent, 27);
    // The reduced picture takes the place of the chosen picture's copy.
    EXPECT_EQ(i.nomimage, QStringLiteral("img%1.png").arg(i.numimage));
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(QStringLiteral("img%1_vi.png").arg(i.numimage))));
    EXPECT_EQ(controle.formatimage->currentText(), QStringLiteral("810 - 405"));
    EXPECT_FALSE(visible(controle.lind1));
    ASSERT_EQ(controle.Valider(), 0);
    EXPECT_EQ(i.largeurimage, 810);
    EXPECT_EQ(i.hauteurimage, 405);

    // Opened again, the image shows its own size as an entry of the list.
    controle.Initialize(&projet.Con(), 12);
    // 810 x 405 comes from the reduction, so Ouvrir has to supply this entry from the size stored
    // in the image, after Initialize has set the control up again.
    controle.Ouvrir(&i);
    EXPECT_EQ(controle.formatimage->currentText(), QStringLiteral("810 - 405"));
    ASSERT_EQ(controle.Valider(), 0);
    EXPECT_EQ(i.largeurimage, 810);
    EXPECT_EQ(i.hauteurimage, 405);
}

// A map editor driven by the test: action changes the collection and returns true for a validated
// dialog or false for a cancelled one, and selections notes which area was handed over. Set action
// before pressing a map button, since calling an empty std::function throws.
class EditeurDeTest : public EditeurMap
{
public:
    std::function<bool(CollectionMap&)> action;
    QStringList selections;
    bool Ouvrir(CollectionMap& carte) override
    {
        selections << QString::number(carte.IdMapSelected);
        return action(carte);
    }
};

// "Ajuster" on a picture chosen outside the project, through the real resize dialog, then the
// image validated and the project saved: the data folder holds the reduced picture under the
// image's name and no other file of the reduction.
TEST_F(WebImageCtrTest, AdjustingAChosenPictureLeavesOnlyThePictureKept)
{
    WebImage& i = image([](WebImage& im) { im.nomimage.clear(); });
    controle.Ouvrir(&i);
    const QString photo = projet.Site(QStringLiteral("vitrine.png"));
    // Small enough to be taken without the question about large pictures, so no answer has to be
    // queued.
    ProjetImage::Image(photo, 400, 200);
    messages.Chemins << photo;
    controle.ChercherFichierImage();
    ASSERT_EQ(i.cheminimage, photo);
    const QDir donnees(projet.Donnees());
    // Listed while the chosen picture is still outside the project, as the reference for what the
    // reduction may add.
    const QStringList avant = donnees.entryList(QDir::Files, QDir::Name);

    // The dialog validated at its 50 %, once it shows.
    QTimer attente;
    // The click on "Ajuster" returns once the modal dialog has closed, so the validation has to
    // come from a timer running inside the dialog's event loop. It tries every 10 ms until the
    // dialog is visible, and stops before clicking so that it does not click twice.
    QObject::connect(&attente, &QTimer::timeout, [&attente] {
        if (auto* dialogue = dynamic_cast<frmReduireImage*>(QApplication::activeModalWidget());
            dialogue && dialogue->isVisible()) {
            attente.stop();
            dialogue->cmdValider->click();
        }
    });
    attente.start(10);
    controle.cmdajuster->click();
    const QString nom = QStringLiteral("img%1.png").arg(i.numimage);
    EXPECT_EQ(i.nomimage, nom);
    ASSERT_EQ(controle.Valider(), 0);
    i.Sauvegarder();
    EXPECT_EQ(i.nomimage, nom);
    EXPECT_TRUE(i.cheminimage.isEmpty());
    QStringList attendus = avant;
    // The fixture already has an img1.png, so the final name may be in the first listing. It is
    // added only when absent, then the list is sorted to match the order of entryList.
    if (!attendus.contains(nom))
        attendus << nom;
    attendus.sort();
    EXPECT_EQ(donnees.entryList(QDir::Files, QDir::Name), attendus);
    QImage reduite(projet.Donnees(nom));
    // 50 % of 400 x 200.
    EXPECT_EQ(reduite.size(), QSize(200, 100));
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(WebImageCtrTest, MapButtonsWithAFakeEditor)
{
    EditeurDeTest editeur;
    // Makes editeur the current map editor for this scope. Declared after it, so it ends before
    // the object it refers to.
    EditeurMap::Portee portee(editeur);
    WebImage& i = image([](WebImage& im) { im.autrelien = QStringLiteral("map"); });
    controle.Ouvrir(&i);
    EXPECT_EQ(controle.ListMap->count(), 0);

    editeur.action = [](CollectionMap& c) {
        // Two areas share the label "Nord", so the text of a row is not enough to find its area.
        for (const char* libelle : {"Nord", "Sud", "Nord"})
            c.Add(-1, 1, 1, 5, 5, QString::fromUtf8(libelle), QStringLiteral("http://a.fr"), 255, QStringLiteral("rectangle"),
                  false, false, QString(), -1, -1, c.numimage, false);
        return true;
    };
    controle.MapAjouter();
    EXPECT_TRUE(controle.MustGen());
    ASSERT_EQ(controle.ListMap->count(), 3);

    // Acting on the first "Nord" reaches the first area, not the last one of that label.
    editeur.action = [](CollectionMap& c) {
        // The fake renames the area and then cancels. The list must still show "Nord" afterwards,
        // which means the rename was dropped.
        c.MapSelected->Libelle = QStringLiteral("Est");
        return false; // cancelled
    };
    controle.ListMap->setCurrentRow(0);
    controle.MapModifier();
    // 1 is the first area; a search by label that ended on the last "Nord" would give another
    // number.
    EXPECT_EQ(editeur.selections.last(), QStringLiteral("1"));
    EXPECT_TRUE(controle.MustGen()); // an earlier action stored a change
    EXPECT_EQ(controle.ListMap->item(0)->text(), QStringLiteral("Nord"));

    controle.ListMap->setCurrentRow(0);
    controle.MapSupprimer();
    // "Sud" before "Nord" in NumMap order shows that the first "Nord" was deleted and the second
    // kept.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select libelle from MapImg order by NumMap")), (QStringList{"Sud", "Nord"}));
    EXPECT_EQ(controle.ListMap->count(), 2);

    // A preset size drops the map link.
    controle.formatimage->setCurrentIndex(1);
    // Setting the index from code does not emit the combo box's activated signal, which Qt keeps
    // for a user's choice, so the slot is called directly.
    controle.ChoisirFormat(1);
    EXPECT_TRUE(controle.AucunLien->isChecked());
    EXPECT_FALSE(controle.ImgMap->isEnabled());
    EXPECT_TRUE(i.autrelien.isEmpty());
}

TEST_F(WebImageCtrTest, CaptionStyleBoxAndItsBackground)
{
    // The colours hold red in the low byte, then green, then blue. The first is grey 150, 150, 150
    // and the second has one more unit of red: the background goes from white to black between
    // these two.
    projet.Con().Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontColorStyle) values "
                                        "(1, 'Gris', 'Arial', ?), (2, 'Clair', 'Arial', ?)"),
                         {150 + 256 * 150 + 65536 * 150, 151 + 256 * 150 + 65536 * 150});
    WebImage& i = image([](WebImage& im) { im.StyleDescriptif = 1; });
    controle.Ouvrir(&i);
    EXPECT_EQ(controle.StyleDesc->text(), QStringLiteral("Gris"));
    EXPECT_TRUE(controle.StyleDesc->styleSheet().contains(QLatin1String("background-color: white")));
    i.StyleDescriptif = 2;
    // The style was changed in the image, not through the control, so the box has to be refreshed
    // by hand.
    controle.AfficherStyleDescriptif();
    EXPECT_TRUE(controle.StyleDesc->styleSheet().contains(QLatin1String("background-color: black")));

    controle.CheckAfficheDescriptif->setChecked(false);
    controle.ChangerAfficheDescriptif();
    // Hiding the caption also removes its style: -1 is stored and the box reads "(Aucun)".
    EXPECT_EQ(i.StyleDescriptif, -1);
    EXPECT_FALSE(i.AfficheDescriptif);
    EXPECT_EQ(controle.StyleDesc->text(), QStringLiteral("(Aucun)"));
}

// An image editor without a window: it notes each call as its mode followed by the file name, so
// that tests can check which file was opened. Both button methods return an empty name.
class PaintRetoucheDeTest : public OutilsPaint
{
public:
    QStringList appels;
    // A retouch (1) writes over the picture it edits, as the editor's save does.
    bool retoucheEcrit = false;
    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion*, bool, int32_t&, int32_t&, int32_t, int32_t) override
    {
        appels << QStringLiteral("%1 %2").arg(Opti).arg(nom);
        // Any mode other than 1 has to produce a file, as the scan does with mode 0, and gets a 20
        // x 20 picture. A retouch leaves its file alone unless the test asks otherwise.
        if (Opti != 1 || retoucheEcrit)
            ProjetImage::Image(nom, 20, 20);
        return true;
    }
    QString ChoixBouton(int32_t&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString&, Connexion*,
                        const QString&) override
    {
        return QString();
    }
    QString OuvrirUnBouton(const QString&, Connexion*, int32_t, int32_t, int32_t, const QString&, const QString&,
                           const QString&, int32_t, int32_t, const QFont&, int32_t, int32_t, int32_t, int32_t) override
    {
        return QString();
    }
};

TEST_F(WebImageCtrTest, PictureToolsConvertScanAndThumbnail)
{
    WebImage& i = image([](WebImage& im) { im.nomimage.clear(); });
    controle.Ouvrir(&i);
    // With no image editor installed, the scan does nothing.
    controle.Scanner();
    EXPECT_TRUE(i.nomimage.isEmpty());

    const QString bmp = projet.Site(QStringLiteral("photo.bmp"));
    ProjetImage::Image(bmp, 30, 20);
    messages.Chemins << bmp;
    controle.ChercherFichierImage();
    const QString png = QStringLiteral("img%1.png").arg(i.numimage);
    // The BMP is converted to PNG straight into the data folder, so nothing is left pending and
    // cheminimage is empty.
    EXPECT_EQ(i.nomimage, png);
    EXPECT_TRUE(i.cheminimage.isEmpty());
    EXPECT_EQ(controle.nomimage->text(), png);
    EXPECT_EQ(QImage(projet.Donnees(png)).size(), QSize(30, 20));
    // The data folder held a picture of that name (the fixture's 10 x 10 img1.png): its working
    // copy keeps it for work left unsaved, and no mark of a new file would delete it then.
    ASSERT_EQ(png, QStringLiteral("img1.png"));
    EXPECT_EQ(QImage(projet.Temp(QStringLiteral("copie_") + png)).size(), QSize(10, 10));
    EXPECT_FALSE(QFileInfo::exists(projet.Temp(QStringLiteral("new_") + png)));
    EXPECT_TRUE(visible(controle.Lien));
    EXPECT_EQ(controle.Modifie(), 0);

    // The thumbnail: the dialog's result becomes the picture, the full one the enlarged picture.
    QStringList sources;
    controle.ouvrirVignette = [&](const QString& source, Connexion*, int32_t page, int32_t, int32_t) {
        // Notes the page as well, to check that the number given to Initialize reaches the dialog.
        sources << source + QStringLiteral(" p") + QString::number(page);
        const QString vignette = projet.Donnees(QStringLiteral("img%1_vi.png").arg(i.numimage));
        ProjetImage::Image(vignette, 5, 5);
        return vignette;
    };
    controle.Vignette();
    EXPECT_EQ(i.nomimage, QStringLiteral("img%1_vi.png").arg(i.numimage));
    EXPECT_EQ(i.CheminGrandeImage, projet.Donnees(png));
    EXPECT_TRUE(controle.Agrandilien->isChecked());
    // A second thumbnail starts again from the kept full picture.
    controle.Vignette();
    // Both calls must start from the full picture. Starting from the "_vi" file would shrink the
    // thumbnail a second time.
    EXPECT_EQ(sources, (QStringList{projet.Donnees(png) + QStringLiteral(" p12"), projet.Donnees(png) + QStringLiteral(" p12")}));

    // A scan waits in the program's private folder, pending until the project save.
    PaintRetoucheDeTest paint;
    // From here on an image editor is installed, so the same Scanner call that did nothing at the
    // top of the test now produces a file.
    OutilsPaint::Portee portee(paint);
    controle.Scanner();
    const QString scan = QStringLiteral("img%1.jpg").arg(i.numimage);
    // Mode 0 and a path in the program's private folder: the data folder must not receive the scan
    // yet.
    EXPECT_EQ(paint.appels, QStringList{QStringLiteral("0 ") + ProgramFolder::TempPath() + QLatin1Char('/') + scan});
    EXPECT_EQ(i.nomimage, scan);
    EXPECT_EQ(i.cheminimage, ProgramFolder::TempPath() + QLatin1Char('/') + scan);
    EXPECT_FALSE(QFileInfo::exists(projet.Donnees(scan)));

    // Retouching first brings the pending scan into the project, then edits that file.
    controle.Retoucher();
    // Mode 1 on the file in the data folder, no longer on the one in the private folder.
    EXPECT_EQ(paint.appels.last(), QStringLiteral("1 ") + projet.Donnees(scan));
    EXPECT_TRUE(QFileInfo::exists(projet.Donnees(scan)));
    EXPECT_TRUE(i.cheminimage.isEmpty());
    EXPECT_TRUE(i.MustBeExported);
    // The row is already up to date in the database: the file name is there and the pending path
    // is empty, hence nothing after the separator.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select fichierimage, cheminimage from Image where numimage = ?"), {i.numimage}),
              QStringList{scan + QLatin1Char('|')});

    // The library: with no folder set, the user is told where to set it.
    controle.Bibliotheque();
    EXPECT_EQ(messages.Textes().last(), QStringLiteral("Veuillez définir un chemin d'accès pour la bibliothèque d'images à "
                                                       "l'aide du menu : \r\nOptions -> Bibliothèque d'images"));

    // A clicked picture of the library becomes the pending picture; a text without a folder is
    // ignored.
    struct BibliothequeDeTest : BibliothequeImages {
        QString reponse;
        QString dossier;
        QString Display(const QString& d) override
        {
            dossier = d;
            return reponse;
        }
    } bibliotheque;
    BibliothequeImages::Portee porteeBibliotheque(bibliotheque);
    // Without this setting Bibliotheque stops at the message checked above. With it, the folder is
    // what Display receives.
    Settings::SaveRegistre(QStringLiteral("repbiblio"), QStringLiteral("C:\\Lib\\"));
    bibliotheque.reponse = QStringLiteral("a.gif");
    controle.Bibliotheque();
    // "a.gif" has no folder, so the scan stays the current picture.
    EXPECT_EQ(i.nomimage, scan);
    bibliotheque.reponse = QStringLiteral("C:\\Lib\\mes images\\a.gif");
    controle.Bibliotheque();
    EXPECT_EQ(bibliotheque.dossier, QStringLiteral("C:\\Lib\\"));
    EXPECT_EQ(i.cheminimage, QStringLiteral("C:\\Lib\\mes images\\a.gif"));
    EXPECT_EQ(i.nomimage, QStringLiteral("a.gif"));
    // The path comes decoded: a name that holds "%20" is taken as it is, not decoded twice.
    bibliotheque.reponse = QStringLiteral("C:\\Lib\\taux%20plein.gif");
    controle.Bibliotheque();
    EXPECT_EQ(i.cheminimage, QStringLiteral("C:\\Lib\\taux%20plein.gif"));
    EXPECT_EQ(i.nomimage, QStringLiteral("taux%20plein.gif"));
}

// A picture shown at a predefined size (780 x 520) replaced by another of 640 x 480, by each way
// of taking one: the new picture shows at its own size, in the editor and in the page; a size the
// user picked from the list in this edit stays.
TEST_F(WebImageCtrTest, AReplacedPictureKeepsItsOwnSizeUnlessTheUserChoseOne)
{
    const QString photo = projet.Site(QStringLiteral("vitrine.png"));
    ProjetImage::Image(photo, 640, 480);
    PaintRetoucheDeTest paint;
    OutilsPaint::Portee porteePaint(paint);
    struct BibliothequeDeTest : BibliothequeImages {
        QString reponse;
        QString Display(const QString&) override { return reponse; }
    } bibliotheque;
    bibliotheque.reponse = photo;
    BibliothequeImages::Portee porteeBibliotheque(bibliotheque);
    Settings::SaveRegistre(QStringLiteral("repbiblio"), projet.Site());
    // Like the file dialog and the library, the button tool answers with the 640 x 480 picture.
    // The scan differs: its picture is the 20 x 20 one written by the fake editor.
    controle.ouvrirBouton = [&](Connexion*, int32_t) { return photo; };

    // One entry for each way of replacing a picture. The name serves just for the trace of a
    // failure.
    const std::vector<std::pair<const char*, std::function<void()>>> remplacements{
        {"fichier", [&] {
             messages.Chemins << photo;
             controle.ChercherFichierImage();
         }},
        {"bibliotheque", [&] { controle.Bibliotheque(); }},
        {"numerisation", [&] { controle.Scanner(); }},
        {"bouton", [&] { controle.CreerBouton(); }},
    };
    for (const auto& [nom, remplacer] : remplacements) {
        SCOPED_TRACE(nom);
        for (const bool choisie : {false, true}) {
            WebImage& i = image([](WebImage& im) {
                im.largeurimage = 780;
                im.hauteurimage = 520;
            });
            // Sets the control up again, so that a size picked in the previous round does not
            // count as the user's choice in this one.
            controle.Initialize(&projet.Con(), 12);
            controle.Ouvrir(&i);
            ASSERT_EQ(controle.formatimage->currentText(), QStringLiteral("780 - 520"));
            if (choisie) {
                const int index = controle.formatimage->findText(QStringLiteral("640 - 480"));
                // findText gives -1 when the entry is absent, and 0 is "Autres...": a real size
                // must be above both.
                ASSERT_GT(index, 0);
                controle.formatimage->setCurrentIndex(index);
                // Emitted by hand because setCurrentIndex alone does not send it. The signal is
                // what tells a size picked by the user from one set by the program.
                emit controle.formatimage->activated(index);
            }
            remplacer();
            EXPECT_EQ(controle.formatimage->currentText(), choisie ? QStringLiteral("640 - 480") : QStringLiteral("Autres..."));
            ASSERT_EQ(controle.Valider(), 0);
            // Without a choice the size goes back to 0 by 0, so the exported page carries neither
            // the old width of 780 nor the 640 x 480 of the list.
            EXPECT_EQ(i.largeurimage, choisie ? 640 : 0);
            EXPECT_EQ(i.hauteurimage, choisie ? 480 : 0);
            EXPECT_EQ(i.Exporter(true).contains(QStringLiteral(" width=\"780\"")), false);
            EXPECT_EQ(i.Exporter(true).contains(QStringLiteral(" width=\"640\" height=\"480\"")), choisie);
        }
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

// The picture tools on a saved image whose picture and enlarged picture are files of the data
// folder: the retouches of both, then "Ajuster" on two pictures chosen one after the other. The
// last chosen picture is the one reduced, and the work left unsaved gives the saved files back.
TEST_F(WebImageCtrTest, PictureToolsLeaveTheSavedFilesForWorkLeftUnsaved)
{
    ProjetImage::Image(projet.Donnees(QStringLiteral("img1a.png")), 30, 30);
    WebImage& i = image([](WebImage& im) {
        // No page link, so that the enlarged picture is the link that opens.
        im.numlienimage = -1;
        im.autrelien = QStringLiteral("agrandie");
        im.GrandeImage = QStringLiteral("img1a.png");
    });
    // With number 1, the name the tools give to a chosen picture, img1.png, is also that of the
    // saved file. The test needs this clash: the saved picture gets overwritten and has to come
    // back.
    ASSERT_EQ(i.numimage, 1);
    controle.Ouvrir(&i);
    ASSERT_EQ(controle.imageagrandie->text(), QStringLiteral("img1a.png"));
    PaintRetoucheDeTest paint;
    // Makes the retouches really write over both files, so that there is something to restore at
    // the end.
    paint.retoucheEcrit = true;
    OutilsPaint::Portee portee(paint);
    controle.Retoucher();
    controle.RetoucherGrandeImage();
    EXPECT_EQ(paint.appels, (QStringList{QStringLiteral("1 ") + projet.Donnees(QStringLiteral("img1.png")),
                                         QStringLiteral("1 ") + projet.Donnees(QStringLiteral("img1a.png"))}));
    EXPECT_EQ(QImage(projet.Donnees(QStringLiteral("img1a.png"))).size(), QSize(20, 20));

    // The resize dialog's answer: the picture at half its size beside it.
    controle.ouvrirVignette = [](const QString& source, Connexion*, int32_t, int32_t, int32_t) {
        // Uses the dialog's own naming, so the control finds the reduced picture where the real
        // dialog would have put it.
        const QString reduite = frmReduireImage::CheminVignette(source);
        const QSize taille = QImage(source).size() / 2;
        ProjetImage::Image(reduite, taille.width(), taille.height());
        return reduite;
    };
    // The halves are 20 and 30 pixels. The final 30 x 30 therefore comes from the second choice; a
    // reduction still bound to the first would give 20 x 20.
    for (const int cote : {40, 60}) {
        const QString choisie = projet.Site(QStringLiteral("choix%1.png").arg(cote));
        ProjetImage::Image(choisie, cote, cote);
        messages.Chemins << choisie;
        controle.ChercherFichierImage();
        controle.Ajuster();
    }
    ASSERT_EQ(controle.Valider(), 0);
    i.Sauvegarder();
    EXPECT_EQ(i.nomimage, QStringLiteral("img1.png"));
    EXPECT_EQ(QImage(projet.Donnees(QStringLiteral("img1.png"))).size(), QSize(30, 30));

    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    // 10 x 10 and 30 x 30 are the sizes from before the retouches. Several tools wrote over
    // img1.png in turn, yet what comes back is the saved file and not a state in between, even
    // though the image itself had been through Sauvegarder.
    EXPECT_EQ(QImage(projet.Donnees(QStringLiteral("img1.png"))).size(), QSize(10, 10));
    EXPECT_EQ(QImage(projet.Donnees(QStringLiteral("img1a.png"))).size(), QSize(30, 30));
    EXPECT_EQ(messages.Textes(), QStringList());
}

// Colours are integers with red in the low byte, so 255 is red and 0xFF0000 is blue, the reverse
// of the usual RGB notation.
TEST(SurfaceMapPeintreTest, DrawsInTheAreaColour)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in an inner block so that it has finished with the image before the
        // pixels are read.
        QPainter peintre(&image);
        SurfaceMapPeintre surface(peintre);
        surface.BoitePleine(2, 2, 4, 4, 255);     // red
        surface.Boite(10, 10, 15, 15, 0xFF0000);  // blue
        surface.Ligne(0, 19, 19, 19, 0x00FF00);   // green
    }
    EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 12), QColor(0, 0, 255));
    // The second corner belongs to the box: its outline runs through 15, 15. The white pixel at
    // 12, 12 shows that Boite, unlike BoitePleine, leaves the inside untouched.
    EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(7, 19), QColor(0, 255, 0));
}

} // namespace
