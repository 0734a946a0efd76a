// The studio login of a project opening, through the real dialog driven with the keyboard and
// the mouse (offscreen), against a real project's users.
#include "studio/ui/projet/frmVerifUser.h"

#include "studio/project/OrvaneUser.h"
#include "studio/project/ServicesPrincipal.h"
#include "tests/studio/project/UtilisateursDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Types a text as the keyboard would; characters that the test keyboard cannot type (accents)
// go in as an input method would put them.
void taperTexte(QLineEdit* champ, const QString& texte)
{
    // In "l'été" the letters l and t and the apostrophe are typed, while each é, code 233, is
    // inserted at the cursor.
    for (const QChar c : texte) {
        if (c.unicode() < 128)
            QTest::keyClicks(champ, QString(c));
        else
            champ->insert(QString(c));
    }
}

using Geste = std::function<void(frmVerifUser&)>;

// Builds a gesture that fills both boxes and validates with the button or, if parEntree is true,
// with the Return key in the password box.
Geste saisir(const QString& nom, const QString& passe, bool parEntree = false)
{
    // Captures by value, because the gesture runs later, from the timer, when the arguments of
    // this call are gone.
    return [=](frmVerifUser& d) {
        auto* champNom = d.findChild<QLineEdit*>(QStringLiteral("NomUser"));
        auto* champPasse = d.findChild<QLineEdit*>(QStringLiteral("PasseUser"));
        // The dialog opens with a name already filled in. The password box is not cleared, as it
        // comes up empty at each showing.
        champNom->clear();
        taperTexte(champNom, nom);
        taperTexte(champPasse, passe);
        if (parEntree)
            QTest::keyClick(champPasse, Qt::Key_Return);
        else
            QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("CmdValider")), Qt::LeftButton);
    };
}

// Only the pointer to the name is captured. The callers pass string literals, which last as long
// as the program.
Geste cliquer(const char* bouton)
{
    return [=](frmVerifUser& d) {
        QTest::mouseClick(d.findChild<QAbstractButton*>(QString::fromLatin1(bouton)), Qt::LeftButton);
    };
}

Geste invite(const char* bouton)
{
    return [=](frmVerifUser& d) {
        // Toggles the guest box, which is expected to be unchecked when the dialog appears.
        d.findChild<QCheckBox*>(QStringLiteral("CheckInvite"))->click();
        cliquer(bouton)(d);
    };
}

class frmVerifUserTest : public ::testing::Test
{
protected:
    void SetUp() override { CreerUtilisateursDeTest(projet); }

    // Runs the login of the opening with one gesture per showing of the dialog; keeps the
    // dialog's title and the name and password it showed at each showing.
    bool identifier(QList<Geste> gestes)
    {
        frmVerifUser dialogue;
        // Makes this dialog the one that Identification shows, for the length of this call.
        DialogueIdentification::Portee portee(dialogue);
        QTimer minuterie;
        // A repeating timer, because one login may show the dialog several times and each showing
        // needs its own gesture.
        minuterie.setInterval(10);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            // Ticks are ignored while the dialog is hidden between two showings or while another
            // modal window is active.
            if (!dialogue.isVisible() || QApplication::activeModalWidget() != &dialogue)
                return;
            // Noted before the gesture runs, so these are the values found on opening and not
            // those typed.
            titres << dialogue.windowTitle();
            affiches << dialogue.findChild<QLineEdit*>(QStringLiteral("NomUser"))->text() + QLatin1Char('|')
                            + dialogue.findChild<QLineEdit*>(QStringLiteral("PasseUser"))->text();
            // One showing more than planned fails the test, and the cancel lets Identification
            // return instead of waiting for input.
            if (gestes.isEmpty()) {
                ADD_FAILURE() << "the dialog came back once too often";
                cliquer("CmdAnnuler")(dialogue);
                return;
            }
            // The gesture leaves the list before it runs, so it cannot be played a second time.
            gestes.takeFirst()(dialogue);
        });
        minuterie.start();
        const bool resultat = user.Identification(projet.Con());
        // Gestures left over mean that the login ended in fewer showings than expected.
        EXPECT_TRUE(gestes.isEmpty()) << gestes.size() << " gestures left";
        return resultat;
    }

    ProjetStudioDeTest projet;
    ScopedMessageRecorder messages;
    OrvaneUser user;
    QStringList titres;
    QStringList affiches;
};

