// The validation of the site appearance dialog on a real new project: the refusals with their
// messages and nothing written, the menu buttons asked of the button maker, the page marks, the
// rollback copies, the chosen corner picture, the menu backgrounds exchanged, the saved row and
// the frame preview.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/commandes/ValidationApparenceSite.h"
#include "studio/generation/CreateurBoutons.h"
#include "studio/preview/CadreApercu.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/ControlesApparenceSite.h"
#include "studio/site/GrillePositionFond.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/WebSite.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {

// Takes the place of the button maker during a test. Both overrides only note the menu they were
// asked for and hand back a filled optional, so a test reads from the list which menus were
// requested and in what order, without a picture being drawn.
class CreateurEnregistreur : public CreateurBoutons
{
public:
    std::optional<int32_t> CreerBoutons(const Demande& d) override
    {
        menus << d.typegen;
        return 37;
    }
    std::optional<int32_t> CreerBoutonsUnePage(const Demande& d) override
    {
        menus << d.typegen;
        return 37;
    }
    // Grows with each request and is not emptied by ouvrir(), so a test that validates several
    // times has to clear it before comparing.
    QStringList menus;
};

// Written with backslashes, as the site row holds it; it names the same file that SetUp puts in
// the program folder as modeles/Rectangles/rect01.png.
const QString Modele = QStringLiteral("\\modeles\\Rectangles\\rect01.png");

// SetUp stores a known row and calls ouvrir(). A test then edits site, controles and marques as
// the dialog would, calls valider(), and reads the row, the data folder, the messages and the
// recorder. Menu sizes and background names live both in site and in the controls, so a test that
// changes one usually sets both sides.
class ValidationApparenceSiteTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // Has to come first: the program folder, the connection and the project table used below
        // belong to the base fixture.
        ProjetNeufDeTest::SetUp();
        // The site forgets a button model that the program folder does not hold.
        programme.Ecrire(QStringLiteral("modeles/Rectangles/rect01.png"), "bouton");
        // The frame of the preview and what it reads.
        for (const char* nom : {"main_haut_preview.sps", "fonts.sps", "styles.css"})
            programme.Ecrire(QStringLiteral("cfg/") + QLatin1String(nom),
                             FichierTexte::LireOctets(Chemin::Joindre(programme.Livre(), QStringLiteral("cfg/") + QLatin1String(nom))));
        // Gives the tests a fixed start: categories at the top (0), pages at the left (2), both
        // menus with a button model, no corner picture. Positions read 0 top, 1 right, 2 left, and
        // -1 for a menu switched off.
        WebSite depart;
        ASSERT_TRUE(depart.Ouvrir(con(), false));
        depart.PositionMenuCategories = 0;
        depart.PositionMenuPages = 2;
        depart.TypBouton = Modele;
        depart.TypBoutonDetail = Modele;
        depart.LogoSite.clear();
        ASSERT_TRUE(depart.Enregistrer());
        // Clears the page marks after the row is stored, so that a mark found later was put there
        // by the validation under test.
        sql(QStringLiteral("UPDATE Page SET ModifPage = False"));
        ouvrir();
        donnees = FichiersTemporairesObjet::DossierDonnees();
        ASSERT_FALSE(donnees.isEmpty());
        // The tests write pictures straight into this folder before any validation has run, so it
        // must exist already.
        QDir().mkpath(donnees);
    }

    // The site as the dialog opens it, with its controls filled from it.
    void ouvrir()
    {
        // Fresh objects replace the old ones, so no edit, box or mark of an earlier case reaches
        // the next. The files on disk, the recorder, the messages and the last code are left as
        // they are; loops reset those themselves where it matters.
        site = WebSite();
        ASSERT_TRUE(site.Ouvrir(con(), false));
        controles = ControlesApparenceSite();
        controles.TitreSite = site.TitreSite;
        controles.Separateur = site.Separateur;
        // The size boxes hold text, so the numbers are converted here; the validation has to cope
        // with an empty box or a value that is too small.
        controles.TailleMenuCateg = QString::number(site.TailleMenuCategories);
        controles.TailleMenuDetail = QString::number(site.TailleMenuPages);
        controles.LogoSite = site.LogoSite;
        controles.ImageFondCateg = site.ImageFondCateg;
        controles.ImageFondPages = site.ImageFondPages;
        controles.ImageFondSite = site.ImageFondSite;
        controles.imgiconsite = site.iconsite;
        // A box is ticked exactly when the row names a button model, so the box and the model
        // agree until a test sets them apart.
        controles.TypBouton = !site.TypBouton.isEmpty();
        controles.TypBoutonDetail = !site.TypBoutonDetail.isEmpty();
        // A stored position of -1 unticks the menu, while its list still needs a valid entry. A
        // page menu stored as -1 therefore gives an unticked box and list index 0; a stored 2
        // gives a ticked box and index 2.
        controles.CheckMenuCateg = site.PositionMenuCategories != -1;
        controles.CheckMenuPages = site.PositionMenuPages != -1;
        controles.ComboPositionCategories = std::max(0, site.PositionMenuCategories);
        controles.ComboPositionPages = std::max(0, site.PositionMenuPages);
        marques = MarquesApparenceSite();
    }

    // Runs one validation on the fixture's objects. Each call builds its own validation, so the
    // code is copied out before that object goes away. Tests that must replace the painting or
    // cutting callback build the object themselves, and then code is not updated.
    ValidationApparenceSite::Issue valider()
    {
        ValidationApparenceSite validation(site, marques, projet);
        const auto issue = validation.Valider(controles);
        code = validation.CodeRegeneration();
        return issue;
    }

    // Names are taken relative to the data folder, so "temp/copie_x" reaches the rollback copies
    // that lie in its temp subfolder.
    QString fichier(const QString& nom) const { return Chemin::Resoudre(donnees, nom); }
    void ecrire(const QString& nom, const QByteArray& octets) const { FichierTexte::EcrireOctets(fichier(nom), octets); }
    QByteArray lire(const QString& nom) const { return FichierTexte::LireOctets(fichier(nom)); }
    bool existe(const QString& nom) const { return QFileInfo(fichier(nom)).isFile(); }

    // The fixed order by page number lets the result be compared directly with the full list of
    // pages.
    QStringList pagesMarquees()
    {
        return lignes(QStringLiteral("SELECT NomPage FROM Page WHERE ModifPage <> 0 ORDER BY NumPage"));
    }
    // A row comes back as one string with its columns joined by "|". Tests split it and use the
    // column order: index 1 is the category menu size, index 8 the separator.
    QStringList ligneSite()
    {
        return lignes(QStringLiteral("SELECT TitreSite, TailleMenuCategories, TailleMenuPages, PositionMenuCategories, "
                                     "PositionMenuPages, LogoSite, ImageFondCateg, ImageFondPages, Separateur FROM Site"));
    }

    WebSite site;
    ControlesApparenceSite controles;
    MarquesApparenceSite marques;
    InfoProjet projet;
    QString donnees;
    // Stays at -1 until valider() has run. Afterwards bit 1 stands for the category menu and bit 2
    // for the page menu, so 3 means both.
    int32_t code = -1;
    CreateurEnregistreur createur;
    // Must be declared after createur: members are destroyed in reverse order, so the scope that
    // refers to the recorder ends before the recorder does.
    CreateurBoutons::Portee portee{createur};
};

} // namespace

