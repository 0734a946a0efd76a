// The catalogue and product commands' database work on a real new project: catalogue page
// names and rows, catalogue lines, and the deletion and detaching of a data table's record.
#include "studio/commandes/CommandesObjets.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "studio/pages/webpage.h"
#include "studio/site/ObjetCatalogue.h"
#include "studio/site/ObjetCatalogueDonnees.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <gtest/gtest.h>

namespace {

// Adds a ConfigObjet row as the data-table object would, and notes what it was given.
class CatalogueDeTest : public ObjetCatalogue
{
public:
    // One entry per Creer call, in call order, as "numObjet|type|nom". GoogleTest builds a new
    // fixture object for each test, so the list starts empty in each of them.
    QStringList appels;
    // The call is noted before the insert, so it shows in appels even if the insert throws. Type
    // and nom go in through a single arg call, so a percent sign inside type cannot be taken for
    // the marker of nom.
    int32_t Creer(int32_t numObjet, Connexion* con, Connexion*, const QString& type, const QString& nom) override
    {
        appels << QStringLiteral("%1|%2|%3").arg(numObjet).arg(type, nom);
        con->Execute(QStringLiteral("insert into ConfigObjet (NomConfigObjet, typeobjet, MustBeExported) values (?, ?, True)"),
                     {nom, type});
        // The insert names no key, so the new one is read back as the highest. This holds as long
        // as new keys are greater than the existing ones.
        return LignesDe(*con, QStringLiteral("select max(NumConfigObjet) from ConfigObjet")).value(0).toInt();
    }
};

class CommandesObjetsTest : public ProjetNeufDeTest
{
protected:
    // Takes no calls until a test opens an ObjetCatalogue::Portee on it; the test that opens none
    // expects the commands to throw.
    CatalogueDeTest catalogue;
};

// The number in the name is the count of matching pages plus one, not the first free number and
// not the highest one plus one.
TEST_F(CommandesObjetsTest, CataloguePageNamesCountTheCategorysCataloguePages)
{
    // The quote is doubled only because it sits in an SQL literal. The label handed to
    // NomPageCatalogue below has a single quote and must still match this row.
    sql(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, SystemCategorie) "
                       "values (5, 'L''atelier', 2, False)"));
    // Any name whose first nine characters are "Catalogue" counts, in that category only; the
    // label is a value, quote and all.
    EXPECT_EQ(CommandesObjets::NomPageCatalogue(con(), QStringLiteral("L'atelier")), QStringLiteral("Catalogue 1 (L'atelier)"));
    sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (20, 'Catalogue 1 (L''atelier)', 'L''atelier')"));
    EXPECT_EQ(CommandesObjets::NomPageCatalogue(con(), QStringLiteral("L'atelier")), QStringLiteral("Catalogue 2 (L'atelier)"));
    // Of these three rows only page 21 counts: 22 starts with "Mon" and 23 belongs to another
    // category. With page 20 that makes two, so the next name takes 3 although no "Catalogue 2"
    // exists.
    sql(QStringLiteral("insert into Page (NumPage, NomPage, TypePage) values (21, 'Catalogues divers', 'L''atelier'), "
                       "(22, 'Mon catalogue', 'L''atelier'), (23, 'Catalogue 9', 'Accueil')"));
    EXPECT_EQ(CommandesObjets::NomPageCatalogue(con(), QStringLiteral("L'atelier")), QStringLiteral("Catalogue 3 (L'atelier)"));
}

TEST_F(CommandesObjetsTest, CataloguePageHoldsOneLineOfOneCatalogueCell)
{
    // Must stay alive across both calls to the command below, since the catalogue object is
    // reached through it and not passed as an argument.
    ObjetCatalogue::Portee portee(catalogue);
    webpage page;
    WebLigne ligne;
    const CommandesObjets::Catalogue fait =
        CommandesObjets::AjouterPageCatalogue(con(), nullptr, page, ligne, QStringLiteral("Accueil"));
    // Listed in its category's menu under its name.
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, LibellePage, VisibleMenuPage, TypePage, SpecifiquePage, ReferentPage, "
                                    "ModifPage, PositionPage from Page where NumPage = %1").arg(fait.page)),
              QStringList{"Catalogue 1 (Accueil)|Catalogue 1 (Accueil)|True|Accueil|Standard|-1|True|5"});
    // The line is named after its page plus a number: page "Catalogue 1 (Accueil)" gives
    // "Catalogue 1 (Accueil) 1" for the line at position 1.
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne, NomLigne, PositionLigne, LargeurTitre, StyleTitre, "
                                    "CouleurFondTitreLigne, HauteurLigne from Ligne where NumPage = %1").arg(fait.page)),
              QStringList{QStringLiteral("%1|Catalogue 1 (Accueil) 1|1|50|-1|16777215|-1").arg(fait.ligne)});
    // The cell points to the catalogue by type and number together, and the number must be the one
    // Creer returned.
    EXPECT_EQ(lignes(QStringLiteral("select NumCase, PositionCase, LargeurCase, TypeObjetCase, NumObjetCase from [Case] "
                                    "where NumLigne = %1").arg(fait.ligne)),
              QStringList{QStringLiteral("%1|1|100|ConfigObjet|%2").arg(fait.cellule).arg(fait.objet)});
    // The leading 1 is the number of the data object "Produits". The catalogue's name is "Cat "
    // plus the category label, not the page name.
    EXPECT_EQ(catalogue.appels, QStringList{"1|Catalogue produits|Cat Accueil"});
    // The caller's page object is left on the new page, so its number agrees with the returned
    // one.
    EXPECT_EQ(page.numpage, fait.page);

    // "Autre" files the page under "Autres pages" with the label in its name; without the data
    // object "Produits" the catalogue has none.
    sql(QStringLiteral("delete from Objet"));
    // The same page and ligne objects serve again, which checks that what the first call left in
    // them does not leak into the second page.
    const CommandesObjets::Catalogue autre =
        CommandesObjets::AjouterPageCatalogue(con(), nullptr, page, ligne, QStringLiteral("Autre"));
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, TypePage from Page where NumPage = %1").arg(autre.page)),
              QStringList{"Catalogue 1 (Autre)|Autres pages"});
    // Only the last entry is compared because the list still holds the first call. With Objet
    // emptied, the object number falls back to -1 and the creation still goes through.
    EXPECT_EQ(catalogue.appels.last(), QStringLiteral("-1|Catalogue produits|Cat Autre"));
}

