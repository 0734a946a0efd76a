// The template chooser's lists and the apply of a template, a theme and a tint on a real new
// project: the template scan and ModeleSite rows, the themes, the preview page, the style writer,
// and after an apply the site row, the palette colours, the styles, the pictures written, the
// progress shown, the button models kept, the title lines, the backups and a failing apply.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/ApplicationModeleSite.h"
#include "studio/site/ApercuTheme.h"
#include "studio/site/ChargementModelesSite.h"
#include "studio/site/CouleursMenusModele.h"
#include "studio/site/ProgressionModele.h"
#include "studio/site/WebSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cListeThemeSite.h"
#include "style/WebStyle.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Records the progress calls as plain strings in the order they arrive, so a test can compare the
// whole sequence at once. The list keeps growing from one apply to the next; a test that wants the
// calls of a single apply clears it first.
class ProgressionNotee : public ProgressionModele
{
public:
    void OuvrirProgress(const QString& titre, int32_t max) override
    {
        appels << QStringLiteral("Ouvrir %1 %2").arg(titre).arg(max);
    }
    void AfficheProgress(const QString& titre) override { appels << QStringLiteral("Affiche ") + titre; }
    void FermerProgress() override { appels << QStringLiteral("Fermer"); }
    QStringList appels;
};

// Gives each test a new project, a program folder holding the shipped templates and button models,
// and the loaded theme list. The template list is not loaded here: charger scans the folder on
// demand, because several tests change the template folders first. A usual test runs ouvrirSite,
// then appliquer, then reads the site back from the database.
class ModelesSiteTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        // Asked for only after the base SetUp has run, and checked at once, because the tests join
        // picture names to this folder to find what an apply wrote.
        donnees = FichiersTemporairesObjet::DossierDonnees();
        ASSERT_FALSE(donnees.isEmpty());
        // The shipped templates and the button models they and the themes name.
        for (const QString& dossier : {QStringLiteral("ModSite"), QStringLiteral("modeles")}) {
            // Each file is written under its path relative to the shipped folder, so
            // ModSite/Horizon/desc.mod keeps its subfolder and the scan finds the same tree.
            QDirIterator it(Chemin::Joindre(programme.Livre(), dossier), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString chemin = it.next();
                programme.Ecrire(QDir(programme.Livre()).relativeFilePath(chemin), FichierTexte::LireOctets(chemin));
            }
        }
        ChargementModelesSite::ChargerThemes(con(), themes);
        // More than two means at least three themes: the tests apply themes by position up to
        // Item(3).
        ASSERT_GT(themes.count(), 2);
    }

    // The template list as the chooser makes it.
    ChargementModelesSite::Position charger(const QString& modeleSite = QString())
    {
        // Starts from an empty list, so a template whose folder has been removed since the last
        // scan cannot linger from it.
        modeles = cListeModeleSite();
        return ChargementModelesSite::ChargerModeles(con(), ProgramFolder::Path(), modeleSite, modeles);
    }

    // Finds a template by exact name in the list of the latest scan, so charger must have run
    // before. A missing name marks the test as failed but still returns an empty template, which
    // lets callers dereference the result without a null check.
    std::shared_ptr<cModeleSite> modele(const QString& nom)
    {
        for (const auto& m : modeles)
            if (m->NomModeleSite == nom)
                return m;
        ADD_FAILURE() << nom.toStdString();
        return std::make_shared<cModeleSite>();
    }

    // Applies a template the way the chooser would. The theme argument is a position in the list
    // counted from 1, not a NumThemeSite. The site is used as it stands in memory, so a test can
    // alter its fields without saving them and still influence the apply. Menu positions left at
    // -1 mean that the caller gives none.
    ApplicationModeleSite::Resultat appliquer(const QString& nomModele, int32_t theme, int32_t teinte = -1,
                                              int32_t sposcateg = -1, int32_t spospages = -1)
    {
        // The scan comes first because modele() searches the list it fills, and because the site's
        // current template position is part of the choice.
        const ChargementModelesSite::Position position = charger(site.ModeleSite);
        ApplicationModeleSite::Choix choix;
        choix.Modele = *modele(nomModele);
        choix.Theme = *themes.Item(theme);
        // Only a negative tint falls back to the theme's default colour; 0 is a real tint and is
        // passed on.
        choix.CouleurPerso = teinte >= 0 ? teinte : WebUtils().HexaToLong(choix.Theme.CouleurDefaut);
        choix.PositionModeleSite = position.PositionModeleSite;
        choix.sposcateg = sposcateg;
        choix.spospages = spospages;
        ApplicationModeleSite application(con(), site, modeles, themes, &progression);
        return application.AppliquerModele(choix);
    }

    QStringList lignesDe(const QString& texte, const QVariantList& valeurs) { return LignesDe(con(), texte, valeurs); }

    // Replaces the site with a fresh object read from the database, so no field set in memory
    // survives. ASSERT_TRUE leaves only this helper when opening fails: the failure is recorded,
    // but the calling test carries on.
    void ouvrirSite()
    {
        site = WebSite();
        ASSERT_TRUE(site.Ouvrir(con(), false));
    }

    QString donnees;
    cListeModeleSite modeles;
    cListeThemeSite themes;
    WebSite site;
    ProgressionNotee progression;
};