// Each case spoils one entry of an otherwise valid form, which ties the single expected message to
// that entry.
TEST_F(ValidationApparenceSiteTest, RefusedEntriesKeepTheDialogOpenAndWriteNothing)
{
    struct Cas
    {
        const char* nom;
        std::function<void(ControlesApparenceSite&, WebSite&)> saisie;
        QString message;
        QString titre;
        int icone;
    };
    // Three of the five cases expect this caption; the missing button model and the empty title
    // expect "Erreur" instead.
    const QString AucunTitre = QStringLiteral("Orvane Studio");
    const Cas cas[] = {
        {"typed width not a number", [](ControlesApparenceSite& c, WebSite&) {
             c.OptionTaille = 2;
             c.txt_fixe_predef = QStringLiteral("neuf cents");
         },
         QStringLiteral("Veuillez saisir une valeur numérique supérieure à 640 pour la taille de votre site"), AucunTitre,
         vbExclamation},
        {"typed width below 640", [](ControlesApparenceSite& c, WebSite&) {
             // 639 is the highest whole width still refused; the next test shows that 640 passes,
             // although the message speaks of a value above 640.
             c.OptionTaille = 2;
             c.txt_fixe_predef = QStringLiteral("639");
         },
         QStringLiteral("Veuillez saisir une valeur supérieure à 640 pour la taille de votre site"), AucunTitre,
         vbExclamation},
        {"page buttons without a model", [](ControlesApparenceSite& c, WebSite& s) {
             // The box was already ticked by ouvrir(); it is the cleared model on the site side
             // that makes the pair inconsistent.
             c.TypBoutonDetail = true;
             s.TypBoutonDetail.clear();
         },
         QStringLiteral("Pas de modèle de bouton sélectionné"), QStringLiteral("Erreur"), vbExclamation},
        {"active page menu without a size", [](ControlesApparenceSite& c, WebSite&) { c.TailleMenuDetail.clear(); },
         QStringLiteral("Attention vous n'avez saisi tous les champs. Les tailles des menus doivent être remplies."),
         AucunTitre, vbExclamation},
        {"empty title", [](ControlesApparenceSite& c, WebSite&) { c.TitreSite.clear(); },
         QStringLiteral("Vous devez saisir un titre"), QStringLiteral("Erreur"), 0},
    };
    QTemporaryDir ailleurs;
    const QString logo = ailleurs.filePath(QStringLiteral("soleil.png"));
    FichierTexte::EcrireOctets(logo, "PNG du soleil");
    // One snapshot taken before the loop serves all the cases, because a refused validation must
    // leave the row as it was.
    const QStringList avant = ligneSite();

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ouvrir();
        // Emptied for each case, so the count of one below proves that a refusal stops at its
        // first message.
        messages.Effacer();
        controles.LogoSite = logo; // a chosen corner picture: no copy may happen
        // A size below 10 is raised to 10 by a validation that goes through. Finding "5" still in
        // the box afterwards shows that the refusal came before any correction of the controls.
        controles.TailleMenuCateg = QStringLiteral("5");
        c.saisie(controles, site);
        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::ResteOuverte);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, c.message);
        EXPECT_EQ(messages.Messages[0].titre, c.titre);
        EXPECT_EQ(messages.Messages[0].icone, c.icone);
        EXPECT_EQ(marques.Resultat, -1);
        EXPECT_EQ(controles.TailleMenuCateg, QStringLiteral("5")) << "nothing put in order before the checks";
        EXPECT_EQ(ligneSite(), avant);
        // The chosen soleil.png would have been copied under this standard name.
        EXPECT_FALSE(existe(QStringLiteral("logo.png")));
        // The folder of rollback copies is made on demand, so its absence shows that not even a
        // preparatory copy was started.
        EXPECT_FALSE(QFileInfo::exists(FichiersTemporairesObjet::DossierTemp()));
        EXPECT_TRUE(createur.menus.isEmpty());
    }
}

// Covers the accepted side of the width check: 640 itself is allowed, blanks around a number are
// ignored, and the typed text counts only with option 2. With option 1 "neuf cents" does no harm,
// and with option 0 neither does an empty text.
TEST_F(ValidationApparenceSiteTest, WidthsThatPassTheChecks)
{
    struct Cas
    {
        int32_t option;
        const char* texte;
    };
    for (const Cas& c : {Cas{2, "640"}, Cas{2, " 1024 "}, Cas{1, "neuf cents"}, Cas{0, ""}}) {
        SCOPED_TRACE(c.texte);
        ouvrir();
        controles.OptionTaille = c.option;
        controles.txt_fixe_predef = QString::fromLatin1(c.texte);
        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    }
    // Messages are not cleared between the cases, so this one check covers all four.
    EXPECT_EQ(messages.Textes(), QStringList());
}

// Separates saving from regenerating: with no difference and no mark the dialog still closes and
// writes the preview, but no button is requested and no page is marked.
TEST_F(ValidationApparenceSiteTest, AnUntouchedSiteRegeneratesNothingButIsSavedWithItsPreview)
{
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(code, 0);
    // Resultat becomes 0 only when the code is above zero, so here it keeps its starting value of
    // -1.
    EXPECT_EQ(marques.Resultat, -1);
    EXPECT_TRUE(createur.menus.isEmpty());
    EXPECT_TRUE(pagesMarquees().isEmpty());
    const QString apercu = Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("main.html"));
    ASSERT_TRUE(QFileInfo(apercu).isFile());
    // The site is compared in the state the validation left it, so the preview must have been made
    // from the final values and not from those read at opening.
    EXPECT_EQ(FichierTexte::Lire(apercu), CadreApercu::Generer(site, projet));
    EXPECT_TRUE(FichierTexte::Lire(apercu).contains(site.TitreSite));
    // The preview belongs in the temporary folder; the program folder must stay untouched.
    EXPECT_FALSE(QFileInfo::exists(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("main.html"))));
}

