// The user, category-choice and forum-administrator dialogs, driven with the mouse and the
// keyboard (offscreen) on real projects.
#include "studio/ui/projet/frmAdminForum.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "studio/ui/site/frmListeCateg.h"

#include "platform/files/Secrets.h"
#include "studio/project/GestionUtilisateurs.h"
#include "studio/project/InfoProjet.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds the button by its object name, so renaming a widget in a dialog breaks these tests at run
// time and not at compilation. The name must belong to a button of that window.
void cliquer(QWidget& fenetre, const char* bouton)
{
    QTest::mouseClick(fenetre.findChild<QAbstractButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
}

// The window keeps ownership of the box, so the pointer is valid only while the dialog exists. The
// result is null when no line edit has that name.
QLineEdit* champ(QWidget& fenetre, const char* nom)
{
    return fenetre.findChild<QLineEdit*>(QString::fromLatin1(nom));
}

// Types a text as the keyboard would; characters that the test keyboard cannot type (accents)
// go in as an input method would put them.
void taperTexte(QLineEdit* champ, const QString& texte)
{
    for (const QChar c : texte) {
        // "é" is 233, above the ASCII range, so it is inserted at the cursor. The cursor moves on
        // after each character, which keeps typed and inserted ones in order.
        if (c.unicode() < 128)
            QTest::keyClicks(champ, QString(c));
        else
            champ->insert(QString(c));
    }
}

// Clears before typing, so the result does not depend on what the dialog had loaded; an empty text
// just empties the box.
void taper(QWidget& fenetre, const char* nom, const QString& texte)
{
    champ(fenetre, nom)->clear();
    taperTexte(champ(fenetre, nom), texte);
}

// Each test gets its own project with three categories and a recorder for the message boxes.
// Results are read back from the database with SQL, not from the dialogs.
class DialoguesUtilisateursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Number 0 is a real category here, so code that takes 0 for "none" would fail the chooser
        // tests.
        projet.Con().Execute(QStringLiteral(
            "INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (0, 'Accueil'), (1, 'Produits'), (2, 'Contacts')"));
    }

    // One string per user, columns joined by "|", in number order so that the lists compare
    // directly.
    QStringList utilisateurs()
    {
        return projet.Lignes(QStringLiteral("SELECT numUtilisateur, Nomutilisateur, numGroupe FROM Utilisateur ORDER BY 1"));
    }
    QString code(int numero)
    {
        // value(0) gives an empty string when the user does not exist, so a failed creation shows
        // up as a failed check and not as a crash.
        return projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur WHERE numUtilisateur = ?"), {numero}).value(0);
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
};

