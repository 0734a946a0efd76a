// The image-map editor window on a real project: opening on each link kind, the category, page
// and line lists, the link options, typing, the pickers answered by the message service, the
// validation messages in map order, the mouse on the picture, and cancel through the image
// editor leaving nothing saved.
#include "tests/cells/image/ProjetImage.h"

#include "cells/image/CollectionMap.h"
#include "cells/image/EditeurMap.h"
#include "cells/image/ui/ImageVueMap.h"
#include "cells/image/ui/VueImageMap.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/image/ui/frmHtmlMap.h"
#include "cells/ui/FenetresCellules.h"
#include "tests/support/FenetreModale.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared by the map and by the areas that zone adds, so both carry the same image number.
constexpr int NumImageCarte = 5;

QStringList textesCombo(const QComboBox* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->itemText(i);
    return textes;
}

QStringList textesListe(const QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

// Lists all the frames that show, so comparing with one name also proves that the three others are
// hidden. isHidden looks at the frame's own state, whereas isVisible would also depend on its
// parents.
QString cadreMontre(const frmHtmlMap& f)
{
    QStringList montres;
    for (QFrame* cadre : {f.FrameHref, f.FrameObjet, f.FrameImage, f.FrameFichier}) {
        if (!cadre->isHidden())
            montres << cadre->objectName();
    }
    return montres.join(u',');
}

QString optionCochee(const frmHtmlMap& f)
{
    for (QRadioButton* option : {f.OptionHref, f.OptionPages, f.OptionImage, f.Optionfich}) {
        if (option->isChecked())
            return option->text();
    }
    return QString();
}

QString lienDe(const Map& zone)
{
    return QStringLiteral("%1|%2|%3|%4").arg(zone.typelien, zone.LienHREF).arg(zone.numpage).arg(zone.numligne);
}

// A click on the box or the round of a check box or an option, where its caption may be short.
void cliquerCase(QAbstractButton* bouton)
{
    // Without a position QTest clicks the centre of the widget, which can lie beyond the part that
    // reacts when the caption is short.
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
}

// Gives each test a project with three categories, five pages, two named lines, a 300 x 200
// picture and an empty map. A test adds areas with zone, selects one with choisir if it needs to,
// then calls ouvrir. The members are public because the case tables reach them through a plain
// HtmlMapTest reference, which protected access would refuse.
class HtmlMapTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        projet.Categorie(1, QStringLiteral("Produits"));
        projet.Categorie(2, QStringLiteral("L'atelier"));
        projet.Categorie(3, QStringLiteral("Infos"));
        // Reverses the order: category 1 gets position 3 and category 3 gets position 1. The lists
        // must then read Infos, L'atelier, Produits, which an order by number would not give.
        projet.Con().Execute(QStringLiteral("update Categorie set PositionCategorie = 4 - NumCategorie"));
        projet.Page(12, QStringLiteral("Produits"), QStringLiteral("Catalogue"));
        // A page named "$" followed by its category is that category's home page, listed with
        // "(Page d'accueil)".
        projet.Page(13, QStringLiteral("Produits"), QStringLiteral("$Produits"));
        projet.Page(14, QStringLiteral("Produits"), QStringLiteral("Reserve"));
        projet.Page(15, QStringLiteral("L'atelier"), QStringLiteral("$L'atelier"));
        projet.Page(16, QStringLiteral("L'atelier"), QStringLiteral("Visite"));
        // The two home pages differ in VisibleMenuPage. Page 13, with -1, is listed under its
        // label "Nos produits"; page 15, with 0, is listed under the category name and its label
        // "Notre atelier" does not appear.
        projet.Con().Execute(QStringLiteral("update Page set VisibleMenuPage = -1, LibellePage = 'Nos produits' "
                                            "where NumPage = 13"));
        projet.Con().Execute(QStringLiteral("update Page set VisibleMenuPage = 0, LibellePage = 'Notre atelier' "
                                            "where NumPage = 15"));
        // The model page of a data table is never offered.
        projet.Con().Execute(QStringLiteral("insert into Produits (NumTable, NumPage, NumLigne) values (-1, 14, 0)"));
        // Both lines lie on page 12, so page 16 can serve as a page that offers no line.
        projet.Ligne(44, 12, 1);
        projet.Ligne(45, 12, 2);
        projet.Con().Execute(QStringLiteral("update Ligne set nomligne = 'Tarifs' where numligne = 44"));
        projet.Con().Execute(QStringLiteral("update Ligne set nomligne = 'Contact' where numligne = 45"));
        ProjetImage::Image(projet.Donnees(QStringLiteral("plan.png")), 300, 200);
        nouvelleCarte();
    }

    void nouvelleCarte()
    {
        // Replaces the whole map, so references to areas of the former one must not be used
        // afterwards.
        carte = std::make_unique<CollectionMap>();
        carte->ConMap = &projet.Con();
        carte->numimage = NumImageCarte;
        carte->cheminimage = projet.Donnees(QStringLiteral("plan.png"));
    }
    // Adds an area and hands back a reference to it, so a case can go on to set fields that have
    // no parameter here. A page or line of -1 means none.
    Map& zone(const char* forme, const QString& typelien, const QString& lien, int page = -1, int ligne = -1,
              const QString& libelle = QStringLiteral("Défaut"))
    {
        return carte->Add(-1, 10, 10, 40, 30, libelle, lien, 255, QString::fromLatin1(forme), false, false, typelien,
                          page, ligne, NumImageCarte, false);
    }
    void choisir(int position)
    {
        // Positions start at 1. The number and the pointer describe the same selection and have to
        // be set together, before the window is prepared.
        carte->IdMapSelected = position;
        carte->MapSelected = &carte->Item(position);
    }
    // A new window on the map, shown as Ouvrir shows it.
    frmHtmlMap& ouvrir()
    {
        // The former window is destroyed here, so a reference returned by an earlier call is no
        // longer valid. Preparer and show are called directly because Ouvrir would hold the test
        // until the window closed.
        fenetre = std::make_unique<frmHtmlMap>();
        fenetre->Preparer(*carte);
        fenetre->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        return *fenetre;
    }
    void cliquerPage(QListWidget* liste, int ligne)
    {
        // The rows are painted on the viewport and visualItemRect is given in its coordinates, so
        // the click goes there and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
    }

    // Members are destroyed in reverse order: the window first, then the map it was prepared on,
    // and last the project whose connection the map points to.
    ProjetImage projet;
    ScopedMessageRecorder messages;
    std::unique_ptr<CollectionMap> carte;
    std::unique_ptr<frmHtmlMap> fenetre;
};

} // namespace

