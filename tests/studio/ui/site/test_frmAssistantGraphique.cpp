// The graphic wizard on a real new project (offscreen): the mode the record asks for, the menu and
// width settings, the button models, removal of the model, the choosers it opens and validation.
// Messages and the file chooser go through the message recorder; the template chooser, the image
// editor and the button maker are small fakes behind their seams.
#include "studio/ui/site/frmAssistantGraphique.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/OutilsPaint.h"
#include "platform/base/NombreTexte.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/CreateurBoutons.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/AssistantsGraphiquesStudio.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/site/frmModeleSiteGraphic.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <utility>

namespace assistant_graphique {

// The template chooser: records what it is given; when told to, stores a template and a theme on
// the site as the real one does, and answers true.
class ChoixModeleDeTest final : public ChoixModeleSite
{
public:
    // One entry per opening: path, gene, the two menu positions, then the two menu sizes. "0 0,2
    // 40,150" after the path means gene 0, positions 0 and 2, sizes 40 and 150.
    QStringList appels;
    // Plays both parts of an accepted choice: the row is written and Ouvrir answers true. When
    // false, the row stays as it was, even if `positions` is set.
    bool applique = false;
    int32_t theme = 0;
    std::function<void()> pendant; // runs while the chooser is open
    // The menu positions the template brings (categories, pages), stored with it when set.
    std::optional<std::pair<int32_t, int32_t>> positions;
    // The four int32_t references are left as they came in. A choice travels back through the Site
    // row alone, so the wizard has to read the record again to see it.
    bool Ouvrir(Connexion& con, const QString& chem, int16_t gene, int32_t& sposcateg, int32_t& spospages,
                int32_t& staillecateg, int32_t& staillepages) override
    {
        // Noted before `pendant` runs, so an opening attempted from within it would leave an entry
        // of its own.
        appels << QStringLiteral("%1 %2 %3,%4 %5,%6").arg(chem).arg(gene).arg(sposcateg).arg(spospages)
                      .arg(staillecateg).arg(staillepages);
        if (pendant)
            pendant();
        // Written straight to the table: the WebSite object held by the test keeps its old values
        // until it is reloaded. The picture name is emptied, since a template replaces the own
        // picture.
        if (applique)
            con.Execute(QStringLiteral("UPDATE Site SET ModeleSite = 'Bleu', themesite = ?, imgmodele = ''"),
                        {theme});
        if (applique && positions)
            con.Execute(QStringLiteral("UPDATE Site SET PositionMenuCategories = ?, PositionMenuPages = ?"),
                        {positions->first, positions->second});
        return applique;
    }
};

// The image library's windows: the button chooser answers a model and a colour, the editor in cut
// mode answers menu sizes.
class OutilsDeTest final : public OutilsPaint
{
public:
    QStringList appels;
    // An empty model stands for a cancelled chooser; the colour is then left alone.
    QString modele;
    int32_t couleur = 0;
    // Sizes the editor hands back through t_categ and t_pages, whatever sizes it was given.
    int32_t tailleCateg = 0;
    int32_t taillePages = 0;
    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion*, bool decoupage, int32_t& t_categ,
                           int32_t& t_pages, int32_t p_categ, int32_t p_pages) override
    {
        // Recorded before the two sizes are overwritten, so the entry shows what the wizard passed
        // in. The bool is printed as 0 or 1.
        appels << QStringLiteral("OuvrirOrvanePaint %1 %2 %3 %4,%5 %6,%7")
                      .arg(nom).arg(Opti).arg(decoupage).arg(t_categ).arg(t_pages).arg(p_categ).arg(p_pages);
        t_categ = tailleCateg;
        t_pages = taillePages;
        return true;
    }
    QString ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond, int32_t B_fond,
                        const QString&, Connexion*, const QString& boutonsel) override
    {
        appels << QStringLiteral("ChoixBouton %1,%2,%3 %4,%5,%6 [%7]").arg(r).arg(g).arg(b).arg(R_fond).arg(G_fond)
                      .arg(B_fond).arg(boutonsel);
        if (!modele.isEmpty())
            Coul = couleur;
        return modele;
    }
    QString OuvrirUnBouton(const QString&, Connexion*, int32_t, int32_t, int32_t, const QString&, const QString&,
                           const QString&, int32_t, int32_t, const QFont&, int32_t, int32_t, int32_t, int32_t) override
    {
        return QString();
    }
};

// The menu-button maker: records which menus are drawn again.
class BoutonsDeTest final : public CreateurBoutons
{
public:
    QStringList menus;
    // The 30 it answers is the height the validation test later finds in HauteurCourantCateg and
    // HauteurCourantPages.
    std::optional<int32_t> CreerBoutons(const Demande& demande) override
    {
        menus << demande.typegen;
        return 30;
    }
    std::optional<int32_t> CreerBoutonsUnePage(const Demande&) override { return std::nullopt; }
};

