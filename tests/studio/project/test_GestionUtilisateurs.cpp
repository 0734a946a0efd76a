// The studio's users, groups and category rights as the options dialog manages them, with the
// rules that keep an administrator, on a real project.
#include "studio/project/GestionUtilisateurs.h"

#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "studio/project/OrvaneUser.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <gtest/gtest.h>

namespace {

// These tests run the management of users, groups and category rights against a real project
// database, then check the value returned, the rows left in the tables and the messages shown.
// Each test starts from three categories and an empty group table. The code under test writes
// through the project's own connection, and the tests read the tables back through the same
// project object. The message recorder stands in for the person at the screen: replies go into
// Reponses and typed names into Saisies, and both must be queued before the call that asks for
// them.
class GestionUtilisateursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rights expected below rest on these numbers: category 0 is the one a new group
        // receives, and 1 and 2 are there to be granted, withheld or given back.
        projet.Con().Execute(QStringLiteral(
            "INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (0, 'Accueil'), (1, 'Produits'), (2, 'Contacts')"));
    }

    QStringList droits(int groupe)
    {
        // One column is selected, so each line is a bare number such as "0". The sort lets the
        // tests compare whole lists whatever the order in which the rights were inserted.
        return projet.Lignes(QStringLiteral("SELECT numCateg FROM GroupeCateg WHERE numGroupe = ? ORDER BY numCateg"), {groupe});
    }

    ProjetStudioDeTest projet;
    // Built from the connection of the project, so it must stay declared after it: members are
    // constructed in the order of their declaration and destroyed in reverse.
    GestionUtilisateurs gestion{projet.Con()};
    ScopedMessageRecorder messages;
};

TEST_F(GestionUtilisateursTest, TheAdministratorsGroupIsCreatedWithItsAnnouncedPassword)
{
    // Refusing the announcement must leave no trace: the group is not created and the call reports
    // false.
    messages.Reponses << vbCancel;
    EXPECT_FALSE(gestion.CreerGroupeAdmin());
    EXPECT_TRUE(projet.Lignes(QStringLiteral("SELECT * FROM Groupe")).isEmpty());

    // A category already granted to some group is left to it.
    projet.Con().Execute(QStringLiteral("INSERT INTO GroupeCateg (numGroupe, numCateg) VALUES (9, 2)"));
    messages.Reponses << vbOK;
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    // Nothing was cleared since the refused attempt, so message 0 is the cancelled announcement
    // and message 1 the accepted one.
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[1].texte,
              QStringLiteral("Création automatique d'un administrateur !\r\nUtilisateur : Admin\r\nMot de passe : burex"));
    EXPECT_EQ(messages.Messages[1].titre, QStringLiteral("Création du groupe admin"));
    EXPECT_EQ(messages.Messages[1].style, vbOKCancel + vbInformation);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numGroupe, NomGroupe, admingroupe FROM Groupe")),
              QStringList{"1|Administrateur|True"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numUtilisateur, Nomutilisateur, numGroupe FROM Utilisateur")),
              QStringList{"1|Admin|1"});
    // Category 2 is absent because the row (9, 2) inserted above already grants it; 0 and 1
    // belonged to no group and go to the new one.
    EXPECT_EQ(droits(1), (QStringList{"0", "1"}));
    // The stored code is checked with the verifier and not compared as text, so the test does not
    // depend on the form in which passwords are kept.
    const QString code = projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur")).value(0);
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("burex"), code)) << code.toStdString();

    // The administrator logs in with what was announced.
    OrvaneUser admin;
    admin.Ouvrir(QStringLiteral("Admin"), QStringLiteral("burex"), &projet.Con());
    EXPECT_EQ(admin.numUSER, 1);
    EXPECT_TRUE(admin.Administrateur);
}

TEST_F(GestionUtilisateursTest, TheAnnouncedPasswordComesFromTheSettings)
{
    // Saved before the creation, which reads it. The apostrophe also shows that such a password
    // goes through the database intact.
    Settings::SaveSetting(QStringLiteral("Utilisateurs"), QStringLiteral("MotDePasseAdministrateur"), QStringLiteral("Tr3s-s'ur"));
    // No reply is queued, yet the creation goes on: the recorder's answer in that case is not a
    // cancel. Tests that only need an administrator rely on this.
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    EXPECT_TRUE(messages.Messages.value(0).texte.endsWith(QStringLiteral("Mot de passe : Tr3s-s'ur")));
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("Tr3s-s'ur"),
                                            projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur")).value(0)));
}