// A template folder of the program folder, with the files named.
void dossierModele(ProgrammeCreation& programme, const QString& nom, const QStringList& fichiers)
{
    // Horizon is the source of the files, so the shipped templates must already have been copied
    // or read from the shipped folder, which the tests leave intact when they empty the program's
    // own ModSite.
    const QString source = Chemin::Joindre(programme.Livre(), QStringLiteral("ModSite/Horizon"));
    for (const QString& fichier : fichiers) {
        // Only desc.mod is made up, with the new template's name and both offsets at 0; the other
        // files are Horizon's bytes unchanged.
        const QByteArray octets = fichier == QLatin1String("desc.mod")
                                      ? QByteArray("NAME:") + nom.toUtf8() + "\r\nOX:0\r\nOY:0\r\n"
                                      : FichierTexte::LireOctets(Chemin::Joindre(source, fichier));
        programme.Ecrire(QStringLiteral("ModSite/") + nom + QLatin1Char('/') + fichier, octets);
    }
}

TEST_F(ModelesSiteTest, LaRechercheNeGardeQueLesDossiersCompletsEtNumeroteUneFois)
{
    // The shipped templates are removed so that the counts and positions below depend only on the
    // three folders made here: A has the three files, B lacks desc.mod, and C lacks modele.png.
    QDir(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("ModSite"))).removeRecursively();
    dossierModele(programme, QStringLiteral("A"), {"miniature.png", "desc.mod", "modele.png"});
    dossierModele(programme, QStringLiteral("B"), {"miniature.png"});
    dossierModele(programme, QStringLiteral("C"), {"miniature.png", "desc.mod"});
    sql(QStringLiteral("DELETE FROM ModeleSite"));

    // B is left out of the list, while C is listed second without getting a row in ModeleSite.
    // Asking for C as the site's template therefore finds no position.
    ChargementModelesSite::Position position = charger(QStringLiteral("C"));
    ASSERT_EQ(modeles.count(), 2);
    EXPECT_EQ(modeles.Item(1)->NomModeleSite, QStringLiteral("A"));
    EXPECT_EQ(modeles.Item(2)->NomModeleSite, QStringLiteral("C"));
    // The width and height kept in the list are those of modele.png, not of the thumbnail.
    const QImage image(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("ModSite/A/modele.png")));
    EXPECT_EQ(modeles.Item(1)->wi, image.width());
    EXPECT_EQ(modeles.Item(1)->he, image.height());
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumModeleSite, NomModeleSite FROM ModeleSite")), QStringList{"1|A"});
    // C has no full picture: it is never the site's template.
    EXPECT_EQ(position.PositionModeleSite, 0);
    EXPECT_EQ(position.CaseSelection, -1);

    // A second scan finds A's row again instead of adding one, so its number stays 1. Position 1
    // opens the page at 1 and selects box 0.
    position = charger(QStringLiteral("A"));
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumModeleSite, NomModeleSite FROM ModeleSite")), QStringList{"1|A"});
    EXPECT_EQ(position.PositionModeleSite, 1);
    EXPECT_EQ(position.DebutPage, 1);
    EXPECT_EQ(position.CaseSelection, 0);

    // A new folder takes max + 1; a pattern character in a name finds only its own row.
    sql(QStringLiteral("UPDATE ModeleSite SET NumModeleSite = 7"));
    // With A renumbered to 7, the new folder must get 8. A number taken from the count of rows
    // would have been 2.
    dossierModele(programme, QStringLiteral("A_%"), {"miniature.png", "desc.mod", "modele.png"});
    charger();
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumModeleSite, NomModeleSite FROM ModeleSite ORDER BY NumModeleSite")),
              (QStringList{"7|A", "8|A_%"}));
}

TEST_F(ModelesSiteTest, LeModeleDuSiteDonneLaPageEtLaCaseDuBandeau)
{
    QDir(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("ModSite"))).removeRecursively();
    // Five templates make an odd count, so the last page holds a single one.
    for (const char* nom : {"M1", "M2", "M3", "M4", "M5"})
        dossierModele(programme, QLatin1String(nom), {"miniature.png", "desc.mod", "modele.png"});
    struct Cas
    {
        const char* site;
        int32_t position, debut, cas;
    };
    // Pages hold two templates and start at odd positions, and the box is the position minus the
    // page start. M4 is in position 4, on the page starting at 3, so its box is 4 - 3 = 1; M5
    // starts its own page at 5 and has box 0. Names are compared with their case: m4 matches
    // nothing, which gives position 0, the first page and no selected box.
    for (const Cas& c : {Cas{"M1", 1, 1, 0}, Cas{"M2", 2, 1, 1}, Cas{"M4", 4, 3, 1}, Cas{"M5", 5, 5, 0},
                         Cas{"m4", 0, 1, -1}}) {
        const ChargementModelesSite::Position p = charger(QLatin1String(c.site));
        EXPECT_EQ(p.PositionModeleSite, c.position) << c.site;
        EXPECT_EQ(p.DebutPage, c.debut) << c.site;
        EXPECT_EQ(p.CaseSelection, c.cas) << c.site;
    }
}

