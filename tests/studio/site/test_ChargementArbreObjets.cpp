// The site tree's data-objects branch as a real new project gives it, and as the designer's
// tables are filled: objects, groupings and data tables, their keys, texts, images, order and
// expansion, and what is left out.
#include "studio/site/ChargementArbreObjets.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "tests/studio/site/NoeudsDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <gtest/gtest.h>

namespace {

class ChargementArbreObjetsTest : public ProjetNeufDeTest
{
protected:
    // The nodes as LignesNoeuds writes them.
    QStringList noeuds(const QSet<QString>& prises = {})
    {
        ChargementArbreObjets branche;
        branche.Charger(con(), prises);
        return LignesNoeuds(branche.Noeuds);
    }
};

TEST_F(ChargementArbreObjetsTest, NewProjectHasTheProductsObjectAlone)
{
    EXPECT_EQ(noeuds(), QStringList{"Produits|Produits|site|site|+"});
    EXPECT_EQ(creation.Con().CommandTimeout, 30);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ChargementArbreObjetsTest, GroupingsAndTablesHangUnderTheirObject)
{
    sql(QStringLiteral("insert into Objet (NumObjet, CodeObjet) values (2, 'Annuaire'), (3, 'Vide')"));
    // Groupings in the order the database gives them; one without tables, one of no listed object.
    sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values "
                       "(7, 'Vêtements', 1), (4, 'Livres', 1), (9, 'Sans table', 1), (5, 'Membres', 2), (8, 'Perdu', 42)"));
    // Tables: two of one name in two groupings; one grouping's tables by name; one of a lost
    // grouping; one of no grouping.
    sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement) values "
                       "(10, 'Pulls', 7), (11, 'Chemises', 7), (12, 'Romans', 4), (13, 'Pulls', 4), "
                       "(14, 'Adresses', 5), (15, 'Orpheline', 8), (16, 'Nulle part', 99)"));
    const QStringList branche = noeuds();
    // Objects and groupings come first, in the database's order.
    EXPECT_EQ(branche.mid(0, 7), (QStringList{
                                     "Produits|Produits|site|site|+",
                                     "ba4|Livres|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Produits",
                                     "ba7|Vêtements|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Produits",
                                     "ba9|Sans table|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Produits",
                                     "Annuaire|Annuaire|site|site|+",
                                     "ba5|Membres|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Annuaire",
                                     "Vide|Vide|site|site|+",
                                 }));
    // Each grouping's tables by name, the namesakes each under its own grouping.
    auto sous = [&branche](const QString& parent) {
        QStringList tables;
        for (const QString& n : branche)
            if (n.section(u'|', 4, 4) == parent)
                tables << n.section(u'|', 0, 1);
        return tables;
    };
    EXPECT_EQ(sous(QStringLiteral("ba7")), (QStringList{"sp11|Chemises", "sp10|Pulls"}));
    EXPECT_EQ(sous(QStringLiteral("ba4")), (QStringList{"sp13|Pulls", "sp12|Romans"}));
    EXPECT_EQ(sous(QStringLiteral("ba5")), QStringList{"sp14|Adresses"});
    EXPECT_EQ(sous(QStringLiteral("ba9")), QStringList{});
    EXPECT_EQ(branche.size(), 12);
    EXPECT_EQ(branche.at(7), QStringLiteral("sp14|Adresses|nsel_nvisible_nprotect|sel_nvisible_nprotect|ba5"));
}

TEST_F(ChargementArbreObjetsTest, KeysAlreadyInTheTreeAreNotAddedAgain)
{
    sql(QStringLiteral("insert into Objet (NumObjet, CodeObjet) values (2, 'Annuaire'), (3, 'Annuaire')"));
    sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Livres', 1), "
                       "(5, 'Membres', 2), (6, 'Doublon', 3)"));
    sql(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement) values (10, 'Romans', 4), (11, 'Liste', 5)"));
    // "Produits" still in the tree: its branch stays as it is; a repeated code gives one node.
    EXPECT_EQ(noeuds({QStringLiteral("racine"), QStringLiteral("Produits")}),
              (QStringList{"Annuaire|Annuaire|site|site|+",
                           "ba5|Membres|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Annuaire",
                           "sp11|Liste|nsel_nvisible_nprotect|sel_nvisible_nprotect|ba5"}));
}

TEST_F(ChargementArbreObjetsTest, MissingTablesLeaveTheirNodesOut)
{
    sql(QStringLiteral("drop table [Table]"));
    sql(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Livres', 1)"));
    EXPECT_EQ(noeuds(), (QStringList{"Produits|Produits|site|site|+",
                                     "ba4|Livres|pnsel_nvisible_nprotect|psel_nvisible_nprotect|Produits"}));
    sql(QStringLiteral("drop table Groupement"));
    EXPECT_EQ(noeuds(), QStringList{"Produits|Produits|site|site|+"});
    EXPECT_EQ(creation.Con().CommandTimeout, 30);
}

} // namespace

namespace {

// A project of the former script version, without the designer's tables, gains them through the
// schema upgrade with the columns the branch reads.
TEST(SchemaObjetsTest, FormerProjectGainsGroupingsAndDataTables)
{
    ScopedMessageRecorder messages;
    ProjetStudioDeTest projet;
    projet.Con().Execute(QStringLiteral("drop table Groupement"));
    projet.Con().Execute(QStringLiteral("drop table [Table]"));
    projet.Con().Close();
    InfoProjet info;
    info.VersionBase = QStringLiteral("4.04");
    EXPECT_FALSE(MajBase(projet.Base(), QStringLiteral("Projet"), ProjetStudioDeTest::ScriptProjet, info));
    const QByteArray script = FichierTexte::LireOctets(ProgramFolder::Fichier(ProjetStudioDeTest::ScriptProjet));
    EXPECT_EQ(info.VersionBase, QString::fromLatin1(script.left(script.indexOf('\n')).trimmed()));
    EXPECT_TRUE(messages.Messages.isEmpty());

    Connexion con;
    con.Open(projet.Base());
    con.Execute(QStringLiteral("insert into Groupement (CodeGroupement, NumObjet) values ('Livres', 1)"));
    con.Execute(QStringLiteral("insert into [Table] (CodeTable, NumGroupement) values ('Romans', 1)"));
    EXPECT_EQ(LignesDe(con, QStringLiteral("select NumGroupement, CodeGroupement, NumObjet from Groupement")),
              QStringList{"1|Livres|1"});
    EXPECT_EQ(LignesDe(con, QStringLiteral("select NumTable, CodeTable, NumGroupement from [Table]")),
              QStringList{"1|Romans|1"});
}

} // namespace
