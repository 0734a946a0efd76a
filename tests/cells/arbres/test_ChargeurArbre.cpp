#include "cells/SousTableauxAvances.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "cells/arbres/RechercheObjets.h"
#include "tests/cells/arbres/ProjetArbres.h"

namespace {

class ChargeurArbreTest : public ProjetArbres
{
protected:
    void SetUp() override
    {
        ProjetArbres::SetUp();
        contexte.ObjetsDansTableaux = ObjetsNonReferences::ObjetsDansTableaux(projet.Con(), projet.Donnees());
    }
    ChargeurArbre existants() { return ChargeurArbre(modele, contexte, PolitiqueArbre::ObjetsExistants()); }

    ModeleArbre modele;
};

TEST_F(ChargeurArbreTest, PremierNiveau)
{
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    QStringList racines;
    for (const QString& cle : modele.Racines())
        racines << cle + " " + modele.Noeud(cle)->texte;
    // The page whose category is unknown is not read; the current page comes before the others.
    EXPECT_EQ(racines, (QStringList{"autres Non référencé", "catal Catalogue", "page_10 Accueil (Page d'accueil)",
                                    "page_11 NonDispo (Page d'erreur)", "page_12 Contacts"}));
    EXPECT_EQ(modele.Enfants("autres"), QStringList{"chautres"});
    EXPECT_EQ(modele.Enfants("catal"), QStringList{"chcatal"});
    EXPECT_EQ(modele.Enfants("page_11"), QStringList{"ch11"});
    // The same image twice is listed once; a cell whose image is gone gives no node.
    EXPECT_EQ(enfants(modele, "page_10"), (QStringList{"case_1000_Image_1 (Image) Logo", "case_1001_Image_2 (Image) Photo",
                                                     "case_1003_Texte_1 (Texte) Bienvenue"}));
    EXPECT_TRUE(modele.EstDeveloppe("page_10"));
    EXPECT_EQ(modele.Selection(), "case_1000_Image_1");
    EXPECT_EQ(modele.Noeud("autres")->icone, "page_nsel");
    EXPECT_EQ(modele.Noeud("autres")->iconeSelection, "page_sel");
    EXPECT_EQ(modele.Noeud("chautres")->icone, "objet");

    // A cell on no line: no catalogue, no current page; an unnamed image reads Objet_ + number.
    contexte.numligne = 104;
    contexte.TypePage = -1;
    chargeur.ChargerArbreInitial();
    EXPECT_EQ(modele.Racines(), (QStringList{"autres", "page_11", "page_10", "page_12"}));
    EXPECT_EQ(enfants(modele, "page_11"), QStringList{"case_1040_Image_7 (Image) Objet_7"});
}

TEST_F(ChargeurArbreTest, PremierNiveauSelectionneLObjetDeLaCellule)
{
    // Cells 1001 and 1002 both show image 2, listed once under the first: the calling cell's own
    // object is selected whichever of the two calls.
    const struct {
        int numcase;
        const char* type;
        int numero;
        const char* selection;
    } cas[] = {
        {1000, "Image", 1, "case_1000_Image_1"},
        {1001, "Image", 2, "case_1001_Image_2"},
        {1002, "Image", 2, "case_1001_Image_2"},
        {1003, "Texte", 1, "case_1003_Texte_1"},
        {1002, "Image", 1, ""}, // image 1 is shown by cell 1000 only
    };
    for (const auto& c : cas) {
        contexte.numcase = c.numcase;
        contexte.TypeObjetCase = c.type;
        contexte.NumObjetCase = c.numero;
        ChargeurArbre chargeur = existants();
        chargeur.ChargerArbreInitial();
        SCOPED_TRACE(c.numcase);
        EXPECT_EQ(modele.Enfants("page_10"),
                  (QStringList{"case_1000_Image_1", "case_1001_Image_2", "case_1003_Texte_1"}));
        EXPECT_EQ(modele.Selection(), c.selection);
        for (const QString& cle : modele.Enfants("page_10"))
            EXPECT_EQ(modele.EstDeveloppe(cle), cle == c.selection) << cle.toStdString();
    }
}

TEST_F(ChargeurArbreTest, ObjetsNonReferencesUneFois)
{
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    contexte.TypeObjetCase = "Texte";
    contexte.NumObjetCase = 3;
    contexte.ChoixAutreObjSel = true;
    chargeur.Charger("autres");
    // Not listed: objects in cells, in a table, in an advanced table, on a slide, an advanced text
    // of another data table, a catalogue interface.
    const QStringList attendus{"case_0_Tableau_2 (Tableau) Vide", "case_0_Image_3 (Image) Libre",
                               "case_0_Texte_4 (Texte avancé) AvanceLibre", "case_0_Texte_3 (Texte) Orphelin",
                               "case_0_ConfigObjet_2 (Recherche produits) Rech"};
    EXPECT_EQ(enfants(modele, "autres"), attendus);
    EXPECT_EQ(modele.Enfants("case_0_Tableau_2"), QStringList{"objta_2_0"});
    EXPECT_EQ(modele.Noeud("case_0_Texte_4")->icone, "txtavance");
    EXPECT_EQ(modele.Selection(), "case_0_Texte_3");
    EXPECT_TRUE(modele.EstDeveloppe("case_0_Texte_3"));
    EXPECT_EQ(chargeur.NoeudCourant, "case_0_Texte_3");
    EXPECT_EQ(contexte.NoeudsCharges, QSet<QString>{"autre"});

    chargeur.Charger("autres");
    EXPECT_EQ(enfants(modele, "autres"), attendus);

    // Once reloaded (after a deletion) the branch adds what is missing only.
    contexte.NoeudsCharges.remove("autre");
    modele.Ajouter("autres", "chautres", "", "objet");
    chargeur.Charger("autres");
    EXPECT_EQ(enfants(modele, "autres"), attendus);
}

TEST_F(ChargeurArbreTest, ObjetCourantParGenreEtNumero)
{
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    // The cell shows image 2; table 2, held by no cell, bears the same number only.
    contexte.NumObjetCase = 2;
    chargeur.Charger("autres");
    EXPECT_EQ(modele.Selection(), "case_1000_Image_1");
    EXPECT_FALSE(modele.EstDeveloppe("case_0_Tableau_2"));
}

TEST_F(ChargeurArbreTest, CatalogueEtPage)
{
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    chargeur.Charger("catal");
    const QStringList catalogue{"case_1020_Flash_1 (Flash) Anim", "case_1021_Texte_5 (Texte avancé) CatTexte",
                                "case_1022_Diaporama_1 (Diaporama) Vacances"};
    EXPECT_EQ(enfants(modele, "catal"), catalogue);
    chargeur.Charger("catal");
    EXPECT_EQ(enfants(modele, "catal"), catalogue);

    chargeur.Charger("page_12");
    // The advanced table is listed once per cell; the text of another data table and the catalogue
    // interface are not.
    EXPECT_EQ(enfants(modele, "page_12"),
              (QStringList{"case_1010_Texte_2 (Texte Avance) Avance", "case_1011_Tableau_1 (Tableau) Grille",
                           "case_1012_TableauAvance_1 (Tableau Avancé) Avance1",
                           "case_1013_TableauAvance_1 (Tableau Avancé) Avance1"}));
    EXPECT_EQ(modele.Enfants("case_1011_Tableau_1"), QStringList{"objta_1_1011"});
    EXPECT_EQ(modele.Enfants("case_1012_TableauAvance_1"), QStringList{"objtav_1_1012"});
    EXPECT_EQ(modele.Noeud("case_1012_TableauAvance_1")->icone, "tabavance");

    // The current page, loaded by the first level, does not list its cells twice.
    chargeur.Charger("page_10");
    EXPECT_EQ(modele.Enfants("page_10").size(), 3);
}

TEST_F(ChargeurArbreTest, ContenuDUnTableau)
{
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    chargeur.Charger("page_12");
    chargeur.Charger("case_1011_Tableau_1");
    // Markers in capitals are read; one object a line; "TexteAvance", a gone image and a second
    // marker of the same text give nothing.
    EXPECT_EQ(enfants(modele, "case_1011_Tableau_1"),
              (QStringList{"1_1011_Image_4 (Image) DansTableau", "1_1011_Texte_1 (Texte) Bienvenue",
                           "1_1011_Tableau_1 (Tableau) Grille"}));
    EXPECT_EQ(modele.Enfants("1_1011_Tableau_1"), QStringList{"objta_1_1011"});
    // The table holding itself stops: its keys are all taken.
    chargeur.Charger("1_1011_Tableau_1");
    EXPECT_TRUE(modele.Enfants("1_1011_Tableau_1").isEmpty());

    // A table text that cannot be read leaves the node empty.
    chargeur.Charger("autres");
    chargeur.Charger("case_0_Tableau_2");
    EXPECT_TRUE(modele.Enfants("case_0_Tableau_2").isEmpty());
}

class SousTableauxDeTest : public SousTableauxAvances
{
public:
    QList<int32_t> SousTableaux(Connexion&, int32_t numero) override
    {
        return numero == 1 ? QList<int32_t>{2, 1, 99} : QList<int32_t>{};
    }
};

TEST_F(ChargeurArbreTest, ContenuDUnTableauAvance)
{
    SousTableauxDeTest sousTableaux;
    SousTableauxAvances::Portee portee(sousTableaux);
    ChargeurArbre chargeur = existants();
    chargeur.ChargerArbreInitial();
    chargeur.Charger("page_12");
    chargeur.Charger("case_1012_TableauAvance_1");
    // Rows of gone objects and of "Tableau avancé" give nothing; the table holding itself stops.
    EXPECT_EQ(enfants(modele, "case_1012_TableauAvance_1"),
              (QStringList{"1_1012_Image_6 (Image) DansAvance", "1_1012_Texte_2 (Texte avancé) Avance",
                           "1_1012_Tableau_1 (Tableau) Grille", "case_1012_TableauAvance_2 (Tableau avancé) Avance2"}));
    EXPECT_EQ(modele.Enfants("1_1012_Tableau_1"), QStringList{"objta_1_1012"});
    EXPECT_EQ(modele.Enfants("case_1012_TableauAvance_2"), QStringList{"objtav_2_1012"});
    chargeur.Charger("case_1012_TableauAvance_2");
    EXPECT_TRUE(modele.Enfants("case_1012_TableauAvance_2").isEmpty());

    // Without a data table the advanced text is left out.
    contexte.TypePage = -1;
    ModeleArbre autre;
    ChargeurArbre sansTable(autre, contexte, PolitiqueArbre::ObjetsExistants());
    autre.Ajouter({}, "case_5_TableauAvance_1", "", "tabavance");
    autre.Ajouter("case_5_TableauAvance_1", "objtav_1_5", "", "objet");
    sansTable.Charger("case_5_TableauAvance_1");
    EXPECT_FALSE(autre.Contient("1_5_Texte_2"));
    EXPECT_TRUE(autre.Contient("1_5_Image_6"));
}

TEST_F(ChargeurArbreTest, RegleDesObjetsNonReferences)
{
    const QStringList dansTableaux = contexte.ObjetsDansTableaux;
    EXPECT_TRUE(dansTableaux.contains("Image_4"));
    EXPECT_TRUE(dansTableaux.contains("Texte_1"));
    struct Cas {
        const char* type;
        int numero;
        bool attendu;
    };
    const Cas cas[] = {{"Image", 3, true},   {"Image", 1, false},   {"Image", 4, false}, {"Image", 5, false},
                       {"Image", 6, false},  {"Tableau", 2, true},  {"Tableau", 1, false},
                       {"Diaporama", 1, false}, {"Inconnu", 3, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(ObjetsNonReferences::EstNonReference(projet.Con(), c.type, c.numero, dansTableaux), c.attendu)
            << c.type << " " << c.numero;
    // Checked afresh: the slide gone, the image is unreferenced.
    sql("DELETE FROM Imagesdiapo");
    EXPECT_TRUE(ObjetsNonReferences::EstNonReference(projet.Con(), "Image", 5, dansTableaux));
}

TEST_F(ChargeurArbreTest, Recherche)
{
    ModeleArbre resultats;
    RechercheObjets recherche;
    CriteresRecherche criteres = CriteresRecherche::AOuverture();
    QList<int> positions;
    EXPECT_EQ(recherche.Lancer(resultats, contexte, criteres, [&](int position, int maximum) {
        positions << position << maximum;
        EXPECT_EQ(recherche.Lancer(resultats, contexte, criteres), -1); // never restarted while it runs
    }), 11);
    EXPECT_EQ(positions, (QList<int>{0, 3, 1, 3, 2, 3}));
    EXPECT_EQ(resultats.Racines(), (QStringList{"autres", "catal", "page_10", "page_11", "page_12"}));
    EXPECT_EQ(enfants(resultats, "page_12"),
              (QStringList{"case_1010_Texte_2 (Texte Avance) Avance", "case_1011_Tableau_1 (Tableau) Grille"}));
    EXPECT_EQ(resultats.Enfants("catal"), QStringList{"chcatal"});
    EXPECT_TRUE(resultats.EstDeveloppe("page_12"));

    struct Cas {
        const char* nom;
        const char* texte;
        int trouves;
        QStringList racines;
    };
    const Cas cas[] = {
        {"CHAT", "", 1, {"autres", "catal"}},               // the plain text of a text in no cell
        {"", "chat", 2, {"autres", "catal"}},               // an image's description, a text's body
        {"zzz", "", 0, {"catal"}},
        {"photo", "chat", 1, {"catal", "page_10"}},          // the name takes precedence
    };
    for (const Cas& c : cas) {
        criteres.ContenuNom = QString::fromUtf8(c.nom);
        criteres.ContenuTexte = QString::fromUtf8(c.texte);
        EXPECT_EQ(recherche.Lancer(resultats, contexte, criteres), c.trouves) << c.nom << "/" << c.texte;
        EXPECT_EQ(resultats.Racines(), c.racines) << c.nom << "/" << c.texte;
    }

    // The boxes that cannot be cleared still list their kinds.
    criteres = CriteresRecherche::AOuverture();
    for (const char* boite : {"ObjTexte", "ObjImage", "ObjTableau", "ObjFlash"})
        criteres.Cocher(QString::fromUtf8(boite), false);
    EXPECT_EQ(recherche.Lancer(resultats, contexte, criteres), 1);
    EXPECT_EQ(enfants(resultats, "autres"), QStringList{"case_0_ConfigObjet_2 (Recherche produits) Rech"});

    // A cell on no line: no catalogue root.
    contexte.numligne = -1;
    criteres.Cocher("ObjImage", true);
    recherche.Lancer(resultats, contexte, criteres);
    EXPECT_FALSE(resultats.Contient("catal"));
}

TEST_F(ChargeurArbreTest, CatalogueDesResultats)
{
    ModeleArbre resultats;
    RechercheObjets recherche;
    CriteresRecherche criteres = CriteresRecherche::AOuverture();
    recherche.Lancer(resultats, contexte, criteres);
    ChargeurArbre chargeur(resultats, contexte, PolitiqueArbre::Resultats(criteres));
    chargeur.Charger("catal");
    EXPECT_EQ(enfants(resultats, "catal"),
              (QStringList{"case_1020_Flash_1 (Flash) Anim", "case_1021_Texte_5 (Texte avancé) CatTexte",
                           "case_1022_Diaporama_1 (Diaporama) Vacances"}));
    EXPECT_EQ(chargeur.NbObjetsTrouves, 3);
}

} // namespace