TEST_F(ModelesSiteTest, LesThemesSuiventLeurNumero)
{
    // Renumbering the first theme to 40 must send it from the head of the list to its end. The
    // fixture's own list was loaded before the change, so its Item(1) still gives the name
    // expected last.
    sql(QStringLiteral("UPDATE ThemeSite SET NumThemeSite = 40 WHERE NumThemeSite = 1"));
    cListeThemeSite liste;
    ChargementModelesSite::ChargerThemes(con(), liste);
    ASSERT_EQ(liste.count(), themes.count());
    EXPECT_EQ(liste.Item(1)->NumThemeSite, 2);
    EXPECT_EQ(liste.Item(liste.count())->NumThemeSite, 40);
    EXPECT_EQ(liste.Item(liste.count())->NomThemeSite, themes.Item(1)->NomThemeSite);
}

TEST_F(ModelesSiteTest, LaPageDApercuSansThemeEstLeCadreVide)
{
    const QString chemin = Chemin::Joindre(donnees, QStringLiteral("temp.html"));
    ApercuTheme::Ecrire(chemin, nullptr);
    // Without a theme there is no style block and no background colour. The space left before the
    // closing bracket of the table tag is where the bgcolor attribute stands when a theme is
    // given.
    EXPECT_EQ(FichierTexte::LireOctets(chemin),
              QByteArray("<html><body leftmargin=\"0\" rightmargin=\"0\" topmargin=\"0\" bottommargin=\"0\">"
                         "<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" height=\"100%\" width=\"100%\" "
                         "><tr><td><table><tr><td height=\"100%\"></td></tr></table></body></html>\r\n"));

    ApercuTheme::Ecrire(chemin, themes.Item(1).get());
    const QByteArray page = FichierTexte::LireOctets(chemin);
    EXPECT_TRUE(page.startsWith("<html><STYLE>")) << page.toStdString();
    EXPECT_TRUE(page.contains("</style><body ")) << page.toStdString();
    // The same table tag as in the empty page, now with the theme's page colour filling the gap.
    EXPECT_TRUE(page.contains(QByteArray("width=\"100%\" bgcolor=\"" + themes.Item(1)->CouleurFondPage.toLatin1() + "\">")));
    EXPECT_TRUE(page.contains("<font class=\"StyleTitre\">Titre&nbsp;de&nbsp;la&nbsp;ligne</font>"));
    // Single-byte text: "évolutif" in Windows-1252.
    EXPECT_TRUE(page.contains("un logiciel \xE9volutif, simple"));
    EXPECT_TRUE(page.endsWith("<tr><td height=\"100%\"></td></tr></table></body></html>\r\n"));
}

TEST(ApercuTheme, LaPageDUnThemeEstEcriteOctetPourOctet)
{
    // The two fonts differ in each setting: the title is bold only, the text is italic and
    // underlined only. A value taken from the wrong font therefore changes the bytes written.
    themesite theme;
    theme.FontNameStyleT = QStringLiteral("Georgia");
    theme.FontSizeStyleT = 14;
    theme.FontColorStyleT = QStringLiteral("#AA0000");
    theme.FontBoldStyleT = true;
    theme.FontNameStyleTxt = QStringLiteral("Verdana");
    theme.FontSizeStyleTxt = 9;
    theme.FontColorStyleTxt = QStringLiteral("#003366");
    theme.FontItalicStyleTxt = true;
    theme.FontUnderlineStyleTxt = true;
    theme.CouleurFondPage = QStringLiteral("#FFFFEE");
    theme.CouleurFondTitreLigne = QStringLiteral("#336699");
    // The two rules are the style writer's own CSS for these fonts.
    const auto css = [](const char* nom, const QString& police, int16_t taille, const QString& couleur, bool gras,
                        bool italique, bool souligne) {
        // Colours are converted with HexaToLong because the theme holds them as text while
        // WebStyle holds them as numbers.
        WebStyle style;
        style.StyleName = QLatin1String(nom);
        style.FontNameStyle = police;
        style.FontSizeStyle = taille;
        style.FontColorStyle = WebUtils().HexaToLong(couleur);
        style.FontBoldStyle = gras;
        style.FontItalicStyle = italique;
        style.FontUnderlineStyle = souligne;
        return style.GenererStyle(false).toLatin1();
    };
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("temp.html"));
    ApercuTheme::Ecrire(chemin, &theme);
    // The literals are cut after some \xE9 escapes because a hexadecimal escape takes in each
    // hexadecimal digit that follows it. In "cr\xE9" "ation", the letter a would otherwise become
    // part of the escape; before a v or an s no cut is needed.
    EXPECT_EQ(FichierTexte::LireOctets(chemin),
              "<html><STYLE>" + css("StyleTitre", QStringLiteral("Georgia"), 14, QStringLiteral("#AA0000"), true, false, false)
                  + css("StyleTexte", QStringLiteral("Verdana"), 9, QStringLiteral("#003366"), false, true, true)
                  + "</style><body leftmargin=\"0\" rightmargin=\"0\" topmargin=\"0\" bottommargin=\"0\">"
                    "<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" height=\"100%\" width=\"100%\" "
                    "bgcolor=\"#FFFFEE\"><tr><td><table>"
                    "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"50%\"><tr><td align=\"left\" "
                    "bgcolor=\"#336699\" width=\"100%\"><font class=\"StyleTitre\">Titre&nbsp;de&nbsp;la&nbsp;ligne"
                    "</font></td></tr></table></td></tr><tr><td height=\"20\">&nbsp;</td></tr><tr><td>"
                    "<font class=\"StyleTexte\">Orvane Studio est un logiciel \xE9volutif, simple et complet de "
                    "cr\xE9" "ation et de maintenance de site Web dynamique. Il convient tout aussi bien \xE0 la "
                    "r\xE9" "alisation d'une simple vitrine de vos activit\xE9s que dans la mise en place d'un "
                    "v\xE9ritable outil de gestion de contenu dynamique et interactif.</font></td></tr>"
                    "<tr><td height=\"100%\"></td></tr></table></body></html>\r\n");
}

