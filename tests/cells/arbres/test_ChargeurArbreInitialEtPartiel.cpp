// The first level of the tree "Objets existants" in its edge cases, the progress a load reports,
// and the partial refresh of a tree already built, on a project made by the project creation.
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/PolitiqueArbre.h"
#include "tests/cells/arbres/ProjetArbres.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ChargeurArbreInitialEtPartiel : public ProjetArbres
{
protected:
    void SetUp() override
    {
        ProjetArbres::SetUp();
        sql("UPDATE ConfigObjet SET NomConfigObjet = NULL WHERE NumConfigObjet = 2");
        cellule(1016, 101, "Diaporama", 1);
        cellule(1017, 101, "ConfigObjet", 2);
        cellule(1007, 100, "", -1);
    }

    // Follows the loads of `chargeur` as the loading window does.
    void suivre(ChargeurArbre& chargeur)
    {
        ChargeurArbre::Progression p;
        p.etape = [this](const QString& texte) { etapes << texte; };
        p.maximum = [this](int maximum) { maxima << maximum; };
        p.valeur = [this](int valeur) { valeurs << valeur; };
        chargeur.SetProgression(p);
    }
    void oublierProgression()
    {
        etapes.clear();
        maxima.clear();
        valeurs.clear();
    }
    // "key text" of each root.
    QStringList racines() const
    {
        QStringList lignes;
        for (const QString& cle : modele.Racines())
            lignes << cle + " " + modele.Noeud(cle)->texte;
        return lignes;
    }
    QStringList developpes() const
    {
        QStringList cles;
        for (const QString& cle : modele.Cles())
            if (modele.EstDeveloppe(cle))
                cles << cle;
        return cles;
    }

    ModeleArbre modele;
    QStringList etapes;
    QList<int> maxima;
    QList<int> valeurs;
};

