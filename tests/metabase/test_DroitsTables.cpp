/*
 * Checks the rights of groups on tables, and the groups and users themselves, against a real
 * database. A right is one DroitTable row joining a table's name, such as Table12, to a group
 * number and a three-digit code. The tests change rows through DroitsTables, then read the tables
 * back as text with columns joined by a bar. They start from the single right, go on to the
 * numbering of groups, and end with deletions that must take dependent rows along and spare the
 * others.
 */
#include "metabase/DroitsTables.h"
#include "platform/db/Connexion.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace {

// The rights rows live in the VezuzIde database of a real new project.
class DroitsTablesTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        // vez() dereferences this pointer without a check. A fatal failure in SetUp keeps Google
        // Test from running the test body, so a null pointer is never used.
        ASSERT_NE(creation.ConVezuzIde(), nullptr);
    }

    Connexion& vez() { return *creation.ConVezuzIde(); }
    void vsql(const QString& texte, const QVariantList& valeurs = {}) { vez().Execute(texte, valeurs); }
    QStringList vlignes(const QString& texte) { return LignesDe(vez(), texte); }
    // The names are sorted as text, so Table12 comes before Table5 in the expected lists.
    QStringList droits() { return vlignes("select NomTable, NumGroupe, Droits from DroitTable order by NomTable, NumGroupe"); }
};

TEST_F(DroitsTablesTest, AccorderRetirerModifierUnCode)
{
    vsql("insert into Groupe (numGroupe, NomGroupe) values (3, 'Clients')");
    vsql("insert into Groupe (numGroupe, NomGroupe) values (4, 'Vendeurs')");

    // CodeInitial is stored as 000, as the list of rights below shows.
    EXPECT_TRUE(DroitsTables::Accorder(vez(), 12, 3, DroitsTables::CodeInitial));
    // A second row for the same table and group is refused, whatever the code.
    EXPECT_FALSE(DroitsTables::Accorder(vez(), 12, 3, "123"));
    // The cancel answer is never stored.
    EXPECT_FALSE(DroitsTables::Accorder(vez(), 12, 4, DroitsTables::CodeAnnule));
    EXPECT_TRUE(DroitsTables::Accorder(vez(), 5, 4, "123"));
    EXPECT_EQ(droits(), (QStringList{"Table12|3|000", "Table5|4|123"}));
    // The row itself gives access, not its code: group 3 is authorised although its code is still
    // 000.
    EXPECT_TRUE(DroitsTables::EstAutorise(vez(), 12, 3));
    EXPECT_FALSE(DroitsTables::EstAutorise(vez(), 12, 4));

    // Modifier changes only an existing row. The two refusals that follow leave 132 in place.
    EXPECT_TRUE(DroitsTables::Modifier(vez(), 12, 3, "132"));
    EXPECT_FALSE(DroitsTables::Modifier(vez(), 12, 3, DroitsTables::CodeAnnule));
    EXPECT_FALSE(DroitsTables::Modifier(vez(), 12, 4, "111")); // no row: nothing written
    EXPECT_EQ(droits(), (QStringList{"Table12|3|132", "Table5|4|123"}));

    EXPECT_EQ(DroitsTables::Code(vez(), 12, 3), "132");
    // No row reads as an empty string, while a row whose code is Null reads as 000. The two cases
    // must stay distinct.
    EXPECT_EQ(DroitsTables::Code(vez(), 12, 4), "");
    vsql("update DroitTable set Droits = Null where NomTable = 'Table5'");
    EXPECT_EQ(DroitsTables::Code(vez(), 5, 4), "000");

    EXPECT_EQ(DroitsTables::GroupesAutorises(vez(), 12).size(), 1);
    EXPECT_EQ(DroitsTables::GroupesAutorises(vez(), 12).value(0).nom, "Clients");
    EXPECT_TRUE(DroitsTables::GroupesAutorises(vez(), 7).isEmpty());

    // Retirer takes away one group's row for one table, while RetirerTable needs only the table's
    // number.
    DroitsTables::Retirer(vez(), 12, 3);
    EXPECT_EQ(droits(), (QStringList{"Table5|4|Null"}));
    DroitsTables::RetirerTable(vez(), 5);
    EXPECT_TRUE(droits().isEmpty());
}