TEST_F(CommandesObjetsTest, CatalogueLineGoesAtTheEndOfThePage)
{
    ObjetCatalogue::Portee portee(catalogue);
    // Takes position 1 on page 0, so the new line has to come out at position 2.
    sql(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (40, 'Haut', 0, 1)"));
    WebLigne ligne;
    const CommandesObjets::Catalogue fait = CommandesObjets::AjouterLigneCatalogue(con(), nullptr, ligne, 0);
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne, NomLigne, PositionLigne from Ligne where NumPage = 0 order by PositionLigne")),
              (QStringList{"40|Haut|1", QStringLiteral("%1|Accueil 2|2").arg(fait.ligne)}));
    // Here the catalogue is named after the line, "Accueil 2", whereas the page command uses the
    // category label alone.
    EXPECT_EQ(catalogue.appels, QStringList{"1|Catalogue produits|Cat Accueil 2"});
    EXPECT_EQ(lignes(QStringLiteral("select LargeurCase, TypeObjetCase from [Case] where NumLigne = %1").arg(fait.ligne)),
              QStringList{"100|ConfigObjet"});
}

TEST_F(CommandesObjetsTest, CatalogueCellShowsANewDataTableObject)
{
    // Declared before the Portee so that it is destroyed after it. This test goes through
    // ObjetCatalogueDonnees, so the ConfigObjet values checked below are its own and not those of
    // CatalogueDeTest.
    ObjetCatalogueDonnees objets;
    ObjetCatalogue::Portee portee(objets);
    WebLigne ligne;
    const CommandesObjets::Catalogue fait = CommandesObjets::AjouterLigneCatalogue(con(), nullptr, ligne, 0);
    EXPECT_EQ(lignes(QStringLiteral("select TypeObjetCase, NumObjetCase from [Case] where NumLigne = %1").arg(fait.ligne)),
              QStringList{QStringLiteral("ConfigObjet|%1").arg(fait.objet)});
    // One row, with the creation values and the command's name.
    EXPECT_EQ(lignes(QStringLiteral("select NumConfigObjet, NomConfigObjet, typeobjet, numobjet, OptionsConfigObjet, "
                                    "CouleurBordure, CouleurFondForm, StyleLienResult, StyleTexte, TailleBordure, "
                                    "TexteAffiche, NumLigneModele, MustBeExported from ConfigObjet")),
              QStringList{QStringLiteral("%1|Cat Accueil 1|Catalogue produits|1| |16777215|16777215|-1|-1|1||-1|True")
                              .arg(fait.objet)});

    sql(QStringLiteral("delete from Objet"));
    // The first call already put a line on page 0, hence the 2 in the expected name; the -1 comes
    // from the emptied Objet table.
    const CommandesObjets::Catalogue sans = CommandesObjets::AjouterLigneCatalogue(con(), nullptr, ligne, 0);
    EXPECT_EQ(lignes(QStringLiteral("select NomConfigObjet, numobjet from ConfigObjet where NumConfigObjet = %1")
                         .arg(sans.objet)),
              QStringList{"Cat Accueil 2|-1"});
}

// No Portee is opened here. Both commands must throw, and the counts afterwards show that no page
// or line row is left behind by the failed calls.
TEST_F(CommandesObjetsTest, WithoutTheDataObjectWindowNothingIsAdded)
{
    webpage page;
    WebLigne ligne;
    const QStringList avant = lignes(QStringLiteral("select count(*) from Page"));
    EXPECT_ANY_THROW(CommandesObjets::AjouterPageCatalogue(con(), nullptr, page, ligne, QStringLiteral("Accueil")));
    EXPECT_ANY_THROW(CommandesObjets::AjouterLigneCatalogue(con(), nullptr, ligne, 0));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page")), avant);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Ligne")), QStringList{"0"});
}