// Fixture around one in-memory `site` record and one window. A test edits the fields of `site`,
// calls charger() to show them, acts on the window, then checks `site` again, as the wizard works
// on that same object. The choosers and the button maker are replaced by fakes held in members, so
// a test sets their answers first and reads their call lists afterwards.
class AssistantGraphiqueTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        // The window shows a template's name when this table has it, so "Bleu" has to exist for
        // the tests that count it as known.
        sql("insert into ModeleSite (NumModeleSite, NomModeleSite) values (1, 'Bleu')");
        // A new project brings its own themes; taking the lowest number avoids tying the tests to
        // a fixed one. The name is read back for the label checks.
        const QStringList theme = lignes("select min(NumThemeSite) from ThemeSite");
        numTheme = theme.value(0).toInt();
        nomTheme = lignes(QStringLiteral("select NomThemeSite from ThemeSite where NumThemeSite = %1").arg(numTheme))
                       .value(0);
        // Opened after the inserts. A failure here stops the test before it works on an unread
        // record.
        ASSERT_TRUE(site.Ouvrir(con(), false));
    }

    // The site as the tests describe it, loaded into the window.
    void charger() { fenetre.Charger(site); }
    // Sets the three fields that decide the mode. "-1" as template name marks an own picture and
    // -1 as theme means none, so modele("-1", "photo.png", -1) describes a site built on its own
    // picture.
    void modele(const QString& nom, const QString& image, int32_t theme)
    {
        site.ModeleSite = nom;
        site.imgmodele = image;
        site.themesite = theme;
    }
    // Path inside the data folder, where the wizard looks for a picture that the record names
    // without a folder.
    static QString donnees(const QString& nom = QString())
    {
        return QDir(FichiersTemporairesObjet::DossierDonnees()).filePath(nom);
    }
    // Writes a real picture, since the wizard reads its dimensions and cuts it. The ASSERT leaves
    // this helper alone; the calling test goes on.
    static void image(const QString& chemin, int largeur, int hauteur)
    {
        QImage i(largeur, hauteur, QImage::Format_RGB32);
        i.fill(Qt::darkCyan);
        ASSERT_TRUE(i.save(chemin));
    }
    // Uses isHidden because many tests load the window without showing it: isVisible would then be
    // false for the three frames, while isHidden reflects what the wizard asked of each one.
    QStringList visibles()
    {
        QStringList noms;
        for (QWidget* w : {static_cast<QWidget*>(fenetre.Framepredefini), static_cast<QWidget*>(fenetre.Frameimagemodele),
                           static_cast<QWidget*>(fenetre.img_nothing)})
            if (!w->isHidden())
                noms << w->objectName();
        return noms;
    }

    // The window's pictures, copied from the shipped program folder before the window is made.
    struct Images
    {
        explicit Images(const ProgrammeCreation& programme)
        {
            const QDir images(programme.Livre() + QStringLiteral("/assistantgraphique"));
            for (const QString& nom : images.entryList(QDir::Files))
                programme.Ecrire(QStringLiteral("assistantgraphique/") + nom,
                                 FichierTexte::LireOctets(images.filePath(nom)));
        }
    } images{programme};
    // The record shared by the test and the window. Changes made to it stay in memory unless
    // something saves them.
    WebSite site;
    int32_t numTheme = 0;
    QString nomTheme;
    ChoixModeleDeTest choixModele;
    // Each of the three Portee members comes after the fake it refers to, so it is destroyed first
    // and does not outlive that fake.
    ChoixModeleSite::Portee porteeChoix{choixModele};
    OutilsDeTest outils;
    OutilsPaint::Portee porteeOutils{outils};
    BoutonsDeTest boutons;
    CreateurBoutons::Portee porteeBoutons{boutons};
    // Last member on purpose: it is built once the pictures are copied and the fakes are in place,
    // and destroyed before them.
    frmAssistantGraphique fenetre;
};

TEST_F(AssistantGraphiqueTest, OpensInTheModeTheRecordAsksFor)
{
    image(donnees(QStringLiteral("photo.png")), 800, 600);
    // Outside the data folder, to check that a full path is used as it stands instead of being
    // looked up among the site's data.
    const QString ailleurs = QDir(programme.Projets()).filePath(QStringLiteral("ailleurs.png"));
    image(ailleurs, 700, 500);
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
        int32_t theme;
        int32_t mode;
        // Numbers of the three mode pictures. Template uses 1 or 2, own picture 3 or 4, none 5 or
        // 6, the odd number being the active look. {2, 3, 6} thus shows own picture active and the
        // other two at rest.
        std::array<int32_t, 3> images; // template, own picture, none
        QStringList visibles;
        QString champ;
    };
    const QString predefini = QStringLiteral("Framepredefini");
    const QString perso = QStringLiteral("Frameimagemodele");
    const QString rien = QStringLiteral("img_nothing");
    // The first case names a template and a picture at once: the template wins and the picture
    // field stays empty. "-1" needs a picture to count as own-picture mode; without one it falls
    // back to mode 2. A theme alone does not make a template either.
    const Cas cas[] = {
        {"template and picture", "Bleu", "photo.png", numTheme, 0, {1, 4, 6}, {predefini}, ""},
        {"picture by name", "-1", "photo.png", -1, 1, {2, 3, 6}, {perso}, donnees("photo.png")},
        {"picture by path", "", ailleurs, -1, 1, {2, 3, 6}, {perso}, ailleurs},
        {"-1 without picture", "-1", "", -1, 2, {2, 4, 5}, {rien}, ""},
        {"theme only", "", "", numTheme, 2, {2, 4, 5}, {rien}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, c.image, c.theme);
        charger();
        EXPECT_EQ(fenetre.ModeAssistant, c.mode);
        EXPECT_EQ(fenetre.ImagesModes, c.images);
        EXPECT_EQ(visibles(), c.visibles);
        EXPECT_EQ(fenetre.imgmodele->text(), c.champ);
        // Loading raises the busy flag while it fills the controls; left raised, it would make the
        // window ignore the user.
        EXPECT_FALSE(fenetre.Occupe);
        EXPECT_TRUE(fenetre.labelwarning->isHidden());
        // The window changed nothing in the record.
        EXPECT_EQ(site.ModeleSite, c.modele);
        EXPECT_EQ(site.imgmodele, c.image);
    }

    // The mode pictures switch the mode without touching the record.
    modele(QStringLiteral("-1"), QString(), -1);
    charger();
    // The record loaded here opens in mode 2, so both clicks are real changes of mode. The
    // template name stays "-1" throughout: switching is a matter of display until a model is
    // chosen.
    fenetre.pic_perso_Click();
    EXPECT_EQ(fenetre.ModeAssistant, 1);
    EXPECT_EQ(fenetre.ImagesModes, (std::array<int32_t, 3>{2, 3, 6}));
    EXPECT_EQ(visibles(), QStringList{perso});
    fenetre.pic_modele_Click();
    EXPECT_EQ(fenetre.ModeAssistant, 0);
    EXPECT_EQ(fenetre.ImagesModes, (std::array<int32_t, 3>{1, 4, 6}));
    EXPECT_EQ(visibles(), QStringList{predefini});
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
}

