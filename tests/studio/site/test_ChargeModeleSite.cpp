// Reading a site model's description: numbers, positions, button models checked in the program
// folder, the backgrounds the model gives; the shipped models read through the model list.

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cModeleSite.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

// Tests share the temporary generation folder of the base fixture; the Modele subfolder and its
// desc.mod are made by lire, so a test that calls ChargeModeleSite directly relies on an earlier
// lire for the folder.
class ChargeModeleSiteTest : public ProjetGeneration
{
protected:
    // The starting model comes in by value, so the caller's own object stays as it was and the
    // result shows what the reader changed in the copy. Without a second argument the reading
    // starts from a default model.
    cModeleSite lire(const QString& texte, cModeleSite modele = {})
    {
        const QString dossier = generation.path() + "/Modele/";
        // mkpath also succeeds on a folder that exists, which lets one test call lire several
        // times.
        QDir().mkpath(dossier);
        FichierTexte::Ecrire(dossier + "desc.mod", texte);
        ChargeModeleSite(modele, dossier, QStringLiteral("desc.mod"));
        return modele;
    }
    QString dossier() const { return generation.path() + "/Modele/"; }
};

TEST_F(ChargeModeleSiteTest, NumbersAndPositions)
{
    // Mixes good lines with ones that must not disturb them: a word where a number belongs, an
    // indented lower-case key, an empty line, a line without a colon. The repeated OY shows which
    // value is kept.
    cModeleSite m = lire("OX:12.7\r\nOY:12.7\r\nDX:12.5\r\nDY:13.5\r\nHAUTEUR:abc\r\nLARGEUR: 40 \r\n  ox:99  \r\n\r\n"
                         "PAGES:HAUT\r\nCATEG: HAUT\r\nBT_HAUT:200\r\nBT_GAUCHE:100\r\nBTMASK_HAUT:30\r\nBTMASK_GAUCHE:31\r\n"
                         "sans deux points\r\nNAME:Ignoré\r\nOY:13\r\n");
    // OX drops its fraction, 12.7 giving 12, and the later "ox:99" does not replace it.
    EXPECT_EQ(m.Ox, 12);
    EXPECT_EQ(m.Oy, 13); // the last line wins
    // DX and DY round a half to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
    EXPECT_EQ(m.Dx, 12);
    EXPECT_EQ(m.dy, 14);
    EXPECT_EQ(m.hauteur, 0);
    EXPECT_EQ(m.Largeur, 40);
    EXPECT_EQ(m.PositionMenuPages, 0);
    // The space in "CATEG: HAUT" counts: the value is not read as HAUT and the menu goes left,
    // whereas the spaces around 40 in LARGEUR do no harm.
    EXPECT_EQ(m.PositionMenuCategories, 2);
    EXPECT_EQ((QList<int>{m.BT_Haut, m.BT_Gauche, m.BtMask_Haut, m.BtMask_gauche}), (QList<int>{200, 100, 30, 31}));
    EXPECT_EQ(m.CheminModele, dossier());
    // Pages on top with no height: no page background; categories on the left 40 wide.
    EXPECT_EQ(m.ImageFondPages, QString());
    EXPECT_EQ(m.ImageFondCateg, dossier());
    // With the categories on the left, this takes the width of 40 from LARGEUR, as HAUTEUR was
    // read as 0.
    EXPECT_EQ(m.HauteurRubrique, 40);
    EXPECT_EQ(m.ImageFondSite, QString()); // DX 12 - OX 12 is no width
}

TEST_F(ChargeModeleSiteTest, BackgroundsAndButtons)
{
    cModeleSite depart;
    depart.PositionMenuPages = 1;
    depart.TypeBouton = QStringLiteral("gardé");
    cModeleSite m = lire("NAME:Seul\n", depart);
    EXPECT_EQ(m.CheminModele, dossier());
    EXPECT_EQ(m.ImageFondPages, QString());
    EXPECT_EQ(m.TypeBouton, QString()); // not in the program folder

    // Here 800 - 0 leaves a real width, so the site gets a background, and both menus on top take
    // HAUTEUR as their size. The first button exists in the program folder and keeps its path as
    // written; the second does not and is emptied.
    m = lire("OX:0\nOY:0\nDX:800\nDY:600\nHAUTEUR:40\nCATEG:HAUT\nPAGES:HAUT\n"
             "BT_CATEG:\\modeles\\Rectangles\\rect08.png\nBT_PAGES:C:\\absent\\bouton.png\n");
    EXPECT_EQ(m.ImageFondSite, dossier());
    EXPECT_EQ(m.ImageFondCateg, dossier());
    EXPECT_EQ(m.HauteurRubrique, 40);
    EXPECT_EQ(m.HauteurPage, 40);
    EXPECT_EQ(m.TypeBouton, QStringLiteral("\\modeles\\Rectangles\\rect08.png"));
    EXPECT_EQ(m.TypeBoutonDetail, QString());

    // A description that cannot be found leaves the model alone, down to CheminModele, which a
    // successful reading sets.
    cModeleSite inchange;
    inchange.Ox = 5;
    ChargeModeleSite(inchange, dossier(), QStringLiteral("absent.mod"));
    EXPECT_EQ(inchange.Ox, 5);
    EXPECT_EQ(inchange.CheminModele, QString());
}

TEST_F(ChargeModeleSiteTest, TheShippedModelsThroughTheList)
{
    cListeModeleSite liste;
    const int32_t n = liste.AjouterDossiers(ProgramFolder::Fichier(QStringLiteral("\\ModSite")), ChargeModeleSite);
    // Stops the test here on an empty list, since Item(1) is dereferenced below.
    ASSERT_GT(n, 0);
    for (const auto& modele : liste) {
        EXPECT_FALSE(modele->CheminModele.isEmpty()) << modele->NomModeleSite.toStdString();
        // No button at all is accepted, because the reader empties a path whose file it does not
        // find.
        EXPECT_TRUE(modele->TypeBouton.isEmpty() || Chemin::FichierExiste(ProgramFolder::Fichier(modele->TypeBouton)));
    }
    const auto epure = liste.Item(1);
    EXPECT_EQ(epure->NomModeleSite, QStringLiteral("Epure"));
    EXPECT_EQ(epure->Oy, 60);
    EXPECT_EQ(epure->PositionMenuPages, 0);
    EXPECT_EQ(epure->HauteurPage, 60);
}

} // namespace
