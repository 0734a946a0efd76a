// The records of a designed table as the studio's list reads them, ties them for the catalogue
// and deletes them, on a real new project.
#include "metabase/EnregistrementsTable.h"
#include "tests/metabase/TableConcueDeTest.h"

#include <gtest/gtest.h>

namespace {

class EnregistrementsTableTest : public TableConcueDeTest
{
};

TEST_F(EnregistrementsTableTest, TheFirstFieldsShowEachRecordAYesNoFieldReadsOuiOrNon)
{
    // The last argument is the field's position. The fields are chosen so that a position is lost
    // without costing a column: Avis at 1 yields nothing, yet Photo at 4 is still read, and
    // Origine at 5 is not.
    const int32_t t = table("Fromages");
    champ(t, "Nom", 2, 0);
    champ(t, "Avis", 7, 1); // a relation list stores nothing: no column
    champ(t, "Affiné", 4, 2);
    champ(t, "Prix", 2, 3);
    champ(t, "Photo", 8, 4);
    champ(t, "Origine", 2, 5); // past the columns shown
    EnregistrementsTable vide;
    // Charger runs before the physical table exists: the name and the columns come from the design
    // alone, and the list of records stays empty instead of failing.
    vide.Charger(con(), t);
    EXPECT_EQ(vide.NomTable, "Fromages");
    EXPECT_EQ(vide.Colonnes, (QStringList{"Nom", "Affiné", "Prix", "Photo"}));
    EXPECT_TRUE(vide.Enregistrements.isEmpty()); // the design is not applied yet

    physique(t);
    // Record 4 is inserted before record 2, so the order checked below comes from num and not from
    // insertion. The column is Affine while the heading keeps its accent, and the two nulls must
    // read as empty strings.
    sql(QStringLiteral("insert into Table%1 (num, Nom, Affine, Prix, Photo) values (4, 'Cœur de Neufchâtel', '1', "
                       "'6,80', 'coeur.png'), (2, 'Crème', '0', null, null)").arg(t));
    EnregistrementsTable lu;
    lu.Charger(con(), t);
    ASSERT_EQ(lu.Enregistrements.size(), 2);
    EXPECT_EQ(lu.Enregistrements[0].num, 2);
    EXPECT_EQ(lu.Enregistrements[0].valeurs, (QStringList{"Crème", "Non", "", ""}));
    EXPECT_EQ(lu.Enregistrements[1].num, 4);
    EXPECT_EQ(lu.Enregistrements[1].valeurs, (QStringList{"Cœur de Neufchâtel", "Oui", "6,80", "coeur.png"}));
}

TEST_F(EnregistrementsTableTest, RecordsAreTiedOnceToTheTablesPageAndDeletedWithTheirTies)
{
    const int32_t t = table("Fromages");
    const int32_t autre = table("Vins");
    champ(t, "Nom", 2, 0);
    champ(autre, "Nom", 2, 0);
    physique(t);
    physique(autre);
    const QString nom = QStringLiteral("Table%1").arg(t);
    // Both tables hold a record 2, so a deletion or a tie that went by num without the table's
    // name would show in the other table.
    sql(QStringLiteral("insert into %1 (num, Nom) values (1, 'Comté'), (2, 'Brie'), (3, 'Tomme')").arg(nom));
    sql(QStringLiteral("insert into Table%1 (num, Nom) values (2, 'Sancerre')").arg(autre));
    // The table's catalogue row points at its details page; record 1 is tied already.
    sql("insert into Produits (NumTable, NomTable, NumPage, NumLigne) values (-1, ?, 7, 30), (1, ?, -1, 31), "
        "(2, ?, -1, -1)",
        {nom, nom, QStringLiteral("Table%1").arg(autre)});

    EnregistrementsTable::Lier(con(), t);
    EnregistrementsTable::Lier(con(), t);
    const QString produits = QStringLiteral("select NumTable, NomTable, NumPage, NumLigne from Produits order by NomTable, NumTable");
    EXPECT_EQ(lignes(produits), (QStringList{"-1|" + nom + "|7|30", "1|" + nom + "|-1|31", "2|" + nom + "|7|-1",
                                             "3|" + nom + "|7|-1", QStringLiteral("2|Table%1|-1|-1").arg(autre)}));

    // Record 2 leaves both its table and Produits, while the row 2 of the other table stays.
    EnregistrementsTable::Supprimer(con(), t, 2);
    EXPECT_EQ(lignes(QStringLiteral("select Nom from %1 order by num").arg(nom)), (QStringList{"Comté", "Tomme"}));
    EXPECT_EQ(lignes(produits), (QStringList{"-1|" + nom + "|7|30", "1|" + nom + "|-1|31", "3|" + nom + "|7|-1",
                                             QStringLiteral("2|Table%1|-1|-1").arg(autre)}));
    EXPECT_EQ(lignes(QStringLiteral("select Nom from Table%1").arg(autre)), QStringList{"Sancerre"});
}

} // namespace
