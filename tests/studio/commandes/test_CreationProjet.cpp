// A new project made as the wizard makes it, in real folders and databases: what it holds, how
// names are cleaned and refused, the structure models, and a creation that fails half-way.
#include "studio/commandes/CreationProjet.h"

#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/ModelesIntegres.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "webutils/Contraste.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A key that was never saved reads as "<absent>", so a comparison tells it apart from a key saved
// with an empty value.
QString reglage(const QString& section, const QString& cle)
{
    return Settings::GetSetting(section, cle, QStringLiteral("<absent>"));
}

// Each test gets its own program folder, message recorder and CreationProjet. C++ destroys members
// in the reverse of their order here, so creation goes first, while the recorder and the folders
// still exist. Keep creation last.
class CreationProjetTest : public ::testing::Test
{
protected:
    // Reads through the connection that creation itself holds open, so it sees rows not yet
    // committed. It only works between a successful CreerProjet and Terminer, which closes that
    // connection.
    QStringList lignes(const QString& sql) { return LignesDe(creation.Con(), sql); }

    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
    CreationProjet creation;
};

TEST_F(CreationProjetTest, NewProjectHoldsItsFoldersFileRowsAndSettings)
{
    // The parent folder is made with its missing parents; a path written with '\' reads alike.
    const QString parent = programme.Projets(QStringLiteral("a/Sites"));
    // The name is passed by reference and comes back cleaned, so it has to be a variable. This one
    // needs no cleaning and must come back the same.
    QString nom = QStringLiteral("Mon site");
    // The closing backslash is part of the case: the result path must still have a single '/'
    // between the parent and the project name.
    ASSERT_TRUE(creation.CreerProjet(nom, QString(parent).replace(u'/', u'\\') + QLatin1Char('\\')));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(nom, QStringLiteral("Mon site"));

    const QString dossier = parent + QStringLiteral("/Mon site");
    EXPECT_EQ(creation.CheminResultat(), dossier + QStringLiteral("/Mon site.ovx"));
    // The whole list is compared, so a stray file or folder fails the test just as a missing one
    // does.
    EXPECT_EQ(programme.Contenu(), (QStringList{"a", "a/Sites", "a/Sites/Mon site", "a/Sites/Mon site/Database",
                                                "a/Sites/Mon site/Database/Mon site.mdb",
                                                "a/Sites/Mon site/Database/VezuzIde.mdb", "a/Sites/Mon site/Mon site.ovx",
                                                "a/Sites/Mon site/Site Export", "a/Sites/Mon site/donnees"}));

    // The project file: the reader's defaults, the export root and the script's version.
    const QStringList fichier = FichierTexte::Lignes(FichierTexte::Lire(creation.CheminResultat()));
    // The size must be right before going on, since the checks below index the lines directly, up
    // to 17.
    ASSERT_EQ(fichier.size(), InfoProjet::NombreDeLignes);
    EXPECT_EQ(fichier[0], dossier + QStringLiteral("/Site Export"));
    EXPECT_EQ(fichier[13], QStringLiteral("Statique"));
    EXPECT_EQ(fichier[17], programme.Version());
    const InfoProjet relu = LireFichierProjet(creation.CheminResultat());
    // A default-built InfoProjet supplies the expected values, so a change of default in the
    // reader needs no change here. What is checked is that the new file reads back to those same
    // defaults.
    const InfoProjet defaut;
    EXPECT_EQ(relu.FtpServeur, QString());
    EXPECT_EQ(relu.MysqlBase, defaut.MysqlBase);
    EXPECT_EQ(relu.FtpType, defaut.FtpType);
    EXPECT_EQ(relu.MysqlPassword, defaut.MysqlPassword);

    // Separateur is a bar with a space on each side, and the brackets make those spaces visible.
    // The bar is also what stands between columns in the text of a row, so the row is compared
    // whole: split on '|', it would give one field too many.
    EXPECT_EQ(lignes(QStringLiteral(
                  "select NumSite, TitreSite, PositionMenuCategories, PositionMenuPages, CouleurMenuCategories, "
                  "CouleurMenuPages, CouleurCaseMenuCategories, CouleurCaseMenuPages, TailleMenuCategories, "
                  "TailleMenuPages, '[' & Separateur & ']', NumStyleCategorieS, NumStylePageS, DecalHauteurRubrique, "
                  "HauteurRubrique, CouleurFondSite, PositionBoutonCategories, PositionBoutonPages, GenAuto, "
                  "LockPicture, themesite, ModeleSite, TailleSite, CouleurBody from Site")),
              QStringList{"1|Mon site|3|0|13655389|13655389|13655389|13655389|110|40|[ | ]|1|2|50|16|16777215|1|1|"
                          "True|True|0||0|16777215"});
    // The Site row refers to these styles by number, 1 for the categories menu and 2 for the pages
    // menu. Each has a plain colour and a link colour, and the menu contrast test below measures
    // both.
    EXPECT_EQ(lignes(QStringLiteral(
                  "select NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
                  "FontItalicStyle, FontUnderlineStyle, IsLink, LinkFontColorStyle, LinkFontBoldStyle, "
                  "LinkFontItalicStyle, LinkFontUnderlineStyle from Style order by NumStyle")),
              (QStringList{"1|Rubriques|Tahoma|10|15593945|True|False|False|True|16777215|True|False|False",
                           "2|Pages|Tahoma|10|15593945|True|False|False|True|16777215|True|False|False"}));
    // Numbers 0 and 1 are taken by these two rows, so the first category that a structure model
    // adds gets number 2. The brackets around url show that it is empty.
    EXPECT_EQ(lignes(QStringLiteral(
                  "select NumCategorie, Libellecategorie, positioncategorie, MenuSiteCategorie, SystemCategorie, "
                  "TypeCategorie, StyleTexteAccesCategorie, CouleurFondAccesCategorie, StyleInputBoutonCategorie, "
                  "urltarget, '[' & url & ']', numobjet, ExportBouton from Categorie order by NumCategorie")),
              (QStringList{"0|Accueil|1|True|False|Standard|-1|16777215|-1|False|[]|-1|True",
                           "1|Autres pages|-1|False|True|Standard|-1|16777215|-1|False|[]|-1|True"}));
    // TypePage holds the label of the category a page belongs to, so the three ordinary pages sit
    // under Accueil, at positions 2 to 4 after its own page at 1. Numbers 0 to 4 are used here;
    // the structure model test counts on that to pick out added pages with numpage > 4.
    EXPECT_EQ(lignes(QStringLiteral(
                  "select numpage, NomPage, TypePage, LibellePage, TitrePage, MaxLignePage, ModifPage, "
                  "aligntitrepage, CouleurFondTitrePage, CouleurFondPage, StyleTitrePage, StyleLien, PositionPage, "
                  "ReferentPage, VisibleMenuPage, ExportBouton from Page order by numpage")),
              (QStringList{"0|$Accueil|Accueil||Null|5|True|LEFT|16777215|16777215|0|0|1|-1|False|True",
                           "1|$NonDispo|Autres pages||Non Disponible|5|True|LEFT|16777215|16777215|0|0|1|-1|False|True",
                           "2|Page 1|Accueil|Page 1||5|True|LEFT|16777215|16777215|0|0|2|-1|True|True",
                           "3|Page 2|Accueil|Page 2||5|True|LEFT|16777215|16777215|0|0|3|-1|True|True",
                           "4|Page 3|Accueil|Page 3||5|True|LEFT|16777215|16777215|0|0|4|-1|False|True"}));
    // Column order as the positional inserts of other commands rely on it.
    EXPECT_EQ(lignes(QStringLiteral("select * from Type order by 1")),
              (QStringList{"0|Standard|0", "1|Standard|1", "2|Produits|1"}));
    EXPECT_EQ(lignes(QStringLiteral("select * from Objet")), QStringList{"1|Produits"});
    // Four counts in one row. The full creation fills these tables, whereas the quick creation
    // leaves ModelePage, ModeleRubrique and ThemeSite empty.
    EXPECT_EQ(lignes(QStringLiteral("select (select count(*) from ModelePage), (select count(*) from ModeleRubrique), "
                                    "(select count(*) from ItemModeleRubrique), (select count(*) from ThemeSite)")),
              QStringList{"11|8|37|16"});

    EXPECT_EQ(reglage(QStringLiteral("Generation"), QStringLiteral("OptionGen")), QStringLiteral("Statique"));
    // This setting keeps a closing '/', which the folder name used elsewhere in the test does not
    // have.
    EXPECT_EQ(reglage(QStringLiteral("Parametres"), QStringLiteral("sauvegarde")), dossier + QLatin1Char('/'));
    EXPECT_EQ(Settings::GetRegistre(QStringLiteral("EcranDem")), QStringLiteral("True"));
    EXPECT_EQ(reglage(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1")), creation.CheminResultat());

    // What follows goes into open transactions, kept when the work ends.
    EXPECT_EQ(creation.Con().NiveauTransaction(), 1);
    // A null pointer must stop the test here, because the next line dereferences it.
    ASSERT_NE(creation.ConVezuzIde(), nullptr);
    EXPECT_EQ(creation.ConVezuzIde()->NiveauTransaction(), 1);
    // This value is written inside the transaction that creation left open. It is read back at the
    // end by another connection, so it shows up only if Terminer commits.
    creation.Con().Execute(QStringLiteral("update Site set ModeleSite = 'Bleu'"));
    // The temp folder gets a file and a subfolder with a file of its own, so clearing only the
    // top-level files would not be enough.
    QDir().mkpath(dossier + QStringLiteral("/donnees/temp/sous"));
    FichierTexte::Ecrire(dossier + QStringLiteral("/donnees/temp/copie_a.png"), QStringLiteral("x"));
    FichierTexte::Ecrire(dossier + QStringLiteral("/donnees/temp/sous/b"), QStringLiteral("x"));
    // Terminer gives back the project file's path, and CheminResultat still answers after it. Both
    // databases are released by then: the project connection is closed and the VezuzIde pointer is
    // null, so nothing may use them from here on.
    EXPECT_EQ(creation.Terminer(), creation.CheminResultat());
    EXPECT_FALSE(creation.Con().EstOuvert());
    EXPECT_EQ(creation.ConVezuzIde(), nullptr);
    // isEmpty is also true for a folder that does not exist, so this accepts a temp folder that
    // was emptied or one that was removed.
    EXPECT_TRUE(QDir(dossier + QStringLiteral("/donnees/temp")).isEmpty());

    // Opened afterwards, neither database needs an upgrade.
    InfoProjet projet = LireFichierProjet(creation.CheminResultat());
    // This has to come after Terminer, when creation no longer holds either database in a
    // transaction. Each database is checked against the same script constant that CreationProjet
    // exposes for it.
    EXPECT_TRUE(MajBase(dossier + QStringLiteral("/Database/Mon site.mdb"), QStringLiteral("Mon site"),
                        CreationProjet::ScriptProjet, projet));
    EXPECT_TRUE(MajBase(dossier + QStringLiteral("/Database/VezuzIde.mdb"), QStringLiteral("VezuzIde"),
                        CreationProjet::ScriptVezuzIde, projet));
    // A new connection reads what was really stored in the file, not what creation had pending.
    Connexion relue;
    relue.Open(dossier + QStringLiteral("/Database/Mon site.mdb"));
    EXPECT_EQ(LignesDe(relue, QStringLiteral("select ModeleSite from Site")), QStringList{"Bleu"});
}

// Before any theme, a new site's menus show their labels, plain, selected or under the pointer,
// on the cells' own colour: each pair reads as body text does.
TEST_F(CreationProjetTest, NewSitesMenusReadOnTheirCells)
{
    // The lambda returns void because the fatal ASSERT macros need that. A failed ASSERT leaves
    // only the lambda, and the test then goes on with its next step.
    const auto verifier = [](Connexion& con) {
        // The columns come in pairs, a menu's style number and then the colour of its cells: v[0]
        // and v[1] for categories, v[2] and v[3] for pages. The loop below depends on this order.
        const QStringList site =
            LignesDe(con, QStringLiteral("select NumStyleCategorieS, CouleurCaseMenuCategories, NumStylePages, "
                                         "CouleurCaseMenuPages from Site"));
        ASSERT_EQ(site.size(), 1);
        const QStringList v = site[0].split(u'|');
        // The value is the index where a menu's pair begins, not a menu number. In the full
        // project, v[0] is style 1 and v[1] is 13655389, so the style's colours 15593945 and
        // 16777215 are each measured against 13655389.
        for (int menu : {0, 2}) {
            const QStringList style = LignesDe(
                con, QStringLiteral("select FontColorStyle, LinkFontColorStyle from Style where NumStyle = %1").arg(v[menu]));
            ASSERT_EQ(style.size(), 1) << v[menu].toStdString();
            for (const QString& texte : style[0].split(u'|')) {
                SCOPED_TRACE((QStringLiteral("menu %1: %2 on %3").arg(menu).arg(texte, v[menu + 1])).toStdString());
                // Both colours must reach the threshold for text. One readable colour does not
                // make up for the other.
                EXPECT_GE(Contraste::Rapport(texte.toInt(), v[menu + 1].toInt()), Contraste::SeuilTexte);
            }
        }
    };
    QString nom = QStringLiteral("Lisible");
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets(QStringLiteral("Sites")) + QLatin1Char('/')));
    // The full creation keeps its database open, so its own connection is used here.
    verifier(creation.Con());

    CreationProjet rapide;
    nom = QStringLiteral("Rapide");
    ASSERT_TRUE(rapide.CreerProjetRapide(nom, programme.Projets(), QStringLiteral("Standard"), 0));
    // The quick project is read from its file through a separate connection, as its database is
    // not left open for the caller.
    Connexion base;
    base.Open(programme.Projets(QStringLiteral("Rapide/Database/Rapide.mdb")));
    verifier(base);
}

