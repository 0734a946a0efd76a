// The members' database work of the category access on a real new project: group numbers, what
// a group's deletion takes with it, grants written once, and the pages' flags by label.
#include "studio/pages/AccesRubrique.h"

#include "tests/support/LignesDe.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <gtest/gtest.h>

namespace {

// Works on two databases: groups, members, grants and table rights go through vez(), while the
// Page rows of the last test go through the inherited con(), sql() and lignes(). A query sent
// through the wrong one would not see the rows the test wrote.
class AccesRubriqueTest : public ProjetNeufDeTest
{
protected:
    // Dereferences the pointer directly, so it must only be called once the creation has supplied
    // that connection.
    Connexion& vez()
    {
        return *creation.ConVezuzIde();
    }
    QStringList vezLignes(const QString& sql) { return LignesDe(vez(), sql); }
};

} // namespace

TEST_F(AccesRubriqueTest, GroupsTakeTheHighestNumberPlusOneAndListTheirMembers)
{
    // Fatal on purpose: it ends the test before vez() dereferences a null pointer.
    ASSERT_NE(creation.ConVezuzIde(), nullptr);
    AccesRubrique acces(vez());
    EXPECT_EQ(acces.AjouterGroupe(QStringLiteral("Clients")), 1);
    EXPECT_EQ(acces.AjouterGroupe(QStringLiteral("Clients")), 2); // names need not be unique
    // Removing 1 leaves a gap below the highest number, and the hand-written row 7 opens another
    // from 3 to 6. The next group must still get 7 + 1 = 8. The doubled apostrophe is SQL's way to
    // write one inside a literal.
    vez().Execute(QStringLiteral("Delete from Groupe where numGroupe = 1"));
    vez().Execute(QStringLiteral("Insert into Groupe (numGroupe, NomGroupe) values (7, 'L''équipe')"));
    EXPECT_EQ(acces.AjouterGroupe(QStringLiteral("Amis")), 8); // a freed lower number is not reused
    // The two members of group 7 are inserted on either side of a member of group 2, so the
    // listing has to sort members by group instead of following the order of insertion.
    const struct {
        int numero;
        int groupe;
        const char* nom;
    } membres[] = {{3, 7, "Zoé"}, {4, 2, "Marc"}, {5, 7, "Léa"}};
    for (const auto& m : membres)
        vez().Execute(QStringLiteral("Insert into Utilisateur (numUtilisateur, numGroupe, Nomutilisateur, CodeAcces) "
                                     "values (?, ?, ?, '')"),
                      {m.numero, m.groupe, QString::fromUtf8(m.nom)});

    QStringList arbre;
    // Flattens each group to "number|name|members", so that one comparison covers the groups,
    // their order and their members. A group without members must still be listed, and its text
    // then ends with a bare bar, as in "8|Amis|".
    for (const AccesRubrique::Groupe& g : acces.Groupes()) {
        QStringList membres;
        for (const AccesRubrique::Membre& m : g.membres)
            membres << QString::number(m.numero) + u'=' + m.nom;
        arbre << QString::number(g.numero) + u'|' + g.nom + u'|' + membres.join(u',');
    }
    EXPECT_EQ(arbre, (QStringList{"2|Clients|4=Marc", "7|L'équipe|3=Zoé,5=Léa", "8|Amis|"}));
}

TEST_F(AccesRubriqueTest, DeletingAGroupTakesItsMembersGrantsAndTableRightsOnly)
{
    AccesRubrique acces(vez());
    // The new project has no group yet, so garde is 1 and supprime is 2; the literals expected
    // below rely on this.
    const int32_t garde = acces.AjouterGroupe(QStringLiteral("Gardé"));
    const int32_t supprime = acces.AjouterGroupe(QStringLiteral("Supprimé"));
    // Both groups get the same kinds of rows: a member (11 or 12), grants on categories 3 and 4,
    // and a table right. A deletion that reaches too far or not far enough then shows in one of
    // the four tables.
    for (int32_t g : {garde, supprime}) {
        vez().Execute(QStringLiteral("Insert into Utilisateur (numUtilisateur, numGroupe, Nomutilisateur, CodeAcces) "
                                     "values (?, ?, 'm', '')"),
                      {10 + g, g});
        EXPECT_TRUE(acces.Autoriser(3, g));
        EXPECT_TRUE(acces.Autoriser(4, g));
        vez().Execute(QStringLiteral("Insert into DroitTable (NomTable, NumGroupe, Droits) values ('Table1', ?, 'LE')"), {g});
    }
    acces.SupprimerGroupe(supprime);
    EXPECT_EQ(vezLignes("SELECT numGroupe, NomGroupe FROM Groupe"), QStringList{"1|Gardé"});
    EXPECT_EQ(vezLignes("SELECT numUtilisateur, numGroupe FROM Utilisateur"), QStringList{"11|1"});
    EXPECT_EQ(vezLignes("SELECT numCateg, numGroupe FROM GroupeCateg ORDER BY numCateg"), (QStringList{"3|1", "4|1"}));
    EXPECT_EQ(vezLignes("SELECT NumGroupe FROM DroitTable"), QStringList{"1"});

    // A member goes only while its group is there.
    EXPECT_FALSE(acces.SupprimerMembre(11, supprime));
    // The refusal must also leave the row in place, because the next call needs member 11 to still
    // exist.
    EXPECT_EQ(vezLignes("SELECT numUtilisateur FROM Utilisateur"), QStringList{"11"});
    EXPECT_TRUE(acces.SupprimerMembre(11, garde));
    EXPECT_TRUE(vezLignes("SELECT numUtilisateur FROM Utilisateur").isEmpty());
}