TEST_F(AssistantGraphiqueTest, NamesTheTemplateAndThemeOrInvitesToChoose)
{
    struct Cas
    {
        const char* nom;
        QString modele;
        int32_t theme;
        QString texteModele;
        QString texteTheme;
        bool italique;
    };
    // The missing name holds an apostrophe, which would end a quoted SQL text too early, and a
    // percent sign, a wildcard in LIKE. The lookup has to take both as plain characters and simply
    // find nothing. Theme 999 is the missing number.
    const Cas cas[] = {
        {"both known", "Bleu", numTheme, "Bleu", nomTheme, false},
        {"both missing", "Bl'eu%", 999, "(Choisissez un modèle de site en cliquant sur le bouton bleu)",
         "(Choisissez un thème en cliquant sur le bouton bleu)", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, QString(), c.theme);
        charger();
        EXPECT_EQ(fenetre.nommodele->text(), c.texteModele);
        EXPECT_EQ(fenetre.nomtheme->text(), c.texteTheme);
        EXPECT_EQ(fenetre.nommodele->font().italic(), c.italique);
        // family() gives the font asked for and not the one found on the machine, so the check
        // holds where neither font is installed.
        EXPECT_EQ(fenetre.nomtheme->font().family(), c.italique ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
    }
}

TEST_F(AssistantGraphiqueTest, PositionListsShowTheRecordWithoutSwapping)
{
    struct Cas
    {
        // Positions are 0 for top, 1 for right and 2 for left, the order of the list items; -1
        // means the menu is absent.
        int32_t categories, pages; // in the record
        int32_t listeCategories, listePages;
        int32_t apresCategories, apresPages;
    };
    // Out-of-range values become 2 in the list and in the record: {5, 0} ends as {2, 0}, and {1,
    // 7} as {1, 2}. An absent menu keeps its -1 although its list has to show some place, 2 for
    // {-1, 0} and 1 for {-1, 1}. Equal places such as {2, 2} are left alone; the trade of places
    // belongs to a user's pick.
    const Cas cas[] = {
        {5, 0, 2, 0, 2, 0},   {-1, 0, 2, 0, -1, 0}, {-1, 1, 1, 1, -1, 1}, {0, -1, 0, 2, 0, -1},
        {2, -1, 2, 0, 2, -1}, {1, 7, 1, 2, 1, 2},   {0, 0, 0, 0, 0, 0},   {2, 2, 2, 2, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.categories << "," << c.pages);
        modele(QStringLiteral("Bleu"), QString(), -1);
        site.PositionMenuCategories = c.categories;
        site.PositionMenuPages = c.pages;
        // Unequal sizes and a background name act as witnesses: filling the lists changes their
        // index, and if that were taken for a pick, the sizes could be traded.
        site.TailleMenuCategories = 40;
        site.TailleMenuPages = 150;
        site.ImageFondCateg = QStringLiteral("categ_fond.png");
        site.ImageFondPages.clear();
        charger();
        EXPECT_EQ(fenetre.ComboPositionCategories->currentIndex(), c.listeCategories);
        EXPECT_EQ(fenetre.ComboPositionPages->currentIndex(), c.listePages);
        EXPECT_EQ(site.PositionMenuCategories, c.apresCategories);
        EXPECT_EQ(site.PositionMenuPages, c.apresPages);
        EXPECT_EQ(site.TailleMenuCategories, 40);
        EXPECT_EQ(site.ImageFondCateg, QStringLiteral("categ_fond.png"));
    }
    EXPECT_EQ(fenetre.ComboPositionCategories->itemText(0), QStringLiteral("Haut"));
    EXPECT_EQ(fenetre.ComboPositionCategories->itemText(1), QStringLiteral("Droite"));
    EXPECT_EQ(fenetre.ComboPositionPages->itemText(2), QStringLiteral("Gauche"));
    EXPECT_EQ(fenetre.ComboPositionPages->count(), 3);
}

// Here the lists change after loading, with the busy flag down, so setCurrentIndex counts as the
// user's pick.
TEST_F(AssistantGraphiqueTest, PickedPositionsAreStoredUnlessTheMenuIsAbsent)
{
    struct Cas
    {
        const char* nom;
        int32_t categories, pages;
        bool listeCategories; // which list the user picks in
        int32_t choix;
        int32_t apresCategories, apresPages;
        int32_t tailleCategories, taillePages; // 40 and 150 before
    };
    // A pick on a free place moves one menu: {0, 2} with categories set to 1 gives {1, 2}. A pick
    // on the other menu's place trades both places and sizes: {0, 2} with categories set to 2
    // gives {2, 0} and sizes 150 and 40. Absence is traded too: with {1, -1}, placing pages on 1
    // gives {-1, 1}.
    const Cas cas[] = {
        {"categories moved", 0, 2, true, 1, 1, 2, 40, 150},
        {"pages moved", 0, 2, false, 1, 0, 1, 40, 150},
        {"absent categories menu", -1, 2, true, 0, -1, 2, 40, 150},
        {"absent pages menu", 1, -1, false, 0, 1, -1, 40, 150},
        // Onto the other menu's place: the two menus trade places and sizes, once.
        {"categories onto the pages' place", 0, 2, true, 2, 2, 0, 150, 40},
        {"pages onto the categories' place", 0, 2, false, 0, 2, 0, 150, 40},
        {"absent pages menu onto the categories' place", 1, -1, false, 1, -1, 1, 150, 40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(QStringLiteral("Bleu"), QString(), -1);
        site.PositionMenuCategories = c.categories;
        site.PositionMenuPages = c.pages;
        site.TailleMenuCategories = 40;
        site.TailleMenuPages = 150;
        charger();
        (c.listeCategories ? fenetre.ComboPositionCategories : fenetre.ComboPositionPages)->setCurrentIndex(c.choix);
        EXPECT_EQ(site.PositionMenuCategories, c.apresCategories);
        EXPECT_EQ(site.PositionMenuPages, c.apresPages);
        // A trade also moves the other list. If that move were taken for a second pick, the menus
        // would trade back and the sizes would read 40 and 150 again.
        EXPECT_EQ(site.TailleMenuCategories, c.tailleCategories);
        EXPECT_EQ(site.TailleMenuPages, c.taillePages);
        EXPECT_FALSE(fenetre.Occupe);
    }

    // While the window is busy the categories list stores nothing.
    modele(QStringLiteral("Bleu"), QString(), -1);
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = 2;
    charger();
    // Raised by hand to imitate the moments when the window fills its own controls.
    fenetre.Occupe = true;
    fenetre.ComboPositionCategories->setCurrentIndex(1);
    EXPECT_EQ(site.PositionMenuCategories, 0);
}

TEST_F(AssistantGraphiqueTest, WidthOptionsAndList)
{
    struct Cas
    {
        const char* nom;
        bool fixe;
        int32_t taille;
        bool optionFixe;
        int32_t index;
    };
    // The list holds 780, 800 and 1024 at indexes 1 to 3. A fixed width of 700 is not among them,
    // so the list shows index 0 while the record keeps 700. With a free width the list also goes
    // to 0 and is disabled, and the stored 1024 stays.
    const Cas cas[] = {
        {"fixed 800", true, 800, true, 2},
        {"fixed 1024", true, 1024, true, 3},
        {"fixed 700 leaves the list", true, 700, true, 0},
        {"free", false, 1024, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(QStringLiteral("Bleu"), QString(), -1);
        site.TailleFixeSite = c.fixe;
        site.TailleSite = c.taille;
        charger();
        EXPECT_EQ(fenetre.Option1[1]->isChecked(), c.optionFixe);
        EXPECT_EQ(fenetre.Option1[0]->isChecked(), !c.optionFixe);
        EXPECT_EQ(fenetre.ComboTaille->currentIndex(), c.index);
        EXPECT_EQ(fenetre.ComboTaille->isEnabled(), c.optionFixe);
        // The window's own selections store nothing.
        EXPECT_EQ(site.TailleSite, c.taille);
        EXPECT_EQ(site.TailleFixeSite, c.fixe);
    }

    fenetre.show();
    // The click lands near the left edge at mid-height, on the round mark: a radio button answers
    // over its mark and text, not over its whole rectangle.
    QTest::mouseClick(fenetre.Option1[1], Qt::LeftButton, {}, QPoint(5, fenetre.Option1[1]->height() / 2));
    EXPECT_TRUE(site.TailleFixeSite);
    EXPECT_TRUE(fenetre.ComboTaille->isEnabled());
    // Selecting from code does not emit `activated`, which Qt keeps for the user's choice, so the
    // test emits it itself on the next line.
    fenetre.ComboTaille->setCurrentIndex(1);
    emit fenetre.ComboTaille->activated(1); // the user's pick
    EXPECT_EQ(site.TailleSite, 780);
    QTest::mouseClick(fenetre.Option1[0], Qt::LeftButton, {}, QPoint(5, fenetre.Option1[0]->height() / 2));
    EXPECT_FALSE(site.TailleFixeSite);
    EXPECT_FALSE(fenetre.ComboTaille->isEnabled());
    // Going back to a free width disables the list but keeps the last fixed width, ready for a
    // later return to the fixed option.
    EXPECT_EQ(site.TailleSite, 780);
}

TEST_F(AssistantGraphiqueTest, ButtonModelsAreChosenAndLabelled)
{
    modele(QStringLiteral("Bleu"), QString(), -1);
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.TypBoutonDetail.clear();
    // Colours hold red in the lowest byte. 0x332211 therefore reaches the chooser as 17,34,51 and
    // the 0x0000FF below as 255,0,0, the two triplets expected in the first calls.
    site.CouleurCaseMenuCategories = 0x332211; // red 0x11, green 0x22, blue 0x33
    site.CouleurMenuCategories = 0x0000FF;
    site.CouleurCaseMenuPages = 0x00FF00;
    site.CouleurMenuPages = 0xFF0000;
    charger();
    EXPECT_EQ(fenetre.nomboutonrubriques->text(), QStringLiteral("Bouton sélectionné : rect01.png"));
    EXPECT_EQ(fenetre.nomboutonpages->text(), QStringLiteral("(Pas de bouton sélectionné)"));

    struct Cas
    {
        const char* nom;
        bool categories;
        QString modele; // what the chooser answers
        int32_t couleur;
        QString appel;
        QString typBouton, typBoutonDetail;
        int32_t caseCategories, casePages;
        QString libelle;
    };
    const QString ovales = QDir(programme.Projets()).filePath(QStringLiteral("prog/modeles/Ovales/bleu.png"));
    // The cases build on one another: the categories model chosen in the second is still expected
    // in the last two. A chosen path is stored from "\\modeles" on, with backslashes, whether it
    // came with forward slashes from the test folder or as a drive path. A cancel leaves model,
    // colour and label as they were.
    const Cas cas[] = {
        {"categories cancelled", true, "", 0, "ChoixBouton 17,34,51 255,0,0 [\\modeles\\Rectangles\\rect01.png]",
         "\\modeles\\Rectangles\\rect01.png", "", 0x332211, 0x00FF00, "Bouton sélectionné : rect01.png"},
        {"categories chosen", true, ovales, 0x445566, "ChoixBouton 17,34,51 255,0,0 [\\modeles\\Rectangles\\rect01.png]",
         "\\modeles\\Ovales\\bleu.png", "", 0x445566, 0x00FF00, "Bouton sélectionné : bleu.png"},
        {"pages cancelled without a model", false, "", 0, "ChoixBouton 0,255,0 0,0,255 []",
         "\\modeles\\Ovales\\bleu.png", "", 0x445566, 0x00FF00, "(Pas de bouton sélectionné)"},
        {"pages chosen, same colour", false, "C:\\Orvane\\modeles\\Ovales\\vert.png", 0x00FF00,
         "ChoixBouton 0,255,0 0,0,255 []", "\\modeles\\Ovales\\bleu.png", "\\modeles\\Ovales\\vert.png", 0x445566,
         0x00FF00, "Bouton sélectionné : vert.png"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        outils.appels.clear();
        outils.modele = c.modele;
        outils.couleur = c.couleur;
        // The model passed in brackets is the one stored for that menu at the moment of the click,
        // which is why the pages button sends an empty one both times.
        QTest::mouseClick(c.categories ? fenetre.CmdBoutonCateg : fenetre.CmdBoutonPages, Qt::LeftButton);
        EXPECT_EQ(outils.appels, QStringList{c.appel});
        EXPECT_EQ(site.TypBouton, c.typBouton);
        EXPECT_EQ(site.TypBoutonDetail, c.typBoutonDetail);
        EXPECT_EQ(site.CouleurCaseMenuCategories, c.caseCategories);
        EXPECT_EQ(site.CouleurCaseMenuPages, c.casePages);
        EXPECT_EQ((c.categories ? fenetre.nomboutonrubriques : fenetre.nomboutonpages)->text(), c.libelle);
    }

    // Busy: the chooser is not opened.
    outils.appels.clear();
    fenetre.Occupe = true;
    QTest::mouseClick(fenetre.CmdBoutonCateg, Qt::LeftButton);
    EXPECT_TRUE(outils.appels.isEmpty());
}

TEST_F(AssistantGraphiqueTest, RemovalAsksThenClearsOrKeeps)
{
    const QString question = QStringLiteral("Êtes-vous sûr de vouloir supprimer le modèle utilisé ?");
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
        int32_t theme;
        int reponse; // 0: no question expected
        int32_t mode;
        QString apresModele;
        int32_t apresTheme;
        QString apresFond;
    };
    // A question comes when there is a template, an own-picture mark or a theme, so a theme alone
    // is enough, and so is "-1" without a picture. Yes empties the model, theme, background and
    // logo and goes to mode 2. No leaves the mode the record opened in: 0 for "Bleu", 2 for the
    // theme alone. With nothing to remove, the background stays too.
    const Cas cas[] = {
        {"template kept on No", "Bleu", "", numTheme, vbNo, 0, "Bleu", numTheme, "categ_fond.png"},
        {"template removed on Yes", "Bleu", "photo.png", numTheme, vbYes, 2, "", -1, ""},
        {"theme only, No", "", "", numTheme, vbNo, 2, "", numTheme, "categ_fond.png"},
        {"own picture mark, Yes", "-1", "", -1, vbYes, 2, "", -1, ""},
        {"nothing to remove", "", "", -1, 0, 2, "", -1, "categ_fond.png"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, c.image, c.theme);
        // Background and logo stand for what a template leaves in the record; they have to go with
        // it, and to survive a No.
        site.ImageFondCateg = QStringLiteral("categ_fond.png");
        site.LogoSite = QStringLiteral("logo.png");
        charger();
        // Cleared for each case, so the single message expected below belongs to this case.
        messages.Effacer();
        // Queued just when a question is due, so that no unused answer is left over.
        if (c.reponse)
            messages.Reponses << c.reponse;
        fenetre.pict_aucun_Click();
        if (c.reponse) {
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].texte, question);
            EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Demande de confirmation"));
            EXPECT_EQ(messages.Messages[0].icone, vbQuestion);
            EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
        } else {
            EXPECT_TRUE(messages.Messages.isEmpty());
        }
        EXPECT_EQ(fenetre.ModeAssistant, c.mode);
        EXPECT_EQ(site.ModeleSite, c.apresModele);
        EXPECT_EQ(site.themesite, c.apresTheme);
        EXPECT_EQ(site.ImageFondCateg, c.apresFond);
        // The logo shares the fate of the background: both are emptied or both are kept.
        EXPECT_EQ(site.LogoSite.isEmpty(), c.apresFond.isEmpty());
        if (c.reponse == vbYes) {
            EXPECT_TRUE(site.imgmodele.isEmpty());
        }
    }
}

TEST_F(AssistantGraphiqueTest, TemplateChooserReloadsTheRecordItStored)
{
    // Starts from a site on its own picture, then switches the display to template mode: an
    // applied template has to replace a choice already in the record.
    modele(QStringLiteral("-1"), QStringLiteral("photo.png"), -1);
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = 2;
    site.TailleMenuCategories = 40;
    site.TailleMenuPages = 150;
    // Set in memory and not saved. It stays false after the cancel and turns true once a template
    // is applied, which tells the two outcomes apart.
    site.GenAuto = false;
    charger();
    fenetre.pic_modele_Click();
    fenetre.imgmodele->setText(QStringLiteral("photo.png"));

    // Cancelled: nothing reloaded.
    fenetre.PictureAssistant_Click(1);
    ASSERT_EQ(choixModele.appels.size(), 1);
    // The chooser is given the positions 0 and 2 and the sizes 40 and 150 held in memory, not
    // those of the stored row.
    EXPECT_EQ(choixModele.appels[0], ProgramFolder::Path() + QStringLiteral(" 0 0,2 40,150"));
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
    EXPECT_FALSE(site.GenAuto);
    EXPECT_EQ(fenetre.imgmodele->text(), QStringLiteral("photo.png"));

    // Applied: the record is read again from the row the chooser stored, and the busy flag is set
    // meanwhile so neither blue button answers.
    choixModele.applique = true;
    choixModele.theme = numTheme;
    // Differs from the 0 and 2 set above, so the lists at the end can show these values just by
    // reading the stored row again.
    choixModele.positions = std::pair<int32_t, int32_t>{2, 0};
    bool occupe = false;
    // Runs while the chooser is open and clicks the same button again. Without the busy flag, that
    // click would open the chooser once more, which would run this function again, without end.
    choixModele.pendant = [&] {
        occupe = fenetre.Occupe;
        fenetre.PictureAssistant_Click(1);
    };
    fenetre.PictureAssistant_Click(1);
    EXPECT_TRUE(occupe);
    // The cancelled opening and this one; the click made from inside added none.
    EXPECT_EQ(choixModele.appels.size(), 2);
    EXPECT_EQ(site.ModeleSite, QStringLiteral("Bleu"));
    EXPECT_EQ(site.themesite, numTheme);
    EXPECT_TRUE(site.GenAuto);
    EXPECT_EQ(fenetre.nommodele->text(), QStringLiteral("Bleu"));
    EXPECT_EQ(fenetre.nomtheme->text(), nomTheme);
    // The stored row has no picture name any more, so the field is emptied and the retouch button
    // has nothing to work on.
    EXPECT_EQ(fenetre.imgmodele->text(), QString());
    EXPECT_FALSE(fenetre.cmdimgmodele->isEnabled());
    EXPECT_FALSE(fenetre.Occupe);
    // The template's menu positions shown in the lists, the record left as the template put it.
    EXPECT_EQ(fenetre.ComboPositionCategories->currentText(), QStringLiteral("Gauche"));
    EXPECT_EQ(fenetre.ComboPositionPages->currentText(), QStringLiteral("Haut"));
    // Filling the lists with the new places must not pass for a pick, or the two menus would be
    // traded straight back.
    EXPECT_EQ(site.PositionMenuCategories, 2);
    EXPECT_EQ(site.PositionMenuPages, 0);
}

TEST_F(AssistantGraphiqueTest, OwnPictureChoiceAsksTheFileChooser)
{
    modele(QString(), QString(), -1);
    charger();
    // Button 0 is the own-picture one and button 1 the template one. No path is queued, so the
    // file chooser counts as cancelled.
    fenetre.PictureAssistant_Click(0);
    ASSERT_EQ(messages.Demandes.size(), 1);
    EXPECT_EQ(messages.Demandes[0].choix, MessageRecorder::Choix::FichierOuvrir);
    EXPECT_EQ(messages.Demandes[0].filtre, QStringLiteral("Images (*.jpg *.jpeg *.gif *.png *.bmp)"));
    // Cancelled: the record keeps what it had.
    EXPECT_EQ(site.ModeleSite, QString());
    EXPECT_FALSE(fenetre.Occupe);

    // Busy by hand: the click must not lead to a second file request, hence the unchanged count
    // below.
    fenetre.Occupe = true;
    fenetre.PictureAssistant_Click(0);
    EXPECT_EQ(messages.Demandes.size(), 1);

    // A picture chosen becomes the site's model, shown with its facts and its preview.
    const QString photo = QDir(programme.Projets()).filePath(QStringLiteral("vitrine.png"));
    image(photo, 800, 600);
    fenetre.Occupe = false;
    fenetre.pic_perso_Click();
    // The queued path is the answer to the next file request.
    messages.Chemins << photo;
    fenetre.PictureAssistant_Click(0);
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
    // The picture lies outside the data folder, so the record keeps its full path.
    EXPECT_EQ(site.imgmodele, photo);
    EXPECT_EQ(fenetre.imgmodele->text(), photo);
    EXPECT_EQ(fenetre.largeur->text(), QStringLiteral("800"));
    EXPECT_EQ(fenetre.hauteur->text(), QStringLiteral("600"));
    // The file size rounded, with its unit.
    EXPECT_EQ(fenetre.Taille->text(), NombreTexte::Taille(QFileInfo(photo).size()));
    // Whole units with a no-break space before them, which also rejects a size shown in bytes or
    // with decimals.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\u00a0Ko$")).match(fenetre.Taille->text()).hasMatch())
        << fenetre.Taille->text().toStdString();
    EXPECT_FALSE(fenetre.ApercuGeneral->isHidden());
    EXPECT_EQ(fenetre.ApercuGeneral->pixmap().size(), QSize(300, 206));
    EXPECT_TRUE(fenetre.cmdimgmodele->isEnabled());
    EXPECT_FALSE(fenetre.Occupe);
    // Loading a picture writes to the cut point fields as well; those writes are the window's own
    // and must not start the timer meant for typing.
    EXPECT_FALSE(fenetre.TimerPointcoupe.isActive());
}

// The download behind "Rechercher": counts its openings.
class TelechargementDeTest final : public AssistantsGraphiques
{
public:
    int ouvertures = 0;
    bool AssistantGraphique(WebSite&) override { return false; }
    void TelechargerModeles() override { ++ouvertures; }
};

TEST_F(AssistantGraphiqueTest, GraphicModelsAreTakenAsTheOwnPictureOrFetched)
{
    // A graphic model is a text description beside its picture: MODELENAME gives the picture's
    // file name and the colours are written as #RRGGBB. The picture made just below has to carry
    // that name in the same folder.
    programme.Ecrire(QStringLiteral("ModSiteGraphics/Bleu/vague.ovg"),
                     "NAME:vague\r\nMODELENAME:vague.png\r\nbgcolorHOR:#336699\r\nbgcolorSITE:#00FF00\r\n");
    const QString modeleGraphique = QDir(ProgramFolder::Path()).filePath(QStringLiteral("ModSiteGraphics/Bleu/vague.png"));
    image(modeleGraphique, 1024, 700);
    modele(QString(), QString(), -1);
    // With the categories menu at the top, the bgcolorHOR colour is the one that ends up in
    // CouleurMenuCategories.
    site.PositionMenuCategories = 0;
    charger();
    fenetre.pic_perso_Click();

    // Cancelled: nothing taken.
    QuandFenetreModale<frmModeleSiteGraphic>([](frmModeleSiteGraphic& f) { f.CmdAnnuler->click(); });
    QTest::mouseClick(fenetre.cmdsitegraphic, Qt::LeftButton);
    EXPECT_TRUE(site.imgmodele.isEmpty());

    QuandFenetreModale<frmModeleSiteGraphic>([](frmModeleSiteGraphic& f) {
        // The search goes through the whole tree because the model sits below the node of its
        // folder. The click is emitted by hand; if the node is missing, nothing is picked and the
        // checks on the record fail, with no crash on an empty list.
        const auto noeuds = f.TreeViewBouton->findItems(QStringLiteral("vague.ovg"), Qt::MatchExactly | Qt::MatchRecursive);
        if (!noeuds.isEmpty())
            emit f.TreeViewBouton->itemClicked(noeuds.first(), 0);
        f.CommandValider->click();
    });
    QTest::mouseClick(fenetre.cmdsitegraphic, Qt::LeftButton);
    EXPECT_EQ(site.imgmodele, modeleGraphique);
    EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
    // "#336699" is red 33, green 66, blue 99; stored with red in the lowest byte it becomes
    // 0x996633. "#00FF00" reads the same in both orders.
    EXPECT_EQ(site.CouleurMenuCategories, 0x996633);
    EXPECT_EQ(site.CouleurBody, 0x00FF00);
    EXPECT_EQ(fenetre.largeur->text(), QStringLiteral("1024"));

    TelechargementDeTest telechargement;
    // Installed for the rest of this test; declared after the fake, it goes away before it.
    AssistantsGraphiques::Portee portee(telechargement);
    QTest::mouseClick(fenetre.cmd_searchmodele, Qt::LeftButton);
    EXPECT_EQ(telechargement.ouvertures, 1);
}

TEST_F(AssistantGraphiqueTest, BlueButtonsHighlightUnderTheMouse)
{
    charger();
    EXPECT_EQ(fenetre.ImagesBoutons, (std::array<int32_t, 2>{2, 5}));
    struct Pas
    {
        int bouton; // -1: the background
        int32_t survole;
        std::array<int32_t, 2> images;
    };
    // The first button shows 1 under the mouse and 2 at rest, the second 4 and 5. The step from
    // button 1 to button 0 has no background move in between, so highlighting one has to put the
    // other back to rest. The repeated steps check that a further move over the same place changes
    // nothing.
    const Pas pas[] = {{1, 1, {2, 4}}, {1, 1, {2, 4}}, {0, 0, {1, 5}}, {-1, -1, {2, 5}}, {-1, -1, {2, 5}}};
    for (const Pas& p : pas) {
        if (p.bouton < 0)
            fenetre.Fond_MouseMove();
        else
            fenetre.PictureAssistant_MouseMove(p.bouton);
        EXPECT_EQ(fenetre.BoutonSurvole, p.survole);
        EXPECT_EQ(fenetre.ImagesBoutons, p.images);
    }
    // Number 4 is the second button's highlighted look and 5 the active look of the "none" mode,
    // in line with the arrays checked in the tests.
    EXPECT_EQ(frmAssistantGraphique::FichierImageBouton(4), QStringLiteral("bouton_modele_survol.png"));
    EXPECT_EQ(frmAssistantGraphique::FichierImageMode(5), QStringLiteral("mode_aucun_actif.png"));
}

TEST_F(AssistantGraphiqueTest, OnlyTheUsersEditsOfTheCutPointStartTheTimer)
{
    modele(QStringLiteral("-1"), QStringLiteral("photo.png"), -1);
    image(donnees(QStringLiteral("photo.png")), 800, 600);
    charger();
    fenetre.show();
    EXPECT_FALSE(fenetre.TimerPointcoupe.isActive());
    // A value written by the program, as when a cut point is computed, must not count as typing.
    fenetre.DefinirTexte(ControlesAssistantGraphique::Champ::x, QStringLiteral("120"));
    EXPECT_FALSE(fenetre.TimerPointcoupe.isActive());
    QTest::keyClicks(fenetre.y, QStringLiteral("5"));
    EXPECT_TRUE(fenetre.TimerPointcoupe.isActive());
    // The wait is 800 ms, and single shot, so one start leads to one firing and not to a repeated
    // one.
    EXPECT_EQ(fenetre.TimerPointcoupe.interval(), 800);
    EXPECT_TRUE(fenetre.TimerPointcoupe.isSingleShot());
    // Stopped, so that the last check sees a start caused by the keys typed while busy and not the
    // one still running from before.
    fenetre.TimerPointcoupe.stop();
    fenetre.Occupe = true;
    QTest::keyClicks(fenetre.x, QStringLiteral("7"));
    EXPECT_FALSE(fenetre.TimerPointcoupe.isActive());
}

TEST_F(AssistantGraphiqueTest, RetouchTakesTheMenuSizesTheEditorReturns)
{
    struct Cas
    {
        const char* nom;
        int32_t categories, pages;
        int32_t tailleCateg, taillePages; // what the editor answers
        QString appel;
        int32_t apresCateg, apresPages;
    };
    // The expected call reads Opti 1, cutting on, sizes, then positions. An absent categories menu
    // is passed as size 0 although the record holds 40, and the returned 0 is stored. The last
    // case returns the very sizes it was given, the one where the preview must stay the same.
    const Cas cas[] = {
        {"sizes placed", 0, 2, 90, 200, "1 1 40,150 0,2", 90, 200},
        {"absent menu passes 0", -1, 1, 0, 180, "1 1 0,150 -1,1", 0, 180},
        {"sizes as given", 0, 2, 40, 150, "1 1 40,150 0,2", 40, 150},
    };
    image(donnees(QStringLiteral("photo.png")), 800, 600);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(QStringLiteral("-1"), QStringLiteral("photo.png"), -1);
        site.PositionMenuCategories = c.categories;
        site.PositionMenuPages = c.pages;
        site.TailleMenuCategories = 40;
        site.TailleMenuPages = 150;
        charger();
        fenetre.imgmodele->setText(QStringLiteral("photo.png"));
        // Taken before the retouch, to be compared with the picture shown after it.
        const QImage apercu = fenetre.ApercuGeneral->pixmap().toImage();
        outils.appels.clear();
        outils.tailleCateg = c.tailleCateg;
        outils.taillePages = c.taillePages;
        fenetre.cmdimgmodele_Click();
        EXPECT_EQ(outils.appels, QStringList{QStringLiteral("OuvrirOrvanePaint ") + donnees("photo.png") + " " + c.appel});
        EXPECT_EQ(site.TailleMenuCategories, c.apresCateg);
        EXPECT_EQ(site.TailleMenuPages, c.apresPages);
        // The preview is drawn again only for sizes that changed.
        const bool memes = c.apresCateg == 40 && c.apresPages == 150;
        EXPECT_EQ(fenetre.ApercuGeneral->pixmap().toImage() == apercu, memes);
        // The cut point's height follows the categories menu when that menu is at the top: 90 and
        // 40 in the first and last cases. In the second the menu is absent, so the height is 0.
        EXPECT_EQ(fenetre.y->text(), QString::number(c.categories == 0 ? c.apresCateg : 0));
        EXPECT_TRUE(fenetre.cmdimgmodele->isEnabled());
        EXPECT_TRUE(fenetre.CommandValider->isEnabled());
    }
}