TEST_F(CreationProjetTest, RecentListGivenIsTheOneUpdated)
{
    // The older entry has to be saved before ReadList runs, or the list would start without it and
    // the shift to second place could not be seen.
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), QStringLiteral("/ancien.ovx"));
    clsRecentlyUsedList liste;
    liste.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    liste.ReadList();
    QString nom = QStringLiteral("Site");
    // The list is an optional last argument. When given, the caller's object must show the new
    // project in memory at once, and the saved settings must agree with it.
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets(), &liste));
    // Names are counted from 1. The new project takes place 1 and pushes the older file to place
    // 2.
    EXPECT_EQ(liste.GetName(1), creation.CheminResultat());
    EXPECT_EQ(liste.GetName(2), QStringLiteral("/ancien.ovx"));
    EXPECT_EQ(reglage(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1")), creation.CheminResultat());
    EXPECT_EQ(reglage(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile2")), QStringLiteral("/ancien.ovx"));
}

// A plain TEST, because the fixture builds its ProgrammeCreation without arguments and this case
// needs another one.
TEST(CreationProjetSansVezuzIdeTest, ProjectHasNoVezuzIdeDatabase)
{
    ProgrammeCreation programme(false);
    ScopedMessageRecorder messages;
    CreationProjet creation;
    QString nom = QStringLiteral("Site");
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets()));
    EXPECT_TRUE(messages.Messages.isEmpty());
    // The creation succeeds without any message, yet this pointer stays null. Code that uses the
    // second database must test it even after a successful CreerProjet.
    EXPECT_EQ(creation.ConVezuzIde(), nullptr);
    EXPECT_EQ(QDir(programme.Projets(QStringLiteral("Site/Database"))).entryList(QDir::Files), QStringList{"Site.mdb"});
    EXPECT_EQ(LignesDe(creation.Con(), QStringLiteral("select count(*) from Page")), QStringList{"5"});
}

struct CasNom {
    const char* saisi;
    const char* nettoye; // the name written back; null when unchanged
    // Also chooses which half of the loop checks the case: files and site title when true, one
    // message and no folder when false.
    bool cree;
};

TEST_F(CreationProjetTest, NamesAreCleanedOrRefused)
{
    // Each forbidden character becomes one '_', so the eight in the third case give eight
    // underscores. Spaces and dots are taken off both ends, which turns "  .Site.  " into "Site"
    // and leaves nothing of "..". VezuzIde is refused in either letter case: the project database
    // is named after the project, so it would share its path with Database/VezuzIde.mdb.
    const CasNom cas[] = {
        {"L'école", "L_école", true},
        {"Mon \"site\"", "Mon _site_", true},
        {"a/b\\c:d*e?f<g>h|i", "a_b_c_d_e_f_g_h_i", true},
        {"  .Site.  ", "Site", true},
        {"tab\there", "tab_here", true},
        {"..", "", false},
        {".", "", false},
        {"  ", "", false},
        {"VezuzIde", "VezuzIde", false},
        {"vezuzide", "vezuzide", false},
        {"", "", false},
    };
    for (const CasNom& c : cas) {
        SCOPED_TRACE(c.saisi);
        // Without this, the count of one message expected for a refusal would include those of
        // earlier cases.
        messages.Effacer();
        // Read again for each case, because every successful creation changes it. A refusal must
        // leave the value that the last success put there.
        const QString sauvegarde = reglage(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"));
        CreationProjet essai;
        QString nom = QString::fromUtf8(c.saisi);
        // This folder does not exist when a case begins. A success makes it and the end of that
        // branch removes it, so a refused case can check that it was never made.
        const QString parent = programme.Projets(QStringLiteral("noms"));
        EXPECT_EQ(essai.CreerProjet(nom, parent), c.cree);
        const QString nettoye = QString::fromUtf8(c.nettoye);
        // Checked for refusals too: the cleaned name is written back even when nothing is created,
        // so ".." comes back empty.
        EXPECT_EQ(nom, nettoye);
        if (c.cree) {
            EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
            EXPECT_EQ(essai.CheminResultat(), parent + QLatin1Char('/') + nettoye + QLatin1Char('/') + nettoye
                                                  + QStringLiteral(".ovx"));
            EXPECT_TRUE(QFileInfo::exists(parent + QLatin1Char('/') + nettoye + QStringLiteral("/Database/") + nettoye
                                          + QStringLiteral(".mdb")));
            // The site's title is the cleaned name, not the one typed.
            EXPECT_EQ(LignesDe(essai.Con(), QStringLiteral("select TitreSite from Site")), QStringList{nettoye});
            // Ends the work and closes the databases before their folder is deleted. An open file
            // could keep the folder from being removed on some systems.
            essai.Terminer();
            QDir(parent).removeRecursively();
        } else {
            // Exactly one message is allowed, and the checks below read its first entry.
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].texte,
                      QStringLiteral("Pas de nom de projet ou répertoire incorrect\r\nVérifiez vos saisies !"));
            EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
            EXPECT_EQ(messages.Messages[0].icone, vbInformation);
            EXPECT_TRUE(essai.CheminResultat().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(parent));
            EXPECT_EQ(reglage(QStringLiteral("Parametres"), QStringLiteral("sauvegarde")), sauvegarde);
        }
    }

    // An empty folder is refused as an empty name is.
    messages.Effacer();
    // The name is valid here, so only the empty folder can cause the refusal.
    QString nom = QStringLiteral("Site");
    EXPECT_FALSE(creation.CreerProjet(nom, QString()));
    EXPECT_EQ(messages.Textes(), QStringList{CreationProjet::MessageSaisie});
    // Also confirms that the loop above left no project folder behind.
    EXPECT_TRUE(programme.Contenu().isEmpty());
}