TEST_F(HtmlMapTest, OpensOnEachLinkKind)
{
    // One area and everything the window must show for it. An empty lignes means that the line
    // list is not compared for that case.
    struct Cas {
        const char* nom;
        std::function<void(HtmlMapTest&)> preparer;
        const char* option;
        const char* cadre;
        QStringList boites; // TextURL, TextImage, TextFICH
        QString categorie; // selected entry of typelien
        QStringList pages;
        QString page;
        QStringList lignes;
        QString ligne;
        QString lien; // the area's link afterwards
    };
    const QStringList categories{"Infos", "L'atelier", "Produits"};
    const Cas cas[] = {
        {"address", [](HtmlMapTest& t) { t.zone("rectangle", QString(), QStringLiteral("http://a.fr")); },
         "Adresse internet", "FrameHref", {"http://a.fr", "", ""}, "", {}, "", {}, "", "|http://a.fr|-1|-1"},
        {"address that held a page and a line",
         [](HtmlMapTest& t) {
             // The page and line are leftovers that an address has no use for; opening the window
             // must put both back to -1.
             Map& z = t.zone("rectangle", QString(), QStringLiteral("http://a.fr"));
             z.numpage = 12;
             z.numligne = 44;
         },
         "Adresse internet", "FrameHref", {"http://a.fr", "", ""}, "", {}, "", {}, "", "|http://a.fr|-1|-1"},
        {"picture", [](HtmlMapTest& t) { t.zone("cercle", QStringLiteral("IMG"), QStringLiteral("C:\\images\\ciel.JPG")); },
         "Image", "FrameImage", {"", "C:\\images\\ciel.JPG", ""}, "", {}, "", {}, "", "IMG|C:\\images\\ciel.JPG|-1|-1"},
        {"file", [](HtmlMapTest& t) { t.zone("rectangle", QStringLiteral("FICH"), QStringLiteral("/tmp/doc/tarifs.pdf")); },
         "Fichier", "FrameFichier", {"", "", "/tmp/doc/tarifs.pdf"}, "", {}, "", {}, "", "FICH|/tmp/doc/tarifs.pdf|-1|-1"},
        {"page and line",
         [](HtmlMapTest& t) { t.zone("rectangle", QStringLiteral("Produits"), QString(), 12, 44).LinkWindows = true; },
         "Lien vers une page", "FrameObjet", {"", "", ""}, "Produits", {"Catalogue", "Nos produits (Page d'accueil) *"},
         "Catalogue", {"(Aucune)", "Tarifs", "Contact"}, "Tarifs", "Produits||12|44"},
        {"page whose line was deleted", [](HtmlMapTest& t) { t.zone("rectangle", QString(), QString(), 12, 99); },
         "Lien vers une page", "FrameObjet", {"", "", ""}, "Produits", {"Catalogue", "Nos produits (Page d'accueil) *"},
         "Catalogue", {"(Aucune)", "Tarifs", "Contact"}, "(Aucune)", "Produits||12|-1"},
        {"category holding a quote", [](HtmlMapTest& t) { t.zone("polygone", QString(), QString(), 16); },
         "Lien vers une page", "FrameObjet", {"", "", ""}, "L'atelier", {"L'atelier (Page d'accueil) *", "Visite"},
         "Visite", {"(Aucune)"}, "(Aucune)", "L'atelier||16|-1"},
        {"category gone",
         [](HtmlMapTest& t) { t.zone("rectangle", QString(), QString(), 12, 45).typelien = QStringLiteral("Ancienne"); },
         "Lien vers une page", "FrameObjet", {"", "", ""}, "", {}, "", {"(Aucune)", "Tarifs", "Contact"}, "Contact",
         "Ancienne||12|45"},
    };
    // Each case starts from a new map, so its area is at position 1, and selects that area before
    // the window opens because the panel is filled during the opening.
    for (const Cas& c : cas) {
        nouvelleCarte();
        c.preparer(*this);
        choisir(1);
        frmHtmlMap& f = ouvrir();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("OrvaneMap 2.0"));
        EXPECT_TRUE(f.Frame2->isVisible() && f.Frame2->isEnabled()) << c.nom;
        EXPECT_EQ(f.TextLibelle->text(), QStringLiteral("Défaut")) << c.nom;
        EXPECT_EQ(optionCochee(f), QString::fromUtf8(c.option)) << c.nom;
        EXPECT_EQ(cadreMontre(f), QString::fromLatin1(c.cadre)) << c.nom;
        // At the opening the picture and file boxes show the link's whole path. Choosing an area
        // from the list shows the file name alone, as TheLinkPanelWritesIntoTheSelectedArea
        // checks.
        EXPECT_EQ((QStringList{f.TextURL->text(), f.TextImage->text(), f.TextFICH->text()}), c.boites) << c.nom;
        EXPECT_EQ(textesCombo(f.typelien), categories) << c.nom;
        EXPECT_EQ(f.typelien->currentText(), c.categorie) << c.nom;
        // Page 14 belongs to Produits but must be absent here, as it is the model page of a data
        // table.
        EXPECT_EQ(textesListe(f.listelien), c.pages) << c.nom;
        EXPECT_EQ(f.listelien->currentItem() ? f.listelien->currentItem()->text() : QString(), c.page) << c.nom;
        if (!c.lignes.isEmpty()) {
            EXPECT_EQ(textesCombo(f.ComboLigne), c.lignes) << c.nom;
            EXPECT_EQ(f.ComboLigne->currentText(), c.ligne) << c.nom;
        }
        EXPECT_EQ(lienDe(carte->Item(1)), c.lien) << c.nom;
        EXPECT_EQ(f.NewWindow->isChecked(), carte->Item(1).LinkWindows) << c.nom;
        EXPECT_EQ(textesCombo(f.ComboMap), (QStringList{QStringLiteral("Défaut - ") + carte->Item(1).TypeMap})) << c.nom;
        EXPECT_EQ(f.ComboMap->currentIndex(), 0) << c.nom;
    }
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(HtmlMapTest, OpeningWithoutSelectionAndAfterAGridWasOn)
{
    // Two areas are on the map but none is selected, so the window must list them without filling
    // the link panel.
    zone("rectangle", QString(), QStringLiteral("http://a.fr"), -1, -1, QStringLiteral("Porte"));
    zone("cercle", QString(), QStringLiteral("http://b.fr"), -1, -1, QString());
    frmHtmlMap& f = ouvrir();
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_FALSE(f.Frame2->isEnabled());
    // No frame shows, although the address option is ticked by default.
    EXPECT_EQ(cadreMontre(f), QString());
    EXPECT_TRUE(f.OptionHref->isChecked());
    EXPECT_EQ(f.ComboMap->currentIndex(), -1);
    // The label first, an empty one leaves " - " and the kind.
    EXPECT_EQ(textesCombo(f.ComboMap), (QStringList{"Porte - rectangle", " - cercle"}));
    // The categories are loaded with a selected area; without one, both lists stay empty.
    EXPECT_EQ(f.typelien->count(), 0);
    EXPECT_EQ(f.listelien->count(), 0);
    EXPECT_EQ(carte->IdMapSelected, -1);
    EXPECT_EQ(f.vue->Timer1->interval(), 50);
    EXPECT_TRUE(f.vue->Timer1->isActive());

    // The grid turned on is off again at the next opening, its box unticked, the slider at 20.
    cliquerCase(f.CheckGrille);
    // The step follows the slider directly, so 35 on the slider is a grid of 35 pixels.
    f.SliderGrille->setValue(35);
    EXPECT_TRUE(f.SliderGrille->isEnabled());
    EXPECT_EQ(f.souris.PasGrille, 35);
    f.CmdAnnuler_Click();
    // The former window is destroyed by this call; from here on only g may be used.
    frmHtmlMap& g = ouvrir();
    EXPECT_FALSE(g.CheckGrille->isChecked());
    EXPECT_FALSE(g.SliderGrille->isEnabled());
    EXPECT_EQ(g.SliderGrille->value(), 20);
    EXPECT_FALSE(g.souris.GrilleActive);
    EXPECT_EQ(g.souris.PasGrille, 20);
}