TEST_F(AssistantGraphiqueTest, ValidationNeedsTheModelItsModeAsksFor)
{
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
        // The mode picture clicked after loading. It puts the window in a mode whose model the
        // record lacks, which loading alone would not do.
        void (frmAssistantGraphique::*mode)();
        QString message;
    };
    const Cas cas[] = {
        {"template mode without template", "-1", "", &frmAssistantGraphique::pic_modele_Click,
         "Veuillez choisir un modèle de site prédéfini"},
        {"own-picture mode without picture", "", "", &frmAssistantGraphique::pic_perso_Click,
         "Veuillez définir un modèle personnalisé de site"},
    };
    // Marks are cleared first, so the count of 0 at the end shows that the refusal came before the
    // pages were touched.
    sql("UPDATE Page SET modifpage = False");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, c.image, -1);
        charger();
        (fenetre.*c.mode)();
        fenetre.show();
        messages.Effacer();
        QTest::mouseClick(fenetre.CommandValider, Qt::LeftButton);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.message);
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Modèle manquant"));
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
        // A refusal leaves the window open for another choice, with no menu button drawn.
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_TRUE(boutons.menus.isEmpty());
        EXPECT_EQ(lignes("select count(*) from Page where modifpage = True"), QStringList{"0"});
    }
}

