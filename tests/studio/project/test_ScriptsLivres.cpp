// The schema scripts shipped in the program folder build both databases of a project.
#include "platform/db/Connexion.h"
#include "studio/project/CreateBase.h"
#include "platform/files/FichierTexte.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "tests/support/MessageRecorder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/Recordset.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <gtest/gtest.h>

namespace {

// Builds the project databases from the scripts in the program folder and checks what comes out.
// The first line of a script serves as its version: the tests compare it between the two scripts
// and hand it to MajBase as the version of the project. CreerBase must run before a database is
// opened or updated, and the recorder shared by the fixture shows whether a step raised a message.
QString premiereLigne(const QString& script)
{
    return FichierTexte::Lignes(FichierTexte::Lire(ProgramFolder::Fichier(script))).value(0);
}

class ScriptsLivresTest : public ::testing::Test
{
protected:
    // The project starts with neither database nor data folder, so the databases under test are
    // those the scripts build.
    ProjetStudioDeTest projet{ProjetStudioDeTest::Reglages{.base = false, .donnees = false}};
    // Initialised from projet, so it has to stay declared after it: members are built in
    // declaration order.
    const QString dossier = projet.DossierBase();
    ScopedMessageRecorder messages;
};

TEST_F(ScriptsLivresTest, BothScriptsCarryTheSameVersion)
{
    // Without this check, two scripts that could not be read would both give an empty line and
    // compare equal.
    EXPECT_FALSE(premiereLigne(QStringLiteral("\\cfg\\OrvaneBase.dat")).isEmpty());
    EXPECT_EQ(premiereLigne(QStringLiteral("\\cfg\\OrvaneBase.dat")),
              premiereLigne(QStringLiteral("\\VezuzIde\\VezuzIde.dat")));
}

TEST_F(ScriptsLivresTest, ProjectDatabaseHoldsTheModelTables)
{
    CreerBase(QStringLiteral("Site"), dossier, QStringLiteral("\\cfg\\OrvaneBase.dat"));
    EXPECT_TRUE(messages.Messages.isEmpty());

    Connexion con;
    con.Open(dossier + QStringLiteral("/Site.mdb"));
    for (const char* table : {"Style", "StyleTexte", "Site", "ThemeSite", "ModeleSite", "ModelePage", "ModeleLigne",
                              "ModeleObjet", "ModeleRubrique", "ItemModeleRubrique", "Page", "Ligne", "Case",
                              "Categorie", "Texte", "Image", "Liens", "MapImg", "Groupe", "GroupeCateg", "Produits"})
        EXPECT_TRUE(con.EstTable(QString::fromLatin1(table))) << table;

    // A new cell takes the defaults its readers rely on, and its counter.
    con.Execute(QStringLiteral("insert into Case (NumLigne, NumObjetCase, TypeObjetCase) values (1, -1, '')"));
    Recordset cell;
    cell.Open(QStringLiteral("select * from case"), &con);
    // The insert gives no number, so 1 is the first value of the counter; the width and alignment
    // below are also left to the script.
    EXPECT_EQ(cell.Field("NumCase").toInt(), 1);
    EXPECT_EQ(cell.Field("LargeurCase").toInt(), 100);
    EXPECT_EQ(cell.Field("AlignCase").toString(), QStringLiteral("CENTER"));
}

TEST_F(ScriptsLivresTest, VezuzIdeIsCreatedAndAnUpToDateProjectIsLeftAlone)
{
    projet.CreerVezuzIde();
    CreerBase(QStringLiteral("Site"), dossier, QStringLiteral("\\cfg\\OrvaneBase.dat"));
    EXPECT_TRUE(messages.Messages.isEmpty());

    InfoProjet info;
    info.VersionBase = premiereLigne(QStringLiteral("\\cfg\\OrvaneBase.dat"));
    // True means the version in info already matches the script and there was nothing to update.
    EXPECT_TRUE(MajBase(dossier + QStringLiteral("/VezuzIde.mdb"), QStringLiteral("VezuzIde"),
                        QStringLiteral("\\VezuzIde\\VezuzIde.dat"), info));
    EXPECT_TRUE(MajBase(dossier + QStringLiteral("/Site.mdb"), QStringLiteral("Site"),
                        QStringLiteral("\\cfg\\OrvaneBase.dat"), info));

    // A project of the oldest version is brought up to the scripts' version.
    info.VersionBase = QStringLiteral("3.01");
    // False here is not a failure: it reports that the base was behind. The call moves
    // info.VersionBase from 3.01 to the script's version, which the next check reads back.
    EXPECT_FALSE(MajBase(dossier + QStringLiteral("/Site.mdb"), QStringLiteral("Site"),
                         QStringLiteral("\\cfg\\OrvaneBase.dat"), info));
    EXPECT_EQ(info.VersionBase, premiereLigne(QStringLiteral("\\cfg\\OrvaneBase.dat")));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

} // namespace