TEST_F(HtmlMapTest, ValidationReportsTheFirstMissingValueInMapOrder)
{
    // Areas 1 to 4 each lack the value their kind of link needs. The first, with neither type nor
    // page, counts as an address.
    zone("rectangle", QString(), QString());
    zone("cercle", QStringLiteral("IMG"), QString());
    zone("rectangle", QStringLiteral("FICH"), QString());
    zone("polygone", QString(), QString(), 12);
    // The area is given page 12 when it is made and loses it afterwards. Made without a page it
    // would count as an address, like the first one, and bring the wrong message.
    carte->Item(4).numpage = -1; // a category chosen, no page
    zone("rectangle", QString(), QStringLiteral("http://")); // as a new area is made
    frmHtmlMap& f = ouvrir();

    QStringList attendus{"Veuillez saisir une adresse internet dans le lien !", "Veuillez saisir une image pour ce lien",
                         "Veuillez saisir un fichier pour ce lien", "Veuillez saisir une page du site dans la liste !"};
    // Entry i repairs area i + 1, the one that attendus[i] complains about. The repairs go
    // straight into the map, so validation has to read the areas and not the boxes of the window.
    const std::function<void()> reparer[] = {
        [&] { carte->Item(1).LienHREF = QStringLiteral("http://a.fr"); },
        [&] { carte->Item(2).LienHREF = QStringLiteral("/img/ciel.png"); },
        [&] { carte->Item(3).LienHREF = QStringLiteral("/doc/a.pdf"); },
        [&] { carte->Item(4).numpage = 16; },
    };
    for (int i = 0; i < 4; ++i) {
        messages.Effacer();
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
        // Several areas are incomplete in the first rounds, yet one message is expected. The
        // assertion also protects the reads of Messages[0] below.
        ASSERT_EQ(messages.Messages.size(), 1) << i;
        EXPECT_EQ(messages.Messages[0].texte, attendus[i]);
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Valeurs manquantes"));
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
        EXPECT_FALSE(f.Valide);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(carte->IdMapSelected, -1); // the failing area is not selected for the user
        reparer[i]();
    }
    messages.Effacer();
    QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_TRUE(f.Valide);
    EXPECT_FALSE(f.isVisible());

    // A map without areas validates at once; cancel after a failure returns false.
    nouvelleCarte();
    // The action has to be registered before Ouvrir is called, since Ouvrir blocks until the modal
    // window closes and only the action can close it.
    QuandFenetreModale<frmHtmlMap>([](frmHtmlMap& g) { QTest::mouseClick(g.CmdValider, Qt::LeftButton); });
    EXPECT_TRUE(frmHtmlMap().Ouvrir(*carte));
    zone("rectangle", QString(), QString());
    // A refused validation leaves the window open, so the action must cancel as well, or Ouvrir
    // would not return.
    QuandFenetreModale<frmHtmlMap>([](frmHtmlMap& g) {
        QTest::mouseClick(g.CmdValider, Qt::LeftButton);
        QTest::mouseClick(g.CmdAnnuler, Qt::LeftButton);
    });
    messages.Effacer();
    EXPECT_FALSE(frmHtmlMap().Ouvrir(*carte));
    // One message, from the refused validation; cancelling adds none.
    EXPECT_EQ(messages.Textes(), (QStringList{"Veuillez saisir une adresse internet dans le lien !"}));
}