// A key is table, record number, page and line joined by underscores. Fields absent at the end
// read as -1, the same value as a page or line written as -1.
TEST_F(CommandesObjetsTest, ProductKeysReadFourFields)
{
    const CommandesObjets::Produit p = CommandesObjets::Produit::Lire(QStringLiteral("Table3_12_4_-1"));
    EXPECT_EQ(p.table, QStringLiteral("Table3"));
    EXPECT_EQ(p.numero, 12);
    EXPECT_EQ(p.page, 4);
    EXPECT_EQ(p.ligne, -1);
    const CommandesObjets::Produit court = CommandesObjets::Produit::Lire(QStringLiteral("Table3_12"));
    EXPECT_EQ(court.page, -1);
    EXPECT_EQ(court.ligne, -1);
}

TEST_F(CommandesObjetsTest, DeletingAProductTouchesOnlyADataTableOfTheProject)
{
    // A deletable product needs this whole chain: a grouping, a [Table] row numbered 3 in that
    // grouping, and the physical table Table3 named after that number.
    sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Livres', 1)"));
    sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement) values (3, 'Romans', 4)"));
    sql(QStringLiteral("create table Table3 (num integer primary key, titre text)"));
    sql(QStringLiteral("insert into Table3 (num, titre) values (12, 'A'), (13, 'B')"));
    sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumPage, NumLigne) values "
                       "('Table3', 12, 2, 50), ('Table3', 13, 3, -1)"));
    sql(QStringLiteral("update Page set SpecifiquePage = 'Produits' where NumPage in (2, 3)"));
    sql(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values (50, 'Fiche', 2, 1)"));
    sql(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase) values (60, 50, 1)"));

    EXPECT_TRUE(CommandesObjets::SupprimerProduit(con(), CommandesObjets::Produit::Lire(QStringLiteral("Table3_12_2_50"))));
    EXPECT_EQ(lignes(QStringLiteral("select num from Table3")), QStringList{"13"});
    EXPECT_EQ(lignes(QStringLiteral("select NumTable from Produits")), QStringList{"13"});
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, SpecifiquePage from Page where NumPage in (2, 3) order by NumPage")),
              (QStringList{"2|Standard", "3|Produits"}));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Ligne where NumLigne = 50")), QStringList{"0"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from [Case] where NumCase = 60")), QStringList{"1"}); // its cells stay

    // A name that is no data table of the project changes nothing.
    for (const char* nom : {"Page", "Table4", "Table3] where 1=1 --", "Produits"}) {
        SCOPED_TRACE(nom);
        // The number 13 and page 3 are real, so a command that went ahead on the wrong name could
        // alter rows checked below. "Page" and "Produits" exist as tables but not as data tables,
        // "Table4" has no [Table] row, and the third name holds SQL text.
        EXPECT_FALSE(CommandesObjets::SupprimerProduit(
            con(), CommandesObjets::Produit::Lire(QString::fromLatin1(nom) + QStringLiteral("_13_3_-1"))));
    }
    EXPECT_EQ(lignes(QStringLiteral("select num from Table3")), QStringList{"13"});
    // Five is what a new project starts with, as this test inserts no page.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page")), QStringList{"5"});
    EXPECT_EQ(lignes(QStringLiteral("select SpecifiquePage from Page where NumPage = 3")), QStringList{"Produits"});
}

TEST_F(CommandesObjetsTest, DetachingAPageOrALine)
{
    // Table3 is neither created nor listed in [Table] here: unlike the deletion, detaching works
    // from Produits and Page alone.
    sql(QStringLiteral("insert into Produits (NomTable, NumTable, NumPage, NumLigne) values "
                       "('Table3', 12, 2, -1), ('Table3', 13, 3, 51), ('Table3', 14, 2, -1)"));
    sql(QStringLiteral("update Page set SpecifiquePage = 'Produits' where NumPage in (2, 3)"));
    // A page of its own: every row of that page goes.
    CommandesObjets::DetacherPage(con(), CommandesObjets::Produit::Lire(QStringLiteral("Table3_12_2_-1")));
    // The key names record 12, yet the row of record 14 goes too, because it shares page 2. Only
    // the row on page 3 is left.
    EXPECT_EQ(lignes(QStringLiteral("select NumTable, NumPage, NumLigne from Produits")), QStringList{"13|3|51"});
    // A line: the row stays without its page.
    CommandesObjets::DetacherPage(con(), CommandesObjets::Produit::Lire(QStringLiteral("Table3_13_3_51")));
    // Only NumPage is reset to -1; the line number 51 is kept.
    EXPECT_EQ(lignes(QStringLiteral("select NumTable, NumPage, NumLigne from Produits")), QStringList{"13|-1|51"});
    EXPECT_EQ(lignes(QStringLiteral("select SpecifiquePage from Page where NumPage in (2, 3)")),
              (QStringList{"Standard", "Standard"}));
}

} // namespace
