/*
 * Checks how display names become SQL identifiers, how the project's design tables are seeded,
 * rewritten or completed, and how WebMetaBase asks for its windows. The database cases start from
 * a new project, alter rows with sql(), call SchemaConcepteur on con() and read the result through
 * lignes(), which joins a row's columns with '|'. The window case puts a recording
 * FenetresMetaBase in place and compares the calls it received as text.
 */
#include "metabase/FenetresMetaBase.h"
#include "metabase/NomSQL.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/WebMetaBase.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <gtest/gtest.h>

namespace {

// The replacement is not a general clean-up: 'ç', capital 'É', '-', '(' and '€' stay. Each blank
// gives its own underscore, so two leading blanks give two.
TEST(NomSQL, RemplaceLesMinusculesAccentueesLesBlancsEtApostrophes)
{
    const struct {
        const char* nom;
        const char* identifiant;
    } cas[] = {
        {"Prix unitaire", "Prix_unitaire"},
        {"Référence", "Reference"},
        {"Date d'achat", "Date_d_achat"},
        {"Façade", "Façade"},
        {"Élève", "Éleve"},
        {"ùêëûéèïöîôàâä", "ueeueeioioaaa"},
        {"  Prix-HT (€) ", "__Prix-HT_(€)_"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomSQL(QString::fromUtf8(c.nom)), QString::fromUtf8(c.identifiant)) << c.nom;
}

class SchemaConcepteurTest : public ProjetNeufDeTest
{
};

// In the form and order lignes() returns them, so a whole table compares in one step.
const QStringList TypesFixes = {
    "1|NumeroAuto",        "2|Texte",         "3|Liste déroulante",
    "4|Oui/Non",           "5|Relation",      "6|Objet Orvane Studio",
    "7|Liste de relation", "8|Fichier image", "9|Fichier autre"};

TEST_F(SchemaConcepteurTest, TypesDeDonneesReecritsSousNeufLignesSeulement)
{
    // A new project has them.
    EXPECT_EQ(lignes("select NumTypeData, CodeTypeData from TypeData order by NumTypeData"), TypesFixes);

    // Eight rows: emptied and written again.
    sql("delete from TypeData where NumTypeData = 4");
    // With row 4 gone the table holds eight rows. Row 2 must also get "Texte" back, which shows a
    // full rewrite and not just the missing row inserted.
    sql("update TypeData set CodeTypeData = 'autre' where NumTypeData = 2");
    SchemaConcepteur::VerifierTypesDonnees(con());
    EXPECT_EQ(lignes("select NumTypeData, CodeTypeData from TypeData order by NumTypeData"), TypesFixes);

    // Nine rows of other names, or ten: left as they are.
    sql("update TypeData set CodeTypeData = 'x' || NumTypeData");
    SchemaConcepteur::VerifierTypesDonnees(con());
    EXPECT_EQ(lignes("select CodeTypeData from TypeData where NumTypeData = 2"), QStringList{"x2"});
    // A tenth row takes the count past nine; a rewrite would bring it back to 9.
    sql("insert into TypeData (NumTypeData, CodeTypeData) values (10, 'dix')");
    SchemaConcepteur::VerifierTypesDonnees(con());
    EXPECT_EQ(lignes("select count(*) from TypeData"), QStringList{"10"});
}

TEST_F(SchemaConcepteurTest, IdentifiantsManquantsDesCriteres)
{
    sql("insert into Critere (CodeCritere, CodeCritereSQL) values ('Prix unitaire', Null)");
    sql("insert into Critere (CodeCritere, CodeCritereSQL) values ('Date d''achat', '')");
    // NomSQL would give "Ref" here, so "garde" surviving proves that only Null and empty
    // identifiers are filled in.
    sql("insert into Critere (CodeCritere, CodeCritereSQL) values ('Réf', 'garde')");
    SchemaConcepteur::CompleterCodesCriteres(con());
    EXPECT_EQ(lignes("select CodeCritere, CodeCritereSQL from Critere order by NumCritere"),
              (QStringList{"Prix unitaire|Prix_unitaire", "Date d'achat|Date_d_achat", "Réf|garde"}));
}

TEST_F(SchemaConcepteurTest, UnProjetNeufALesQuatreMasquesDeSaisie)
{
    EXPECT_EQ(lignes("select NomTypeControle, MasqueTypeControle from TypeControle order by NumTypeControle"),
              (QStringList{"Code postal|#####", "Téléphone|## ## ## ## ##", "Date|##/##/####", "Heure|##:##"}));
    // Seeding again adds nothing.
    SchemaConcepteur::SemerTypesControle(con());
    EXPECT_EQ(lignes("select count(*) from TypeControle"), QStringList{"4"});
}

class FenetresEspionnes : public FenetresMetaBase
{
public:
    bool OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier) override
    {
        // Pointers are recorded as 1 or 0, so the expected text doesn't depend on addresses.
        appels << QStringLiteral("concepteur %1 %2 %3").arg(con != nullptr).arg(conobjweb != nullptr).arg(fichier);
        return false;
    }
    void OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conobjweb) override
    {
        appels << QStringLiteral("liste %1 %2 %3 %4").arg(nobj).arg(numob).arg(scon != nullptr).arg(conobjweb != nullptr);
    }
    QStringList appels;
};

TEST_F(SchemaConcepteurTest, OuvrirGardeLesValeursEtNOuvreLaFenetreQuAvecAffichage)
{
    FenetresEspionnes fenetres;
    // Declared after fenetres, so it is destroyed first and never outlives the object it refers
    // to.
    FenetresMetaBase::Portee portee(fenetres);
    Connexion vezuzide;
    WebMetaBase meta;
    // The last argument is false: the connection is kept but no window call is recorded.
    meta.Ouvrir(&con(), &vezuzide, "site.ovs", "hote", "base", "moi", "secret", false);
    EXPECT_TRUE(fenetres.appels.isEmpty());
    EXPECT_EQ(meta.ConnexionMetaBase, &con());
    meta.Ouvrir(&con(), &vezuzide, "site.ovs", "hote2", "base2", "lui", "autre", true);
    EXPECT_EQ(fenetres.appels, QStringList{"concepteur 1 1 site.ovs"});
    EXPECT_EQ(QStringList({meta.mysql_serveur, meta.mysql_base, meta.mysql_login, meta.mysql_password}),
              (QStringList{"hote2", "base2", "lui", "autre"}));
    // The omitted fourth argument is recorded as 0, a null site connection, and -1 is passed on
    // unchanged.
    meta.OuvrirListeDonnees("12", -1, &con());
    EXPECT_EQ(fenetres.appels.last(), "liste 12 -1 1 0");
    meta.OuvrirListeDonnees("12", 4, &con(), &vezuzide);
    EXPECT_EQ(fenetres.appels.last(), "liste 12 4 1 1");
}

} // namespace