TEST_F(HtmlMapTest, TheLinkPanelWritesIntoTheSelectedArea)
{
    // Area 1 links to a line of a page and area 2 to a picture, so going from one to the other
    // must change the whole panel.
    zone("rectangle", QStringLiteral("Produits"), QString(), 12, 44);
    zone("cercle", QStringLiteral("IMG"), QStringLiteral("/images/ciel.png"));
    choisir(1);
    frmHtmlMap& f = ouvrir();

    // Another category: the link takes it at once, the page and line stay until chosen.
    f.typelien->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the tests send it themselves after each change. Entry 1 is L'atelier, in the order of the
    // positions.
    emit f.typelien->activated(1);
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("L'atelier||12|44"));
    EXPECT_EQ(textesListe(f.listelien), (QStringList{"L'atelier (Page d'accueil) *", "Visite"}));
    EXPECT_EQ(f.listelien->currentRow(), -1);
    EXPECT_EQ(textesCombo(f.ComboLigne), (QStringList{"(Aucune)"}));
    // A page on which the area's line does not lie: "(Aucune)", the whole page.
    cliquerPage(f.listelien, 1);
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("L'atelier||16|-1"));
    EXPECT_EQ(f.ComboLigne->currentText(), QStringLiteral("(Aucune)"));

    // Back to the first category and a line of its page.
    f.typelien->setCurrentIndex(2);
    emit f.typelien->activated(2);
    cliquerPage(f.listelien, 0);
    EXPECT_EQ(textesCombo(f.ComboLigne), (QStringList{"(Aucune)", "Tarifs", "Contact"}));
    f.ComboLigne->setCurrentIndex(2);
    emit f.ComboLigne->activated(2);
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("Produits||12|45"));
    cliquerCase(f.NewWindow);
    EXPECT_TRUE(carte->Item(1).LinkWindows);
    cliquerCase(f.CheckFige);
    EXPECT_TRUE(carte->Item(1).Fige);

    // Choosing "Adresse internet" makes it an address: no category, no page, no line.
    cliquerCase(f.OptionHref);
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("||-1|-1"));
    EXPECT_EQ(cadreMontre(f), QStringLiteral("FrameHref"));
    QTest::keyClicks(f.TextURL, QStringLiteral("http://x.fr"));
    EXPECT_EQ(carte->Item(1).LienHREF, QStringLiteral("http://x.fr"));
    // "Lien vers une page" chosen by the user: a category must be chosen before it is a page link.
    cliquerCase(f.OptionPages);
    EXPECT_EQ(textesCombo(f.typelien), (QStringList{"Infos", "L'atelier", "Produits"}));
    // The option alone changes nothing in the area: its type stays empty until a category is
    // picked, so it is still an address for validation.
    EXPECT_EQ(f.typelien->currentIndex(), -1);
    EXPECT_EQ(carte->Item(1).typelien, QString());

    // The label renames the area's entry at each key.
    QTest::keyClick(f.TextLibelle, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the old label, so the first key replaces "Défaut" instead of adding to
    // it.
    QTest::keyClicks(f.TextLibelle, QStringLiteral("Nord"));
    EXPECT_EQ(carte->Item(1).Libelle, QStringLiteral("Nord"));
    EXPECT_EQ(f.ComboMap->itemText(0), QStringLiteral("Nord - rectangle"));

    // The second area from the list: its picture shows by its name alone, its link unchanged.
    f.ComboMap->setCurrentIndex(1);
    emit f.ComboMap->activated(1);
    // The list counts from 0 and the map from 1, so entry 1 is area 2.
    EXPECT_EQ(carte->IdMapSelected, 2);
    EXPECT_EQ(optionCochee(f), QStringLiteral("Image"));
    EXPECT_EQ(f.TextImage->text(), QStringLiteral("ciel.png"));
    EXPECT_EQ(lienDe(carte->Item(2)), QStringLiteral("IMG|/images/ciel.png|-1|-1"));
    // Then the first again, from the list: its page link comes back whole.
    carte->Item(1).typelien = QStringLiteral("Produits");
    // The fields are set behind the window's back; the panel shows them once the area is chosen
    // again from the list.
    carte->Item(1).numpage = 13;
    f.ComboMap->setCurrentIndex(0);
    emit f.ComboMap->activated(0);
    EXPECT_EQ(f.typelien->currentText(), QStringLiteral("Produits"));
    EXPECT_EQ(f.listelien->currentItem()->text(), QStringLiteral("Nos produits (Page d'accueil) *"));
    // Showing a page link leaves the address text in LienHREF; the type and the page are what make
    // it a page link.
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("Produits|http://x.fr|13|-1"));

    // After "&Créer" nothing is selected: typing writes into no area.
    QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
    QTest::keyClicks(f.TextLibelle, QStringLiteral("Sud"));
    QTest::keyClicks(f.TextURL, QStringLiteral("/zz"));
    EXPECT_EQ(carte->Item(1).Libelle, QStringLiteral("Nord"));
    EXPECT_EQ(carte->Item(1).LienHREF, QStringLiteral("http://x.fr"));
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