// The code and the button requests are checked apart because they can differ. A style mark without
// a chosen button asks for the page buttons yet leaves the code at 0, and a menu that is switched
// off is not asked for even when its look is marked.
TEST_F(ValidationApparenceSiteTest, RegenerationFollowsTheChangesTheMarksAndTheShownMenus)
{
    struct Cas
    {
        const char* nom;
        bool pagesEteintes; // the page menu stored as switched off
        std::function<void(WebSite&, MarquesApparenceSite&)> edition;
        int32_t code;
        QStringList menus;
    };
    const Cas cas[] = {
        {"a style chosen for the categories only", false,
         [](WebSite&, MarquesApparenceSite& m) { m.MarquerStyle(1, true); }, 1, {QStringLiteral("Categ")}},
        {"a style button used, none chosen: the style mark alone", false,
         [](WebSite&, MarquesApparenceSite& m) { m.MarquerStyle(2, false); }, 0, {QStringLiteral("Pages")}},
        {"a category change, the page look marked, the page menu off", true,
         [](WebSite& s, MarquesApparenceSite& m) {
             // Two reasons to regenerate are given at once, but the row has the page menu at -1,
             // so only the category half survives: code 1 and a single request.
             s.CouleurMenuCategories = 0x123456;
             m.MenuPagesModifie = true;
         },
         1, {QStringLiteral("Categ")}},
        {"the colour around the site alone", false, [](WebSite& s, MarquesApparenceSite&) { s.CouleurBody = 0x010203; }, 3,
         {QStringLiteral("Categ"), QStringLiteral("Pages")}},
        {"a page menu change", false, [](WebSite& s, MarquesApparenceSite&) { s.HautPlusPages = 20; }, 2,
         {QStringLiteral("Pages")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Stored before ouvrir(), so the switched-off menu is part of the state the validation
        // starts from and does not count as an edit.
        sql(QStringLiteral("UPDATE Site SET PositionMenuPages = ?"), {c.pagesEteintes ? -1 : 2});
        ouvrir();
        createur.menus.clear();
        // The preceding case has marked the pages; without this the check on the marks would pass
        // on its leftovers.
        sql(QStringLiteral("UPDATE Page SET ModifPage = False"));
        c.edition(site, marques);
        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
        EXPECT_EQ(code, c.code);
        // Follows from the code: 1, 2 or 3 gives 0, while the case of the style mark alone stays
        // at -1.
        EXPECT_EQ(marques.Resultat, c.code > 0 ? 0 : -1);
        EXPECT_EQ(createur.menus, c.menus);

        // Every page shows both menus in the site's frame, the pages out of the menu as well.
        EXPECT_EQ(pagesMarquees(), lignes(QStringLiteral("SELECT NomPage FROM Page ORDER BY NumPage")));
        // Two empty lists would compare equal above, so this makes sure the project has pages at
        // all.
        EXPECT_FALSE(pagesMarquees().isEmpty());

        // Put the row back for the next case.
        WebSite remise;
        remise.Ouvrir(con(), false);
        remise.PositionMenuPages = 2;
        remise.CouleurBody = 0xFFFFFF;
        remise.CouleurMenuCategories = 13655389;
        remise.HautPlusPages = 0;
        remise.Enregistrer();
    }
}

// The title is changed only in its box; site still holds the old one when the validation starts.
// The new title in the row shows that the box was carried over, and ExportFond that the site's
// pictures are due for export.
TEST_F(ValidationApparenceSiteTest, AChangeOfTheWholeFrameMarksEveryPageAndTheSitePictures)
{
    controles.TitreSite = QStringLiteral("Un autre titre");
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(pagesMarquees(), lignes(QStringLiteral("SELECT NomPage FROM Page ORDER BY NumPage")));
    EXPECT_EQ(lignes(QStringLiteral("SELECT TitreSite, ExportFond FROM Site")),
              QStringList{QStringLiteral("Un autre titre|True")});
}

// A look that no menu or frame check names, the separator of the page menu, is shown by every
// page all the same.
TEST_F(ValidationApparenceSiteTest, AnyChangeOfTheLookMarksEveryPage)
{
    // Like the title, set in the control alone, so the change is found only if the boxes are taken
    // over before the comparison with the stored row.
    controles.Separateur = QStringLiteral(" - ");
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(pagesMarquees(), lignes(QStringLiteral("SELECT NomPage FROM Page ORDER BY NumPage")));
}

// Once the checks have passed, the validation corrects the controls themselves as well as the row:
// 9 becomes 10, and the text "Pas d'image" shown for a missing background becomes an empty name.
TEST_F(ValidationApparenceSiteTest, SmallMenuSizesAndThePlaceholderNamesArePutInOrder)
{
    controles.TailleMenuCateg = QStringLiteral("9");
    site.TailleMenuCategories = 9;
    controles.TailleMenuDetail = QStringLiteral("40");
    controles.Separateur = QStringLiteral(" - ");
    controles.ImageFondCateg = QStringLiteral("Pas d'image");
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(controles.TailleMenuCateg, QStringLiteral("10"));
    EXPECT_EQ(controles.ImageFondCateg, QString());
    const QStringList ligne = ligneSite();
    ASSERT_EQ(ligne.size(), 1);
    // The separator " - " contains no "|", so the split keeps the columns in the order asked for
    // by ligneSite().
    const QStringList champs = ligne[0].split(QLatin1Char('|'));
    EXPECT_EQ(champs[1], QStringLiteral("10"));
    EXPECT_EQ(champs[8], QStringLiteral(" - "));
    // Only the category bit is looked at, because the page menu size was edited too and may set
    // the other bit.
    EXPECT_EQ(code & 1, 1) << "110 stored, 10 now: the category menu changed";
}

// The copy takes a standard name and keeps only the extension of the choice: Soleil.png becomes
// logo.png. Two kinds of rollback file appear in temp: copie_ holds the saved content of a file,
// new_ marks a file that did not exist at the last save.
TEST_F(ValidationApparenceSiteTest, AChosenCornerPictureIsCopiedAsLogoAndTheOldOneKeptForARollback)
{
    ecrire(QStringLiteral("ancien.gif"), "ancien logo");
    sql(QStringLiteral("UPDATE Site SET LogoSite = 'ancien.gif'"));
    ouvrir();
    QTemporaryDir ailleurs;
    const QString choisi = ailleurs.filePath(QStringLiteral("Soleil.png"));
    FichierTexte::EcrireOctets(choisi, "nouveau logo");
    // A full path outside the data folder is what tells a newly chosen picture from the one
    // already stored.
    controles.LogoSite = choisi;

    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(lire(QStringLiteral("logo.png")), QByteArray("nouveau logo"));
    EXPECT_EQ(lire(QStringLiteral("temp/copie_ancien.gif")), QByteArray("ancien logo"));
    EXPECT_TRUE(existe(QStringLiteral("temp/new_logo.png")));
    EXPECT_EQ(lignes(QStringLiteral("SELECT LogoSite FROM Site")), QStringList{QStringLiteral("logo.png")});

    // Leaving the project without saving gives the folder of the last save back.
    ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
    // The new_ mark makes the rollback remove the file; the copie_ file below gives the old
    // picture back.
    EXPECT_FALSE(existe(QStringLiteral("logo.png")));
    EXPECT_EQ(lire(QStringLiteral("ancien.gif")), QByteArray("ancien logo"));
}

// The old and the new background share the name categ_fond.png, so copying the new one destroys
// the old. The copy in temp therefore has to be taken before the file is overwritten.
TEST_F(ValidationApparenceSiteTest, ANewMenuBackgroundKeepsTheFileItReplacesForARollback)
{
    ecrire(QStringLiteral("categ_fond.png"), "ancienne bande");
    sql(QStringLiteral("UPDATE Site SET ImageFondCateg = 'categ_fond.png'"));
    ouvrir();
    QTemporaryDir ailleurs;
    const QString choisi = ailleurs.filePath(QStringLiteral("bande.png"));
    FichierTexte::EcrireOctets(choisi, "nouvelle bande");
    // The background name is held in site and in its box; both are set, as they are after a choice
    // in the dialog.
    site.ImageFondCateg = choisi;
    controles.ImageFondCateg = choisi;

    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(lire(QStringLiteral("categ_fond.png")), QByteArray("nouvelle bande"));
    EXPECT_EQ(lire(QStringLiteral("temp/copie_categ_fond.png")), QByteArray("ancienne bande"));
    ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(lire(QStringLiteral("categ_fond.png")), QByteArray("ancienne bande"));
}

TEST_F(ValidationApparenceSiteTest, ExchangedMenusTradeTheirBackgroundFilesOnlyAtValidation)
{
    struct Cas
    {
        const char* nom;
        const char* categorie;
        const char* pages;
        const char* categorieApres;
        const char* pagesApres;
    };
    const Cas cas[] = {
        {"same extension", "categ_fond.png", "pages_fond.png", "categ_fond.png", "pages_fond.png"},
        {"different extensions: the names follow the files", "categ_fond.png", "pages_fond.jpg", "categ_fond.jpg",
         "pages_fond.png"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Also removes the temp subfolder of the preceding case, so old copies cannot be restored
        // and the file count at the end is exact.
        QDir(donnees).removeRecursively();
        QDir().mkpath(donnees);
        const QString categorie = QString::fromLatin1(c.categorie);
        const QString pages = QString::fromLatin1(c.pages);
        ecrire(categorie, "bande des rubriques");
        ecrire(pages, "bande des pages");
        sql(QStringLiteral("UPDATE Site SET ImageFondCateg = ?, ImageFondPages = ?, PositionMenuCategories = 0, "
                           "PositionMenuPages = 2"),
            {categorie, pages});
        ouvrir();

        // The page menu's place chosen for the categories: nothing on disk changes yet.
        GrillePositionFond grille;
        // The categories ask for place 2, which the pages hold; instead of two menus in one place
        // the pages receive the categories' old place 0.
        ASSERT_EQ(PositionsMenus::ChoisirPositionCategories(site, 2, 2, marques, grille),
                  PositionsMenus::Issue::Echangee);
        // The exchange has altered site, and the validation reads the boxes; without this refill
        // the old names and sizes would be taken over again.
        controles.ImageFondCateg = site.ImageFondCateg;
        controles.ImageFondPages = site.ImageFondPages;
        controles.TailleMenuCateg = QString::number(site.TailleMenuCategories);
        controles.TailleMenuDetail = QString::number(site.TailleMenuPages);
        EXPECT_EQ(lire(categorie), QByteArray("bande des rubriques"));
        EXPECT_EQ(lire(pages), QByteArray("bande des pages"));

        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
        const QString categorieApres = QString::fromLatin1(c.categorieApres);
        const QString pagesApres = QString::fromLatin1(c.pagesApres);
        // Checks contents as well as names: the file now named for the categories must hold what
        // belonged to the pages.
        EXPECT_EQ(lire(categorieApres), QByteArray("bande des pages"));
        EXPECT_EQ(lire(pagesApres), QByteArray("bande des rubriques"));
        EXPECT_EQ(lignes(QStringLiteral("SELECT PositionMenuCategories, PositionMenuPages, ImageFondCateg, "
                                        "ImageFondPages FROM Site")),
                  QStringList{QStringLiteral("2|0|") + categorieApres + QLatin1Char('|') + pagesApres});
        // The mark asks for one exchange of the files and is spent once they have been moved.
        EXPECT_FALSE(marques.EchangeFondsMenus);

        // A rollback puts both files back as they were saved.
        ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
        EXPECT_EQ(lire(categorie), QByteArray("bande des rubriques"));
        EXPECT_EQ(lire(pages), QByteArray("bande des pages"));
        // With different extensions the exchange created two new names. Both must be gone after
        // the rollback, leaving just the original pair; the temp folder is not counted, since only
        // files are listed.
        EXPECT_EQ(QDir(donnees).entryList(QDir::Files).size(), 2);
    }
}

// The row accepts a template name that the ModeleSite table does not list. When the validation
// needs its pictures it finds no such template, stores "-1" in its place and still saves the site.
TEST_F(ValidationApparenceSiteTest, ATemplateNoLongerListedIsForgotten)
{
    site.ModeleSite = QStringLiteral("Disparu");
    site.TailleMenuCategories = 60; // a size change calls for the template's pictures
    controles.TailleMenuCateg = QStringLiteral("60");
    bool peint = false;
    ValidationApparenceSite validation(site, marques, projet);
    // valider() creates its own object and leaves no room to set a callback, so the validation is
    // built by hand here and in the other tests that observe the painting or the cutting.
    validation.PeindreModele = [&](const ValidationApparenceSite::PeintureModele&) { peint = true; };
    EXPECT_EQ(validation.Valider(controles), ValidationApparenceSite::Issue::Fermee);
    EXPECT_FALSE(peint);
    EXPECT_EQ(lignes(QStringLiteral("SELECT ModeleSite, ExportFond FROM Site")), QStringList{QStringLiteral("-1|True")});
}

// The painting is replaced by a recorder, so the test checks the order the validation prepares and
// not the drawing. The template has its categories at the left while the site puts them at the
// right, which calls for a mirrored picture.
TEST_F(ValidationApparenceSiteTest, AGraphicTemplateHasItsPicturesMadeForTheNewMenuSizes)
{
    // Only the description is supplied. The picture and its mask need not exist, because the
    // callback never opens the paths it is given.
    programme.Ecrire(QStringLiteral("ModSite/Essai/desc.mod"),
                     "NAME:Essai\nOX:100\nOY:60\nDX:800\nDY:600\nHAUTEUR:60\nLARGEUR:100\nPAGES:HAUT\nCATEG:GAUCHE\n"
                     "BT_HAUT:200\nBT_GAUCHE:200\nBTMASK_HAUT:30\nBTMASK_GAUCHE:30\n");
    sql(QStringLiteral("DELETE FROM ModeleSite"));
    sql(QStringLiteral("INSERT INTO ModeleSite (NumModeleSite, NomModeleSite) VALUES (1, 'Essai')"));
    ecrire(QStringLiteral("categ_fond.png"), "ancienne bande");
    // The colours keep red in the lowest byte: 0x302010 is red 0x10, green 0x20, blue 0x30, and
    // 0xC0B0A0 is red 0xA0, green 0xB0, blue 0xC0. They are expected again in that order further
    // down.
    sql(QStringLiteral("UPDATE Site SET ModeleSite = 'Essai', PositionMenuCategories = 1, PositionMenuPages = 0, "
                       "ImageFondSite = 'fond.png', ImageFondCateg = 'categ_fond.png', CouleurPerso = ?, "
                       "CouleurFondSite = ?"),
        {0x302010, 0xC0B0A0});
    ouvrir();
    site.TailleMenuCategories = 90;
    controles.TailleMenuCateg = QStringLiteral("90");
    controles.CheckGenAuto = true;

    QList<ValidationApparenceSite::PeintureModele> peintures;
    ValidationApparenceSite validation(site, marques, projet);
    validation.PeindreModele = [&](const ValidationApparenceSite::PeintureModele& p) { peintures << p; };
    EXPECT_EQ(validation.Valider(controles), ValidationApparenceSite::Issue::Fermee);

    ASSERT_EQ(peintures.size(), 1);
    const auto& p = peintures[0];
    EXPECT_TRUE(p.Modele.endsWith(QStringLiteral("ModSite/Essai/modele.png")));
    EXPECT_TRUE(p.Masque.endsWith(QStringLiteral("ModSite/Essai/modele_mask.png")));
    // The first four values come from OX, OY, DX and DY of the description, the next two are the
    // positions. The categories stand at the side, so their new size 90 is the width; the pages
    // stand at the top, so their size is the height.
    EXPECT_EQ(std::vector<int32_t>({p.Ox, p.Oy, p.Dx, p.dy, p.PositionCategories, p.PositionPages, p.Largeur, p.hauteur}),
              std::vector<int32_t>({100, 60, 800, 600, 1, 0, 90, site.TailleMenuPages}));
    EXPECT_EQ(QStringList({p.FondSite, p.Angle, p.BandeCategories, p.BandePages}),
              QStringList({fichier(QStringLiteral("image_fond.png")), fichier(QStringLiteral("angle.png")),
                           fichier(QStringLiteral("categ_fond.png")), fichier(QStringLiteral("pages_fond.png"))}));
    // The final -1 goes with the mirroring: the template says GAUCHE for the categories and the
    // site has them at position 1, the right. The same fact gives "right top" in the row below.
    EXPECT_EQ(std::vector<int32_t>({p.RougeTeinte, p.VertTeinte, p.BleuTeinte, p.RougePage, p.VertPage, p.BleuPage,
                                    p.Drapeau}),
              std::vector<int32_t>({0x10, 0x20, 0x30, 0xA0, 0xB0, 0xC0, -1}));
    EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondSite, ImageFondCateg, ImageFondPages, LogoSite, "
                                    "BackgroundPosition, ExportFond FROM Site")),
              QStringList{QStringLiteral("image_fond.png|categ_fond.png|pages_fond.png|angle.png|right top|True")});
    // The recorder painted nothing, so the copy must come from the validation itself, made before
    // the painter is called.
    EXPECT_EQ(lire(QStringLiteral("temp/copie_categ_fond.png")), QByteArray("ancienne bande"));

    // Without automatic pictures the names are set but nothing is drawn.
    ouvrir();
    // The row now holds 90, so 80 is again a change; what differs from the first run is that
    // ouvrir() has reset the box for automatic pictures.
    site.TailleMenuCategories = 80;
    controles.TailleMenuCateg = QStringLiteral("80");
    ValidationApparenceSite sansGeneration(site, marques, projet);
    sansGeneration.PeindreModele = [&](const ValidationApparenceSite::PeintureModele& p) { peintures << p; };
    EXPECT_EQ(sansGeneration.Valider(controles), ValidationApparenceSite::Issue::Fermee);
    // Both callbacks add to the same list, so a count still at one means the second was not
    // called.
    EXPECT_EQ(peintures.size(), 1);
}

