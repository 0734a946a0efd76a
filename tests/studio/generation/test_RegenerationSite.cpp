// The regeneration flags and the mode commands over a real project, a fake site tree and a fake
// main window: the site, a category or a page forced or cleared (question, flags, tree marks,
// the objects of the pages whose mark changes), the other node kinds, the category of the
// selected node and the sitemap pages, and the two generation modes.
#include "tests/studio/generation/SiteDeTest.h"

namespace {

// Each test starts from the same known flags, runs a command through the fake tree and message
// box, then reads the flags back from the project by SQL. The tree's label texts, the database
// flags and the journals are checked separately, since a command may change one without the
// others.
class RegenerationSiteTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        // Export flags start cleared, so one found set later was set by the command under test.
        con.Execute(QStringLiteral("UPDATE Page SET ExportBouton = False"));
        con.Execute(QStringLiteral("UPDATE Categorie SET ExportBouton = False"));
        con.Execute(QStringLiteral("UPDATE News SET MustbeExported = False"));
        // A label ending in " *" is a page marked for generation. Keys are "ty" plus the
        // category's name or "pa" plus the page number.
        arbre.textes = {{"tyRubrique", "Rubrique"}, {"pa2", "Articles *"}, {"pa3", "Fenêtre"}, {"pa4", "Vide"},
                        {"pa5$", "Membres"}};
        // Page 5 is not among the children, so a command on this category has to leave it alone.
        arbre.enfants = {{"tyRubrique", {"pa2", "pa3", "pa4"}}};
        // Page 2 starts as changed, in step with its "Articles *" label. It is the page whose mark
        // does not change when its category is forced.
        con.Execute(QStringLiteral("UPDATE Page SET ModifPage = True WHERE NumPage = 2"));
    }

    // Each row comes back as one text with its fields joined by "|", so page 2 starts as
    // "2|True|False".
    QStringList pages() { return projet.Lignes("SELECT NumPage, ModifPage, ExportBouton FROM Page ORDER BY NumPage"); }
    // The lines' content objects whose export flag is set, by page.
    QStringList objets()
    {
        // The join gives one row per object, not per page: a page with two flagged objects appears
        // twice, and a page without objects never appears.
        return projet.Lignes("SELECT Ligne.NumPage FROM News INNER JOIN Ligne ON News.NumNews = Ligne.NumLigne "
                             "WHERE News.MustbeExported = True ORDER BY Ligne.NumPage");
    }
};

TEST_F(RegenerationSiteTest, TheWholeSite)
{
    // The answer is queued before the call because the command asks its question while it runs.
    messages.Reponses << vbNo;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir générer tout le site ?"});
    EXPECT_EQ(messages.Messages[0].titre, "Confirmation");
    EXPECT_EQ(messages.Messages[0].icone, vbQuestion);
    EXPECT_EQ(objets(), QStringList());
    EXPECT_FALSE(hote.estSauve) << "declined, the project is still marked as changed";

    messages.Reponses << vbYes;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(pages(), (QStringList{"0|True|True", "2|True|True", "3|True|True", "4|True|True", "5|True|True",
                                    "6|True|True", "7|True|True"}));
    // DISTINCT folds equal rows, so a single "True" proves that no category was left out.
    EXPECT_EQ(projet.Lignes("SELECT DISTINCT ExportBouton FROM Categorie"), QStringList{"True"});
    EXPECT_EQ(projet.Lignes("SELECT ExportFond FROM Site"), QStringList{"True"});
    // Pages 0, 3, 5, 6 and 7 have one object each, page 2 has two and page 4 none, which makes 7.
    // Here page 2's objects are flagged although the page was already marked.
    EXPECT_EQ(objets().size(), 7);
    // For the whole site the tree is reloaded and its root opened again.
    EXPECT_EQ(arbre.journal, (QStringList{"recharge", "déplie racine"}));

    RegenerationSite::pas_forcer_generation_Click();
    EXPECT_EQ(messages.Messages.size(), 2) << "no question to clear";
    EXPECT_EQ(projet.Lignes("SELECT DISTINCT ModifPage, ExportBouton FROM Page"), QStringList{"False|False"});
    EXPECT_EQ(projet.Lignes("SELECT ExportFond FROM Site"), QStringList{"False"});
    EXPECT_EQ(objets(), QStringList());
}

