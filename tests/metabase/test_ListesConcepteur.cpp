// The designer's lists and field order, and its three deletions, on a real new project.
#include "cells/FichiersTemporairesObjet.h"
#include "metabase/ListesConcepteur.h"
#include "metabase/SuppressionsConcepteur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "tests/metabase/PetiteConceptionDeTest.h"
#include "tests/support/LignesSqlite.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using Entree = ListesConcepteur::Entree;

class ListesConcepteurTest : public PetiteConceptionDeTest
{
};

TEST_F(ListesConcepteurTest, LesQuatreListes)
{
    EXPECT_EQ(ListesConcepteur::Groupements(con()), (QVector<Entree>{{"Livres", 1}, {"Disques", 2}}));
    EXPECT_EQ(ListesConcepteur::Tables(con(), 1), (QVector<Entree>{{"BD", 11}, {"Romans", 10}}));
    EXPECT_EQ(ListesConcepteur::Tables(con(), 3), QVector<Entree>{});
    // The criteria a table does not use, by name; without a table, all of the grouping's. The
    // criterion without a name is never listed, nor a criterion of another grouping.
    EXPECT_EQ(ListesConcepteur::CriteresPossibles(con(), 1, 11), (QVector<Entree>{{"Auteur", 21}, {"Titre", 20}}));
    EXPECT_EQ(ListesConcepteur::CriteresPossibles(con(), 1, 10), QVector<Entree>{});
    EXPECT_EQ(ListesConcepteur::CriteresPossibles(con(), 1, -1),
              (QVector<Entree>{{"Auteur", 21}, {"Prix", 22}, {"Titre", 20}}));
    // The fields in their order, the hidden one left out.
    EXPECT_EQ(ListesConcepteur::ChampsUtilises(con(), 10), (QVector<Entree>{{"Titre", 30}, {"Prix", 31}, {"Auteur", 32}}));
    EXPECT_EQ(ListesConcepteur::ChampsUtilises(con(), 12), QVector<Entree>{});
    EXPECT_TRUE(ListesConcepteur::CritereUtilise(con(), 11, 22));
    EXPECT_FALSE(ListesConcepteur::CritereUtilise(con(), 11, 20));
    EXPECT_FALSE(ListesConcepteur::CritereUtilise(con(), 11, -1));
}

TEST_F(ListesConcepteurTest, TriDeplacementsEtRetrait)
{
    ListesConcepteur::TrierChamps(con(), 10);
    EXPECT_EQ(champs(10), (QStringList{"Auteur|0", "Prix|1", "Titre|2"}));
    EXPECT_EQ(lignes("select Position from Champs where NumChamp = 1"), QStringList{"-1"});

    ListesConcepteur::MonteChamp(con(), 31, 32);
    EXPECT_EQ(champs(10), (QStringList{"Prix|0", "Auteur|1", "Titre|2"}));
    ListesConcepteur::DescendChamp(con(), 32, 30);
    EXPECT_EQ(champs(10), (QStringList{"Prix|0", "Titre|1", "Auteur|2"}));

    // Prix of Romans goes with its value, relation and relation list; BD's Prix and its value
    // stay, and the fields after the removed one close up.
    ListesConcepteur::RetireChamp(con(), 30);
    ListesConcepteur::RetireChamp(con(), 31);
    EXPECT_EQ(champs(10), QStringList{"Auteur|0"});
    EXPECT_EQ(champs(11), QStringList{"Prix|0"});
    EXPECT_EQ(dependances(), QStringList{"V33"});
}

TEST_F(ListesConcepteurTest, SuppressionDUneTable)
{
    SuppressionsConcepteur::SupprimeTable(con(), &vezuzIde, 10);
    EXPECT_EQ(lignes("select NumTable from [Table] order by NumTable"), (QStringList{"11", "12"}));
    EXPECT_EQ(lignes("select NumChamp from Champs where NumTable = 10"), QStringList{});
    EXPECT_EQ(champs(11), QStringList{"Prix|0"});
    EXPECT_EQ(dependances(), QStringList{"V33"});
    EXPECT_EQ(droits(), (QStringList{"Table11", "Table12"}));
    // The catalogue row stays with the physical table.
    EXPECT_EQ(lignes("select count(*) from Produits where NomTable = 'Table10'"), QStringList{"1"});
}

TEST_F(ListesConcepteurTest, SuppressionDUnGroupement)
{
    ExecuterSqlite(con(), "CREATE TABLE Table10 (num INTEGER PRIMARY KEY, Titre TEXT)");
    ExecuterSqlite(con(), "INSERT INTO Table10 (num, Titre) VALUES (1, 'Nana')");
    SuppressionsConcepteur::SupprimeGroupement(con(), &vezuzIde, 1);
    EXPECT_EQ(lignes("select CodeGroupement from Groupement"), QStringList{"Disques"});
    EXPECT_EQ(lignes("select CodeTable from [Table]"), QStringList{"Vinyles"});
    EXPECT_EQ(lignes("select NumChamp from Champs order by NumChamp"), QStringList{"3"});
    EXPECT_EQ(dependances(), QStringList{});
    EXPECT_EQ(droits(), QStringList{"Table12"});
    // Its criteria stay, and its tables' records.
    EXPECT_EQ(lignes("select count(*) from Critere where NumGroupement = 1"), QStringList{"4"});
    EXPECT_EQ(LignesSqlite(con(), "SELECT num, Titre FROM Table10"), std::vector<std::string>{"1|Nana"});
}

TEST_F(ListesConcepteurTest, SuppressionDUnCritereUtiliseParDeuxTables)
{
    // A text bound to Romans shows the criterion's marker.
    sql("insert into Texte (NumTexte, NomTexte, NumTableCritere) values (5, 'Fiche', 10)");
    const QString corps = Chemin::Joindre(FichiersTemporairesObjet::DossierDonnees(), "5.html");
    QDir().mkpath(Chemin::Dossier(corps));
    FichierTexte::Ecrire(corps, "<p>Prix : &lt;cri_22&gt; euros, titre : &lt;cri_20&gt;</p>");

    SuppressionsConcepteur::SupprimeCritere(con(), 22);
    EXPECT_EQ(FichierTexte::Lire(corps), "<p>Prix :  euros, titre : &lt;cri_20&gt;</p>");
    EXPECT_EQ(champs(10), (QStringList{"Titre|0", "Auteur|1"}));
    EXPECT_EQ(champs(11), QStringList{});
    EXPECT_EQ(dependances(), QStringList{});
    EXPECT_EQ(lignes("select CodeCritere from Critere where NumCritere = 22"), QStringList{});
    EXPECT_EQ(lignes("select count(*) from Champs where NumCritere = -1"), QStringList{"3"});
}

} // namespace