// Runs the real painter on a template from the delivery and compares its four pictures, point by
// point, with the grey picture and the mask they are made from.
TEST_F(ValidationApparenceSiteTest, AShippedTemplateIsComposedIntoTheFourPictures)
{
    for (const char* nom : {"desc.mod", "modele.png", "modele_mask.png"})
        programme.Ecrire(QStringLiteral("ModSite/Horizon/") + QLatin1String(nom),
                         FichierTexte::LireOctets(Chemin::Joindre(programme.Livre(), QStringLiteral("ModSite/Horizon/")
                                                                                          + QLatin1String(nom))));
    // The references are read from the delivery itself; the copies written above are what the
    // validation works with.
    const QImage gris = QImage(Chemin::Joindre(programme.Livre(), QStringLiteral("ModSite/Horizon/modele.png")))
                            .convertToFormat(QImage::Format_Grayscale8);
    const QImage masque = QImage(Chemin::Joindre(programme.Livre(), QStringLiteral("ModSite/Horizon/modele_mask.png")))
                              .convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(gris.size(), QSize(800, 600));
    sql(QStringLiteral("DELETE FROM ModeleSite"));
    sql(QStringLiteral("INSERT INTO ModeleSite (NumModeleSite, NomModeleSite) VALUES (1, 'Horizon')"));

    // The template's corner is 160 × 90 and its page area runs to 800 × 600.
    struct Piece
    {
        const char* nom;
        // An empty rectangle means that the piece is checked for its size only. That is the case
        // where the bands are scaled and no longer match the template point for point.
        QRect source; // where it lies in the template
        QSize taille;
    };
    const struct Cas
    {
        const char* cas;
        int32_t categories, pages, tailleCategories, taillePages;
        bool miroir;
        // The corner splits the 800 × 600 template: 800 - 160 = 640 and 600 - 90 = 510 give the
        // page area. A top menu's size is a height and a side menu's a width, so sizes 60 and 120
        // in the last case give a corner of 120 × 60 while the page area stays 640 × 510.
        std::vector<Piece> pieces;
    } cas[] = {
        {"categories at the top, pages at the left, at the template's sizes", 0, 2, 90, 160, false,
         {{"image_fond.png", {160, 90, 640, 510}, {640, 510}},
          {"angle.png", {0, 0, 160, 90}, {160, 90}},
          {"categ_fond.png", {160, 0, 640, 90}, {640, 90}},
          {"pages_fond.png", {0, 90, 160, 510}, {160, 510}}}},
        {"categories on the right, pages at the top: mirrored", 1, 0, 160, 90, true,
         {{"image_fond.png", {160, 90, 640, 510}, {640, 510}},
          {"angle.png", {0, 0, 160, 90}, {160, 90}},
          {"categ_fond.png", {0, 90, 160, 510}, {160, 510}},
          {"pages_fond.png", {160, 0, 640, 90}, {640, 90}}}},
        {"smaller menus: the bands are made to their sizes", 0, 2, 60, 120, false,
         {{"image_fond.png", {}, {640, 510}},
          {"angle.png", {}, {120, 60}},
          {"categ_fond.png", {}, {640, 60}},
          {"pages_fond.png", {}, {120, 510}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        // A red tint over a blue page: blue tells the mask's weight, red the grey where the mask is white.
        sql(QStringLiteral("UPDATE Site SET ModeleSite = 'Horizon', PositionMenuCategories = ?, PositionMenuPages = ?, "
                           "TailleMenuCategories = 10, TailleMenuPages = 10, ImageFondSite = 'image_fond.png', "
                           "CouleurPerso = ?, CouleurFondSite = ?"),
            {c.categories, c.pages, 0x0000FF, 0xFF0000});
        ouvrir();
        site.TailleMenuCategories = c.tailleCategories;
        site.TailleMenuPages = c.taillePages;
        controles.TailleMenuCateg = QString::number(c.tailleCategories);
        controles.TailleMenuDetail = QString::number(c.taillePages);
        controles.CheckGenAuto = true;
        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
        EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondSite, ImageFondCateg, ImageFondPages, LogoSite, "
                                        "BackgroundPosition FROM Site")),
                  QStringList{QStringLiteral("image_fond.png|categ_fond.png|pages_fond.png|angle.png|")
                              + (c.miroir ? QStringLiteral("right top") : QStringLiteral("top left"))});

        // Counted so that the exact comparisons cannot pass on a stretch of the picture where the
        // mask is never fully white or fully black.
        int blancs = 0, noirs = 0; // points under a white or a black mask
        for (const Piece& p : c.pieces) {
            SCOPED_TRACE(p.nom);
            QImageReader lecteur(fichier(QLatin1String(p.nom)));
            EXPECT_EQ(lecteur.format(), QByteArray("png"));
            const QImage piece = lecteur.read().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(piece.size(), p.taille);
            if (p.source.isEmpty())
                continue;
            // Points are sampled seven apart in both directions, which still gives thousands for
            // the page area.
            for (int y = 0; y < piece.height(); y += 7) {
                for (int x = 0; x < piece.width(); x += 7) {
                    // In the mirrored case the columns run backwards within each piece. For the
                    // page area, x = 0 is compared with column 160 + 640 - 1 - 0 = 799 and x = 639
                    // with column 160. Rows are never reversed.
                    const int sx = p.source.x() + (c.miroir ? p.source.width() - 1 - x : x);
                    const int sy = p.source.y() + y;
                    const int g = qGray(gris.pixel(sx, sy));
                    const int m = qGray(masque.pixel(sx, sy));
                    const QRgb pixel = piece.pixel(x, y);
                    // Neither the red tint nor the blue page has any green, so green must be 0.
                    // Blue comes from the page alone and fades as the mask grows: mask 0 gives
                    // 255, mask 255 gives 0.
                    ASSERT_EQ(qGreen(pixel), 0) << x << "," << y;
                    ASSERT_EQ(qBlue(pixel), 255 - m) << x << "," << y;
                    if (m == 255) {
                        // Under a white mask the tint is applied in full, so a grey of 200 gives
                        // red 200. Points with a mask between the extremes are checked on green
                        // and blue only, which leaves the rounding of red open.
                        ASSERT_EQ(qRed(pixel), g) << x << "," << y;
                        ++blancs;
                    } else if (m == 0) {
                        ASSERT_EQ(qRed(pixel), 0) << x << "," << y;
                        ++noirs;
                    }
                }
            }
        }
        // The first piece speaks for the whole case, since the pieces of a case either all have a
        // source rectangle or all have none.
        if (!c.pieces[0].source.isEmpty()) {
            EXPECT_GT(blancs, 100);
            EXPECT_GT(noirs, 100);
        }
    }
}