// One opening goes through three refusals and then a success, which shows that a refusal keeps the
// dialog usable. The messages are compared after it closes.
TEST_F(DialoguesUtilisateursTest, CreatingUsersChecksTheTypingAndNumbersAfterTheHighest)
{
    const QString verification = QStringLiteral("Vérification du mot de passe incorrecte, veuillez ressaisir votre mot de passe !");
    const QString vide = QStringLiteral("Le mot de passe ne doit pas être vide, veuillez saisir votre mot de passe !");
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Création d'utilisateur"));
        EXPECT_TRUE(champ(d, "NomUser")->isEnabled());
        EXPECT_EQ(champ(d, "PasseUser")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(champ(d, "PasseVerif")->echoMode(), QLineEdit::Password);
        taper(d, "PasseUser", QStringLiteral("a"));
        taper(d, "PasseVerif", QStringLiteral("a"));
        cliquer(d, "CmdValider"); // matching passwords, empty name
        taper(d, "NomUser", QStringLiteral("Léa"));
        // Now the name is filled but the passwords differ, a against b. The message is the same as
        // for the empty name.
        taper(d, "PasseVerif", QStringLiteral("b"));
        cliquer(d, "CmdValider");
        // Two empty passwords match each other, so they pass the comparison and need their own
        // refusal.
        taper(d, "PasseUser", QString());
        taper(d, "PasseVerif", QString());
        cliquer(d, "CmdValider");
        EXPECT_TRUE(d.isVisible());
        // The apostrophe would end a string pasted into SQL, and the accent checks that the
        // encoding is the same when storing and when verifying.
        taper(d, "PasseUser", QStringLiteral("l'été"));
        taper(d, "PasseVerif", QStringLiteral("l'été"));
        cliquer(d, "CmdValider");
    });
    // The 0 asks for a creation and 4 is the group of the new user. The password test passes 1
    // instead, with the user number as last argument.
    frmCreerUser().Ouvrir(projet.Con(), 0, 4);
    // Order matters: empty name, different passwords, then empty passwords.
    EXPECT_EQ(messages.Textes(), (QStringList{verification, verification, vide}));
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Erreur de saisie"));
    EXPECT_EQ(messages.Messages.value(0).icone, vbInformation);
    EXPECT_EQ(utilisateurs(), QStringList{"1|Léa|4"});
    // The stored code is checked through Secrets and not compared with the typed text, because it
    // is a hash.
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("l'été"), code(1))) << code(1).toStdString();

    // The next users take the highest number plus one, so a freed top number comes back.
    for (const char* nom : {"Marc", "Noé"}) {
        // Registered anew before each Ouvrir, since each opening uses a new dialog object.
        QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
            taper(d, "NomUser", QString::fromUtf8(nom));
            taper(d, "PasseUser", QStringLiteral("x"));
            taper(d, "PasseVerif", QStringLiteral("x"));
            cliquer(d, "CmdValider");
        });
        frmCreerUser().Ouvrir(projet.Con(), 0, 5);
    }
    // With user 3 gone the highest number is 2, so the next user gets 3 again.
    projet.Con().Execute(QStringLiteral("DELETE FROM Utilisateur WHERE numUtilisateur = 3"));
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        taper(d, "NomUser", QStringLiteral("Ugo"));
        taper(d, "PasseUser", QStringLiteral("x"));
        taper(d, "PasseVerif", QStringLiteral("x"));
        cliquer(d, "CmdValider");
    });
    frmCreerUser().Ouvrir(projet.Con(), 0, 5);
    EXPECT_EQ(utilisateurs(), (QStringList{"1|Léa|4", "2|Marc|5", "3|Ugo|5"}));

    // Cancel writes nothing.
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        taper(d, "NomUser", QStringLiteral("Rien"));
        taper(d, "PasseUser", QStringLiteral("x"));
        taper(d, "PasseVerif", QStringLiteral("x"));
        cliquer(d, "CmdAnnuler");
    });
    frmCreerUser().Ouvrir(projet.Con(), 0, 5);
    // Still the three users from before; the cancelled entry would have been a fourth.
    EXPECT_EQ(utilisateurs().size(), 3);
}

// Covers the password mode of the same dialog: the name is shown but locked, and both password
// boxes open empty, so the old password has to be replaced and cannot be read.
TEST_F(DialoguesUtilisateursTest, ChangingAPasswordNeverShowsTheStoredOneAndKeepsNameAndGroup)
{
    // The table is empty, so this user gets number 1, the number passed to Ouvrir below.
    GestionUtilisateurs::CreerUtilisateur(projet.Con(), 2, QStringLiteral("Léa"), QStringLiteral("ancien"));
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        EXPECT_FALSE(champ(d, "NomUser")->isEnabled());
        EXPECT_EQ(champ(d, "NomUser")->text(), QStringLiteral("Léa"));
        EXPECT_EQ(champ(d, "PasseUser")->text(), QString());
        EXPECT_EQ(champ(d, "PasseVerif")->text(), QString());
        taper(d, "PasseUser", QStringLiteral("nouveau"));
        taper(d, "PasseVerif", QStringLiteral("nouveau"));
        cliquer(d, "CmdValider");
    });
    // The group argument is 0 here and must be ignored: the user is still in group 2 afterwards.
    frmCreerUser().Ouvrir(projet.Con(), 1, 0, 1);
    EXPECT_EQ(utilisateurs(), QStringList{"1|Léa|2"});
    EXPECT_TRUE(Secrets::VerifierMotDePasse(QStringLiteral("nouveau"), code(1)));
    // The new code replaces the old one; accepting both would also pass the check above.
    EXPECT_FALSE(Secrets::VerifierMotDePasse(QStringLiteral("ancien"), code(1)));

    // A successful change says nothing. This also means that the single message expected at the
    // end comes from the refusal below.
    EXPECT_TRUE(messages.Messages.isEmpty());

    // A user that is gone has no name to show: validating is refused, nothing is added.
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        EXPECT_EQ(champ(d, "NomUser")->text(), QString());
        taper(d, "PasseUser", QStringLiteral("z"));
        taper(d, "PasseVerif", QStringLiteral("z"));
        cliquer(d, "CmdValider");
        // The refusal leaves the dialog open, so it has to be cancelled for Ouvrir to return.
        cliquer(d, "CmdAnnuler");
    });
    // No user has number 7. The name box stays empty and locked, so the empty-name check is what
    // stops the validation.
    frmCreerUser().Ouvrir(projet.Con(), 1, 0, 7);
    EXPECT_EQ(utilisateurs(), QStringList{"1|Léa|2"});
    EXPECT_EQ(messages.Textes(),
              QStringList{"Vérification du mot de passe incorrecte, veuillez ressaisir votre mot de passe !"});
}