TEST_F(ModelesSiteTest, LeStyleEstTrouveParSonLibelleOuAjouteApresLePlusGrand)
{
    // With the table empty, the first style created gets number 1.
    sql(QStringLiteral("DELETE FROM Style"));
    EXPECT_EQ(ApplicationModeleSite::CreerStyle(con(), QStringLiteral("L'été_texte"), QStringLiteral("Verdana"), 10,
                                                255, true, false, true, false, false, false, false, 0),
              1);
    // The same label with another font, size and colour returns the existing number and leaves the
    // row alone: the final query still shows Verdana, 10 and 255. The apostrophe in the label must
    // also survive the lookup.
    EXPECT_EQ(ApplicationModeleSite::CreerStyle(con(), QStringLiteral("L'été_texte"), QStringLiteral("Arial"), 12, 0,
                                                false, false, false, false, false, false, false, 0),
              1);
    // Moves the only style to 9, so the next one created must be 10, the highest number plus one.
    sql(QStringLiteral("UPDATE Style SET NumStyle = 9"));
    EXPECT_EQ(ApplicationModeleSite::CreerStyle(con(), QStringLiteral("L%"), QStringLiteral("Arial"), 8, 16, false,
                                                true, false, true, true, true, false, 65280),
              10);
    // As a pattern, L% would match the first label. Its separate row 10 shows that labels are
    // compared as plain text.
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                                    "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink, LinkFontBoldStyle, "
                                    "LinkFontItalicStyle, LinkFontUnderlineStyle, LinkFontColorStyle FROM Style "
                                    "ORDER BY NumStyle")),
              (QStringList{"9|L'été_texte|Verdana|10|255|True|False|True|False|False|False|False|0",
                           "10|L%|Arial|8|16|False|True|False|True|True|True|False|65280"}));
}

TEST_F(ModelesSiteTest, LaDispositionDroiteHautNeVautQuePourUnMenuADroiteEtLAutreEnHaut)
{
    struct Cas
    {
        int32_t c, g;
        bool droiteHaut;
    };
    // Position 0 is the top, 1 the right and 2 the left. The answer is true only for the pairs 1,0
    // and 0,1; two menus on the same side, a menu on the left or a position of -1 give false.
    for (const Cas& c : {Cas{1, 0, true}, Cas{0, 1, true}, Cas{0, 0, false}, Cas{1, 1, false}, Cas{2, 0, false},
                         Cas{-1, 0, false}, Cas{1, -1, false}})
        EXPECT_EQ(ApplicationModeleSite::DispositionDroiteHaut(c.c, c.g), c.droiteHaut) << c.c << "," << c.g;
}

TEST_F(ModelesSiteTest, LaCreationEcritLesQuinzeCouleursDeLaPalette)
{
    // The apply writes its own colours from number 16 upwards, so the creation must fill exactly 1
    // to 15 for the two sets not to collide.
    const QStringList rangs = lignes(QStringLiteral("SELECT NumCouleur FROM Couleurs ORDER BY NumCouleur"));
    ASSERT_EQ(rangs.size(), 15);
    EXPECT_EQ(rangs.first(), QStringLiteral("1"));
    EXPECT_EQ(rangs.last(), QStringLiteral("15"));
}