TEST_F(AssistantGraphiqueTest, ValidationClosesMarksPagesAndRedrawsBothMenus)
{
    sql("UPDATE Page SET modifpage = False");
    // The total number of pages, kept as text so it can serve directly as the expected count of
    // marked pages: either "0" or this total.
    const QStringList pages = lignes("select count(*) from Page");
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
        QStringList marquees;
        bool exportFond;
        QString fondSite; // the site background slice the cut names
    };
    image(donnees(QStringLiteral("photo.png")), 800, 600);
    // The mode shown is 2 or 0, but it is the picture still named that decides the cut: the third
    // case writes image_fond.png, raises ExportFond and marks the pages. It has to stay last,
    // because nothing here deletes that file between cases and the first two expect it to be
    // absent.
    const Cas cas[] = {
        {"no model", "", "", {"0"}, false, ""},
        {"template", "Bleu", "", {"0"}, false, ""},
        {"template with a picture still named", "Bleu", "photo.png", pages, true, "image_fond.png"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Marks, background, export flag and heights are put back before each case; otherwise a
        // value left by one case could satisfy the next.
        sql("UPDATE Page SET modifpage = False");
        sql("UPDATE Categorie SET ExportBouton = False");
        modele(c.modele, c.image, -1);
        site.ImageFondSite.clear();
        site.ExportFond = false;
        site.HauteurCourantCateg = 0;
        site.HauteurCourantPages = 0;
        // Both menus have a button model, so both are expected to be drawn again, categories
        // first, even where no page is marked.
        site.TypBouton = QStringLiteral("\\modeles\\Ovales\\bleu.png");
        site.TypBoutonDetail = QStringLiteral("\\modeles\\Ovales\\vert.png");
        boutons.menus.clear();
        messages.Effacer();
        bool ouverte = false;
        QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& f) {
            ouverte = f.isVisible();
            QTest::mouseClick(f.CommandValider, Qt::LeftButton);
        });
        EXPECT_TRUE(fenetre.Ouvrir(site));
        EXPECT_TRUE(ouverte);
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(boutons.menus, (QStringList{"Categ", "Pages"}));
        EXPECT_EQ(lignes("select count(*) from Page where modifpage = True"), c.marquees);
        EXPECT_EQ(site.ExportFond, c.exportFond);
        EXPECT_EQ(site.ImageFondSite, c.fondSite);
        EXPECT_EQ(QFileInfo::exists(donnees(QStringLiteral("image_fond.png"))), !c.fondSite.isEmpty());
        // The height answered by the fake button maker, replacing the 0 set above, for each of the
        // two menus.
        EXPECT_EQ(site.HauteurCourantCateg, 30);
        EXPECT_EQ(site.HauteurCourantPages, 30);
    }
}