TEST_F(HtmlMapTest, PickersTakeTheFileTheMessageServiceGives)
{
    zone("rectangle", QString(), QStringLiteral("http://a.fr"));
    choisir(1);
    frmHtmlMap& f = ouvrir();

    cliquerCase(f.OptionImage);
    // Cancelled: nothing changes.
    QTest::mouseClick(f.GrandeRech, Qt::LeftButton);
    // Ticking "Image" does not turn the area into a picture link. With no path queued the picker
    // counts as cancelled, and the address stays whole.
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("|http://a.fr|-1|-1"));
    EXPECT_EQ(f.TextImage->text(), QString());
    messages.Chemins << QStringLiteral("/photos/vue du port.png");
    QTest::mouseClick(f.GrandeRech, Qt::LeftButton);
    EXPECT_EQ(f.TextImage->text(), QStringLiteral("vue du port.png"));
    // The box shows the file name, but the link keeps the full path, and the type becomes IMG only
    // now that a file has been chosen.
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("IMG|/photos/vue du port.png|-1|-1"));

    cliquerCase(f.Optionfich);
    messages.Chemins << QStringLiteral("/docs/plan.pdf");
    QTest::mouseClick(f.FichRech, Qt::LeftButton);
    EXPECT_EQ(f.TextFICH->text(), QStringLiteral("plan.pdf"));
    EXPECT_EQ(lienDe(carte->Item(1)), QStringLiteral("FICH|/docs/plan.pdf|-1|-1"));
    // Typing in the file box changes nothing.
    QTest::keyClicks(f.TextFICH, QStringLiteral("x"));
    EXPECT_EQ(carte->Item(1).LienHREF, QStringLiteral("/docs/plan.pdf"));

    // The cancelled picker is recorded too, so the requests are the cancelled picture, the chosen
    // picture and the file, and index 2 is the file picker.
    ASSERT_EQ(messages.Demandes.size(), 3);
    EXPECT_EQ(messages.Demandes[0].filtre,
              QStringLiteral("Fichiers image(*.jpg,*.jpeg,*.gif,*.png) (*.jpg *.jpeg *.gif *.png)"));
    EXPECT_EQ(messages.Demandes[2].filtre, QStringLiteral("Tous fichiers (*.*) (*)"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(HtmlMapTest, TheMouseOnThePictureDrawsAndTheListFollows)
{
    frmHtmlMap& f = ouvrir();
    ImageVueMap* image = f.vue->sPic;
    ASSERT_EQ(image->Image.size(), QSize(300, 200));
    // Mouse positions count from the widget's corner, while the picture starts inside its frame.
    // Adding this offset lets the points below be read as picture pixels.
    const QPoint bord(image->frameWidth(), image->frameWidth());

    // A rectangle drawn with the mouse.
    QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(image, Qt::LeftButton, {}, bord + QPoint(40, 30));
    QTest::mouseMove(image, bord + QPoint(100, 80));
    QTest::mouseRelease(image, Qt::LeftButton, {}, bord + QPoint(100, 80));
    ASSERT_EQ(carte->Count(), 1);
    const Map& rectangle = carte->Item(1);
    // Both end pixels belong to the area: from 40 to 100 is 61 wide and from 30 to 80 is 51 high.
    EXPECT_EQ((QList<int>{rectangle.Origine.x, rectangle.Origine.y, rectangle.Largeur, rectangle.Hauteur}),
              (QList<int>{40, 30, 61, 51}));
    EXPECT_EQ(textesCombo(f.ComboMap), (QStringList{"Défaut - rectangle"}));
    EXPECT_EQ(f.ComboMap->currentIndex(), 0);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(f.TextURL->text(), QStringLiteral("http://"));
    // Drawn in red on the picture, with its marks; the picture elsewhere untouched.
    EXPECT_EQ(image->Image.pixelColor(70, 30), QColor(255, 0, 0));
    // The lower edge is drawn at the origin plus the height, 30 + 51 = 81, one pixel below the
    // release point.
    EXPECT_EQ(image->Image.pixelColor(70, 81), QColor(255, 0, 0));
    EXPECT_EQ(image->Image.pixelColor(70, 60), QColor(Qt::darkCyan));
    // Areas are drawn on Image; ImageOrigine keeps the plain picture, from which a clean view can
    // be made again.
    EXPECT_EQ(f.vue->ImageOrigine.pixelColor(70, 30), QColor(Qt::darkCyan));

    // A polygon built by presses and closed by a right press.
    cliquerCase(f.optPolygone);
    QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
    // Each press is preceded by a move to the same point, as a real mouse would do.
    for (const QPoint& p : {QPoint(200, 20), QPoint(260, 20), QPoint(260, 90)}) {
        QTest::mouseMove(image, bord + p);
        QTest::mouseClick(image, Qt::LeftButton, {}, bord + p);
    }
    QTest::mouseClick(image, Qt::RightButton, {}, bord + QPoint(230, 120));
    ASSERT_EQ(carte->Count(), 2);
    // The right press at 230,120 adds no point of its own; it closes the figure by repeating the
    // first point, 200,20.
    EXPECT_EQ(carte->Item(2).Points().ListePoints(), QStringLiteral("200,20;260,20;260,90;200,20;"));
    EXPECT_FALSE(f.souris.EditionSouris);

    // "&Créer" during a construction ends it: the polygon closes, the next press starts anew.
    QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton, {}, bord + QPoint(150, 150));
    QTest::mouseMove(image, bord + QPoint(180, 150));
    QTest::mouseClick(image, Qt::LeftButton, {}, bord + QPoint(180, 150));
    QTest::mouseMove(image, bord + QPoint(180, 190));
    QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
    EXPECT_FALSE(f.souris.EditionSouris);
    // The position 180,190 was only moved to and not pressed, so it is dropped. The two pressed
    // points remain and the first is repeated to close the figure.
    EXPECT_EQ(carte->Item(3).Points().ListePoints(), QStringLiteral("150,150;180,150;150,150;"));
    EXPECT_EQ(carte->IdMapSelected, -1);
    // The unfinished polygon is the third entry. It is removed so that the steps below work with
    // the rectangle and the first polygon alone.
    f.ComboMap->setCurrentIndex(2);
    emit f.ComboMap->activated(2);
    QTest::mouseClick(f.cmdSupprimer, Qt::LeftButton);
    ASSERT_EQ(carte->Count(), 2);

    // The grid: black lines every step, none at 0.
    cliquerCase(f.CheckGrille);
    // The step is 20. As 150 is not a multiple of it, 20,150 can only lie on a vertical line and
    // 150,180 only on a horizontal one. The points are also clear of the drawn areas, whose
    // outlines could hide the grid.
    EXPECT_EQ(image->Image.pixelColor(20, 150), QColor(Qt::black));
    EXPECT_EQ(image->Image.pixelColor(150, 180), QColor(Qt::black));
    EXPECT_EQ(image->Image.pixelColor(0, 150), QColor(Qt::darkCyan));
    EXPECT_EQ(image->Image.pixelColor(30, 150), QColor(Qt::darkCyan));

    // "&Supprimer" takes the selected area out; nothing stays selected.
    f.ComboMap->setCurrentIndex(0);
    emit f.ComboMap->activated(0);
    QTest::mouseClick(f.cmdSupprimer, Qt::LeftButton);
    EXPECT_EQ(carte->Count(), 1);
    // The polygon moves up to position 1 once the rectangle is gone, so the rectangle reference
    // taken above must not be used any more.
    EXPECT_EQ(carte->Item(1).TypeMap, QStringLiteral("polygone"));
    EXPECT_EQ(carte->IdMapSelected, -1);
    EXPECT_EQ(f.ComboMap->currentIndex(), -1);
    EXPECT_FALSE(f.Frame2->isEnabled());
    // With nothing selected the button must do nothing and leave the remaining area alone.
    QTest::mouseClick(f.cmdSupprimer, Qt::LeftButton);
    EXPECT_EQ(carte->Count(), 1);
}

TEST_F(HtmlMapTest, ThePictureViewLaysItsBarsOut)
{
    struct Cas {
        const char* nom;
        int largeur, hauteur; // the picture's pixels; the box adds a border of 1 on each side
        bool barreH, barreV, coin;
        int maxH, maxV;
        QPoint position;
    };
    // The viewport is 548 x 491, the bars 17 thick.
    const Cas cas[] = {
        {"smaller both ways", 100, 80, false, false, false, 0, 0, QPoint(223, 204)},
        {"exactly as wide", 546, 100, true, false, false, 1, 0, QPoint(0, 194)},
        {"wider, and high enough only without the bar", 600, 480, true, true, true, 54, 8, QPoint(0, 0)},
        {"taller but narrower", 300, 700, false, true, false, 0, 211, QPoint(123, 0)},
    };
    // With its border, 100 x 80 takes 102 x 82 and is centred at (548 - 102) / 2 = 223 and (491 -
    // 82) / 2 = 204. An exact fit of 548 already brings the horizontal bar, with a maximum of 1.
    // At 600 x 480 the box is 482 high: it fits in 491, but not in the 474 left by the horizontal
    // bar, so the vertical one appears with 482 - 474 = 8.
    for (const Cas& c : cas) {
        ProjetImage::Image(projet.Donnees(QStringLiteral("vue.jpg")), c.largeur, c.hauteur);
        nouvelleCarte();
        carte->cheminimage = projet.Donnees(QStringLiteral("vue.jpg"));
        frmHtmlMap& f = ouvrir();
        VueImageMap* vue = f.vue;
        // The bars are put back to 0 before the layout is computed again, so the expected
        // positions do not depend on an earlier scroll.
        vue->hscScroll->setValue(0);
        vue->vscScroll->setValue(0);
        vue->Disposer();
        EXPECT_EQ(vue->size(), QSize(548, 491));
        EXPECT_EQ(vue->hscScroll->isVisible(), c.barreH) << c.nom;
        EXPECT_EQ(vue->vscScroll->isVisible(), c.barreV) << c.nom;
        EXPECT_EQ(vue->Coin->isVisible(), c.coin) << c.nom;
        // A maximum is compared only for a bar that shows.
        if (c.barreH) {
            EXPECT_EQ(vue->hscScroll->maximum(), c.maxH) << c.nom;
        }
        if (c.barreV) {
            EXPECT_EQ(vue->vscScroll->maximum(), c.maxV) << c.nom;
        }
        EXPECT_EQ(vue->sPic->pos(), c.position) << c.nom;
        if (c.coin) {
            // The corner fills the square where the bars meet: 548 - 17 = 531 and 491 - 17 = 474.
            // Each bar stops there, so they do not overlap.
            EXPECT_EQ(vue->Coin->geometry(), QRect(531, 474, 17, 17));
            EXPECT_EQ(vue->hscScroll->geometry(), QRect(0, 474, 531, 17));
            EXPECT_EQ(vue->vscScroll->geometry(), QRect(531, 0, 17, 474));
            // The bars scroll the picture, the thumb live.
            vue->hscScroll->setValue(30);
            vue->vscScroll->setValue(5);
            // The picture moves against the bars: values of 30 and 5 put its corner at -30, -5.
            EXPECT_EQ(vue->sPic->pos(), QPoint(-30, -5));
        }
    }

    // A picture that cannot be read shows an empty view, not the last one.
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("casse.png")), QByteArray("pas une image"));
    nouvelleCarte();
    carte->cheminimage = projet.Donnees(QStringLiteral("casse.png"));
    frmHtmlMap& f = ouvrir();
    EXPECT_TRUE(f.vue->ImageOrigine.isNull());
    EXPECT_EQ(f.souris.LargeurPic, 0);

    // A greyed check box reads as unchecked.
    QCheckBox coche;
    coche.setTristate(true);
    // Qt's isChecked is also true for the partial state, so it would not be enough to tell a
    // greyed box from a ticked one.
    coche.setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(VueImageMap::LireCoche(&coche));
    VueImageMap::EcrireCoche(&coche, true);
    EXPECT_TRUE(VueImageMap::LireCoche(&coche));
}