TEST_F(ModelesSiteTest, UnModeleEtUnThemeReecriventLeSiteSesCouleursSesStylesEtSesImages)
{
    ouvrirSite();
    // Clears the template and theme and saves, so the choice below counts as a change and the
    // values checked afterwards come from this apply.
    site.ModeleSite.clear();
    site.themesite = 0;
    ASSERT_TRUE(site.Enregistrer());
    // Every page is marked as up to date first; otherwise the later check that none remains so
    // would prove nothing.
    sql(QStringLiteral("UPDATE Page SET ModifPage = False"));
    const WebUtils wu;
    const int32_t teinte = 0x3366CC;

    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1, teinte), ApplicationModeleSite::Resultat::Applique)
        << messages.Textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.Messages.isEmpty());

    const themesite& theme = *themes.Item(1);
    const cModeleSite& horizon = *modele(QStringLiteral("Horizon"));
    const int32_t page = wu.HexaToLong(theme.CouleurFondPage);
    // The expected menu colours come from the same calculation the studio offers, fed with the
    // template, the tint and the page colour. What is checked here is where they end up: haut with
    // the categories, cote with the pages.
    const CouleursMenusModele::Couleurs menus = CouleursMenusModele::Calculer(horizon, teinte, page);
    // A second WebSite is read from the database, so the checks below see what was saved and not
    // what the apply left in memory.
    WebSite lu;
    ASSERT_TRUE(lu.Ouvrir(con(), false));
    EXPECT_EQ(lu.ModeleSite, QStringLiteral("Horizon"));
    EXPECT_EQ(lu.themesite, theme.NumThemeSite);
    EXPECT_EQ(lu.CouleurPerso, teinte);
    EXPECT_EQ(lu.CouleurFondSite, page);
    EXPECT_EQ(lu.CouleurBody, wu.HexaToLong(theme.CouleurBody));
    EXPECT_EQ(lu.ImageFondSite, QStringLiteral("image_fond.png"));
    EXPECT_EQ(lu.ImageFondCateg, QStringLiteral("categ_fond.png"));
    EXPECT_EQ(lu.ImageFondPages, QStringLiteral("pages_fond.png"));
    EXPECT_EQ(lu.LogoSite, QStringLiteral("angle.png"));
    // Categories at the top, pages on the left: the top colour and the side colour.
    EXPECT_EQ(lu.PositionMenuCategories, 0);
    EXPECT_EQ(lu.PositionMenuPages, 2);
    EXPECT_EQ(lu.CouleurMenuCategories, menus.haut);
    EXPECT_EQ(lu.CouleurMenuPages, menus.cote);
    EXPECT_EQ(lu.DecalHauteurPage, 100);
    // These two sizes match the pictures checked further down: the corner is 160 by 90, the
    // category band 90 high and the page band 160 wide.
    EXPECT_EQ(lu.TailleMenuCategories, 90);
    EXPECT_EQ(lu.TailleMenuPages, 160);
    EXPECT_EQ(lu.BackgroundPosition, QStringLiteral("top left"));
    EXPECT_EQ(lu.CompCateg, 1);
    EXPECT_EQ(lu.CompPages, 1);
    EXPECT_TRUE(lu.ExportFond);
    EXPECT_EQ(lu.Separateur, theme.Separateur);
    EXPECT_EQ(lu.TypBouton, horizon.TypeBouton);
    EXPECT_EQ(lu.TypBoutonDetail, horizon.TypeBoutonDetail);

    // The six rows added after the palette have a fixed order: body, page background, category
    // menu, category box, page menu, page box.
    EXPECT_EQ(lignes(QStringLiteral("SELECT NumCouleur, CodeCouleur FROM Couleurs WHERE NumCouleur > 15 "
                                    "ORDER BY NumCouleur")),
              (QStringList{QStringLiteral("16|%1").arg(lu.CouleurBody), QStringLiteral("17|%1").arg(page),
                           QStringLiteral("18|%1").arg(menus.haut),
                           QStringLiteral("19|%1").arg(wu.HexaToLong(theme.CouleurCaseMenuCategories)),
                           QStringLiteral("20|%1").arg(menus.cote),
                           QStringLiteral("21|%1").arg(wu.HexaToLong(theme.CouleurCaseMenuPages))}));
    EXPECT_EQ(lignes(QStringLiteral("SELECT COUNT(*) FROM Couleurs WHERE NumCouleur <= 15")), QStringList{"15"});

    const QString n = theme.NomThemeSite;
    // The site stores style numbers, so each one is followed to its row to check that the role
    // points at the style with the right label. StyleCategories and StylePages are held as text
    // and need toInt; StyleTexte and StyleTitreLigne are already numbers.
    EXPECT_EQ(lignesDe(QStringLiteral("SELECT StyleLabel FROM Style WHERE NumStyle = ?"), {lu.StyleCategories.toInt()}),
              QStringList{n + QStringLiteral("_rubriques")});
    EXPECT_EQ(lignesDe(QStringLiteral("SELECT StyleLabel, IsLink FROM Style WHERE NumStyle = ?"), {lu.StylePages.toInt()}),
              QStringList{n + QStringLiteral("_pages|True")});
    EXPECT_EQ(lignesDe(QStringLiteral("SELECT StyleLabel, IsLink, LinkFontColorStyle FROM Style WHERE NumStyle = ?"),
                     {lu.StyleTexte}),
              QStringList{n + QStringLiteral("_texte|False|0")});
    EXPECT_EQ(lignesDe(QStringLiteral("SELECT StyleLabel FROM Style WHERE NumStyle = ?"), {lu.StyleTitreLigne}),
              QStringList{n + QStringLiteral("_titreligne")});
    // The site changed as a whole: every page is to be generated again.
    EXPECT_EQ(lignes(QStringLiteral("SELECT COUNT(*) FROM Page WHERE ModifPage = False")), QStringList{"0"});

    // The corner is the template's corner; the bands keep their thickness.
    const QImage angle(Chemin::Joindre(donnees, QStringLiteral("angle.png")));
    EXPECT_EQ(angle.size(), QSize(160, 90));
    EXPECT_EQ(QImage(Chemin::Joindre(donnees, QStringLiteral("categ_fond.png"))).height(), 90);
    EXPECT_EQ(QImage(Chemin::Joindre(donnees, QStringLiteral("pages_fond.png"))).width(), 160);
    EXPECT_FALSE(QImage(Chemin::Joindre(donnees, QStringLiteral("image_fond.png"))).isNull());

    // The maximum of 6 given at the opening equals the number of steps shown before the closing.
    EXPECT_EQ(progression.appels,
              (QStringList{"Ouvrir Génération du modèle Horizon 6", "Affiche Chargement des modèles de fond",
                           "Affiche Génération de l'image de fond de site",
                           "Affiche Génération de l'image de fond de catégorie",
                           "Affiche Génération de l'image de fond de pages", "Affiche Génération de l'image en angle",
                           "Affiche Paramétrage du site", "Fermer"}));
}