TEST_F(AssistantGraphiqueTest, EscapeAndTheCloseBoxCancel)
{
    charger();
    fenetre.show();
    // A close box is offered but no minimise or maximise button; the second check fails if either
    // of those two flags is set.
    EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Nothing changed: Escape closes without a question.
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(messages.Messages.isEmpty());

    // Nor in any mode the site opens in, the window used again as the studio does.
    image(donnees(QStringLiteral("photo.png")), 800, 600);
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
        int32_t theme;
    };
    // Opening fills many controls, and a change slipped into the record by one of them could pass
    // for the user's and bring a question on Escape. The cases go through the three modes,
    // including a template with a picture and a theme alone.
    const Cas cas[] = {
        {"template", "Bleu", "", numTheme},
        {"template and picture", "Bleu", "photo.png", numTheme},
        {"own picture", "-1", "photo.png", -1},
        {"none", "", "", -1},
        {"theme only", "", "", numTheme},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, c.image, c.theme);
        QuandFenetreModale<frmAssistantGraphique>([](frmAssistantGraphique& a) {
            QTest::keyClick(&a, Qt::Key_Escape);
            // A window that stayed open would keep Ouvrir from returning. The failure is noted,
            // then the window is closed by force so the remaining cases still run.
            if (a.isVisible()) {
                ADD_FAILURE() << "still open";
                a.done(QDialog::Rejected);
            }
        });
        fenetre.Ouvrir(site);
        // Compared as a list, so a failure prints the text of the unexpected message.
        EXPECT_EQ(messages.Textes(), QStringList());
        messages.Effacer();
    }
}

