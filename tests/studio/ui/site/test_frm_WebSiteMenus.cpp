// The menus tabs of the site appearance dialog on a real new project, offscreen: positions and
// their exchanges (files compared after confirming and after cancelling), colours and the
// template's formula, style marks, button sizes, grouping, the background grid under the mouse,
// typed sizes and width.
#include "studio/ui/site/frm_WebSite.h"
#include "tests/studio/ui/site/FrmWebSiteDeTest.h"

#include "cells/image/OutilsPaint.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QQueue>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>

namespace {

class FrmWebSiteMenusTest : public FrmWebSiteTest
{
public:
    void SetUp() override
    {
        FrmWebSiteTest::SetUp();
        site.LockPicture = false;
        site.GenAuto = false;
        site.menugroupe = false;
        site.BackgroundPosition = QStringLiteral("bottom");
    }

    // A list chosen as the user does: its index set, then its click.
    void choisir(const char* liste, int index)
    {
        auto* l = c<QComboBox>(liste);
        l->setCurrentIndex(index);
        emit l->activated(index);
    }
    void onglet(bool categories) { c<QTabBar>("TabStrip")->setCurrentIndex(categories ? 0 : 1); }
    QPoint vignette() { return c<QLabel>("PicImgFond")->pos(); }
    int cellule() { return c<QLabel>("PicImgFond")->width(); }
    // A picture of the given size in the data folder.
    void imageDonnees(const QString& nom, int cote)
    {
        QDir().mkpath(donnees());
        QImage i(cote, cote, QImage::Format_RGB32);
        i.fill(Qt::green);
        ASSERT_TRUE(i.save(QDir(donnees()).filePath(nom)));
    }
    int coteDonnees(const QString& nom) { return QImage(QDir(donnees()).filePath(nom)).width(); }
    // The mouse on a widget, its buttons given as held after the event.
    void souris(const char* nom, QEvent::Type type, QPoint point, Qt::MouseButton bouton, Qt::MouseButtons tenus)
    {
        QWidget* w = c<QWidget>(nom);
        QMouseEvent e(type, point, w->mapToGlobal(point), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

// The two position lists: an exchange when a menu takes the other's place, the template's
// refusal, the background words that follow the category menu, and the side controls' enabling.
TEST_F(FrmWebSiteMenusTest, PositionsDesMenus)
{
    const struct {
        const char* nom;
        int categories, pages;
        const char* modele;
        bool groupe;
        const char* liste;
        int choisie;
        int categoriesApres, pagesApres;
        const char* fond;
        int colonne, ligne; // the thumbnail's cell
        bool centrerCateg, centrerPages;
    } cas[] = {
        {"the page menu's place exchanges", 0, 2, "", false, "ComboPositionCategories", 2, 2, 0, "bottom", 1, 2, true,
         false},
        {"pages right, categories left to top", 2, 1, "", false, "ComboPositionCategories", 0, 0, 1, "right top", 2, 0,
         false, true},
        {"pages top, categories right to left", 1, 0, "", false, "ComboPositionCategories", 2, 2, 0, "top left", 0, 0,
         true, false},
        {"template: top to the side opposite the pages", 0, 2, "Epure", false, "ComboPositionCategories", 1, 0, 2,
         "bottom", 1, 2, false, true},
        {"no template: the same move", 0, 2, "", false, "ComboPositionCategories", 1, 1, 2, "top left", 0, 0, true,
         true},
        {"the page list keeps the words", 2, 0, "", false, "ComboPositionPages", 1, 2, 1, "bottom", 1, 2, true, true},
        {"grouped: the page side controls follow the categories", 0, 1, "", true, "ComboPositionCategories", 0, 0, 1,
         "bottom", 1, 2, false, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        site.PositionMenuCategories = k.categories;
        site.PositionMenuPages = k.pages;
        site.ModeleSite = QString::fromLatin1(k.modele);
        site.menugroupe = k.groupe;
        site.BackgroundPosition = QStringLiteral("bottom");
        site.TailleMenuCategories = 120;
        site.TailleMenuPages = 30;
        ouvrir();
        onglet(QLatin1String(k.liste) == QLatin1String("ComboPositionCategories"));
        choisir(k.liste, k.choisie);
        EXPECT_EQ(site.PositionMenuCategories, k.categoriesApres);
        EXPECT_EQ(site.PositionMenuPages, k.pagesApres);
        EXPECT_EQ(c<QComboBox>("ComboPositionCategories")->currentIndex(), k.categoriesApres);
        EXPECT_EQ(c<QComboBox>("ComboPositionPages")->currentIndex(), k.pagesApres);
        EXPECT_EQ(site.BackgroundPosition, QString::fromLatin1(k.fond));
        EXPECT_EQ(vignette(), QPoint(k.colonne * cellule(), k.ligne * cellule()));
        EXPECT_EQ(c<QWidget>("OptionPos_0")->isEnabled(), k.centrerCateg);
        EXPECT_EQ(c<QWidget>("Sldec_rubrique")->isEnabled(), k.centrerCateg);
        EXPECT_EQ(c<QWidget>("OptionPos_1")->isEnabled(), k.centrerPages);
        EXPECT_EQ(c<QWidget>("labh2")->isEnabled(), k.centrerPages);
        // Exchanged menus exchange their sizes too.
        const bool echange = k.categoriesApres == k.pages && k.categories != -1 && k.pagesApres == k.categories;
        EXPECT_EQ(c<QLineEdit>("TailleMenuCateg")->text(), echange ? QStringLiteral("30") : QStringLiteral("120"));
        EXPECT_EQ(site.TailleMenuPages, echange ? 120 : 30);
        dialogue.hide();
    }
}

// Both menus with saved pictures: an exchange leaves the files alone until the confirmation,
// which puts each picture under the other menu's name; two exchanges give the files back as they
// were; a cancel writes nothing.
TEST_F(FrmWebSiteMenusTest, EchangeDesFondsDeMenus)
{
    const struct {
        const char* nom;
        int echanges;
        bool valider;
        int categ, pages; // the sides of categ_fond.png and pages_fond.png afterwards
        int categoriesApres, pagesApres; // the stored positions afterwards
    } cas[] = {
        {"one exchange confirmed", 1, true, 10, 8, 2, 0},
        {"two exchanges confirmed", 2, true, 8, 10, 0, 2},
        {"one exchange cancelled", 1, false, 8, 10, 0, 2},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        imageDonnees(QStringLiteral("categ_fond.png"), 8);
        imageDonnees(QStringLiteral("pages_fond.png"), 10);
        sql(QStringLiteral("UPDATE Site SET ImageFondCateg = 'categ_fond.png', ImageFondPages = 'pages_fond.png', "
                           "PositionMenuCategories = 0, PositionMenuPages = 2, LockPicture = False, GenAuto = False"));
        site.Ouvrir(con(), false);
        ouvrir();
        for (int i = 0; i < k.echanges; ++i)
            choisir("ComboPositionCategories", i % 2 == 0 ? 2 : 0);
        EXPECT_EQ(c<QLineEdit>("ImageFondCateg")->text(),
                  k.echanges % 2 ? QStringLiteral("pages_fond.png") : QStringLiteral("categ_fond.png"));
        EXPECT_EQ(coteDonnees(QStringLiteral("categ_fond.png")), 8); // nothing written yet
        cliquer(k.valider ? "CommandValider" : "CommandAnnuler");
        EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(coteDonnees(QStringLiteral("categ_fond.png")), k.categ);
        EXPECT_EQ(coteDonnees(QStringLiteral("pages_fond.png")), k.pages);
        EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondCateg FROM Site")), QStringList{QStringLiteral("categ_fond.png")});
        EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondPages FROM Site")), QStringList{QStringLiteral("pages_fond.png")});
        EXPECT_EQ(lignes(QStringLiteral("SELECT PositionMenuCategories FROM Site")),
                  QStringList{QString::number(k.categoriesApres)});
        EXPECT_EQ(lignes(QStringLiteral("SELECT PositionMenuPages FROM Site")), QStringList{QString::number(k.pagesApres)});
    }
}

// A picture that only one menu has is dropped by an exchange: its row is switched off.
TEST_F(FrmWebSiteMenusTest, UnFondSeulEstPerduALEchange)
{
    imageDonnees(QStringLiteral("categ_fond.png"), 8);
    sql(QStringLiteral("UPDATE Site SET ImageFondCateg = 'categ_fond.png', ImageFondPages = '', "
                       "PositionMenuCategories = 0, PositionMenuPages = 2, LockPicture = False, GenAuto = False"));
    site.Ouvrir(con(), false);
    ouvrir();
    ASSERT_TRUE(c<QCheckBox>("CheckImgFondRubrique")->isChecked());
    choisir("ComboPositionCategories", 2);
    EXPECT_FALSE(c<QCheckBox>("CheckImgFondRubrique")->isChecked());
    EXPECT_FALSE(c<QWidget>("CmdRechFondCateg")->isEnabled());
    EXPECT_FALSE(c<QWidget>("ImageFondCateg")->isEnabled());
    EXPECT_EQ(c<QLineEdit>("ImageFondCateg")->text(), QString());
    cliquer("CommandValider");
    EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondCateg FROM Site")), QStringList{QString()});
    EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondPages FROM Site")), QStringList{QString()});
}

// The palette buttons: the colour stored and shown, a cancel changing nothing; the page
// background colour marks both menus unless unchanged, and on a templated site recolours the
// menu the template gives a band (top formula: the template colour darkened, then weighed).
TEST_F(FrmWebSiteMenusTest, CouleursEtModele)
{
    // Top band for the categories, none for the pages: t = 200 × 128 / 255 = 100,
    // then (64 × 1 + 191 × 100) / 255 = 75.15 -> 75 for each component.
    programme.Ecrire(QStringLiteral("ModSite/Gabarit/desc.mod"),
                     "NAME:Gabarit\r\nCATEG:HAUT\r\nPAGES:GAUCHE\r\nHAUTEUR:40\r\nLARGEUR:0\r\nBT_HAUT:128\r\n"
                     "BTMASK_HAUT:64\r\n");
    sql(QStringLiteral("INSERT INTO ModeleSite (NumModeleSite, NomModeleSite) VALUES (1, 'Gabarit')"));
    const int32_t fondInitial = 0x00ABCDEF;
    const struct {
        const char* nom;
        const char* modele;
        const char* palette;
        int32_t reponse;
        const char* boite;
        int32_t WebSite::*propriete;
        int32_t attendue;
        bool marques;
        int32_t categAttendue;
    } cas[] = {
        {"border", "", "CommandPaletteBordure", 0x00112233, "TextCouleurBordure", &WebSite::BordureCouleurSite,
         0x00112233, false, 0x00555555},
        {"cancelled", "", "CommandPaletteCaseCateg", -1, "CouleurCaseMenuCategories",
         &WebSite::CouleurCaseMenuCategories, 0x00777777, false, 0x00555555},
        {"the same page colour", "Gabarit", "CommandPaletteFond", fondInitial, "TextCouleurFond", &WebSite::CouleurFondSite,
         fondInitial, false, 0x00555555},
        {"a new page colour", "", "CommandPaletteFond", 0x00000001, "TextCouleurFond", &WebSite::CouleurFondSite,
         0x00000001, true, 0x00555555},
        {"a new page colour on a template", "Gabarit", "CommandPaletteFond", 0x00000001, "TextCouleurFond",
         &WebSite::CouleurFondSite, 0x00000001, true, 0x004B4B4B},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        site.ModeleSite = QString::fromLatin1(k.modele);
        site.CouleurPerso = 0x00C8C8C8;
        site.CouleurFondSite = fondInitial;
        site.CouleurMenuCategories = 0x00555555;
        site.CouleurMenuPages = 0x00666666;
        site.CouleurCaseMenuCategories = 0x00777777;
        site.BordureSite = 1; // the border's colour is chosen only for a border
        ouvrir();
        messages.Couleurs << k.reponse;
        cliquer(k.palette);
        EXPECT_EQ(site.*(k.propriete), k.attendue);
        EXPECT_EQ(c<QLineEdit>(k.boite)->text(), WebUtils().ColorToHexa(k.attendue));
        EXPECT_EQ(dialogue.MenuRubriquesModifie, k.marques);
        EXPECT_EQ(dialogue.MenuPagesModifie, k.marques);
        EXPECT_EQ(site.CouleurMenuCategories, k.categAttendue);
        EXPECT_EQ(c<QLineEdit>("TextCouleurCateg")->text(), WebUtils().ColorToHexa(k.categAttendue));
        EXPECT_EQ(site.CouleurMenuPages, 0x00666666);
        dialogue.hide();
    }
}

// The style library as the dialog opens it: each call takes the next answer (-1: cancelled).
class BibliothequeDeTest final : public BibliothequeStyles
{
public:
    void Ouvrir(CollectionStyle& collection) override
    {
        ++Ouvertures;
        collection.numstyle = static_cast<int16_t>(Choix.isEmpty() ? -1 : Choix.dequeue());
    }
    QQueue<int32_t> Choix;
    int Ouvertures = 0;
};

// The style buttons mark the menus they were used for, a style chosen or not; only a choice
// marks the menu's look and shows its sample.
TEST_F(FrmWebSiteMenusTest, MarquesDesStyles)
{
    WebStyle style;
    const int32_t numero = style.Initialiser(&con(), false, true);
    style.Ouvrir(numero, &con());
    style.StyleLabel = QStringLiteral("Lien du menu");
    style.Enregistrer();
    BibliothequeDeTest bibliotheque;
    BibliothequeStyles::Portee portee(bibliotheque);
    site.StyleCategories = QStringLiteral("-1");
    site.StylePages = QStringLiteral("-1");
    ouvrir();

    const struct {
        const char* nom;
        bool categories;
        const char* bouton;
        int32_t choix;
        int32_t marque;
        bool lookCateg, lookPages;
    } etapes[] = {
        {"categories, cancelled", true, "CheckStyleRubrique", -1, 1, false, false},
        {"pages, chosen", false, "CheckStylePage", numero, 3, false, true},
        {"categories again, cancelled", true, "CheckStyleRubrique", -1, 3, false, true},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.nom);
        onglet(e.categories);
        bibliotheque.Choix << e.choix;
        cliquer(e.bouton);
        EXPECT_EQ(dialogue.StylesModifies, e.marque);
        EXPECT_EQ(dialogue.MenuRubriquesModifie, e.lookCateg);
        EXPECT_EQ(dialogue.MenuPagesModifie, e.lookPages);
    }
    EXPECT_EQ(bibliotheque.Ouvertures, 3);
    EXPECT_EQ(site.StylePages, QString::number(numero));
    EXPECT_EQ(c<QLabel>("TextStyleMenu")->text(), QStringLiteral("Lien du menu"));
    EXPECT_TRUE(c<QCheckBox>("CheckStylePage")->isChecked());
    EXPECT_EQ(site.StyleCategories, QStringLiteral("-1"));
}

// The button sliders: the size beside them is base + base × percent / 100, halves to even;
// grouped menus carry the category width to the page buttons.
TEST_F(FrmWebSiteMenusTest, TaillesDesBoutons)
{
    const struct {
        const char* curseur;
        int valeur;
        bool groupe;
        const char* boite;
        const char* attendu;
        int pagesAttendu; // the page width slider afterwards
    } cas[] = {
        {"HautPlusCateg", 50, false, "TextHauteurCateg", "30", 10},
        {"HautPlusCateg", -50, false, "TextHauteurCateg", "10", 10},
        {"LongPlusCateg", -25, false, "TextLargeurCateg", "112", 10},
        {"LongPlusCateg", 30, true, "TextLargeurPages", "130", 30},
        {"LongPlusCateg", 30, false, "TextLargeurCateg", "195", 10},
        {"HautPlusPages", -20, false, "TextHauteurPages", "32", 10},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string(k.curseur) + " " + std::to_string(k.valeur));
        site.HauteurRubrique = 20;
        site.HauteurPage = 40;
        site.TailleMenuCategories = 150;
        site.TailleMenuPages = 100;
        site.HautPlusCateg = 0;
        site.LongPlusCateg = 0;
        site.LongPlusPages = 10;
        site.menugroupe = k.groupe;
        ouvrir();
        c<QSlider>(k.curseur)->setValue(k.valeur);
        EXPECT_EQ(c<QLineEdit>(k.boite)->text(), QString::fromLatin1(k.attendu));
        EXPECT_EQ(c<QSlider>("LongPlusPages")->value(), k.pagesAttendu);
        EXPECT_EQ(site.LongPlusPages, k.pagesAttendu);
        dialogue.hide();
    }
}

// Grouping: ticked with the category menu at the top, the side controls of both menus and the
// page list go off; cleared, the page list comes back, the block pictures and the permanent
// menus go.
TEST_F(FrmWebSiteMenusTest, GrouperLesMenus)
{
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = 1;
    site.menugroupe = false;
    ouvrir();
    onglet(false);
    cliquer("menugroupe");
    EXPECT_TRUE(site.menugroupe);
    for (const char* nom : {"ComboPositionPages", "OptionPos_0", "OptionPos_1", "Slh_rubrique", "Sldec_page", "labcal2"})
        EXPECT_FALSE(c<QWidget>(nom)->isEnabled()) << nom;

    site.allvisible = true;
    site.imghautmenu = QStringLiteral("haut.png");
    c<QCheckBox>("CheckAllvisible")->setChecked(true);
    cliquer("menugroupe");
    EXPECT_FALSE(site.menugroupe);
    EXPECT_TRUE(c<QWidget>("ComboPositionPages")->isEnabled());
    EXPECT_TRUE(c<QWidget>("OptionPos_1")->isEnabled()); // the page menu stands on the right
    EXPECT_FALSE(site.allvisible);
    EXPECT_FALSE(c<QCheckBox>("CheckAllvisible")->isChecked());
    EXPECT_EQ(site.imghautmenu, QString());
    EXPECT_EQ(c<QLineEdit>("imghautmenu")->text(), QStringLiteral("Pas d'image"));
    EXPECT_EQ(c<QLineEdit>("imgbasmenu")->text(), QStringLiteral("Pas d'image"));
    EXPECT_FALSE(c<QWidget>("CommandRechercheimghautmenu")->isEnabled());
}

// Centring toggles the stored value; the border at 0 switches its colour off.
TEST_F(FrmWebSiteMenusTest, CentrageEtBordure)
{
    site.PositionMenuCategories = 2;
    site.CenterMenuRubrique = false;
    site.BordureSite = 2;
    ouvrir();
    cliquer("OptionPos_0");
    EXPECT_TRUE(site.CenterMenuRubrique);
    cliquer("OptionPos_0");
    EXPECT_FALSE(site.CenterMenuRubrique);

    for (const int epaisseur : {0, 1}) {
        c<QScrollBar>("PlusMoins")->setValue(epaisseur);
        EXPECT_EQ(site.BordureSite, epaisseur);
        EXPECT_EQ(c<QLineEdit>("TailleBordureSite")->text(), QString::number(epaisseur));
        for (const char* nom : {"Labelepaisseur", "TextCouleurBordure", "CommandPaletteBordure"})
            EXPECT_EQ(c<QWidget>(nom)->isEnabled(), epaisseur != 0) << nom;
    }
}

// The grid under the mouse: a click stores its cell's words and moves the thumbnail there; a
// drag goes cell by cell; past the grid nothing moves; a release on the thumbnail forgets the
// current cell without moving it.
TEST_F(FrmWebSiteMenusTest, GrilleDuFond)
{
    site.BackgroundPosition = QStringLiteral("top left");
    ouvrir();
    const int n = cellule();
    const auto milieu = [n](int colonne, int ligne) { return QPoint(colonne * n + n / 2, ligne * n + n / 2); };

    const struct {
        const char* nom;
        int colonne, ligne;
        const char* mots;
    } clics[] = {{"centre", 1, 1, "center"}, {"top right", 2, 0, "right top"}, {"bottom left", 0, 2, "bottom left"}};
    for (const auto& k : clics) {
        SCOPED_TRACE(k.nom);
        souris("PosImg", QEvent::MouseButtonRelease, milieu(k.colonne, k.ligne), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(site.BackgroundPosition, QString::fromLatin1(k.mots));
        EXPECT_EQ(vignette(), QPoint(k.colonne * n, k.ligne * n));
    }

    // A drag from the top left to the bottom right, then past the right edge and released there.
    souris("PosImg", QEvent::MouseMove, milieu(0, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("top left"));
    souris("PosImg", QEvent::MouseMove, milieu(1, 1), Qt::NoButton, Qt::LeftButton);
    souris("PosImg", QEvent::MouseMove, milieu(2, 2), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("bottom right"));
    souris("PosImg", QEvent::MouseMove, QPoint(5 * n, 2 * n + n / 2), Qt::NoButton, Qt::LeftButton);
    souris("PosImg", QEvent::MouseButtonRelease, QPoint(5 * n, 2 * n + n / 2), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("bottom right"));
    EXPECT_EQ(vignette(), QPoint(2 * n, 2 * n));

    // Moves without the left button do nothing.
    souris("PosImg", QEvent::MouseMove, milieu(1, 0), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("bottom right"));

    souris("PicImgFond", QEvent::MouseButtonRelease, QPoint(2, 2), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(dialogue.Grille.ColonneFond, 0);
    EXPECT_EQ(dialogue.Grille.LigneFond, 0);
    EXPECT_EQ(vignette(), QPoint(2 * n, 2 * n));
}

// A stored position that is none of the nine opens on the top left cell and stays as stored.
TEST_F(FrmWebSiteMenusTest, PositionInconnueGardee)
{
    site.BackgroundPosition = QStringLiteral("50% 20%");
    ouvrir();
    EXPECT_EQ(vignette(), QPoint(0, 0));
    EXPECT_EQ(site.BackgroundPosition, QStringLiteral("50% 20%"));
}

// Typed menu sizes: a number up to 200 moves the up-down (1 at least); anything else puts its
// value back; an emptied box stores nothing. A typed site width that is a number fixes the width.
TEST_F(FrmWebSiteMenusTest, TaillesTapees)
{
    const struct {
        const char* texte;
        const char* boite;
        int upDown;
        int taille;
    } cas[] = {
        {"120", "120", 120, 120}, {"250", "50", 50, 50}, {"0", "1", 1, 1}, {"abc", "50", 50, 50}, {"", "", 50, 50},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.texte);
        site.TailleMenuCategories = 50;
        ouvrir();
        c<QLineEdit>("TailleMenuCateg")->setText(QString::fromLatin1(k.texte));
        EXPECT_EQ(c<QLineEdit>("TailleMenuCateg")->text(), QString::fromLatin1(k.boite));
        EXPECT_EQ(c<QScrollBar>("PlusMoinsCateg")->value(), k.upDown);
        EXPECT_EQ(site.TailleMenuCategories, k.taille);
        dialogue.hide();
    }

    site.TailleFixeSite = false;
    site.TailleSite = 640;
    ouvrir();
    cliquer("Option1_2");
    auto* largeur = c<QLineEdit>("txt_fixe_predef");
    EXPECT_TRUE(largeur->isEnabled());
    largeur->selectAll();
    QTest::keyClicks(largeur, QStringLiteral("900"));
    EXPECT_TRUE(site.TailleFixeSite);
    EXPECT_EQ(site.TailleSite, 900);
    largeur->selectAll();
    QTest::keyClicks(largeur, QStringLiteral("x"));
    EXPECT_EQ(site.TailleSite, 900);
}

// Clearing the category buttons while some category has buttons of its own asks first: No keeps
// the box ticked and the model; with no such category nothing is asked.
TEST_F(FrmWebSiteMenusTest, BoutonsPropresDesRubriques)
{
    const QString modele = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    const struct {
        const char* nom;
        bool propres;
        int reponse;
        bool coche;
        int questions;
    } cas[] = {
        {"own buttons, No", true, vbNo, true, 1},
        {"own buttons, Yes", true, vbYes, false, 1},
        {"no own buttons", false, vbYes, false, 0},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        sql(QStringLiteral("UPDATE Categorie SET AutreBoutonCategorie = ?"),
            {k.propres ? QStringLiteral("propre.png") : QString()});
        site.TypBouton = modele;
        ouvrir();
        ASSERT_TRUE(c<QCheckBox>("TypBouton")->isChecked());
        messages.Messages.clear();
        messages.Reponses << k.reponse;
        cliquer("TypBouton");
        EXPECT_EQ(c<QCheckBox>("TypBouton")->isChecked(), k.coche);
        EXPECT_EQ(site.TypBouton.isEmpty(), !k.coche);
        EXPECT_EQ(c<QWidget>("HautPlusCateg")->isEnabled(), k.coche);
        EXPECT_TRUE(c<QWidget>("LongPlusCateg")->isEnabled()); // the width stays as it was
        ASSERT_EQ(messages.Textes().size(), k.questions);
        if (k.questions) {
            EXPECT_EQ(messages.Textes().front(), frm_WebSite::QuestionPropresBoutons);
        }
        messages.Reponses.clear();
        dialogue.hide();
    }
}

// The image editor as the model picture's retouch calls it: cut mode, the menus' sizes and
// places given, the sizes it answers given back.
class EditeurDecoupeDeTest final : public OutilsPaint
{
public:
    bool OuvrirOrvanePaint(const QString& nom, int16_t, Connexion*, bool decoupage, int32_t& t_categ, int32_t& t_pages,
                           int32_t p_categ, int32_t p_pages) override
    {
        Appels << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(nom).arg(decoupage).arg(t_categ).arg(t_pages).arg(p_categ).arg(p_pages);
        t_categ = TailleCateg;
        t_pages = TaillePages;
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
    QStringList Appels;
    int32_t TailleCateg = 0;
    int32_t TaillePages = 0;
};

// The model picture cut again: the sizes the editor answers come back on the up-downs (400 at
// most) and into the record; the picture keeps its name.
TEST_F(FrmWebSiteMenusTest, RetoucherImageModele)
{
    EditeurDecoupeDeTest editeur;
    OutilsPaint::Portee portee(editeur);
    site.imgmodele = QStringLiteral("modele.jpg");
    site.TailleMenuCategories = 120;
    site.TailleMenuPages = 30;
    site.PositionMenuCategories = 2;
    site.PositionMenuPages = 0;
    editeur.TailleCateg = 450;
    editeur.TaillePages = 90;
    ouvrir();
    dialogue.RetoucherImageModele();
    ASSERT_EQ(editeur.Appels.size(), 1);
    EXPECT_EQ(editeur.Appels.front(), QDir(donnees()).filePath(QStringLiteral("modele.jpg")) + QStringLiteral(" 1 120 30 2 0"));
    EXPECT_EQ(c<QScrollBar>("PlusMoinsCateg")->value(), 400);
    EXPECT_EQ(c<QLineEdit>("TailleMenuCateg")->text(), QStringLiteral("400"));
    EXPECT_EQ(site.TailleMenuCategories, 400);
    EXPECT_EQ(site.TailleMenuPages, 90);
    EXPECT_EQ(site.imgmodele, QStringLiteral("modele.jpg"));

    // The same sizes answered: nothing moves.
    editeur.TailleCateg = 400;
    dialogue.RetoucherImageModele();
    EXPECT_EQ(site.TailleMenuCategories, 400);
}

} // namespace

namespace {

// The link pictures: a ".bmp" becomes a PNG of the data folder with its working copy, a ".BMP"
// keeps its path, unticking empties the picture and shows "Pas d'image".
TEST_F(FrmWebSiteMenusTest, ImagesDesLiens)
{
    const struct {
        const char* caseImage;
        const char* boite;
        QString WebSite::*propriete;
        const char* converti;
    } liens[] = {
        {"CheckLienPrec", "imgprec", &WebSite::imgprec, "temp_imgprec_site.png"},
        {"CheckLienSuiv", "imgsuiv", &WebSite::imgsuiv, "temp_imgsuiv_site.png"},
    };
    for (const auto& l : liens) {
        SCOPED_TRACE(l.caseImage);
        site.*(l.propriete) = QString();
        ouvrir();
        const QString bmp = image(QStringLiteral("lien.bmp"), "BMP");
        messages.Chemins << bmp;
        cliquer(l.caseImage);
        const QString converti = QDir(donnees()).filePath(QLatin1String(l.converti));
        EXPECT_EQ(site.*(l.propriete), converti);
        EXPECT_EQ(c<QLineEdit>(l.boite)->text(), converti);
        EXPECT_EQ(QImage(converti).size(), QSize(30, 20));
        EXPECT_TRUE(QFile::exists(QDir(donnees()).filePath(QStringLiteral("temp/new_") + QLatin1String(l.converti))));
        EXPECT_TRUE(c<QCheckBox>(l.caseImage)->isChecked());

        const QString majuscules = image(QStringLiteral("LIEN.BMP"), "BMP");
        messages.Chemins << majuscules;
        QTest::mouseClick(dialogue.Controle<QAbstractButton>(QStringLiteral("CommandRecherche") + QLatin1String(l.boite)),
                          Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(site.*(l.propriete), majuscules);

        cliquer(l.caseImage);
        EXPECT_EQ(site.*(l.propriete), QString());
        EXPECT_EQ(c<QLineEdit>(l.boite)->text(), QStringLiteral("Pas d'image"));
        EXPECT_FALSE(c<QWidget>(l.boite)->isEnabled());
        dialogue.hide();
    }
}

} // namespace

namespace {

// The link pictures' pickers cancelled: a picture there was stays; without one the row is
// dropped, its box cleared, as unticking it would.
TEST_F(FrmWebSiteMenusTest, ChoixDImageDeLienAnnule)
{
    const struct {
        const char* caseImage;
        const char* boite;
        QString WebSite::*propriete;
        const char* avant;
        const char* clic; // the search button, or the box ticked
        bool coche;
        const char* texte;
    } cas[] = {
        {"CheckLienPrec", "imgprec", &WebSite::imgprec, "lien.gif", "CommandRechercheimgprec", true, "lien.gif"},
        {"CheckLienSuiv", "imgsuiv", &WebSite::imgsuiv, "lien.gif", "CommandRechercheimgsuiv", true, "lien.gif"},
        {"CheckLienPrec", "imgprec", &WebSite::imgprec, "", "CheckLienPrec", false, "Pas d'image"},
        {"CheckLienSuiv", "imgsuiv", &WebSite::imgsuiv, "", "CheckLienSuiv", false, "Pas d'image"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(std::string(k.clic) + " " + k.avant);
        site.*(k.propriete) = QString::fromUtf8(k.avant);
        ouvrir();
        cliquer(k.clic);
        EXPECT_EQ(site.*(k.propriete), QString::fromUtf8(k.avant));
        EXPECT_EQ(c<QLineEdit>(k.boite)->text(), QString::fromUtf8(k.texte));
        EXPECT_EQ(c<QCheckBox>(k.caseImage)->isChecked(), k.coche);
        EXPECT_EQ(c<QWidget>(k.boite)->isEnabled(), k.coche);
        dialogue.hide();
    }
    EXPECT_EQ(messages.Demandes.size(), 4);
}

// A BMP converted over a file of the data folder keeps that file's saved content, so that a
// project left without saving gets it back; without the image editor the retouch button stays
// off once a picture is chosen.
TEST_F(FrmWebSiteMenusTest, ConversionDUneImageDeLienProtegee)
{
    imageDonnees(QStringLiteral("temp_imgprec_site.png"), 8);
    site.imgprec.clear();
    ouvrir();
    messages.Chemins << image(QStringLiteral("lien.bmp"), "BMP");
    cliquer("CheckLienPrec");
    EXPECT_EQ(site.imgprec, QDir(donnees()).filePath(QStringLiteral("temp_imgprec_site.png")));
    EXPECT_EQ(QImage(site.imgprec).size(), QSize(30, 20));
    EXPECT_EQ(coteDonnees(QStringLiteral("temp/copie_temp_imgprec_site.png")), 8);
    EXPECT_FALSE(QFile::exists(QDir(donnees()).filePath(QStringLiteral("temp/new_temp_imgprec_site.png"))));
    EXPECT_TRUE(c<QWidget>("CommandRechercheimgprec")->isEnabled());
    EXPECT_FALSE(c<QWidget>("CmdRetoucheimgprec")->isEnabled());

    ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(coteDonnees(QStringLiteral("temp_imgprec_site.png")), 8);
}

// The dialog's cancel puts the record back as it was before the opening: a later save of the
// record (the search-engine settings save it) writes the row unchanged.
TEST_F(FrmWebSiteMenusTest, AnnulerRemetLEnregistrement)
{
    imageDonnees(QStringLiteral("lien.png"), 8);
    sql(QStringLiteral("UPDATE Site SET imgprec = 'lien.png', imgsuiv = '', LockPicture = False, GenAuto = False"));
    ASSERT_TRUE(site.Ouvrir(con(), false));
    ASSERT_TRUE(site.Enregistrer()); // the row as a save of the loaded record writes it
    const QStringList avant = ligneSite();
    const WebSite lu = site;

    ouvrir();
    c<QLineEdit>("TitreSite")->setText(QStringLiteral("Titre abandonné"));
    cliquer("CheckLienPrec");
    messages.Chemins << image(QStringLiteral("suivant.bmp"), "BMP");
    cliquer("CheckLienSuiv");
    c<QSlider>("Slh_rubrique")->setValue(37);
    ASSERT_EQ(site.imgprec, QString());
    ASSERT_FALSE(site.imgsuiv.isEmpty());
    cliquer("CommandAnnuler");

    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(site.imgprec, QStringLiteral("lien.png"));
    EXPECT_EQ(site.imgsuiv, QString());
    EXPECT_EQ(site.TitreSite, lu.TitreSite);
    EXPECT_EQ(site.HauteurRubrique, lu.HauteurRubrique);
    EXPECT_EQ(site.VerifModifComplete(lu), 0);
    ASSERT_TRUE(site.Enregistrer());
    EXPECT_EQ(ligneSite(), avant);
    EXPECT_EQ(coteDonnees(QStringLiteral("lien.png")), 8);
}

} // namespace