TEST_F(ModelesSiteTest, LeMemeChoixNeChangeRien)
{
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    // Reopened so that the site carries the template, theme and tint just saved, which the second
    // choice is compared with.
    ouvrirSite();
    const QStringList avant = lignes(QStringLiteral("SELECT * FROM Site"));
    // Drops the calls noted during the first apply. The list staying empty then shows that an
    // unchanged choice returns before the progress window is opened.
    progression.appels.clear();
    EXPECT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Inchange);
    EXPECT_TRUE(progression.appels.isEmpty());
    EXPECT_EQ(lignes(QStringLiteral("SELECT * FROM Site")), avant);
}

TEST_F(ModelesSiteTest, UnNouveauThemeReprendLesTitresDeLignesEtReutiliseSesStyles)
{
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    ouvrirSite();
    // Kept before the second apply, because the lines that carry this style number are the ones
    // expected to move to the new theme's title style.
    const int32_t ancienTitre = site.StyleTitreLigne;
    // Makes sure that at least one line exists, so the DISTINCT query further down cannot come
    // back empty.
    sql(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre) VALUES ('Titre', 0, 9, ?)"),
        {ancienTitre});
    sql(QStringLiteral("UPDATE Ligne SET StyleTitre = ?"), {ancienTitre});
    const QStringList stylesAvant = lignes(QStringLiteral("SELECT * FROM Style ORDER BY NumStyle"));

    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 2), ApplicationModeleSite::Resultat::Applique);
    ouvrirSite();
    const themesite& theme = *themes.Item(2);
    EXPECT_NE(site.StyleTitreLigne, ancienTitre);
    // DISTINCT gives a single row only if every line has both the new title style and the new
    // title background.
    const QStringList titres = lignes(QStringLiteral("SELECT DISTINCT StyleTitre, CouleurFondTitreLigne FROM Ligne"));
    EXPECT_EQ(titres, QStringList{QStringLiteral("%1|%2").arg(site.StyleTitreLigne)
                                      .arg(WebUtils().HexaToLong(theme.CouleurFondTitreLigne))});

    // Back to the first theme: its four styles are found again, unchanged, and none is added.
    sql(QStringLiteral("UPDATE Style SET FontSizeStyle = 77 WHERE StyleLabel = ?"),
        {QString(themes.Item(1)->NomThemeSite + QStringLiteral("_texte"))});
    // Taken after the size of the first theme's text style was set to 77 by hand. Had the apply
    // rewritten the style it finds, the size would change and the comparison would fail.
    const QStringList tous = lignes(QStringLiteral("SELECT * FROM Style ORDER BY NumStyle"));
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    EXPECT_EQ(lignes(QStringLiteral("SELECT * FROM Style ORDER BY NumStyle")), tous);
    // The earlier count already included the first theme's styles, so the four extra rows are
    // those of the second theme, and going back to the first added none.
    EXPECT_EQ(tous.size(), stylesAvant.size() + 4);
}

TEST_F(ModelesSiteTest, UnBoutonChoisiALaMainResteEtLesAutresSuiventLeNouveauChoix)
{
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    ouvrirSite();
    const QString main = QStringLiteral("\\modeles\\Textures\\t06.png");
    // Only the detail button is changed by hand; TypBouton keeps the value Horizon gave it. After
    // the move to Epure the first must stay and the second must become Epure's own button.
    site.TypBoutonDetail = main;
    ASSERT_TRUE(site.Enregistrer());
    ouvrirSite();

    ASSERT_EQ(appliquer(QStringLiteral("Epure"), 1), ApplicationModeleSite::Resultat::Applique);
    WebSite lu;
    ASSERT_TRUE(lu.Ouvrir(con(), false));
    EXPECT_EQ(lu.TypBouton, modele(QStringLiteral("Epure"))->TypeBouton);
    EXPECT_EQ(lu.TypBoutonDetail, main);
}