// The dialog works on the connection it is given: the same steps on a second database must fill
// that one and leave the project's own user table empty.
TEST_F(DialoguesUtilisateursTest, TheSiteMembersOfVezuzIdeAreManagedTheSameWay)
{
    projet.CreerVezuzIde();
    Connexion vezuzIde;
    // The file has to be created first, by the call above, before this connection can open it.
    vezuzIde.Open(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        taper(d, "NomUser", QStringLiteral("membre"));
        taper(d, "PasseUser", QStringLiteral("m"));
        taper(d, "PasseVerif", QStringLiteral("m"));
        cliquer(d, "CmdValider");
    });
    frmCreerUser().Ouvrir(vezuzIde, 0, 3);
    const QStringList lignes = LignesDe(vezuzIde, QStringLiteral("SELECT numUtilisateur, Nomutilisateur, numGroupe, CodeAcces FROM Utilisateur"));
    // Stops here if the row is absent, because the next check reads element 0.
    ASSERT_EQ(lignes.size(), 1);
    // Only the start is compared: an Argon2 hash carries its parameters and salt after the prefix,
    // so the full text is not a fixed value to expect.
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("1|membre|3|$argon2id$"))) << lignes[0].toStdString();
    EXPECT_TRUE(utilisateurs().isEmpty());
}