TEST_F(GestionUtilisateursTest, NewGroupsAreNumberedAfterTheHighestWithARightOnCategoryZero)
{
    // One entry for each of the three calls; the empty string plays the person who gives no name.
    // With no group yet the first number is 1, the next is 2. The apostrophe in the first name
    // must reach the table unchanged.
    messages.Saisies << QStringLiteral("L'équipe") << QStringLiteral("Autres") << QString();
    EXPECT_EQ(gestion.AjouterGroupe(), 1);
    EXPECT_EQ(gestion.AjouterGroupe(), 2);
    EXPECT_EQ(gestion.AjouterGroupe(), -1); // no name: nothing
    ASSERT_EQ(messages.Demandes.size(), 3);
    EXPECT_EQ(messages.Demandes[0].legende, QStringLiteral("Nom du nouveau groupe :"));
    EXPECT_EQ(messages.Demandes[0].filtre, QStringLiteral("Création de groupe"));
    EXPECT_EQ(messages.Demandes[0].depart, QStringLiteral("Nouveau groupe"));
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numGroupe, NomGroupe, admingroupe FROM Groupe")),
              (QStringList{"1|L'équipe|False", "2|Autres|False"}));
    EXPECT_EQ(droits(1), QStringList{"0"});
    EXPECT_EQ(droits(2), QStringList{"0"});
}

TEST_F(GestionUtilisateursTest, TheLastAdministratorsGroupStaysOneAndAnAdministratorsGroupHoldsEveryCategory)
{
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    // Drops the announcement of the creation, so that index 0 below is the message of the call
    // being tested.
    messages.Effacer();
    // The result is the state the group ends in, not a success flag: true here means that the
    // change was refused and the group is still an administrators' one. Further down, false means
    // that the change was made.
    EXPECT_TRUE(gestion.ChangerAdmin(1, false));
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de modifier ce groupe (seul groupe administrateur) !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression"));
    EXPECT_TRUE(gestion.EstAdmin(1));

    // A right taken from an administrators' group comes back at its next display.
    EXPECT_TRUE(gestion.SupprimerCategorie(1, 2, 3));
    EXPECT_EQ(droits(1), (QStringList{"0", "1"}));
    QStringList libelles;
    // Asking for the categories also restores the missing ones, which is why Contacts is listed
    // again just after it was removed.
    for (const auto& categorie : gestion.CategoriesGroupe(1))
        libelles << categorie.libelle;
    EXPECT_EQ(libelles, (QStringList{"Accueil", "Produits", "Contacts"}));

    // With two administrators' groups, one may become ordinary: it keeps only category 0.
    messages.Saisies << QStringLiteral("Second");
    const int second = gestion.AjouterGroupe();
    EXPECT_TRUE(gestion.ChangerAdmin(second, true));
    // Called for its effect, so the result is dropped: this is the display that completes an
    // administrators' group, and it must come before the check of the three rights.
    gestion.CategoriesGroupe(second);
    EXPECT_EQ(droits(second), (QStringList{"0", "1", "2"}));
    messages.Effacer();
    EXPECT_FALSE(gestion.ChangerAdmin(second, false));
    EXPECT_FALSE(gestion.EstAdmin(second));
    EXPECT_EQ(droits(second), QStringList{"0"});
    EXPECT_TRUE(messages.Messages.isEmpty());

    // The last right of a group is kept.
    EXPECT_FALSE(gestion.SupprimerCategorie(second, 0, 1));
    EXPECT_EQ(messages.Textes(), QStringList{"Vous devez posséder les droits au moins sur une catégorie !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Impossible de supprimer"));
    EXPECT_EQ(droits(second), QStringList{"0"});
}

TEST_F(GestionUtilisateursTest, UsersAreDeletedUnlessTheyAreTheLastAdministrator)
{
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    messages.Saisies << QStringLiteral("Rédaction");
    const int redaction = gestion.AjouterGroupe();
    // This user belongs to an ordinary group and so does not count as a second administrator in
    // the refusal that follows.
    const int redacteur = GestionUtilisateurs::CreerUtilisateur(projet.Con(), redaction, QStringLiteral("Léa"), QStringLiteral("x"));
    messages.Effacer();

    EXPECT_FALSE(gestion.SupprimerUtilisateur(1, 1));
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de supprimer cet utilisateur (seul administrateur) !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);

    messages.Effacer();
    EXPECT_TRUE(gestion.SupprimerUtilisateur(redacteur, redaction)); // no question
    EXPECT_TRUE(messages.Messages.isEmpty());
    // A second member of group 1 is what makes user 1 deletable, although the same call was
    // refused above.
    const int second = GestionUtilisateurs::CreerUtilisateur(projet.Con(), 1, QStringLiteral("Bis"), QStringLiteral("y"));
    EXPECT_TRUE(gestion.SupprimerUtilisateur(1, 1)); // two administrators now
    EXPECT_FALSE(gestion.SupprimerUtilisateur(second, 99)); // no such group: nothing
    // Bis remains for two reasons: it became the last administrator, and the attempt with the
    // unknown group 99 did not touch it.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Nomutilisateur FROM Utilisateur")), QStringList{"Bis"});
}

