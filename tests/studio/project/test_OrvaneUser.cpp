// The studio user of an open project: the check of a name and a password against the project's
// users, the rights it gives, the built-in administrator and a project without users.
#include "studio/project/OrvaneUser.h"

#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "tests/studio/project/UtilisateursDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so a test may delete the users, drop a column or convert
// a password without disturbing the others. The recorder collects the messages raised meanwhile,
// which lets a test check that a login stayed silent or that it reported exactly one error.
class OrvaneUserTest : public ::testing::Test
{
protected:
    void SetUp() override { CreerUtilisateursDeTest(projet); }

    // The number is set to NonIdentifie before the call, so a login that finds nobody can be
    // recognised by that value still being there afterwards. The user is returned by value, while
    // the connection stays owned by the project.
    OrvaneUser ouvrir(const QString& nom, const QString& passe)
    {
        OrvaneUser user;
        user.numUSER = OrvaneUser::NonIdentifie;
        user.Ouvrir(nom, passe, &projet.Con());
        return user;
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
};

TEST_F(OrvaneUserTest, ANameAndItsPasswordGiveTheUserAndTheGroupsCategories)
{
    const OrvaneUser jean = ouvrir(QStringLiteral("Jean"), QStringLiteral("secret"));
    // The numbers are those of the rows made in SetUp: Jean is 1, O'Brien 2, Chef 3 and Ancien 4.
    // The SQL conditions further down depend on them.
    EXPECT_EQ(jean.numUSER, 1);
    EXPECT_EQ(jean.NomUser, QStringLiteral("Jean"));
    EXPECT_FALSE(jean.Administrateur);
    EXPECT_EQ(jean.CollectionCateg, QStringList{"Accueil"});
    EXPECT_TRUE(jean.VerifCateg(QStringLiteral("Accueil")));
    EXPECT_FALSE(jean.VerifCateg(QStringLiteral("accueil"))); // labels compare exactly
    EXPECT_FALSE(jean.VerifCateg(QStringLiteral("Produits")));

    const OrvaneUser chef = ouvrir(QStringLiteral("chef"), QStringLiteral("patron")); // names as the base compares them
    EXPECT_EQ(chef.numUSER, 3);
    // NomUser holds the name as the table spells it, not as it was typed.
    EXPECT_EQ(chef.NomUser, QStringLiteral("Chef"));
    EXPECT_TRUE(chef.Administrateur);
    EXPECT_TRUE(chef.VerifCateg(QStringLiteral("Accueil")));

    // An apostrophe in the name would close a quoted SQL literal early, and the accented password
    // must survive the conversion to bytes before it is checked.
    EXPECT_EQ(ouvrir(QStringLiteral("O'Brien"), QStringLiteral("l'été")).numUSER, 2);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(OrvaneUserTest, WrongOrUnsafeAnswersFindNobody)
{
    struct Cas {
        const char* nom;
        const char* passe;
    } const cas[] = {
        {"Jean", "Secret"},           // passwords compare exactly
        {"Jean", ""},
        {"Inconnu", "secret"},
        {"Perdu", "x"},               // the group's only category does not exist
        {"Jean' OR '1'='1", "' OR '1'='1"},
        {"Ancien", "MOTDEPASSE"},     // a clear code of an older project too
    };
    // Every row must end in the same state, so a caller cannot tell an unknown name from a wrong
    // password or from a group without a usable category.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const OrvaneUser user = ouvrir(QString::fromUtf8(c.nom), QString::fromUtf8(c.passe));
        EXPECT_EQ(user.numUSER, OrvaneUser::NonIdentifie);
        // The categories are an optional list: nobody identified means no value at all, which is
        // not the same as an empty list.
        EXPECT_FALSE(user.CollectionCateg.has_value());
        EXPECT_FALSE(user.Administrateur);
    }
    // The failed login of Ancien above must not have touched the row: a clear code may be replaced
    // by its hash only once the right password has been given.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur WHERE numUtilisateur = 4")),
              QStringList{"motdepasse"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(OrvaneUserTest, PasswordsAreStoredHashedAndAClearCodeIsHashedAtItsFirstLogin)
{
    // Row 4 is left out because its code is deliberately stored in clear for the conversion
    // checked below.
    for (const QString& code : projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur WHERE numUtilisateur <> 4")))
        EXPECT_TRUE(code.startsWith(QStringLiteral("$argon2id$"))) << code.toStdString();

    EXPECT_EQ(ouvrir(QStringLiteral("Ancien"), QStringLiteral("motdepasse")).numUSER, 4);
    // Read after the login, since it is that login which rewrites the row. With no row, value(0)
    // gives an empty string and the check fails instead of reading out of range.
    const QString code = projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur WHERE numUtilisateur = 4")).value(0);
    EXPECT_TRUE(code.startsWith(QStringLiteral("$argon2id$"))) << code.toStdString();
    // The prefix shows only the format; this shows that the hash was made from the password just
    // typed.
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("motdepasse"), code));
    // And the next login goes through the hash.
    EXPECT_EQ(ouvrir(QStringLiteral("Ancien"), QStringLiteral("motdepasse")).numUSER, 4);
    EXPECT_EQ(ouvrir(QStringLiteral("Ancien"), QStringLiteral("autre")).numUSER, OrvaneUser::NonIdentifie);
}

TEST_F(OrvaneUserTest, AProjectWithoutUsersIsWorkedOnAsAnAdministrator)
{
    OrvaneUser user;
    EXPECT_TRUE(user.VerifUser(projet.Con()));
    projet.Con().Execute(QStringLiteral("DELETE FROM Utilisateur"));
    // VerifUser tells whether the project has users at all: true with the rows of SetUp, false
    // once they are deleted. Identification then succeeds without asking anything.
    EXPECT_FALSE(user.VerifUser(projet.Con()));
    EXPECT_TRUE(user.Identification(projet.Con()));
    EXPECT_EQ(user.NomUser, QStringLiteral("Administrateur"));
    EXPECT_TRUE(user.Administrateur);
    EXPECT_EQ(user.CollectionCateg, (QStringList{"Accueil", "Produits"}));
    // This label is not in the list checked above, so an administrator's rights do not come from
    // looking the label up there.
    EXPECT_TRUE(user.VerifCateg(QStringLiteral("n'importe laquelle")));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(OrvaneUserTest, WithoutALoginDialogAProjectWithUsersIsNotOpened)
{
    OrvaneUser user;
    EXPECT_FALSE(user.Identification(projet.Con()));
    // Nobody could be asked, so the attempt counts as cancelled, not as a wrong answer.
    EXPECT_EQ(user.numUSER, OrvaneUser::Annule);
    EXPECT_FALSE(user.Administrateur);
}

TEST_F(OrvaneUserTest, TheBuiltInAdministratorComesFromTheSettings)
{
    OrvaneUser user;
    // Identifier takes no connection, so VerifUser is run first with the project's; its result is
    // not needed here.
    user.VerifUser(projet.Con());
    user.numUSER = OrvaneUser::NonIdentifie;
    user.Identifier(false, QStringLiteral("Orvane"), QStringLiteral("vigor71")); // another case: a plain name
    EXPECT_EQ(user.numUSER, OrvaneUser::NonIdentifie);
    user.Identifier(false, QStringLiteral("orvane"), QStringLiteral("vigor71"));
    EXPECT_EQ(user.numUSER, OrvaneUser::AdministrateurIntegre);
    EXPECT_EQ(user.NomUser, QStringLiteral("Admin"));
    EXPECT_TRUE(user.Administrateur);
    // Unlike the administrator of a project without users, this one carries no category list, so
    // code reading CollectionCateg must allow for its absence.
    EXPECT_FALSE(user.CollectionCateg.has_value());

    // Moved elsewhere, with the password kept as a hash: the defaults no longer open.
    Settings::SaveSetting(QStringLiteral("Utilisateurs"), QStringLiteral("NomIntegre"), QStringLiteral("gardien"));
    Settings::SaveSetting(QStringLiteral("Utilisateurs"), QStringLiteral("MotDePasseIntegre"),
                          Secrets::HacherMotDePasse(QStringLiteral("clé")));
    EXPECT_FALSE(OrvaneUser::EstConnexionIntegree(QStringLiteral("orvane"), QStringLiteral("vigor71")));
    EXPECT_FALSE(OrvaneUser::EstConnexionIntegree(QStringLiteral("gardien"), QStringLiteral("cle")));
    EXPECT_TRUE(OrvaneUser::EstConnexionIntegree(QStringLiteral("gardien"), QStringLiteral("clé")));
    // An empty name turns the built-in login off.
    Settings::SaveSetting(QStringLiteral("Utilisateurs"), QStringLiteral("NomIntegre"), QString());
    // The password still matches the hash saved above, so only the name can cause this refusal.
    EXPECT_FALSE(OrvaneUser::EstConnexionIntegree(QString(), QStringLiteral("clé")));
}

TEST_F(OrvaneUserTest, AUserTableOfTheWrongFormatIsReportedAndTheLoginFails)
{
    // The column that holds the password is removed before the login, so reading the user fails in
    // the database itself and not on a wrong answer.
    projet.Con().Execute(QStringLiteral("ALTER TABLE Utilisateur DROP COLUMN CodeAcces"));
    const OrvaneUser user = ouvrir(QStringLiteral("Jean"), QStringLiteral("secret"));
    EXPECT_EQ(user.numUSER, OrvaneUser::NonIdentifie);
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Format de base de données incorrecte\r\nContactez Orvane-Atelier !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
}

} // namespace