// Goes through the chooser with group 4, whose rights grow from one category to all three; each
// opening starts from what the previous one wrote.
TEST_F(DialoguesUtilisateursTest, TheCategoryChooserOffersOnlyTheCategoriesAGroupLacks)
{
    // Group 4 already has category 0, so the list must offer just 1 and 2.
    projet.Con().Execute(QStringLiteral("INSERT INTO GroupeCateg (numGroupe, numCateg) VALUES (4, 0)"));
    // Runs the query again at each call, so it shows the rights after the latest dialog.
    const auto droits = [&] {
        return projet.Lignes(QStringLiteral("SELECT numCateg FROM GroupeCateg WHERE numGroupe = 4 ORDER BY numCateg"));
    };
    // Nothing chosen: nothing written, the dialog closes.
    QStringList proposes;
    QuandFenetreModale<frmListeCateg>([&](frmListeCateg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Choix des catégories"));
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("ListCateg"));
        // Copied out while the dialog is open, since the list belongs to it and the comparison is
        // made after it has closed.
        for (int i = 0; i < liste->count(); ++i)
            proposes << liste->item(i)->text();
        cliquer(d, "CmdValider");
    });
    frmListeCateg().Ouvrir(projet.Con(), 4);
    EXPECT_EQ(proposes, (QStringList{"Produits", "Contacts"}));
    EXPECT_EQ(droits(), QStringList{"0"});

    // Cancel after choosing writes nothing either.
    QuandFenetreModale<frmListeCateg>([&](frmListeCateg& d) {
        // selection0 selects every entry, so validating here would have written 1 and 2.
        cliquer(d, "selection0");
        cliquer(d, "CmdAnnuler");
    });
    frmListeCateg().Ouvrir(projet.Con(), 4);
    EXPECT_EQ(droits(), QStringList{"0"});

    // One clicked entry, then everything.
    QuandFenetreModale<frmListeCateg>([&](frmListeCateg& d) {
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("ListCateg"));
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. Row 1 is the second offered entry, category 2, which shows that the row
        // index is not written as the category number.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        cliquer(d, "CmdValider");
    });
    frmListeCateg().Ouvrir(projet.Con(), 4);
    EXPECT_EQ(droits(), (QStringList{"0", "2"}));
    QuandFenetreModale<frmListeCateg>([&](frmListeCateg& d) {
        // Only category 1 is still on offer. selection0 comes last, so its selection is the one
        // validated.
        cliquer(d, "selection1");
        cliquer(d, "selection0");
        cliquer(d, "CmdValider");
    });
    frmListeCateg().Ouvrir(projet.Con(), 4);
    EXPECT_EQ(droits(), (QStringList{"0", "1", "2"}));
    EXPECT_TRUE(messages.Messages.isEmpty());

    // Nothing left to grant: said, and no list shown.
    frmListeCateg().Ouvrir(projet.Con(), 4);
    EXPECT_EQ(messages.Textes(), QStringList{"Vous avez déjà accès à toutes les catégories !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Plus de catégories disponibles"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
}

// With a third argument, the rights go to that database. Group 6 has none yet, so the three
// categories from SetUp are all offered and selection0 takes them all.
TEST_F(DialoguesUtilisateursTest, TheCategoryChooserWritesThroughTheSecondConnectionWhenGiven)
{
    projet.CreerVezuzIde();
    Connexion vezuzIde;
    vezuzIde.Open(projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
    QuandFenetreModale<frmListeCateg>([&](frmListeCateg& d) {
        cliquer(d, "selection0");
        cliquer(d, "CmdValider");
    });
    frmListeCateg().Ouvrir(projet.Con(), 6, &vezuzIde);
    EXPECT_EQ(LignesDe(vezuzIde, QStringLiteral("SELECT numGroupe, numCateg FROM GroupeCateg ORDER BY numCateg")),
              (QStringList{"6|0", "6|1", "6|2"}));
    // A count of 0 in the project shows that the rights were redirected, not written to both
    // databases.
    EXPECT_EQ(projet.Lignes(QStringLiteral("SELECT count(*) FROM GroupeCateg")), QStringList{"0"});
}

// Tables are dropped to make real SQL errors. Each one must end as a message box and not as an
// exception that leaves Ouvrir and fails the test.
TEST_F(DialoguesUtilisateursTest, ADatabaseFailureIsShownAndTheDialogsGoOn)
{
    projet.Con().Execute(QStringLiteral("DROP TABLE GroupeCateg"));
    // The list cannot be read, so no dialog opens and no action is registered for one.
    frmListeCateg().Ouvrir(projet.Con(), 1);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);

    // Refused by the database: said, and the dialog stays open with nothing written.
    messages.Effacer();
    projet.Con().Execute(QStringLiteral("DROP TABLE Utilisateur"));
    // Noted inside the action, because after Ouvrir returns the dialog is closed whatever
    // happened.
    bool ouvert = false;
    QuandFenetreModale<frmCreerUser>([&](frmCreerUser& d) {
        taper(d, "NomUser", QStringLiteral("Léa"));
        taper(d, "PasseUser", QStringLiteral("x"));
        taper(d, "PasseVerif", QStringLiteral("x"));
        cliquer(d, "CmdValider");
        ouvert = d.isVisible();
        cliquer(d, "CmdAnnuler");
    });
    frmCreerUser().Ouvrir(projet.Con(), 0, 1);
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(messages.Messages.size(), 1);
    frmCreerUser().Ouvrir(projet.Con(), 1, 0, 1); // no user to read: said, no dialog
    // One message from the refused creation and one from the user that could not be read.
    EXPECT_EQ(messages.Messages.size(), 2);
}

// This dialog works on an InfoProjet in memory: it loads both fields from it and puts them back on
// validation, with no database involved.
TEST_F(DialoguesUtilisateursTest, TheForumAdministratorIsKeptInTheProjectRecord)
{
    InfoProjet info;
    info.ForumLogin = QStringLiteral("modo");
    info.ForumPassword = QStringLiteral("s3cret");
    QuandFenetreModale<frmAdminForum>([&](frmAdminForum& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Administration du forum"));
        EXPECT_EQ(champ(d, "login")->text(), QStringLiteral("modo"));
        EXPECT_EQ(champ(d, "password")->text(), QStringLiteral("s3cret"));
        EXPECT_EQ(champ(d, "password")->echoMode(), QLineEdit::Password);
        auto* valider = d.findChild<QAbstractButton*>(QStringLiteral("CommandValider"));
        // Selects and deletes with the keyboard, so the button reacts to an edit made as a user
        // would make it.
        champ(d, "login")->selectAll();
        QTest::keyClick(champ(d, "login"), Qt::Key_Backspace);
        EXPECT_FALSE(valider->isEnabled());
        // Escape normally rejects a QDialog. Here it must do nothing, otherwise the steps below
        // would act on a closed window.
        QTest::keyClick(&d, Qt::Key_Escape); // no close box
        EXPECT_TRUE(d.isVisible());
        // The key adds to the loaded password, so the expected value is the old text plus this
        // character.
        QTest::keyClicks(champ(d, "password"), QStringLiteral("!"));
        EXPECT_TRUE(valider->isEnabled()); // each box decides alone
        // The login is filled again before validating, and its apostrophe must reach the record
        // unchanged.
        QTest::keyClicks(champ(d, "login"), QStringLiteral("admin'forum"));
        cliquer(d, "CommandValider");
    });
    frmAdminForum().Ouvrir(info);
    EXPECT_EQ(info.ForumLogin, QStringLiteral("admin'forum"));
    EXPECT_EQ(info.ForumPassword, QStringLiteral("s3cret!"));
}

} // namespace
