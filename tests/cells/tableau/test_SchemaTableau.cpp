// A project made before the table's look columns existed opens through the real upgrade: the
// columns are added, the rows kept, and the table reads them by its rules for an empty column.
#include "tests/cells/tableau/ProjetTableau.h"

#include "platform/files/ProgramFolder.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "studio/project/ScriptSchema.h"
#include "tests/support/MessageRecorder.h"

namespace {

TEST_F(ProjetTableau, UnProjetAnterieurRecoitLesColonnesDuTableau)
{
    const QStringList ajoutees{"CouleurMenuH", "StyleMenuH",     "PositionMenuH",  "CouleurMenuV", "StyleMenuV",
                               "PositionMenuV", "CouleurContenu", "StyleContenu",   "Epaisseur",    "PositionContenu",
                               "NumLienPage",   "MenuH",          "Menuv"};
    for (const QString& colonne : ajoutees)
        con()->Execute("alter table Tableau drop column " + colonne);
    con()->Execute("insert into Tableau (NumTableau, NomTableau, MustBeExported, TexteBrut) values (4, 'Ancien', 0, 'x')");
    FichierTexte::Ecrire(FichierTableau(4), "1\r\n1\r\nancien\r\n");
    // A table of that project opens, the columns it lacks left out.
    WebTableau avant;
    avant.CouleurMenuH = 9;
    ScopedMessageRecorder messages;
    EXPECT_TRUE(avant.Ouvrir(4, con()));
    EXPECT_EQ(avant.NomTableau, "Ancien");
    EXPECT_EQ(avant.TabHtml(), "1\r\n1\r\nancien\r\n");
    EXPECT_EQ(avant.CouleurMenuH, 9);
    con()->Close();

    const QString base = projet->Chemin() + "/Database/Projet.mdb";
    InfoProjet info;
    info.VersionBase = "4.05";
    EXPECT_FALSE(MajBase(base, "Projet", "\\cfg\\OrvaneBase.dat", info));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join('\n').toStdString();
    // The project takes the version of the program's script.
    EXPECT_EQ(info.VersionBase, ScriptSchema::Lire(ProgramFolder::Fichier("\\cfg\\OrvaneBase.dat")).Version);
    EXPECT_NE(info.VersionBase, "4.05");

    con()->Open(base);
    EXPECT_EQ(projet->Lignes("select NomTableau, " + ajoutees.join(", ") + " from Tableau"),
              QStringList{"Ancien" + QString("|Null").repeated(ajoutees.size())});
    WebTableau tableau;
    tableau.CouleurMenuH = 7;
    tableau.CouleurMenuV = 8;
    tableau.MenuH = false;
    tableau.Menuv = true;
    ASSERT_TRUE(tableau.Ouvrir(4, con()));
    EXPECT_EQ(tableau.StyleMenuH, 0);
    EXPECT_EQ(tableau.StyleMenuV, -1);
    EXPECT_EQ(tableau.StyleContenu, -1);
    EXPECT_EQ(tableau.CouleurContenu, -1);
    EXPECT_EQ(tableau.Epaisseur, -1);
    EXPECT_EQ(tableau.PositionMenuH, "");
    EXPECT_EQ(tableau.PositionMenuV, "-1");
    EXPECT_EQ(tableau.PositionContenu, "-1");
    EXPECT_EQ(tableau.CouleurMenuH, 7);
    EXPECT_EQ(tableau.CouleurMenuV, 8);
    EXPECT_FALSE(tableau.MenuH);
    EXPECT_TRUE(tableau.Menuv);
    EXPECT_FALSE(tableau.MustBeExported);
    EXPECT_EQ(tableau.TexteBrut, " x");

    // Saved, the row takes every column.
    tableau.Enregistrer();
    EXPECT_EQ(projet->Lignes("select CouleurMenuH, StyleMenuH, PositionMenuV, Epaisseur, MenuH, MustBeExported, "
                             "TexteBrut from Tableau"),
              QStringList{"7|0|-1|-1|False|True|\r\n1\r\nancien\r\n"});
}

} // namespace