TEST_F(AccesRubriqueTest, AGroupIsAllowedOnceAndGrantsAreCountedAndWithdrawnPerCategory)
{
    AccesRubrique acces(vez());
    const int32_t a = acces.AjouterGroupe(QStringLiteral("A"));
    const int32_t b = acces.AjouterGroupe(QStringLiteral("B"));
    EXPECT_TRUE(acces.Autoriser(5, a));
    // Repeating a grant returns false and adds no row; the query below finds "5|1" only once.
    EXPECT_FALSE(acces.Autoriser(5, a));
    EXPECT_TRUE(acces.Autoriser(5, b));
    EXPECT_TRUE(acces.Autoriser(6, a));
    EXPECT_EQ(vezLignes("SELECT numCateg, numGroupe FROM GroupeCateg WHERE numCateg = 5 ORDER BY numGroupe"),
              (QStringList{"5|1", "5|2"}));
    EXPECT_EQ(acces.NombreAutorisations(5), 2);
    QStringList autorises;
    for (const AccesRubrique::Groupe& g : acces.GroupesAutorises(5))
        autorises << g.nom;
    EXPECT_EQ(autorises, (QStringList{"A", "B"}));

    // Withdraws the single pair of category 5 and group a, so b keeps its grant and the count goes
    // from 2 to 1. RetirerTout then clears what is left of category 5.
    acces.Retirer(5, a);
    EXPECT_EQ(acces.NombreAutorisations(5), 1);
    acces.RetirerTout(5);
    EXPECT_EQ(acces.NombreAutorisations(5), 0);
    // Group a was also granted category 6, and neither withdrawal may touch that row.
    EXPECT_EQ(acces.NombreAutorisations(6), 1);
}

// The pages follow their category by label, an apostrophe included; those whose flag changes
// are marked for the next generation, the others are left as they were.
TEST_F(AccesRubriqueTest, PagesOfTheLabelGoBehindTheAccessPageOrOutOfIt)
{
    sql("DELETE FROM Page");
    // One row for each outcome: a match to change, a match already flagged, a label that differs
    // by its apostrophe, and one that differs only by case.
    const struct {
        int numero;
        const char* type;
        int acces;
    } pages[] = {{1, "L'atelier", 0}, {2, "L'atelier", 1}, {3, "Latelier", 0}, {4, "l'atelier", 0}};
    for (const auto& p : pages)
        sql("INSERT INTO Page (NumPage, NomPage, TypePage, AccesPage, ModifPage) VALUES (?, 'p', ?, ?, False)",
            {p.numero, QString::fromUtf8(p.type), p.acces});

    // Static, and given the project's own connection, since the pages are not in the database of
    // the groups.
    AccesRubrique::MarquerPages(con(), QStringLiteral("L'atelier"), true);
    EXPECT_EQ(lignes("SELECT NumPage, AccesPage, ModifPage FROM Page ORDER BY NumPage"),
              (QStringList{"1|1|True", "2|1|False", "3|0|False", "4|1|True"})); // labels compare as the database compares them
    // Clears the marks of the first call, so that any True seen afterwards comes from the second.
    sql("UPDATE Page SET ModifPage = False");
    // Page 3 has this label but its flag is already 0, so nothing is marked. The pages labelled
    // with the apostrophe keep their flag of 1.
    AccesRubrique::MarquerPages(con(), QStringLiteral("Latelier"), false);
    EXPECT_EQ(lignes("SELECT NumPage, AccesPage, ModifPage FROM Page ORDER BY NumPage"),
              (QStringList{"1|1|False", "2|1|False", "3|0|False", "4|1|False"}));
}
