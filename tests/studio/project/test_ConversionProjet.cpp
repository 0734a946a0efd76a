// The conversion of an open project to the object types of the program's page-type list, run
// twice on a real project.
#include "studio/project/ConversionProjet.h"

#include "studio/project/CodageTexte.h"
#include "studio/project/OrvaneUser.h"
#include "studio/project/ServicesPrincipal.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/LignesSqlite.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <gtest/gtest.h>

namespace {

// Counts what the conversion asks of the main window. Occuper and Liberer move the same counter in
// opposite directions, so 0 after a run means that the calls were balanced.
class PrincipalDeTest : public ServicesPrincipal
{
public:
    void ChargerArbre() override { ++arbres; }
    void Occuper() override { ++occupe; }
    void Liberer() override { --occupe; }
    QRect CadreChargement() const override { return {}; }

    int arbres = 0;
    int occupe = 0;
};

class ConversionProjetTest : public ::testing::Test
{
protected:
    // Starts the project with two types, numbered 0 and 1 and both labelled Standard, and with
    // Produits as an object that has no type yet. The numbers and rows expected by the tests
    // follow from this start.
    void SetUp() override
    {
        Connexion& con = projet.Con();
        // The object tables, as project creation makes them.
        if (!con.EstTable(QStringLiteral("Objet")))
            ExecuterSqlite(con, "CREATE TABLE Objet (NumObjet INTEGER PRIMARY KEY AUTOINCREMENT, CodeObjet TEXT)");
        if (!con.EstTable(QStringLiteral("Type")))
            ExecuterSqlite(con, "CREATE TABLE Type (NumType INTEGER, LibelleType TEXT, ObjetType INTEGER)");
        // The tables may just have been made through ExecuterSqlite, so the connection is told of
        // the schema change before it is used for the inserts.
        con.SchemaModifie();
        con.Execute(QStringLiteral("INSERT INTO Type (NumType, LibelleType, ObjetType) VALUES (0, 'Standard', 0), (1, 'Standard', 1)"));
        con.Execute(QStringLiteral("INSERT INTO Objet (CodeObjet) VALUES ('Produits')"));
        admin.Administrateur = true;
    }

    // Replaces the list of the private program folder, its lines coded with the program's key. The
    // ASSERT leaves just this helper when the write fails; the calling test goes on with the list
    // it had before.
    void liste(const QStringList& lignes)
    {
        CodageTexte codage;
        codage.DefinirCle(CodageTexte::CleProgramme);
        QByteArray octets;
        for (const QString& ligne : lignes)
            octets += codage.CoderLigne(ligne, false).toLatin1() + "\r\n";
        ASSERT_TRUE(programme.Ecrire(QStringLiteral("cfg/TypePage.sps"), octets));
    }

    QStringList objets() { return projet.Lignes(QStringLiteral("SELECT CodeObjet FROM Objet ORDER BY NumObjet")); }
    QStringList types() { return projet.Lignes(QStringLiteral("SELECT NumType, LibelleType, ObjetType FROM Type ORDER BY NumType")); }

    ProjetStudioDeTest projet; // made with the shipped scripts, before the program folder is replaced
    DossierDeTest programme{DossierDeTest::Programme};
    ScopedMessageRecorder messages;
    PrincipalDeTest principal;
    // Built from principal, so it must stay declared after it: members are destroyed in reverse
    // order and the scope then ends before the object it refers to.
    ServicesPrincipal::Portee portee{principal};
    OrvaneUser admin;
};

TEST_F(ConversionProjetTest, TheListedTypesAreAddedOnceAndASecondRunAddsNothing)
{
    // Produits already is an object, so it gains a type but no second object: one object becomes
    // three and two types become five, the new ones numbered 2, 3 and 4. The apostrophe in
    // L'agenda checks that labels are quoted correctly in the SQL.
    liste({"Standard", "Produits", "Petites annonces", "L'agenda"});
    EXPECT_TRUE(ConversionProjet::maj_projet_Click(projet.Con(), admin));
    EXPECT_EQ(objets(), (QStringList{"Produits", "Petites annonces", "L'agenda"}));
    EXPECT_EQ(types(), (QStringList{"0|Standard|0", "1|Standard|1", "2|Produits|1", "3|Petites annonces|1", "4|L'agenda|1"}));
    EXPECT_EQ(messages.Textes(), QStringList{"Mise à jour du projet réussie."});
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
    EXPECT_EQ(principal.arbres, 1);
    EXPECT_EQ(principal.occupe, 0);

    // The messages of the first run are cleared so that the silence of the second can be checked.
    // With nothing left to add the result is false and the tree is not loaded again, hence arbres
    // still at 1.
    messages.Effacer();
    EXPECT_FALSE(ConversionProjet::maj_projet_Click(projet.Con(), admin));
    EXPECT_EQ(objets().size(), 3);
    EXPECT_EQ(types().size(), 5);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(principal.arbres, 1);
}

TEST_F(ConversionProjetTest, NothingIsWrittenForAListOfStandardOnlyAMissingListOrANonAdministrator)
{
    liste({"Standard"});
    EXPECT_FALSE(ConversionProjet::Convertir(projet.Con()));
    EXPECT_TRUE(messages.Messages.isEmpty());

    // This list does hold a type the project lacks, so the refusal that follows comes from the
    // user's rights and not from a lack of work.
    liste({"Standard", "Produits"});
    OrvaneUser redacteur;
    EXPECT_FALSE(ConversionProjet::maj_projet_Click(projet.Con(), redacteur));
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour convertir le projet !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));

    messages.Effacer();
    QFile::remove(programme.filePath(QStringLiteral("cfg/TypePage.sps")));
    EXPECT_FALSE(ConversionProjet::Convertir(projet.Con()));
    EXPECT_EQ(messages.Textes(), QStringList{"Attention, un fichier de configuration du programme est manquant, "
                                             "veuillez réinstaller le programme pour créer de nouveaux projets."});
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    // The content is still that of SetUp, one object and two types, after the three attempts.
    EXPECT_EQ(objets(), QStringList{"Produits"});
    EXPECT_EQ(types().size(), 2);
    EXPECT_EQ(principal.arbres, 0);
}

} // namespace