TEST_F(ModelesSiteTest, SansPositionsDeLAppelantLeModeleGardeSaDisposition)
{
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);

    struct Cas
    {
        int32_t sposcateg, spospages;
        int32_t categories, pages;
    };
    // Epure puts both menus at the top; a caller's positions replace the template's.
    for (const Cas& c : {Cas{-1, -1, 0, 0}, Cas{0, 2, 0, 2}, Cas{-1, 0, -1, 0}}) {
        // Each round starts from the saved site, then is given another template and tint in
        // memory. Without that, the second round would ask for the Epure choice already applied
        // and come back as unchanged.
        ouvrirSite();
        site.ModeleSite = QStringLiteral("Horizon");
        site.themesite = themes.Item(1)->NumThemeSite;
        site.CouleurPerso = 1;
        // One position given is enough for both to be taken from the caller: -1,0 saves -1 for the
        // categories instead of the template's 0, whereas -1,-1 keeps the template's 0,0.
        ASSERT_EQ(appliquer(QStringLiteral("Epure"), 1, -1, c.sposcateg, c.spospages),
                  ApplicationModeleSite::Resultat::Applique);
        WebSite lu;
        ASSERT_TRUE(lu.Ouvrir(con(), false));
        EXPECT_EQ(lu.PositionMenuCategories, c.categories) << c.sposcateg << "," << c.spospages;
        EXPECT_EQ(lu.PositionMenuPages, c.pages) << c.sposcateg << "," << c.spospages;
    }
}

TEST_F(ModelesSiteTest, UnMenuADroiteEtLAutreEnHautRetourneLesImagesDuModele)
{
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    const QStringList noms = {QStringLiteral("image_fond.png"), QStringLiteral("angle.png"),
                              QStringLiteral("categ_fond.png"), QStringLiteral("pages_fond.png")};
    struct Cas
    {
        int32_t sposcateg, spospages;
        const char* position;
    };
    // Empty until the first round, which only stores its pictures as the reference. The left
    // layout must therefore stay first in the table of cases.
    QList<QImage> gauche;
    for (const Cas& c : {Cas{2, 0, "top left"}, Cas{1, 0, "right top"}}) {
        SCOPED_TRACE(c.position);
        ouvrirSite();
        site.CouleurPerso = 1; // the same choice applied again
        ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1, 0x3366CC, c.sposcateg, c.spospages),
                  ApplicationModeleSite::Resultat::Applique);
        WebSite lu;
        ASSERT_TRUE(lu.Ouvrir(con(), false));
        EXPECT_EQ(lu.BackgroundPosition, QLatin1String(c.position));
        EXPECT_EQ(lu.PositionMenuCategories, c.sposcateg);
        QList<QImage> images;
        for (const QString& nom : noms)
            images << QImage(Chemin::Joindre(donnees, nom)).convertToFormat(QImage::Format_RGB32);
        // The first round ends here; the comparisons below run only for the right layout.
        if (gauche.isEmpty()) {
            gauche = images;
            continue;
        }
        // With the side menu on the right every piece is the left layout's turned over: new
        // pictures, but for the top band, a gradient from top to bottom that reads the same.
        QStringList retournees;
        for (qsizetype i = 0; i < noms.size(); ++i) {
            ASSERT_FALSE(images.at(i).isNull()) << noms.at(i).toStdString();
            // mirrored(true, false) swaps left and right only. Both images were converted to RGB32
            // beforehand, so the comparison bears on colours and not on how each file stores its
            // pixels.
            EXPECT_EQ(images.at(i), gauche.at(i).mirrored(true, false)) << noms.at(i).toStdString();
            if (images.at(i) != gauche.at(i))
                retournees << noms.at(i);
        }
        // The pages are at the top in this layout, so pages_fond.png is the top band: it equals
        // its own mirror image and is missing from the list. The names keep the order of noms.
        EXPECT_EQ(retournees, (QStringList{QStringLiteral("image_fond.png"), QStringLiteral("angle.png"),
                                           QStringLiteral("categ_fond.png")}));
    }
}