TEST_F(GestionUtilisateursTest, GroupsAreDeletedWithTheirUsersAndRightsAfterTheQuestion)
{
    const QString question = QStringLiteral("Attention tous les utilisateurs du groupe seront supprimés !\r\nVoulez-vous continuer ?");
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    messages.Saisies << QStringLiteral("Rédaction");
    const int redaction = gestion.AjouterGroupe();
    GestionUtilisateurs::CreerUtilisateur(projet.Con(), redaction, QStringLiteral("Léa"), QStringLiteral("x"));

    messages.Effacer();
    // Refused because an ordinary group would be left without any administrator. The same call
    // succeeds at the end of the test, once group 1 is the only group.
    EXPECT_EQ(gestion.SupprimerGroupe(1), GestionUtilisateurs::Suppression::Refuse);
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de supprimer ce groupe (seul groupe administrateur) !"});

    messages.Effacer();
    messages.Reponses << vbNo;
    EXPECT_EQ(gestion.SupprimerGroupe(redaction), GestionUtilisateurs::Suppression::Annule);
    EXPECT_EQ(messages.Textes(), QStringList{question});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Suppression de groupe"));
    EXPECT_EQ(messages.Messages[0].style, vbYesNo + vbQuestion);
    // Admin and Léa are both still there: answering no comes before any deletion.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Utilisateur")), QStringList{"2"});

    messages.Reponses << vbYes;
    EXPECT_EQ(gestion.SupprimerGroupe(redaction), GestionUtilisateurs::Suppression::Supprime);
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT numGroupe FROM Groupe")), QStringList{"1"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT Nomutilisateur FROM Utilisateur")), QStringList{"Admin"});
    EXPECT_TRUE(droits(redaction).isEmpty());

    // The only group goes too, after the question: the project has no user left.
    messages.Reponses << vbYes;
    // The result differs from that of an ordinary deletion, so the caller can tell that no group
    // is left.
    EXPECT_EQ(gestion.SupprimerGroupe(1), GestionUtilisateurs::Suppression::DernierSupprime);
    EXPECT_TRUE(gestion.Groupes().isEmpty());
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM Utilisateur")), QStringList{"0"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM GroupeCateg")), QStringList{"0"});
}

TEST_F(GestionUtilisateursTest, GroupsListTheirUsersInTableOrder)
{
    EXPECT_TRUE(gestion.CreerGroupeAdmin());
    messages.Saisies << QStringLiteral("Rédaction");
    const int redaction = gestion.AjouterGroupe();
    // Zoé is created before Abel so that the order of creation and the alphabetical order differ;
    // the list must follow the first.
    GestionUtilisateurs::CreerUtilisateur(projet.Con(), redaction, QStringLiteral("Zoé"), QStringLiteral("x"));
    GestionUtilisateurs::CreerUtilisateur(projet.Con(), redaction, QStringLiteral("Abel"), QStringLiteral("x"));
    QStringList arbre;
    for (const auto& groupe : gestion.Groupes()) {
        // Flattens the tree into text, a group line followed by its indented users, so that one
        // comparison covers numbers, names, nesting and order: group 2 gives "gr2 Rédaction", then
        // "  us2 Zoé".
        arbre << QStringLiteral("gr%1 %2%3").arg(groupe.numero).arg(groupe.nom, groupe.admin ? " (admin)" : "");
        for (const auto& utilisateur : groupe.utilisateurs)
            arbre << QStringLiteral("  us%1 %2").arg(utilisateur.numero).arg(utilisateur.nom);
    }
    EXPECT_EQ(arbre, (QStringList{"gr1 Administrateur (admin)", "  us1 Admin", "gr2 Rédaction", "  us2 Zoé", "  us3 Abel"}));
}

} // namespace