TEST_F(RegenerationSiteTest, ACategoryAndAPage)
{
    arbre.selection = QStringLiteral("tyRubrique");
    messages.Reponses << vbYes;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(messages.Textes(),
              QStringList{"Êtes-vous sûr de vouloir générer entièrement toutes les pages de cette rubrique ?"});
    EXPECT_EQ(pages(), (QStringList{"0|False|False", "2|True|True", "3|True|True", "4|True|True", "5|False|False",
                                    "6|False|False", "7|False|False"}));
    EXPECT_EQ(arbre.textes["pa3"], "Fenêtre *");
    EXPECT_EQ(arbre.textes["pa2"], "Articles *");
    EXPECT_EQ(objets(), QStringList{"3"}) << "page 2 was marked already: its objects are left";
    // The category's node is expanded, with no reload of the tree.
    EXPECT_EQ(arbre.journal, QStringList{"déplie tyRubrique"});

    // With every object flagged, the rows missing afterwards are those the clearing command
    // reached.
    con.Execute(QStringLiteral("UPDATE News SET MustbeExported = True"));
    // Pages 2 and 4 lose their label mark but keep ModifPage set in the database. Page 2's two
    // objects then stay flagged, which shows that the label, not the database flag, decides whose
    // objects are cleared.
    arbre.textes["pa4"] = QStringLiteral("Vide");
    arbre.textes["pa2"] = QStringLiteral("Articles");
    RegenerationSite::pas_forcer_generation_Click();
    EXPECT_EQ(pages(), (QStringList{"0|False|False", "2|False|False", "3|False|False", "4|False|False", "5|False|False",
                                    "6|False|False", "7|False|False"}));
    EXPECT_EQ(arbre.textes["pa3"], "Fenêtre");
    EXPECT_EQ(objets(), (QStringList{"0", "2", "2", "5", "6", "7"})) << "only page 3 was marked";

    // A category's home page: the number is read without "$".
    arbre.selection = QStringLiteral("pa5$");
    messages.Reponses << vbYes;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(messages.Textes().last(), "Êtes-vous sûr de vouloir générer entièrement la page ?");
    EXPECT_EQ(projet.Lignes("SELECT ModifPage, ExportBouton FROM Page WHERE NumPage = 5"), QStringList{"True|True"});
    EXPECT_EQ(arbre.textes["pa5$"], "Membres *");
    RegenerationSite::pas_forcer_generation_Click();
    EXPECT_EQ(arbre.textes["pa5$"], "Membres");
    EXPECT_EQ(projet.Lignes("SELECT ModifPage FROM Page WHERE NumPage = 5"), QStringList{"False"});
}

TEST_F(RegenerationSiteTest, OtherNodesNoSelectionAndTheStructureCalls)
{
    // Set to true so that a change can be seen: without a selection the command leaves it, while
    // on a line's node it asks nothing, flags no page and still marks the project as changed.
    hote.estSauve = true;
    arbre.selection.clear();
    RegenerationSite::force_generation_Click();
    EXPECT_TRUE(hote.estSauve);
    arbre.selection = QStringLiteral("li3");
    RegenerationSite::force_generation_Click();
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_FALSE(hote.estSauve);
    // The one page counted is page 2, marked in SetUp.
    EXPECT_EQ(projet.Lignes("SELECT count(*) FROM Page WHERE ModifPage = True"), QStringList{"1"});

    // A label with an apostrophe is a bound value.
    con.Execute(QStringLiteral("UPDATE Page SET TypePage = 'L''équipe' WHERE NumPage IN (3, 4)"));
    // The doubled quote in the SQL above stores a single apostrophe, as in this key. Spliced into
    // a statement as it stands, it would end the literal early.
    arbre.selection = QStringLiteral("tyL'équipe");
    arbre.enfants["tyL'équipe"] = {"pa3", "pa4"};
    RegenerationSite::ForcerGenerationNoeud();
    EXPECT_EQ(projet.Lignes("SELECT NumPage FROM Page WHERE ModifPage = True ORDER BY NumPage"),
              (QStringList{"2", "3", "4"}));
    EXPECT_EQ(arbre.textes["pa3"], "Fenêtre *");
    EXPECT_EQ(objets(), QStringList()) << "no object flag";

    con.Execute(QStringLiteral("UPDATE [Case] SET TypeObjetCase = 'PlanSite' WHERE numligne = 7"));
    RegenerationSite::MarquerPagesPlanSite();
    EXPECT_EQ(projet.Lignes("SELECT NumPage FROM Page WHERE ModifPage = True ORDER BY NumPage"),
              (QStringList{"2", "3", "4", "6"}));
}