TEST_F(ModelesSiteTest, UnModeleSansFondNiBandeNiAngleVideLesImagesEtGardeLesTailles)
{
    // The folder has the preview and its mask but no background, band or corner picture, so the
    // apply has nothing to build those images from.
    dossierModele(programme, QStringLiteral("Nu"), {"miniature.png", "desc.mod", "modele.png", "modele_mask.png"});
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    ouvrirSite();
    // 123 and 45 differ from the 90 and 160 that Horizon sets, so finding them again after the
    // apply shows that sizes are left alone when the template has no bands.
    site.TailleMenuCategories = 123;
    site.TailleMenuPages = 45;
    ASSERT_TRUE(site.Enregistrer());
    ouvrirSite();

    ASSERT_EQ(appliquer(QStringLiteral("Nu"), 2), ApplicationModeleSite::Resultat::Applique)
        << messages.Textes().join(QLatin1Char('\n')).toStdString();
    const themesite& theme = *themes.Item(2);
    const WebUtils wu;
    WebSite lu;
    ASSERT_TRUE(lu.Ouvrir(con(), false));
    // Horizon had filled these four picture fields, so empty values mean that the apply cleared
    // them and did not merely skip them.
    EXPECT_EQ(QStringList({lu.ModeleSite, lu.ImageFondSite, lu.ImageFondCateg, lu.ImageFondPages, lu.LogoSite}),
              (QStringList{QStringLiteral("Nu"), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(lu.TailleMenuCategories, 123);
    EXPECT_EQ(lu.TailleMenuPages, 45);
    // With no bands, the menu colours are the theme's own, not ones worked out from the tint as
    // for Horizon.
    EXPECT_EQ(lu.CouleurMenuCategories, wu.HexaToLong(theme.CouleurMenuCategories));
    EXPECT_EQ(lu.CouleurMenuPages, wu.HexaToLong(theme.CouleurMenuPages));
    EXPECT_EQ(lu.CouleurCaseMenuCategories, wu.HexaToLong(theme.CouleurCaseMenuCategories));
    EXPECT_EQ(lu.CouleurCaseMenuPages, wu.HexaToLong(theme.CouleurCaseMenuPages));
}

TEST_F(ModelesSiteTest, LesCopiesDesImagesDuSiteNeSontJamaisRemplacees)
{
    ouvrirSite();
    // The content is a recognisable marker, not a real picture, so the backup can be compared byte
    // for byte. The site is then saved with this logo, which makes it part of the project before
    // any apply.
    FichierTexte::EcrireOctets(Chemin::Joindre(donnees, QStringLiteral("logo_perso.gif")), "avant");
    site.LogoSite = QStringLiteral("logo_perso.gif");
    ASSERT_TRUE(site.Enregistrer());
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    const QString temp = FichiersTemporairesObjet::DossierTemp();
    // The apply replaces the logo by angle.png, and the former file is kept in the temporary
    // folder under the copie_ prefix.
    EXPECT_EQ(FichierTexte::LireOctets(Chemin::Joindre(temp, QStringLiteral("copie_logo_perso.gif"))), "avant");
    // The pictures the apply adds are marked new.
    EXPECT_TRUE(QFileInfo::exists(Chemin::Joindre(temp, QStringLiteral("new_angle.png"))));

    // A picture the first apply made is replaced by the second: it was not in the saved project,
    // so it stays marked new, with no copy to go back to.
    const QByteArray premier = FichierTexte::LireOctets(Chemin::Joindre(donnees, QStringLiteral("image_fond.png")));
    ouvrirSite();
    ASSERT_EQ(appliquer(QStringLiteral("Epure"), 2), ApplicationModeleSite::Resultat::Applique);
    EXPECT_TRUE(QFileInfo::exists(Chemin::Joindre(temp, QStringLiteral("new_image_fond.png"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin::Joindre(temp, QStringLiteral("copie_image_fond.png"))));
    // The bytes differ from those of the first apply, so the picture was really rewritten even
    // though no backup of it was made.
    EXPECT_NE(FichierTexte::LireOctets(Chemin::Joindre(donnees, QStringLiteral("image_fond.png"))), premier);

    // A third apply keeps the backups of the saved pictures.
    ouvrirSite();
    // The logo is by now angle.png, but the backup made at the first apply must still hold the
    // project's original bytes.
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 3), ApplicationModeleSite::Resultat::Applique);
    EXPECT_EQ(FichierTexte::LireOctets(Chemin::Joindre(temp, QStringLiteral("copie_logo_perso.gif"))), "avant");
}

TEST_F(ModelesSiteTest, UnModeleIllisibleLaisseLaBaseEtLesImagesCommeAvant)
{
    ouvrirSite();
    // A successful apply comes first, so that there are colours, styles and pictures that a
    // failing one could damage.
    ASSERT_EQ(appliquer(QStringLiteral("Horizon"), 1), ApplicationModeleSite::Resultat::Applique);
    const QByteArray fond = FichierTexte::LireOctets(Chemin::Joindre(donnees, QStringLiteral("image_fond.png")));
    // The file exists, so the scan still lists Vagues and the failure comes only when the picture
    // has to be decoded.
    programme.Ecrire(QStringLiteral("ModSite/Vagues/modele.png"), "pas une image");
    ouvrirSite();
    const QStringList siteAvant = lignes(QStringLiteral("SELECT * FROM Site"));
    const QStringList couleursAvant = lignes(QStringLiteral("SELECT * FROM Couleurs ORDER BY NumCouleur"));
    const QStringList stylesAvant = lignes(QStringLiteral("SELECT * FROM Style ORDER BY NumStyle"));
    // A copy of the site in memory, because a failed apply must leave the caller's object
    // unchanged as well as the database.
    const WebSite memoire = site;

    // Theme 2 has not been applied yet in this test, so its styles and colours would show up as
    // differences if anything had been kept.
    EXPECT_EQ(appliquer(QStringLiteral("Vagues"), 2), ApplicationModeleSite::Resultat::Echec);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.first().titre, QStringLiteral("Erreur"));
    EXPECT_EQ(lignes(QStringLiteral("SELECT * FROM Site")), siteAvant);
    EXPECT_EQ(lignes(QStringLiteral("SELECT * FROM Couleurs ORDER BY NumCouleur")), couleursAvant);
    EXPECT_EQ(lignes(QStringLiteral("SELECT * FROM Style ORDER BY NumStyle")), stylesAvant);
    EXPECT_EQ(FichierTexte::LireOctets(Chemin::Joindre(donnees, QStringLiteral("image_fond.png"))), fond);
    EXPECT_EQ(site.ModeleSite, memoire.ModeleSite);
    EXPECT_EQ(site.themesite, memoire.themesite);
    // The progress window is closed on the failing path too; otherwise it would stay open behind
    // the error message.
    EXPECT_EQ(progression.appels.last(), QStringLiteral("Fermer"));
}

} // namespace