// A description without modele.png gives the real painter nothing to work from. The validation
// must still close the dialog and store the new size; the row then names the standard pictures
// although none of them was made.
TEST_F(ValidationApparenceSiteTest, ATemplateWhosePictureIsMissingStillLetsTheSiteBeSaved)
{
    programme.Ecrire(QStringLiteral("ModSite/Essai/desc.mod"),
                     "NAME:Essai\nOX:100\nOY:60\nDX:800\nDY:600\nHAUTEUR:60\nLARGEUR:100\nPAGES:GAUCHE\nCATEG:HAUT\n");
    sql(QStringLiteral("DELETE FROM ModeleSite"));
    sql(QStringLiteral("INSERT INTO ModeleSite (NumModeleSite, NomModeleSite) VALUES (1, 'Essai')"));
    sql(QStringLiteral("UPDATE Site SET ModeleSite = 'Essai', ImageFondSite = 'image_fond.png'"));
    ouvrir();
    site.TailleMenuCategories = 75;
    controles.TailleMenuCateg = QStringLiteral("75");
    controles.CheckGenAuto = true;
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(lignes(QStringLiteral("SELECT TailleMenuCategories, ImageFondCateg, LogoSite FROM Site")),
              QStringList{QStringLiteral("75|categ_fond.png|angle.png")});
    for (const char* nom : {"image_fond.png", "angle.png", "categ_fond.png", "pages_fond.png"})
        EXPECT_FALSE(existe(QLatin1String(nom))) << nom;
}