TEST_F(frmVerifUserTest, AUserLogsInAfterAWrongPasswordWithTheDialogTitledAsAFailure)
{
    // Two showings: the wrong password brings the dialog back under its failure title, then the
    // right one, sent with Return, ends the login.
    EXPECT_TRUE(identifier({saisir(QStringLiteral("Jean"), QStringLiteral("faux")),
                            saisir(QStringLiteral("Jean"), QStringLiteral("secret"), true)}));
    EXPECT_EQ(titres, (QStringList{"Vérification utilisateur", "Identification incorrecte"}));
    // The second showing starts again from "Admin" and does not keep the "Jean" typed in the
    // first.
    EXPECT_EQ(affiches, (QStringList{"Admin|", "Admin|"})); // opens on "Admin", password empty
    EXPECT_EQ(user.numUSER, 1);
    EXPECT_EQ(user.NomUser, QStringLiteral("Jean"));
    EXPECT_TRUE(user.VerifCateg(QStringLiteral("Accueil")));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(frmVerifUserTest, NamesAndPasswordsWithApostrophesAndAClearCodeOfAnOlderProject)
{
    // An apostrophe would end a quoted SQL text early, so both values must reach the users table
    // intact.
    EXPECT_TRUE(identifier({saisir(QStringLiteral("O'Brien"), QStringLiteral("l'été"))}));
    EXPECT_EQ(user.numUSER, 2);
    EXPECT_EQ(user.NomUser, QStringLiteral("O'Brien"));

    OrvaneUser ancien;
    // Starts the second login from a user with no trace of the first.
    user = ancien;
    EXPECT_TRUE(identifier({saisir(QStringLiteral("Ancien"), QStringLiteral("motdepasse"))}));
    EXPECT_EQ(user.numUSER, 4);
    // The login succeeds with the code as it was stored, and the table then holds an Argon2id hash
    // in its place.
    EXPECT_TRUE(projet.Lignes(QStringLiteral("SELECT CodeAcces FROM Utilisateur WHERE numUtilisateur = 4"))
                    .value(0)
                    .startsWith(QStringLiteral("$argon2id$")));
}

TEST_F(frmVerifUserTest, TheGuestBoxLogsInAsAGuestWhicheverButtonClosesTheDialog)
{
    for (const char* bouton : {"CmdValider", "CmdAnnuler"}) {
        SCOPED_TRACE(bouton);
        user = OrvaneUser();
        // With the guest box checked even the cancel button returns true: the box is what counts.
        EXPECT_TRUE(identifier({invite(bouton)}));
        EXPECT_EQ(user.numUSER, OrvaneUser::Invite);
        EXPECT_EQ(user.NomUser, QStringLiteral("INVITE"));
        EXPECT_FALSE(user.Administrateur);
        // A guest has no access to the category that "Jean" is granted in the first test.
        EXPECT_FALSE(user.VerifCateg(QStringLiteral("Accueil")));
    }
}

TEST_F(frmVerifUserTest, CancelGivesUpTheOpeningUnlessTheBuiltInAdministratorWasTyped)
{
    // The wrong password brings the dialog back, and the cancel of that second showing ends the
    // login with false.
    EXPECT_FALSE(identifier({saisir(QStringLiteral("Jean"), QStringLiteral("faux")), cliquer("CmdAnnuler")}));
    EXPECT_EQ(user.numUSER, OrvaneUser::Annule);
    EXPECT_FALSE(user.Administrateur);

    user = OrvaneUser();
    EXPECT_TRUE(identifier({[](frmVerifUser& d) {
        auto* nom = d.findChild<QLineEdit*>(QStringLiteral("NomUser"));
        nom->clear();
        QTest::keyClicks(nom, QStringLiteral("orvane"));
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("PasseUser")), QStringLiteral("vigor71"));
        cliquer("CmdAnnuler")(d);
    }}));
    EXPECT_EQ(user.numUSER, OrvaneUser::AdministrateurIntegre);
    // The name kept for the session is "Admin", not the one typed.
    EXPECT_EQ(user.NomUser, QStringLiteral("Admin"));
    EXPECT_TRUE(user.Administrateur);
}

TEST_F(frmVerifUserTest, AnEmptyNameIsRefusedAndTheDialogStaysOpen)
{
    // A single gesture does everything, because the dialog must stay open throughout; a second
    // showing would fail the helper.
    EXPECT_FALSE(identifier({[](frmVerifUser& d) {
        d.findChild<QLineEdit*>(QStringLiteral("NomUser"))->clear();
        cliquer("CmdValider")(d);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape); // no close box: stays open
        EXPECT_TRUE(d.isVisible());
        cliquer("CmdAnnuler")(d);
    }}));
    // Exactly one message: Escape adds none, and neither does the final cancel.
    EXPECT_EQ(messages.Textes(), QStringList{"Veuillez saisir un nom et un mot de passe !"});
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages.value(0).icone, vbExclamation);
    // A refused empty name stays within the same showing, whereas a wrong password closes the
    // dialog and shows it again.
    EXPECT_EQ(titres.size(), 1);
}

// The main window, as far as the login uses it: the loading window's frame and the busy count.
class PrincipalDeTest : public ServicesPrincipal
{
public:
    void ChargerArbre() override {}
    // The counter rises here and falls in Liberer, so it is back at 0 only if each call was
    // matched.
    void Occuper() override { ++occupe; }
    void Liberer() override { --occupe; }
    // The bottom edge lies at 50 + 200 = 250, from which the position of the dialog is worked out.
    QRect CadreChargement() const override { return QRect(100, 50, 300, 200); }
    int occupe = 0;
};

TEST_F(frmVerifUserTest, TheDialogOpensUnderTheLoadingWindowAndKeepsTheStudioBusy)
{
    PrincipalDeTest principal;
    ServicesPrincipal::Portee portee(principal);
    // Neither value can be -1 after a gesture that ran, so a skipped gesture would fail the
    // checks.
    int haut = -1;
    int occupe = -1;
    EXPECT_TRUE(identifier({[&](frmVerifUser& d) {
        // Read while the dialog is on screen, since the position and the busy count matter at that
        // moment.
        haut = d.y();
        occupe = principal.occupe;
        invite("CmdValider")(d);
    }}));
    // 45 twips at 15 twips a pixel make 3, so the dialog is expected at 253.
    EXPECT_EQ(haut, 50 + 200 + 3); // 45 twips below its bottom edge
    EXPECT_EQ(occupe, 1);
    // The busy state must be released once the login is over.
    EXPECT_EQ(principal.occupe, 0);
}

} // namespace