TEST_F(CreationProjetTest, ExistingProjectFolderIsRefusedUnderTheCleanedName)
{
    // The folder on disk has the cleaned name while the typed one has an apostrophe. A check for
    // an existing project made before cleaning would find nothing and let the creation go on.
    ASSERT_TRUE(QDir().mkpath(programme.Projets(QStringLiteral("L_école"))));
    QString nom = QStringLiteral("L'école");
    EXPECT_FALSE(creation.CreerProjet(nom, programme.Projets()));
    EXPECT_EQ(nom, QStringLiteral("L_école"));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Le projet existe déjà !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    // The folder that was already there must survive the refusal, with nothing added to it.
    EXPECT_EQ(programme.Contenu(), QStringList{"L_école"});
    EXPECT_FALSE(creation.Cree());
}

TEST_F(CreationProjetTest, EachStructureModelAddsItsCategoriesAndGoesAgain)
{
    // One project serves for all the models, each applied and then undone, so anything an undo
    // leaves behind also upsets the next model's check.
    QString nom = QStringLiteral("Site");
    ASSERT_TRUE(creation.CreerProjet(nom, programme.Projets()));
    QStringList noms;
    for (const ModeleRubriqueIntegre& modele : ModelesRubriqueIntegres)
        noms << QString::fromUtf8(modele.NomModeleRubrique);
    // The names must come in the order of the built-in table, since the two lists are compared
    // entry by entry.
    EXPECT_EQ(creation.ChargerModelesRubrique(), noms);

    // What the creation itself makes, as number, label and position. Each model starts from these
    // rows and must return to them.
    const QStringList base = {"0|Accueil|1", "1|Autres pages|-1"};
    const QStringList pagesBase = {"$Accueil", "$NonDispo", "Page 1", "Page 2", "Page 3"};
    for (const ModeleRubriqueIntegre& modele : ModelesRubriqueIntegres) {
        SCOPED_TRACE(modele.NomModeleRubrique);
        QStringList categories = base;
        QStringList pages;
        QStringList arbre = {"tyAccueil=Accueil"};
        // Starts at 2 for each model, after categories 0 and 1, so the numbers freed by an undo
        // must be used again.
        int32_t numero = 2;
        for (const ItemModeleRubriqueIntegre& item : ItemsModeleRubriqueIntegres) {
            if (item.NumModeleRubrique != modele.NumModeleRubrique)
                continue;
            const QString libelle = QString::fromUtf8(item.NomItemModeleRubrique);
            // The number fills both %1 places, so a category's position equals its number. A first
            // item labelled X gives the category "2|X|2", the page "$X|X|False|1|Standard" and the
            // tree node "tyX=X".
            categories << QStringLiteral("%1|%2|%1").arg(numero++).arg(libelle);
            pages << QStringLiteral("$%1|%1|False|1|Standard").arg(libelle);
            arbre << QStringLiteral("ty%1=%1").arg(libelle);
        }

        // Called before the model is applied, so any category or page it wrote by mistake would
        // show up in the lists checked next. The tree has a node for Accueil, which already
        // exists, but none for "Autres pages".
        const CreationProjet::ArbreModele apercu = creation.AfficherModeleRubrique(modele.NumModeleRubrique);
        EXPECT_EQ(apercu.Racine.Cle, QStringLiteral("racine"));
        EXPECT_EQ(apercu.Racine.Texte, QString::fromUtf8(modele.NomModeleRubrique));
        QStringList enfants;
        for (const CreationProjet::Noeud& noeud : apercu.Enfants)
            enfants << noeud.Cle + QLatin1Char('=') + noeud.Texte;
        EXPECT_EQ(enfants, arbre);

        creation.AppliquerModeleRubrique(modele.NumModeleRubrique);
        EXPECT_EQ(lignes(QStringLiteral("select NumCategorie, Libellecategorie, positioncategorie from Categorie "
                                        "order by NumCategorie")),
                  categories);
        // The five pages of a new project are numbered 0 to 4, so this picks only those the model
        // added. Each added category gets one page, hidden from the menu and first in its
        // category.
        EXPECT_EQ(lignes(QStringLiteral("select NomPage, TypePage, VisibleMenuPage, PositionPage, SpecifiquePage "
                                        "from Page where numpage > 4 order by numpage")),
                  pages);

        // Takes no model number, so it relies on what creation knows of the last model applied. It
        // must run before the next pass, whose expected lists assume the project is back to its
        // base rows.
        creation.DefaireModeleRubrique();
        EXPECT_EQ(lignes(QStringLiteral("select NumCategorie, Libellecategorie, positioncategorie from Categorie "
                                        "order by NumCategorie")),
                  base);
        EXPECT_EQ(lignes(QStringLiteral("select NomPage from Page order by numpage")), pagesBase);
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    // A number with no model adds nothing.
    creation.AppliquerModeleRubrique(0);
    // The last model has been undone by now, so the two rows are those of the creation itself.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Categorie")), QStringList{"2"});
}

TEST_F(CreationProjetTest, FailedCreationLeavesNothingAndCanBeTriedAgain)
{
    // These values differ from what a successful creation writes, so any overwrite shows. EcranDem
    // is left unset on purpose and is expected to read as empty after a failure.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Dynamique"));
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), QStringLiteral("/ancien/"));
    Settings::SaveSetting(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1"), QStringLiteral("/ancien.ovx"));
    // This parent does not exist yet. CreerProjet may make it on the way, so a clean failure has
    // to remove it as well, which the empty Contenu checks.
    const QString parent = programme.Projets(QStringLiteral("Nouveaux"));

    // The project script breaks at its first table, then the VezuzIde one, after the project
    // database is made and open.
    const QByteArray casse = "4.04\r\nbegin table Cassee\r\n  begin column A\r\n    datatype = inconnu\r\n"
                             "  end column\r\nend table\r\n";
    for (const char* script : {"cfg/OrvaneBase.dat", "VezuzIde/VezuzIde.dat"}) {
        SCOPED_TRACE(script);
        // The good project script is put back first, then one script is broken. In the first pass
        // the second write replaces it at once; in the second pass it stays good, so the failure
        // comes only from the VezuzIde script.
        programme.Ecrire(QStringLiteral("cfg/OrvaneBase.dat"), programme.ScriptProjet());
        programme.Ecrire(QString::fromLatin1(script), casse);
        messages.Effacer();
        QString nom = QStringLiteral("Site");
        EXPECT_FALSE(creation.CreerProjet(nom, parent));
        ASSERT_FALSE(messages.Messages.isEmpty());
        // Only the last message is compared, so others may come before it. It begins with
        // MessageEchec and a line break, and the text after that is left free.
        const MessageRecorder::Message& dernier = messages.Messages.last();
        EXPECT_TRUE(dernier.texte.startsWith(CreationProjet::MessageEchec + QStringLiteral("\r\n")))
            << dernier.texte.toStdString();
        EXPECT_EQ(dernier.titre, QStringLiteral("Erreur"));
        EXPECT_EQ(dernier.icone, vbCritical);
        EXPECT_FALSE(creation.Cree());
        EXPECT_TRUE(creation.CheminResultat().isEmpty());
        // In the second pass the project database had already been opened, so this checks that a
        // late failure closes it again.
        EXPECT_FALSE(creation.Con().EstOuvert());
        EXPECT_TRUE(programme.Contenu().isEmpty()) << programme.Contenu().join(u' ').toStdString();
        EXPECT_EQ(reglage(QStringLiteral("Generation"), QStringLiteral("OptionGen")), QStringLiteral("Dynamique"));
        EXPECT_EQ(reglage(QStringLiteral("Parametres"), QStringLiteral("sauvegarde")), QStringLiteral("/ancien/"));
        EXPECT_EQ(Settings::GetRegistre(QStringLiteral("EcranDem")), QString());
        EXPECT_EQ(reglage(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile1")), QStringLiteral("/ancien.ovx"));
    }

    // Only this script needs restoring: the second pass already put the project script back.
    programme.Ecrire(QStringLiteral("VezuzIde/VezuzIde.dat"), programme.ScriptVezuzIde());
    messages.Effacer();
    QString nom = QStringLiteral("Site");
    // The same object has failed twice by now, and the folder and name are the same too. Any state
    // or file left by a failure would block this attempt.
    ASSERT_TRUE(creation.CreerProjet(nom, parent));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page")), QStringList{"5"});
    // The older entry has moved down by one place only, so the two failed attempts added nothing
    // to the list.
    EXPECT_EQ(reglage(QStringLiteral("RecentFiles"), QStringLiteral("MRUFile2")), QStringLiteral("/ancien.ovx"));
}

} // namespace