// Through the image editor and the program's windows: a cancelled editing stores nothing and the
// list shows the stored areas again; a validated one is saved.
TEST_F(HtmlMapTest, CancelThroughTheImageEditorSavesNothing)
{
    FenetresCellules fenetres;
    // Makes the program's windows the current map editor for this test, so the buttons of the
    // image control open the real frmHtmlMap.
    EditeurMap::Portee portee(fenetres);
    WebImageCtr controle;
    controle.show();
    controle.Initialize(&projet.Con(), 12);
    // The function fills the image's fields; the returned number is then used to read the image
    // back from the project, so the control works on a stored one.
    const int32_t numero = projet.NouvelleImage([](WebImage& i) {
        i.identifiantimage = QStringLiteral("Plan");
        i.nomimage = QStringLiteral("plan.png");
        i.autrelien = QStringLiteral("map");
    });
    WebImage image;
    image.Ouvrir(numero, &projet.Con());
    controle.Ouvrir(&image);

    const auto dessiner = [](frmHtmlMap& f, const QString& libelle) {
        QTest::mouseClick(f.cmdCreer, Qt::LeftButton);
        const QPoint bord(f.vue->sPic->frameWidth(), f.vue->sPic->frameWidth());
        QTest::mousePress(f.vue->sPic, Qt::LeftButton, {}, bord + QPoint(10, 10));
        QTest::mouseRelease(f.vue->sPic, Qt::LeftButton, {}, bord + QPoint(60, 40));
        QTest::keyClick(f.TextLibelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.TextLibelle, libelle);
        QTest::keyClick(f.TextURL, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.TextURL, QStringLiteral("http://a.fr"));
    };
    // Registered before the click on CmdMapAjout, because that click does not return until the
    // modal editor is closed.
    QuandFenetreModale<frmHtmlMap>([&](frmHtmlMap& f) {
        dessiner(f, QStringLiteral("Porte"));
        QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(controle.CmdMapAjout, Qt::LeftButton);
    EXPECT_TRUE(projet.Lignes(QStringLiteral("select libelle from MapImg")).isEmpty());
    EXPECT_EQ(controle.ListMap->count(), 0);

    QuandFenetreModale<frmHtmlMap>([&](frmHtmlMap& f) {
        dessiner(f, QStringLiteral("Porte"));
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    QTest::mouseClick(controle.CmdMapAjout, Qt::LeftButton);
    // The stored size counts both ends: 60 - 10 + 1 = 51 and 40 - 10 + 1 = 31.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select libelle, TypeMap, Ox, Oy, Largeur, Hauteur, LienHREF from MapImg")),
              (QStringList{"Porte|rectangle|10|10|51|31|http://a.fr"}));

    // The stored area renamed, then cancelled: the row and the list keep "Porte".
    controle.ListMap->setCurrentRow(0);
    QuandFenetreModale<frmHtmlMap>([&](frmHtmlMap& f) {
        // The editor opens with the stored area already selected, so the typing that follows
        // changes that area in memory until the cancel discards it.
        EXPECT_EQ(f.TextLibelle->text(), QStringLiteral("Porte"));
        QTest::keyClick(f.TextLibelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.TextLibelle, QStringLiteral("Fenetre"));
        QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(controle.CmdMapModif, Qt::LeftButton);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select libelle from MapImg")), (QStringList{"Porte"}));
    // The assertion comes first because item(0) would be null in an empty list.
    ASSERT_EQ(controle.ListMap->count(), 1);
    EXPECT_EQ(controle.ListMap->item(0)->text(), QStringLiteral("Porte"));
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

// Each opening gets a window of its own: a picture that cannot be read shows an empty view, and
// the grid of the last opening is gone.
TEST_F(HtmlMapTest, EachOpeningStartsAfresh)
{
    FenetresCellules fenetres;
    QuandFenetreModale<frmHtmlMap>([](frmHtmlMap& f) {
        // The first opening proves that the picture was loaded and turns the grid on, so the
        // second has something it could wrongly inherit.
        EXPECT_EQ(f.vue->ImageOrigine.size(), QSize(300, 200));
        cliquerCase(f.CheckGrille);
        QTest::mouseClick(f.CmdAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(fenetres.Ouvrir(*carte));
    ProjetImage::Fichier(projet.Donnees(QStringLiteral("casse.png")), QByteArray("pas une image"));
    // The same map is opened again with only its picture path changed, so any difference comes
    // from the window.
    carte->cheminimage = projet.Donnees(QStringLiteral("casse.png"));
    QuandFenetreModale<frmHtmlMap>([](frmHtmlMap& f) {
        EXPECT_TRUE(f.vue->sPic->Image.isNull());
        EXPECT_FALSE(f.CheckGrille->isChecked());
        EXPECT_FALSE(f.souris.GrilleActive);
        QTest::mouseClick(f.CmdValider, Qt::LeftButton);
    });
    // The map has no areas, so nothing can be missing and validation succeeds even without a
    // readable picture.
    EXPECT_TRUE(fenetres.Ouvrir(*carte));
}

TEST(FenetresCellulesCarte, InstallsTheMapEditor)
{
    // The installed services are shared by the whole test program, so the current ones are noted
    // first and put back at the end.
    EditeurMap* avant = EditeurMap::Courant();
    ChoixCorrectionLargeur* largeurs = ChoixCorrectionLargeur::Courant();
    {
        FenetresCellules fenetres;
        fenetres.Installer();
        // One object serves both interfaces. The casts pick the matching base part, whose address
        // can differ from that of the whole object.
        EXPECT_EQ(EditeurMap::Courant(), static_cast<EditeurMap*>(&fenetres));
        EXPECT_EQ(ChoixCorrectionLargeur::Courant(), static_cast<ChoixCorrectionLargeur*>(&fenetres));
    }
    // By now fenetres has been destroyed, so putting the former services back keeps later tests
    // from reaching it.
    EditeurMap::Installer(avant);
    ChoixCorrectionLargeur::Installer(largeurs);
}