// The site's own picture is already stored and unchanged, so here it is the new menu size that
// calls for the cut. The cutter is replaced by a recorder, which is why the file may hold plain
// text.
TEST_F(ValidationApparenceSiteTest, ACustomModelPictureIsCutWhenTheMenusChange)
{
    ecrire(QStringLiteral("perso.jpg"), "photo");
    sql(QStringLiteral("UPDATE Site SET imgmodele = 'perso.jpg', PositionMenuCategories = 0, PositionMenuPages = -1"));
    ouvrir();
    controles.CheckGenAuto = true;
    controles.CheckMenuPages = false;
    // Sets the list apart from the switch: the order reports the list's entry 1, yet the menu that
    // is off gets no band, no width and no say in the background's position.
    controles.ComboPositionPages = 1; // the switched-off page menu's list shows "Droite"
    site.TailleMenuCategories = 70;
    controles.TailleMenuCateg = QStringLiteral("70");

    QList<ValidationApparenceSite::DecoupeModele> decoupes;
    ValidationApparenceSite validation(site, marques, projet);
    validation.DecouperImage = [&](const ValidationApparenceSite::DecoupeModele& d) { decoupes << d; };
    EXPECT_EQ(validation.Valider(controles), ValidationApparenceSite::Issue::Fermee);
    ASSERT_EQ(decoupes.size(), 1);
    EXPECT_EQ(decoupes[0].Extension, QStringLiteral("jpg"));
    EXPECT_EQ(decoupes[0].Chemin, fichier(QStringLiteral("perso.jpg")));
    EXPECT_EQ(decoupes[0].Donnees, donnees + QLatin1Char('/'));
    EXPECT_EQ(decoupes[0].PositionCategories, 0);
    EXPECT_EQ(decoupes[0].PositionPages, 1);
    // A top menu alone meets no side menu: no corner, and the switched-off page menu stands
    // nowhere, so the background stays at the top left.
    EXPECT_EQ(decoupes[0].Haut, 70);
    EXPECT_EQ(decoupes[0].Cote, 0);
    EXPECT_EQ(decoupes[0].Angle, QString());
    EXPECT_EQ(decoupes[0].BandePages, QString());
    // The standard names take the extension of the picture that is cut, here jpg.
    EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondSite, ImageFondCateg, ImageFondPages, LogoSite, "
                                    "BackgroundPosition FROM Site")),
              QStringList{QStringLiteral("image_fond.jpg|categ_fond.jpg|||top left")});

    // The same with the picture gone: nothing to cut.
    QFile::remove(fichier(QStringLiteral("perso.jpg")));
    // The row now holds 70, so 60 is a fresh reason to cut; only the missing file can explain that
    // the count stays at one.
    ouvrir();
    controles.CheckGenAuto = true;
    site.TailleMenuCategories = 60;
    controles.TailleMenuCateg = QStringLiteral("60");
    ValidationApparenceSite sansImage(site, marques, projet);
    sansImage.DecouperImage = [&](const ValidationApparenceSite::DecoupeModele& d) { decoupes << d; };
    EXPECT_EQ(sansImage.Valider(controles), ValidationApparenceSite::Issue::Fermee);
    EXPECT_EQ(decoupes.size(), 1);
}