TEST_F(RegenerationSiteTest, TheGenerationModes)
{
    QDir().mkpath(dossier + QStringLiteral("/pages"));
    FichierTexte::Ecrire(dossier + QStringLiteral("/pages/ancien.php"), QStringLiteral("x"));
    // Set beforehand so that the reset is visible when the project file is read back.
    hote.projet.DynamiqueTransfere = true;
    RegenerationSite::mnu_dynamique_Click();
    EXPECT_EQ(hote.option, "Dynamique");
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), "Dynamique");
    EXPECT_EQ(fichiers(), QStringList());
    EXPECT_TRUE(QFileInfo(dossier).isDir());
    EXPECT_EQ(hote.journal, (QStringList{"coche Dynamique", "forum"}));
    const InfoProjet relu = LireFichierProjet(hote.cheminProjet);
    EXPECT_FALSE(relu.DynamiqueTransfere);
    // Index 13 is the file's fourteenth line. On a shorter file, value() gives an empty text and
    // the comparison fails without reading out of range.
    EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), "Dynamique");

    // Each static mode as well: the folder emptied, the entry ticked, and the mode in the setting
    // and in the project file, where the next opening reads it.
    const struct {
        void (*commande)();
        const char* mode;
    } statiques[] = {{RegenerationSite::mnu_statique_Click, "Statique"},
                     {RegenerationSite::mnu_statique_ssl_Click, "Statique_ssl"}};
    for (const auto& c : statiques) {
        SCOPED_TRACE(c.mode);
        // The journal accumulates and the previous mode emptied the folder, so each pass needs a
        // cleared journal and a new file to remove.
        hote.journal.clear();
        FichierTexte::Ecrire(dossier + QStringLiteral("/default.php"), QStringLiteral("x"));
        c.commande();
        EXPECT_EQ(hote.option, c.mode);
        EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), c.mode);
        EXPECT_EQ(fichiers(), QStringList());
        EXPECT_TRUE(QFileInfo(dossier).isDir());
        // Unlike the dynamic mode, a static one leaves no "forum" entry.
        EXPECT_EQ(hote.journal, QStringList{QStringLiteral("coche ") + c.mode});
        EXPECT_EQ(FichierTexte::LireLignes(hote.cheminProjet).value(13), c.mode);
    }
    // A text that names no mode changes nothing.
    RegenerationSite::ChoisirMode(QStringLiteral("statique"));
    // Mode names are matched with their case, so "statique" is refused and the loop's last mode
    // stays.
    EXPECT_EQ(hote.option, "Statique_ssl");
    EXPECT_EQ(Settings::GetSetting("Generation", "OptionGen"), "Statique_ssl");

    // No export root: no folder is touched, the mode still changes.
    QDir(dossier).removeRecursively();
    hote.projet.RepExport.clear();
    RegenerationSite::mnu_dynamique_Click();
    EXPECT_EQ(hote.option, "Dynamique");
    EXPECT_FALSE(QFileInfo::exists(dossier));
    // A relative name is looked up in the working directory, where an empty root would otherwise
    // lead.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("_OrvaneTrans")));
}

} // namespace
