// The preview builder on a real project: the page of a category's home, the page menus with
// their preview links, button labels, the empty site, the popup files and temp.html in the private
// temporary folder, the window asked for, and paths outside that folder refused.
#include "studio/preview/OrvaneBrowser.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/studio/generation/Validateurs.h"

#include <QRegularExpression>

namespace {

// Takes the place of the real preview window and notes what it was asked to show. The file's
// existence is recorded during the call, because the builder removes the file once the window
// returns.
class FenetreDeTest : public OrvaneBrowser::Fenetre
{
public:
    void Ouvrir(const QString& chemin, OrvaneBrowser&) override
    {
        ouvertures << chemin;
        existait = QFile::exists(chemin);
    }
    QStringList ouvertures;
    bool existait = false;
};

// Two categories, numbered 1 and 2 in the links, share five pages: 10, 11 and 12 in the first, 20
// and 21 in the second. Page 12 is kept out of the menus and page 21 is a popup. Tests change
// site, save it, then ask builder for a page.
class OrvaneBrowserTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // The angle brackets check escaping in titles and menus. Pages name their category by this
        // same text, so the two must stay equal.
        rubriques({"Accueil", "Nos <produits>"});
        // The "$" marks a category's home page, the one built when a category is asked for without
        // a page number.
        ajouterPage({10, "$Accueil", "$Accueil", "Accueil", 1});
        ajouterPage({11, "Tarifs & prix", "Tarifs & prix", "Accueil", 2});
        ajouterPage({12, "Cachée", "Cachée", "Accueil", 3, false});
        ajouterPage({20, "$Nos <produits>", "$Nos <produits>", "Nos <produits>", 1});
        ajouterPage({21, "Fenêtre", "Fenêtre", "Nos <produits>", 2, true, true});
        // With the page menu at 0 it is a row, and with no button pictures its links use the text
        // classes "detail" and "detail2", which several tests look for.
        site.PositionMenuCategories = 1;
        site.PositionMenuPages = 0;
        site.TypBouton.clear();
        site.TypBoutonDetail.clear();
        site.ImageFondPages.clear();
        site.ImageFondCateg.clear();
        site.menugroupe = false;
        site.Separateur = QStringLiteral(" | ");
        // The builder works from the project's database, so a change to site has to be saved
        // before a page is built; tests do the same after their own changes.
        site.Enregistrer();
        builder.ConnexionWebBrowser = &con;
    }

    QStringList temporaires() const { return QDir(ProgramFolder::TempPath()).entryList(QDir::Files, QDir::Name); }

    // Checks a whole page in two ways: no upper-case template mark such as <ABC> or *ABC* is left
    // in it, and it parses as HTML. <STYLE> is let through because the page body writes that tag
    // in capitals.
    void sain(const QString& texte)
    {
        EXPECT_FALSE(texte.contains(QRegularExpression("<(?!STYLE>)[A-Z_]+>|\\*[A-Z_]+\\*"))) << texte.toStdString();
        const QString fichier = genere("page.html");
        FichierTexte::Ecrire(fichier, texte);
        EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList());
    }

    OrvaneBrowser builder;
};

TEST_F(OrvaneBrowserTest, TheHomePageOfACategoryWithItsMenus)
{
    // The number goes in and comes out: -1 with category 1 is replaced by its home page, 10.
    int32_t num = -1;
    bool ok = false;
    const QString texte = builder.ConstruirePage(num, 1, 0, -1, QString(), -1, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(num, 10);
    EXPECT_TRUE(texte.contains("Titre&nbsp;$Accueil")) << texte.toStdString();
    // The current page has the class "detail2" and the others "detail". The text stops inside the
    // separator's bgcolor, so that colour is left unchecked, and the next check picks up after it.
    const QString menu = "<table align=\"center\" height=\"100%\" id=\"menupage\"><tr>"
                         "<td valign=\"middle\" bgcolor=\"#FFFFFF\"><a class=\"detail2\" href=\"page=10&amp;nomcateg=1\" target=\"_self\">$Accueil</a></td>"
                         "<td valign=\"middle\" class=\"sep\" bgcolor=\"";
    EXPECT_TRUE(texte.contains(menu)) << texte.toStdString();
    EXPECT_TRUE(texte.contains("<a class=\"detail\">&nbsp;|&nbsp;</a></td><td valign=\"middle\" bgcolor=\"#FFFFFF\"><a class=\"detail\" "
                               "href=\"page=11&amp;nomcateg=1\" target=\"_self\">Tarifs &amp; prix</a></td></tr></table>"))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains("page=12&")) << "a page left out of the menu";
    // Two pages shown make one separator; the hidden page 12 must not leave a second one behind.
    EXPECT_EQ(texte.count("class=\"sep\""), 1);
    builder.Projet.Copyright = QStringLiteral("Dupont & fils");
    site.header.clear();
    site.Enregistrer();
    EXPECT_TRUE(builder.ConstruirePage(num, 1, 0, -1, QString(), -1).contains("<meta name=\"COPYRIGHT\" content=\"Dupont &amp; fils\" />"));
    sain(texte);
}