// Checks the geometry of the cut. The height comes from the menu at the top, the width from the
// menu at a side, and a corner is asked for only when both are above zero. Without a corner the
// stored logo.gif stays in the row.
TEST_F(ValidationApparenceSiteTest, TheCutAsksForACornerOnlyWhereATopMenuMeetsASideMenu)
{
    const struct Cas
    {
        const char* cas;
        const char* extension;
        int32_t categories, pages; // stored; -1 off
        // The entry shown in the categories' list. It equals the stored position except in the
        // last case, where the menu is off and the list shows 1: the order carries that 1, but no
        // side width and no mirroring result from it.
        int32_t listeCategories;
        // Traced for the sizes 120 and 150: categories top and pages left give 120 and 150;
        // categories right and pages top give 150 and 120 with the right-hand flag at -1; both at
        // the left give no height and the page menu's 150 as width.
        int32_t haut, cote, type, droite;
        const char* ligne; // ImageFondSite|ImageFondCateg|ImageFondPages|LogoSite|BackgroundPosition
    } cas[] = {
        {"categories at the top, pages at the left", "png", 0, 2, 0, 120, 150, 3, 0,
         "image_fond.png|categ_fond.png|pages_fond.png|angle.png|top left"},
        {"both at the left: the page menu's width, no corner", "png", 2, 2, 2, 0, 150, 3, 0,
         "image_fond.png|categ_fond.png|pages_fond.png|logo.gif|top left"},
        {"categories on the right, pages at the top", "png", 1, 0, 1, 150, 120, 3, -1,
         "image_fond.png|categ_fond.png|pages_fond.png|angle.png|right top"},
        {"a picture spelt jpeg has no type code", "jpeg", 0, 2, 0, 120, 150, 0, 0,
         "image_fond.jpeg|categ_fond.jpeg|pages_fond.jpeg|angle.jpeg|top left"},
        {"category menu off, its list showing the right", "png", -1, 0, 1, 150, 0, 3, 0,
         "image_fond.png||pages_fond.png|logo.gif|top left"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        const QString image = QStringLiteral("perso.") + QLatin1String(c.extension);
        // A real picture of 40 × 30 is needed because the order carries the measured width and
        // height, even though the cutter itself is replaced.
        ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(fichier(image), c.extension));
        // The model picture is emptied in the row so that naming it after ouvrir() counts as a
        // change.
        sql(QStringLiteral("UPDATE Site SET imgmodele = '', LogoSite = 'logo.gif', PositionMenuCategories = ?, "
                           "PositionMenuPages = ?, TailleMenuCategories = 120, TailleMenuPages = 150"),
            {c.categories, c.pages});
        ouvrir();
        site.imgmodele = image; // newly chosen: the cut is due
        controles.CheckGenAuto = true;
        controles.ComboPositionCategories = c.listeCategories;

        QList<ValidationApparenceSite::DecoupeModele> decoupes;
        ValidationApparenceSite validation(site, marques, projet);
        validation.DecouperImage = [&](const ValidationApparenceSite::DecoupeModele& d) { decoupes << d; };
        EXPECT_EQ(validation.Valider(controles), ValidationApparenceSite::Issue::Fermee);
        ASSERT_EQ(decoupes.size(), 1);
        const auto& d = decoupes[0];
        EXPECT_EQ(std::vector<int32_t>({d.Type, d.Haut, d.Cote, d.Largeur, d.Hauteur, d.PositionCategories, d.Droite}),
                  std::vector<int32_t>({c.type, c.haut, c.cote, 40, 30, c.listeCategories, c.droite}));
        EXPECT_EQ(d.Chemin, fichier(image));
        EXPECT_EQ(d.FondSite, d.Donnees + QStringLiteral("image_fond.") + QLatin1String(c.extension));
        // The corner is missing as soon as either dimension is 0; the category band depends only
        // on whether that menu is on, not on where it stands.
        EXPECT_EQ(d.Angle.isEmpty(), c.haut == 0 || c.cote == 0);
        EXPECT_EQ(d.BandeCategories.isEmpty(), c.categories == -1);
        EXPECT_EQ(lignes(QStringLiteral("SELECT ImageFondSite, ImageFondCateg, ImageFondPages, LogoSite, "
                                        "BackgroundPosition FROM Site")),
                  QStringList{QLatin1String(c.ligne)});
    }
}

// Here the real cutter runs. The picture is painted so that red tells left from right of column
// 150 and green tells above from below row 120, the exact places where menus of 150 and 120 divide
// it.
TEST_F(ValidationApparenceSiteTest, AnOwnPictureIsCutIntoTheDataFolder)
{
    // Each quarter of the page picture its own colour: the slices show where they were cut.
    QImage page(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            page.setPixel(x, y, qRgb(x < 150 ? 40 : 200, y < 120 ? 60 : 180, 90));
    ASSERT_TRUE(page.save(fichier(QStringLiteral("perso.png")), "PNG"));
    ecrire(QStringLiteral("categ_fond.png"), "ancienne bande");
    sql(QStringLiteral("UPDATE Site SET imgmodele = '', PositionMenuCategories = 0, PositionMenuPages = 2, "
                       "TailleMenuCategories = 120, TailleMenuPages = 150"));
    ouvrir();
    // A bare name points to a file that already lies in the data folder, so nothing has to be
    // copied in before the cut.
    site.imgmodele = QStringLiteral("perso.png");
    controles.CheckGenAuto = true;
    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);

    // The sizes follow from the menus: 800 - 150 = 650 and 600 - 120 = 480 for the page area, and
    // each band takes one of these lengths and its own menu's size.
    const struct
    {
        const char* nom;
        QSize taille;
        QRgb couleur;
    } tranches[] = {
        {"image_fond.png", {650, 480}, qRgb(200, 180, 90)},
        {"angle.png", {150, 120}, qRgb(40, 60, 90)},
        {"categ_fond.png", {650, 120}, qRgb(200, 60, 90)},
        {"pages_fond.png", {150, 480}, qRgb(40, 180, 90)},
    };
    for (const auto& t : tranches) {
        SCOPED_TRACE(t.nom);
        QImageReader lecteur(fichier(QLatin1String(t.nom)));
        EXPECT_EQ(lecteur.format(), QByteArray("png"));
        const QImage tranche = lecteur.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(tranche.size(), t.taille);
        // Opposite corners of the same colour show that the slice is not shifted by even one
        // point: a page area starting at column 149 would begin with red 40 instead of 200. PNG
        // loses nothing, so the colours can be compared exactly.
        EXPECT_EQ(tranche.pixel(0, 0), t.couleur);
        EXPECT_EQ(tranche.pixel(t.taille.width() - 1, t.taille.height() - 1), t.couleur);
    }
    EXPECT_EQ(lire(QStringLiteral("temp/copie_categ_fond.png")), QByteArray("ancienne bande"));
}