TEST_F(AssistantGraphiqueTest, EachModeIsLaidOutCleanly)
{
    // As the studio loads it before any use: the no-model mode.
    {
        // A window that has not been given a site. Its own block destroys it before the shared
        // window is shown.
        frmAssistantGraphique neuve;
        neuve.show();
        AuditDisposition audit(QStringLiteral("frmAssistantGraphique"));
        audit.Verifier(&neuve);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        EXPECT_EQ(neuve.ImagesModes, (std::array<int32_t, 3>{2, 4, 5}));
    }

    image(donnees(QStringLiteral("photo.png")), 800, 600);
    struct Cas
    {
        const char* nom;
        QString modele;
        QString image;
    };
    const Cas cas[] = {{"template", "Bleu", ""}, {"own picture", "-1", "photo.png"}, {"none", "", ""}};
    // A default QSize is not valid, so the first pass has nothing to compare with; the later ones
    // are compared with the pass before.
    QSize taille;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele(c.modele, c.image, numTheme);
        charger();
        // Hidden after an ordinary load, but shown here so the audit also covers the layout with
        // the warning in place.
        fenetre.labelwarning->show();
        fenetre.show();
        // Lets the pending layout and show events run, so the audit measures final positions.
        QApplication::processEvents();
        AuditDisposition audit(QStringLiteral("frmAssistantGraphique"));
        audit.Verifier(&fenetre);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // The window keeps one size whatever it shows.
        if (taille.isValid()) {
            EXPECT_EQ(fenetre.size(), taille);
        }
        taille = fenetre.size();
        // Null pictures here would mean that the window did not find the files copied by the
        // fixture.
        EXPECT_FALSE(fenetre.pic_modele->pixmap().isNull());
        EXPECT_FALSE(fenetre.img_nothing->pixmap().isNull());
        EXPECT_FALSE(fenetre.CommandValider->icon().isNull());
        fenetre.hide();
    }
}

TEST_F(AssistantGraphiqueTest, StudioCommandOpensTheWizardOnTheSite)
{
    AssistantsGraphiquesStudio studio;
    modele(QStringLiteral("Bleu"), QString(), numTheme);
    site.TypBouton = QStringLiteral("\\modeles\\Ovales\\bleu.png");
    site.TypBoutonDetail = site.TypBouton;
    QString titre;
    QString nom;
    // The studio command uses a window of its own and not the fixture's, so the handler finds it
    // by type. The texts are copied out here because that window may be gone once the command
    // returns.
    QuandFenetreModale<frmAssistantGraphique>([&](frmAssistantGraphique& f) {
        titre = f.windowTitle();
        nom = f.nommodele->text();
        QTest::mouseClick(f.CommandValider, Qt::LeftButton);
    });
    // The OK click makes the command answer true, and the menus drawn afterwards show that the
    // full validation ran.
    EXPECT_TRUE(studio.AssistantGraphique(site));
    EXPECT_EQ(titre, QStringLiteral("Assistant graphique"));
    EXPECT_EQ(nom, QStringLiteral("Bleu"));
    EXPECT_EQ(boutons.menus, (QStringList{"Categ", "Pages"}));
}

} // namespace assistant_graphique