TEST_F(OrvaneBrowserTest, ButtonLabelsColumnsAndGroupedMenus)
{
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.PositionMenuPages = 2;
    site.PositionMenuCategories = 0;
    site.Enregistrer();
    int32_t num = 20;
    QString texte = builder.ConstruirePage(num, 2, 0, -1, QString(), -1);
    // With a button picture the selected page's cell and link both take the class "page_sel", and
    // in a column each page has its own row.
    EXPECT_TRUE(texte.contains("<tr><td align=\"center\" valign=\"middle\" class=\"page_sel\" ><a class=\"page_sel\" href=\"page=20&amp;nomcateg=2\" target=\"_self\">"
                               "Nos &lt;produits&gt;</a></td></tr>"))
        << texte.toStdString();
    sain(texte);

    // A grouped category menu takes the page lists; the column keeps its frame only.
    site.menugroupe = true;
    site.Enregistrer();
    texte = builder.ConstruirePage(num, 2, 0, -1, QString(), -1);
    EXPECT_TRUE(texte.contains("cellpadding=\"0\" cellspacing=\"0\" id=\"menupage\"><tr><td height=\"100%\"><br/></td></tr></table>")) << texte.toStdString();
    sain(texte);
}

// Every page menu of the preview names a page as the site's menus do, by its menu name, not by
// its identifier: in a row or a column, with text or buttons, alone or grouped under its category.
TEST_F(OrvaneBrowserTest, EveryMenuShowsThePagesMenuName)
{
    // The name and the menu label now differ, which lets the checks tell them apart. The doubled
    // quote is SQL's escape for one apostrophe, expected as &#39; in the page.
    con.Execute(QStringLiteral("UPDATE Page SET NomPage = 'Horaires', LibellePage = 'Horaires d''ouverture' WHERE NumPage = 21"));
    const struct Cas {
        int position;
        bool boutons;
        bool groupe;
    } cas[] = {{0, false, false}, {0, true, false}, {2, false, false}, {2, true, false}, {2, false, true}, {2, true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("position %1, boutons %2, groupé %3").arg(c.position).arg(c.boutons).arg(c.groupe).toStdString());
        site.PositionMenuPages = c.position;
        // Keeps the category menu off the page menu's position: pages at 0 put it at 1, ungrouped
        // pages at 2 put it at 0, and grouped ones at 2 put it at 1.
        site.PositionMenuCategories = c.position == 0 || c.groupe ? 1 : 0;
        site.TypBoutonDetail = c.boutons ? QStringLiteral("\\modeles\\Rectangles\\rect01.png") : QString();
        site.menugroupe = c.groupe;
        site.Enregistrer();
        int32_t num = 20;
        const QString texte = builder.ConstruirePage(num, 2, 0, -1, QString(), -1);
        EXPECT_TRUE(texte.contains("href=\"page=21&amp;nomcateg=2\" target=\"_self\">Horaires d&#39;ouverture</a>"))
            << texte.toStdString();
        // The closing tag right after the word matters: the full label also starts with
        // "Horaires", but is followed by more text.
        EXPECT_FALSE(texte.contains(">Horaires</a>")) << texte.toStdString();
    }
}

TEST_F(OrvaneBrowserTest, AnEmptySiteIsReported)
{
    con.Execute(QStringLiteral("DELETE FROM Site"));
    // Page 10 exists, so the refusal comes from the deleted site row and not from the page.
    int32_t num = 10;
    const QString chemin = QDir(ProgramFolder::TempPath()).filePath("x.html");
    EXPECT_FALSE(builder.CreateFileApercu(num, 1, chemin, 0, -1, 0, QString(), -1));
    EXPECT_FALSE(QFile::exists(chemin));
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Veuillez dans un premier temps définir l'interface de votre site !")});
}