// An exchange that is never validated lives only in the site object. Nothing is undone on
// cancelling; reading the row again is enough, because the files were not moved and no rollback
// copy was begun.
TEST_F(ValidationApparenceSiteTest, ACancelledExchangeLeavesTheFilesAsTheRowNamesThem)
{
    ecrire(QStringLiteral("categ_fond.png"), "bande des rubriques");
    ecrire(QStringLiteral("pages_fond.png"), "bande des pages");
    sql(QStringLiteral("UPDATE Site SET ImageFondCateg = 'categ_fond.png', ImageFondPages = 'pages_fond.png'"));
    ouvrir();
    GrillePositionFond grille;
    // The pages ask for place 0, held by the categories, which is the same exchange as in the
    // earlier test started from the other menu.
    ASSERT_EQ(PositionsMenus::ChoisirPositionPages(site, 0, 0, marques, grille), PositionsMenus::Issue::Echangee);
    // Cancelled: the caller reads the site again.
    WebSite relu;
    ASSERT_TRUE(relu.Ouvrir(con(), false));
    EXPECT_EQ(relu.PositionMenuCategories, 0);
    EXPECT_EQ(lire(relu.ImageFondCateg), QByteArray("bande des rubriques"));
    EXPECT_EQ(lire(relu.ImageFondPages), QByteArray("bande des pages"));
    EXPECT_FALSE(QFileInfo::exists(FichiersTemporairesObjet::DossierTemp()));
}

// Every file of the data folder that the save writes keeps its saved content, or is marked new
// when there was none, so that a project left without saving finds the pictures its row names.
TEST_F(ValidationApparenceSiteTest, EveryPictureTheSaveReplacesIsKeptForARollback)
{
    // Drives one check over many pictures. The column name, the site's property and, where there
    // is one, the dialog's control are given as data, so a new picture needs only a new line in
    // the table.
    struct Cas
    {
        const char* nom;
        const char* colonne;
        const char* stocke; // the standard name the save writes
        bool sauvee; // the row named it and the data folder held it
        const char* choisi;
        QString WebSite::*propriete;
        QString ControlesApparenceSite::*boite; // none for the pictures the validation does not read
    };
    // Each chosen file has the extension of the standard name it will get, so where a file was
    // saved the new one lands exactly on it. The case without a saved file uses .png and the one
    // before it .gif, so the file restored earlier does not stand in its way.
    const Cas cas[] = {
        {"site icon", "iconsite", "favicon.ico", true, "neuve.ico", &WebSite::iconsite, &ControlesApparenceSite::imgiconsite},
        {"page background", "ImageFondSite", "image_fond.jpg", true, "neuf.jpg", &WebSite::ImageFondSite,
         &ControlesApparenceSite::ImageFondSite},
        {"page menu background", "ImageFondPages", "pages_fond.gif", true, "neuf.gif", &WebSite::ImageFondPages,
         &ControlesApparenceSite::ImageFondPages},
        {"site background", "ImageExtFondSite", "image_extfond.png", true, "neuf.png", &WebSite::ImageExtFondSite,
         nullptr},
        {"previous link", "imgprec", "imgprec_site.png", true, "lien.png", &WebSite::imgprec, nullptr},
        {"next link", "imgsuiv", "imgsuiv_site.gif", true, "lien.gif", &WebSite::imgsuiv, nullptr},
        {"next link, none before", "imgsuiv", "imgsuiv_site.png", false, "lien.png", &WebSite::imgsuiv, nullptr},
        {"model picture", "imgmodele", "ovx_modele_site.png", true, "modele.png", &WebSite::imgmodele, nullptr},
    };
    QTemporaryDir ailleurs;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString stocke = QString::fromLatin1(c.stocke);
        if (c.sauvee)
            ecrire(stocke, "sauvegardée");
        sql(QStringLiteral("UPDATE Site SET %1 = ?").arg(QLatin1String(c.colonne)), {c.sauvee ? stocke : QString()});
        ouvrir();
        const QString choisi = ailleurs.filePath(QString::fromLatin1(c.choisi));
        FichierTexte::EcrireOctets(choisi, "choisie");
        // The member pointer selects the property of this case, and the control is filled as well
        // only when the case names one.
        site.*c.propriete = choisi;
        if (c.boite)
            controles.*c.boite = choisi;

        EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
        EXPECT_EQ(lire(stocke), QByteArray("choisie"));
        // The two marks exclude each other: a saved file leaves a copy of its content, and a file
        // that did not exist leaves the new_ mark.
        EXPECT_EQ(existe(QStringLiteral("temp/copie_") + stocke), c.sauvee);
        EXPECT_EQ(existe(QStringLiteral("temp/new_") + stocke), !c.sauvee);
        EXPECT_EQ(lignes(QStringLiteral("SELECT %1 FROM Site").arg(QLatin1String(c.colonne))), QStringList{stocke});

        ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
        if (c.sauvee)
            EXPECT_EQ(lire(stocke), QByteArray("sauvegardée"));
        else
            EXPECT_FALSE(existe(stocke));
    }
}

// The block pictures' variants at the menu's width are made again by the save: the variant of the
// last project save comes back with its picture.
TEST_F(ValidationApparenceSiteTest, TheBlockPictureVariantIsKeptForARollback)
{
    // A small square stands for both the saved picture and its variant. It differs in size from
    // the new picture, so the sizes alone tell which one is in place.
    QImage sauvee(8, 8, QImage::Format_RGB32);
    sauvee.fill(Qt::blue);
    ASSERT_TRUE(sauvee.save(fichier(QStringLiteral("imgbm_site.png"))));
    ASSERT_TRUE(sauvee.save(fichier(QStringLiteral("imgbm_site_gen.png"))));
    // The bytes are kept before the validation, so the rollback can be compared exactly and not
    // just by size.
    const QByteArray variante = lire(QStringLiteral("imgbm_site_gen.png"));
    // Both additions to the category menu are set to 0, so the variant's expected width is the
    // plain menu size of 120.
    sql(QStringLiteral("UPDATE Site SET imgbasmenu = 'imgbm_site.png', TailleMenuCategories = 120, LongPlusCateg = 0, "
                           "HautPlusCateg = 0"));
    ouvrir();
    QTemporaryDir ailleurs;
    QImage choisie(30, 20, QImage::Format_RGB32);
    choisie.fill(Qt::red);
    ASSERT_TRUE(choisie.save(ailleurs.filePath(QStringLiteral("bas.png"))));
    site.imgbasmenu = ailleurs.filePath(QStringLiteral("bas.png"));

    EXPECT_EQ(valider(), ValidationApparenceSite::Issue::Fermee);
    // The new picture measures 30 × 20; its variant is widened to the menu's 120 and keeps the
    // height of 20.
    EXPECT_EQ(QImageReader(fichier(QStringLiteral("imgbm_site_gen.png"))).size(), QSize(120, 20));
    ASSERT_TRUE(FichiersTemporairesObjet::Restaurer());
    // The picture and its variant must come back together, or the restored row would show an old
    // picture with a new variant.
    EXPECT_EQ(lire(QStringLiteral("imgbm_site_gen.png")), variante);
    EXPECT_EQ(QImageReader(fichier(QStringLiteral("imgbm_site.png"))).size(), QSize(8, 8));
}