// The new number is one above the highest, and at least 1. With 1, 2 and 7 it is 8, so gaps are
// not filled; with only -3 it is 1, not -2.
TEST_F(DroitsTablesTest, NumeroDuNouveauGroupe)
{
    const struct {
        QList<int> existants;
        int32_t attendu;
    } cas[] = {
        {{}, 1},
        {{1, 2, 7}, 8},
        {{0}, 1},
        {{-3}, 1},
    };
    for (const auto& c : cas) {
        // Without this, the group added by the previous case would count towards the next number.
        vsql("delete from Groupe");
        for (int numero : c.existants)
            vsql("insert into Groupe (numGroupe, NomGroupe) values (?, 'g')", {numero});
        EXPECT_EQ(DroitsTables::AjouterGroupe(vez(), "Nouveau groupe"), c.attendu) << c.existants.size();
    }
    // Names may repeat; the quote goes in as typed.
    vsql("delete from Groupe");
    DroitsTables::AjouterGroupe(vez(), "L'équipe");
    DroitsTables::AjouterGroupe(vez(), "L'équipe");
    EXPECT_EQ(vlignes("select numGroupe, NomGroupe from Groupe order by numGroupe"),
              (QStringList{"1|L'équipe", "2|L'équipe"}));
}

TEST_F(DroitsTablesTest, GroupesEtMembresAvecLeursSuppressions)
{
    // The expected results below cover whole tables, so they start empty.
    vsql("delete from Groupe");
    vsql("delete from Utilisateur");
    vsql("delete from GroupeCateg");
    vsql("insert into Groupe (numGroupe, NomGroupe) values (1, 'Clients')");
    vsql("insert into Groupe (numGroupe, NomGroupe) values (2, 'Vendeurs')");
    vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (1, 'Anne', 1)");
    vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (2, 'Paul', 2)");
    vsql("insert into Utilisateur (numUtilisateur, Nomutilisateur, numGroupe) values (3, 'Zoé', 1)");
    // Both groups share category 4, and both have a right on table 12, so deleting one group has
    // to match on the group number and not on the category or the table.
    vsql("insert into GroupeCateg (numCateg, numGroupe) values (4, 1)");
    vsql("insert into GroupeCateg (numCateg, numGroupe) values (4, 2)");
    DroitsTables::Accorder(vez(), 12, 1, "100");
    DroitsTables::Accorder(vez(), 13, 1, "111");
    DroitsTables::Accorder(vez(), 12, 2, "010");

    const QList<DroitsTables::Groupe> groupes = DroitsTables::Groupes(vez());
    ASSERT_EQ(groupes.size(), 2);
    EXPECT_EQ(groupes[0].nom, "Clients");
    ASSERT_EQ(groupes[0].utilisateurs.size(), 2);
    // User 3 comes second in this group because user 2 belongs to the other one.
    EXPECT_EQ(groupes[0].utilisateurs[1].nom, "Zoé");
    EXPECT_EQ(groupes[0].utilisateurs[1].numero, 3);
    EXPECT_EQ(groupes[1].utilisateurs.size(), 1);

    // A member goes alone: the group and its rights stay.
    EXPECT_TRUE(DroitsTables::SupprimerUtilisateur(vez(), 3, 1));
    EXPECT_EQ(vlignes("select numUtilisateur from Utilisateur order by 1"), (QStringList{"1", "2"}));

    // A group goes with its members, its categories and its rights on every table.
    DroitsTables::SupprimerGroupe(vez(), 1);
    EXPECT_EQ(vlignes("select numGroupe from Groupe"), QStringList{"2"});
    EXPECT_EQ(vlignes("select numUtilisateur from Utilisateur"), QStringList{"2"});
    EXPECT_EQ(vlignes("select numGroupe from GroupeCateg"), QStringList{"2"});
    EXPECT_EQ(droits(), QStringList{"Table12|2|010"});

    // A member whose group row is gone is not deleted.
    vsql("delete from Groupe where numGroupe = 2");
    // The group row was removed directly, since SupprimerGroupe would have taken the member with
    // it.
    EXPECT_FALSE(DroitsTables::SupprimerUtilisateur(vez(), 2, 2));
    EXPECT_EQ(vlignes("select numUtilisateur from Utilisateur"), QStringList{"2"});
}

} // namespace