TEST_F(ChargeurArbreInitialEtPartiel, PremierNiveauDansSesCasLimites)
{
    const QStringList pagesAccueil{"page_10 Accueil (Page d'accueil)", "page_11 NonDispo (Page d'erreur)"};
    const QStringList objetsCatalogue{"case_1020_Flash_1 (Flash) Anim"};
    struct Cas {
        const char* nom;
        int numligne;
        int typePage;
        int numcase;
        const char* type;
        int numero;
        QStringList racines;
        QString page;           // the root of the cell's page
        QStringList objets;     // its children
        QString selection;
    };
    const Cas cas[] = {
        // A product page: the catalogue second; a text of the page's data table, one node for the
        // advanced table of two cells, a data object without a name. A slideshow, a text of another
        // data table and the catalogue object get no node: the cell's slideshow selects nothing.
        {"page produits", 101, 4, 1016, "Diaporama", 1,
         QStringList{"autres Non référencé", "catal Catalogue", "page_12 Contacts"} + pagesAccueil, "page_12",
         {"case_1010_Texte_2 (Texte Avancé) Avance", "case_1011_Tableau_1 (Tableau) Grille",
          "case_1012_TableauAvance_1 (Tableau avancé) Avance1", "case_1017_ConfigObjet_2 (Recherche produits) Objet_2"},
         ""},
        // An ordinary page: no catalogue, no advanced text; the cell's table selected.
        {"page ordinaire", 101, -1, 1011, "Tableau", 1,
         QStringList{"autres Non référencé", "page_12 Contacts"} + pagesAccueil, "page_12",
         {"case_1011_Tableau_1 (Tableau) Grille", "case_1012_TableauAvance_1 (Tableau avancé) Avance1",
          "case_1017_ConfigObjet_2 (Recherche produits) Objet_2"},
         "case_1011_Tableau_1"},
        // A catalogue line, and a line that is gone: the page -1 without a name, with the objects
        // of the catalogue's lines; no catalogue root.
        {"ligne du catalogue", 102, 4, 1020, "Flash", 1,
         QStringList{"autres Non référencé", "page_-1 "} + pagesAccueil + QStringList{"page_12 Contacts"}, "page_-1",
         objetsCatalogue, "case_1020_Flash_1"},
        {"ligne disparue", 999, 4, 1020, "Flash", 1,
         QStringList{"autres Non référencé", "page_-1 "} + pagesAccueil + QStringList{"page_12 Contacts"}, "page_-1",
         objetsCatalogue, "case_1020_Flash_1"},
        // An empty cell selects nothing, though another cell of the page carries -1 too.
        {"cellule vide", 100, 4, 1007, "", -1,
         QStringList{"autres Non référencé", "catal Catalogue"} + pagesAccueil + QStringList{"page_12 Contacts"},
         "page_10",
         {"case_1000_Image_1 (Image) Logo", "case_1001_Image_2 (Image) Photo", "case_1003_Texte_1 (Texte) Bienvenue"},
         ""},
        // A cell on no line: every page, no current page.
        {"hors ligne", -1, 4, 0, "", -1,
         QStringList{"autres Non référencé"} + pagesAccueil + QStringList{"page_12 Contacts"}, "", {}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        contexte.numligne = c.numligne;
        contexte.TypePage = c.typePage;
        contexte.numcase = c.numcase;
        contexte.TypeObjetCase = QString::fromUtf8(c.type);
        contexte.NumObjetCase = c.numero;
        ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
        chargeur.ChargerArbreInitial();
        EXPECT_EQ(racines(), c.racines);
        for (const QString& racine : modele.Racines())
            if (racine != c.page)
                EXPECT_EQ(modele.Enfants(racine).size(), 1) << racine.toStdString(); // the placeholder
        if (!c.page.isEmpty())
            EXPECT_EQ(enfants(modele, c.page), c.objets);
        EXPECT_EQ(modele.Selection(), c.selection);
        QStringList attendus;
        if (!c.page.isEmpty())
            attendus << c.page;
        if (!c.selection.isEmpty())
            attendus << c.selection;
        EXPECT_EQ(developpes(), attendus);
    }
    // The nodes of the product page carry their kinds' icons; the tables their placeholders.
    contexte.numligne = 101;
    contexte.TypePage = 4;
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    chargeur.ChargerArbreInitial();
    EXPECT_EQ(modele.Noeud("case_1010_Texte_2")->icone, "txtavance");
    EXPECT_EQ(modele.Noeud("case_1012_TableauAvance_1")->icone, "tabavance");
    EXPECT_EQ(modele.Noeud("case_1017_ConfigObjet_2")->icone, "configObjet");
    EXPECT_EQ(modele.Enfants("case_1011_Tableau_1"), QStringList{"objta_1_1011"});
    EXPECT_EQ(modele.Enfants("case_1012_TableauAvance_1"), QStringList{"objtav_1_1012"});
}

TEST_F(ChargeurArbreInitialEtPartiel, LePremierNiveauDitSesEtapesEtSesLignes)
{
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    suivre(chargeur);
    chargeur.ChargerArbreInitial();
    EXPECT_EQ(etapes, (QStringList{"Objets non référencés", "Objets du catalogue", "Page courante",
                                   "Objets contenus dans les pages"}));
    // The six cells of the page, then the three pages of a known category.
    EXPECT_EQ(maxima, (QList<int>{6, 3}));
    EXPECT_EQ(valeurs, (QList<int>{0, 1, 2, 3, 4, 5, 0, 1, 2}));

    // On no line the step of the current page passes all the same, with no row.
    oublierProgression();
    contexte.numligne = -1;
    chargeur.ChargerArbreInitial();
    EXPECT_EQ(etapes, (QStringList{"Objets non référencés", "Page courante", "Objets contenus dans les pages"}));
    EXPECT_EQ(maxima, QList<int>{3});
}

TEST_F(ChargeurArbreInitialEtPartiel, RafraichissementPartielDUnArbreConstruit)
{
    page(15, "%", "Produits", 2);
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    chargeur.ChargerArbreInitial();
    ASSERT_EQ(modele.Racines(), (QStringList{"autres", "catal", "page_10", "page_11", "page_12", "page_15"}));
    chargeur.Charger("autres");
    chargeur.Charger("page_12");
    chargeur.Charger("catal");
    const QStringList autres = enfants(modele, "autres");
    const QStringList page12 = enfants(modele, "page_12");
    modele.Selectionner(QString());

    // Meanwhile: the page shown "%" deleted, a page renamed with LIKE's wildcards, a page added,
    // a text placed on the cell's page, the cell's image shown by a second cell and renamed.
    sql("DELETE FROM Page WHERE NumPage = 15");
    sql("UPDATE Page SET NomPage = 'Promo 50%_x' WHERE NumPage = 12");
    page(16, "Nouvelle", "Produits", 3);
    cellule(1005, 100, "Texte", 3);
    cellule(1006, 100, "Image", 1);
    sql("UPDATE Image SET nomimage = 'Logo neuf' WHERE numimage = 1");

    suivre(chargeur);
    chargeur.ChargerArbrePartiel();
    // Page roots kept by their numbers under their current names (the error page included); the
    // catalogue built again; the pages above the last root kept added with their placeholders.
    EXPECT_EQ(racines(), (QStringList{"autres Non référencé", "page_10 Accueil (Page d'accueil)",
                                      "page_11 NonDispo (Page d'erreur)", "page_12 Promo 50%_x", "catal Catalogue",
                                      "page_13 Orpheline", "page_16 Nouvelle"}));
    EXPECT_EQ(modele.Enfants("catal"), QStringList{"chcatal"});
    EXPECT_EQ(modele.Enfants("page_13"), QStringList{"ch13"});
    EXPECT_EQ(modele.Enfants("page_16"), QStringList{"ch16"});
    // Loaded branches stay; the page lists the placed text, the image once, under its old text.
    EXPECT_EQ(enfants(modele, "autres"), autres);
    EXPECT_EQ(enfants(modele, "page_12"), page12);
    EXPECT_EQ(enfants(modele, "page_10"),
              (QStringList{"case_1000_Image_1 (Image) Logo", "case_1001_Image_2 (Image) Photo",
                           "case_1003_Texte_1 (Texte) Bienvenue", "case_1005_Texte_3 (Texte) Orphelin"}));
    EXPECT_EQ(modele.Selection(), "case_1000_Image_1");
    EXPECT_EQ(chargeur.TexteObjetCase, "(Image) Logo neuf");
    EXPECT_EQ(developpes(), QStringList{});
    EXPECT_EQ(etapes, (QStringList{"Objets non référencés", "Objets du catalogue", "Page courante",
                                   "Vérification du contenu des pages"}));
    EXPECT_EQ(maxima, (QList<int>{8, 2}));
    EXPECT_EQ(valeurs, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));

    // Again: nothing new; no page above the last root, the bar's maximum is 1.
    const QStringList cles = modele.Cles();
    oublierProgression();
    chargeur.ChargerArbrePartiel();
    EXPECT_EQ(modele.Racines(),
              (QStringList{"autres", "page_10", "page_11", "page_12", "page_13", "page_16", "catal"}));
    EXPECT_EQ(modele.Taille(), cles.size());
    EXPECT_EQ(maxima, (QList<int>{8, 1}));

    // The cell's object gone from the page: nothing selected, no text.
    sql("DELETE FROM Case WHERE NumObjetCase = 1 AND TypeObjetCase = 'Image'");
    modele.Selectionner(QString());
    chargeur.ChargerArbrePartiel();
    EXPECT_EQ(modele.Selection(), "");
    EXPECT_EQ(chargeur.TexteObjetCase, "");
    EXPECT_TRUE(modele.Contient("case_1000_Image_1")); // a node is never taken away
}

TEST_F(ChargeurArbreInitialEtPartiel, RafraichissementPartielDUneCelluleHorsLigne)
{
    // A tree without nodes on no line: every page numbered above 0, placeholders included.
    contexte.numligne = -1;
    ChargeurArbre chargeur(modele, contexte, PolitiqueArbre::ObjetsExistants());
    chargeur.ChargerArbrePartiel();
    EXPECT_EQ(racines(), (QStringList{"page_10 Accueil (Page d'accueil)", "page_11 NonDispo (Page d'erreur)",
                                      "page_12 Contacts", "page_13 Orpheline"}));
    EXPECT_EQ(modele.Enfants("page_10"), QStringList{"ch10"});
}

} // namespace
