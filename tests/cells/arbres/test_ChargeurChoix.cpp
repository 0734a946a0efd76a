// The picker's policy of the one tree loader, on the model alone.
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "tests/cells/arbres/ProjetChoix.h"

#include <gtest/gtest.h>

namespace {

TEST(ModeleArbreDansArbre, CompteLesNoeudsSousLesRacines)
{
    ModeleArbre modele;
    modele.Ajouter(QString(), "autres", "Non référencé", "page_nsel");
    modele.Ajouter(QString(), "page_1", "Page", "page_nsel");
    EXPECT_FALSE(modele.DansArbre("Image", "4"));
    modele.Ajouter("autres", "case_0_Image_4", "(Image) A", "img");
    modele.Ajouter("page_1", "case_7_Image_4", "(Image) A", "img");
    modele.Ajouter("case_7_Image_4", "7_7_Image_40", "(Image) B", "img");
    EXPECT_TRUE(modele.DansArbre("Image", "4"));
    EXPECT_TRUE(modele.DansArbre("Image", "40"));
    EXPECT_FALSE(modele.DansArbre("Image", "7"));
    EXPECT_FALSE(modele.DansArbre("Texte", "4"));
    modele.Retirer("case_0_Image_4");
    EXPECT_TRUE(modele.DansArbre("Image", "4"));
    // Removing a node takes its children out of the count too.
    modele.Retirer("page_1");
    EXPECT_FALSE(modele.DansArbre("Image", "4"));
    EXPECT_FALSE(modele.DansArbre("Image", "40"));
    // A root never counts.
    modele.Ajouter(QString(), "case_0_Flash_1", "", "flash");
    EXPECT_FALSE(modele.DansArbre("Flash", "1"));
    modele.Ajouter("autres", "case_0_Texte_2", "", "txt");
    modele.Vider();
    EXPECT_FALSE(modele.DansArbre("Texte", "2"));
}

class ChargeurChoixTest : public ::testing::Test
{
protected:
    ChargeurChoixTest()
    {
        contexte.connexion = &p.projet.Con();
        contexte.dossierDonnees = p.projet.Donnees();
        contexte.TypePage = 4;
        contexte.numligne = -1;
        contexte.TypeObjetCase = "Image";
        contexte.NumObjetCase = 1;
    }
    QStringList autres(const PolitiqueArbre& politique)
    {
        ModeleArbre modele;
        ChargeurArbre chargeur(modele, contexte, politique);
        chargeur.ChargerArbreInitial();
        chargeur.Charger("autres");
        return modele.Enfants("autres");
    }

    ProjetChoix p;
    ContexteArbres contexte;
};

// An image that only an advanced table uses can still be given to a cell; the object manager
// keeps it out of "Non référencé", where it would be offered for deletion.
TEST_F(ChargeurChoixTest, AutresSelonLesCellulesSeules)
{
    EXPECT_TRUE(autres(PolitiqueArbre::Choix()).contains("case_0_Image_5"));
    EXPECT_FALSE(autres(PolitiqueArbre::ObjetsExistants()).contains("case_0_Image_5"));
}

// The cell's table is looked for in the other tables' texts by its whole number.
TEST_F(ChargeurChoixTest, TableauImbriqueParNumeroEntier)
{
    const struct {
        const char* type;
        int numero;
        bool imbrique;
    } cas[] = {{"Tableau", 12, true}, {"Tableau", 1, false}, {"Tableau", 5, true}, {"Image", 12, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numero);
        contexte.TypeObjetCase = c.type;
        contexte.NumObjetCase = c.numero;
        contexte.TableauImbrique = false;
        const QStringList cles = autres(PolitiqueArbre::Choix());
        EXPECT_EQ(contexte.TableauImbrique, c.imbrique);
        EXPECT_EQ(cles.contains("case_0_Tableau_2"), !c.imbrique);
    }
    // The object manager's tree has no such rule.
    contexte.TypeObjetCase = "Tableau";
    contexte.NumObjetCase = 12;
    contexte.TableauImbrique = false;
    EXPECT_TRUE(autres(PolitiqueArbre::ObjetsExistants()).contains("case_0_Tableau_2"));
    EXPECT_FALSE(contexte.TableauImbrique);
}

} // namespace