TEST_F(OrvaneBrowserTest, FilesOnlyInThePrivateTemporaryFolder)
{
    int32_t num = 11;
    // The first path lies plainly in another folder. The second starts with the temporary folder's
    // path but climbs out through "..", so comparing the start of the text would not be enough to
    // refuse it.
    EXPECT_FALSE(builder.CreateFileApercu(num, 1, genere("page=11&nomcateg=1"), 0, -1, 0, QString(), -1));
    EXPECT_FALSE(builder.CreateFileApercu(num, 1, ProgramFolder::TempPath() + "/../evade.html", 0, -1, 0, QString(), -1));
    EXPECT_EQ(QDir(generation.path()).entryList(QDir::Files), QStringList());

    FenetreDeTest fenetre;
    // Declared after fenetre so that it is destroyed first, while the window it refers to still
    // exists.
    OrvaneBrowser::Fenetre::Portee portee(fenetre);
    num = -1;
    // With the window flag false, temp.html is written and left in place for the caller. The -1
    // becomes 20, the home page of category 2, and that category's popup page 21 gets a file of
    // its own.
    const QString chemin = builder.Apercu(num, 2, con, 0, QString(), false, -1);
    EXPECT_EQ(chemin, QDir(ProgramFolder::TempPath()).filePath("temp.html"));
    EXPECT_EQ(num, 20);
    EXPECT_TRUE(fenetre.ouvertures.isEmpty());
    EXPECT_TRUE(temporaires().contains("temp.html"));
    EXPECT_TRUE(temporaires().contains("spage_21.html"));
    const QString popup = FichierTexte::Lire(QDir(ProgramFolder::TempPath()).filePath("spage_21.html"));
    EXPECT_FALSE(popup.contains("<?")) << "no server prologue";
    // The title is checked up to "Fen", stopping before the accented letter.
    EXPECT_TRUE(popup.contains("Titre&nbsp;Fen")) << popup.toStdString();

    // With the window: shown, then removed.
    num = 11;
    // The window flag is now true. The page goes to the same temp.html, and the list of openings,
    // empty until here, must hold that one path.
    builder.Apercu(num, 1, con, 0, QString(), true, -1);
    EXPECT_EQ(fenetre.ouvertures, QStringList{chemin});
    EXPECT_TRUE(fenetre.existait);
    EXPECT_FALSE(QFile::exists(chemin));
    EXPECT_EQ(OrvaneBrowser::GenererPageErreur(),
              "<table width =\"100%\" align=\"center\"><tr><td align=\"center\"><font size=+2>Visualisation disponible "
              "uniquement sur le site réel (Lien données)</font></td></tr></table>");
}

TEST_F(OrvaneBrowserTest, PagesNamedByLinks)
{
    struct Cas
    {
        QString lien;
        bool construite;
        QString titre; // the built page's title
        QString menuCourant; // the page marked in the page menu
    };
    // A link is decoded before it is read: "page%3D11%26nomcateg%3D1" becomes
    // "page=11&nomcateg=1". Spaces around a number are ignored, and "1%23", which decodes to "1#",
    // still counts as category 1. The last two links name neither a page nor a category, so
    // nothing is built.
    const QList<Cas> cas{
        {"self=2", true, "Titre&nbsp;$Nos&nbsp;&lt;produits&gt;", "page=20&amp;nomcateg=2"},
        {"page=11&nomcateg=1", true, "Titre&nbsp;Tarifs&nbsp;&amp;&nbsp;prix", "page=11&amp;nomcateg=1"},
        {"page=11&nomcateg=1%23", true, "Titre&nbsp;Tarifs", "page=11&amp;nomcateg=1"},
        {"page=21", true, "Titre&nbsp;Fen", "page=21&amp;nomcateg=2"}, // its own category
        {"nomcateg=2&spage=0", true, "Titre&nbsp;$Nos", "page=20&amp;nomcateg=2"}, // the category's home page
        {"page=11&nomcateg=1&spage=0&starget=_self&ligne=.html#7", true, "Titre&nbsp;Tarifs", "page=11&amp;nomcateg=1"},
        {"page%3D11%26nomcateg%3D1", true, "Titre&nbsp;Tarifs", "page=11&amp;nomcateg=1"},
        {"page=11%20&nomcateg=%201&spage=0%20", true, "Titre&nbsp;Tarifs", "page=11&amp;nomcateg=1"},
        {"page=21&starget=2", true, "Titre&nbsp;Fen", "page=21&amp;nomcateg=2"},
        {"temp.html", false, "", ""},
        {"spage=1&newpage=2", false, "", ""},
    };
    for (const Cas& c : cas) {
        bool ok = false;
        const QString texte = builder.PageDuLien(c.lien, &ok);
        EXPECT_EQ(ok, c.construite) << c.lien.toStdString();
        // A link that builds nothing must give an empty text as well as a false ok; its title and
        // menu fields are not looked at.
        if (!c.construite) {
            EXPECT_EQ(texte, QString());
            continue;
        }
        EXPECT_TRUE(texte.contains(c.titre)) << c.lien.toStdString();
        // "detail2" marks the current page, so this shows that the menu was built for the page and
        // category the link names, and not just that the right title appears.
        EXPECT_TRUE(texte.contains("class=\"detail2\" href=\"" + c.menuCourant + "\"")) << c.lien.toStdString();
    }
}

} // namespace
