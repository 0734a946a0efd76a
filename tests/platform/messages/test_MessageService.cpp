/*
 * Checks two implementations of the message service: a recorder that keeps what the user would
 * have been shown and answers from a script, and a screenless one that gives the cautious answer.
 * The tests reach the active service through the free MsgBox or MessageService::Actif(), or call
 * the screenless one directly. Building a ScopedMessageRecorder makes it the active service, and
 * the end of its scope gives the place back. Its script lists are used up from the front, so they
 * are filled before the calls they answer.
 */
#include "platform/messages/MessagesSansEcran.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(MessageRecorderTest, KeepsTextTitleIconAndButtons)
{
    ScopedMessageRecorder messages;
    EXPECT_EQ(MsgBox(QStringLiteral("Le fichier est introuvable"), vbCritical), vbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("Enregistrer les modifications ?"), vbYesNoCancel + vbQuestion, QStringLiteral("Quitter")), vbYes);

    // Fatal on purpose: at(0) and at(1) below need both messages to exist.
    ASSERT_EQ(messages.Messages.size(), 2);
    const MessageRecorder::Message& first = messages.Messages.at(0);
    EXPECT_EQ(first.texte, "Le fichier est introuvable");
    // No title was passed, so the default one is recorded.
    EXPECT_EQ(first.titre, "Orvane Studio");
    EXPECT_EQ(first.icone, vbCritical);
    EXPECT_EQ(first.boutons, vbOKOnly);
    const MessageRecorder::Message& second = messages.Messages.at(1);
    EXPECT_EQ(second.titre, "Quitter");
    // The style passed was vbYesNoCancel + vbQuestion in one number; the recorder splits it back
    // into icon and buttons.
    EXPECT_EQ(second.icone, vbQuestion);
    EXPECT_EQ(second.boutons, vbYesNoCancel);
    EXPECT_EQ(messages.Textes(), QStringList({"Le fichier est introuvable", "Enregistrer les modifications ?"}));
}

// A message the user would read with a fault of French fails the test that shows it.
TEST(MessageRecorderTest, AMessageWrittenAgainstFrenchTypographyFailsTheTest)
{
    ScopedMessageRecorder messages;
    // EXPECT_NONFATAL_FAILURE catches the failure that MsgBox raises and passes if there is
    // exactly one, with this text in it.
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Aucun paramètre de transfert sélectionné!")),
                            "\"!\" without the space before it");
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("A tout moment")), "\"A\" without its accent");
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Le modèle  choisi")), "two spaces in a row");
    // The text is correct here, so the failure can come from the title alone: both are checked.
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Texte"), vbOKOnly, QStringLiteral("Etat")), "\"Etat\" without its accent");
    // Written right, an address or a path: nothing to say.
    MsgBox(QStringLiteral("Aucun paramètre de transfert sélectionné !\nÀ tout moment : http://hote/page.php?id=2"));
    MsgBox(QStringLiteral("Fichier introuvable : /tmp/Echec/Apercu.mdb"));
    // Four faulty messages and two correct ones: a fault is reported, but the message is still
    // recorded.
    EXPECT_EQ(messages.Messages.size(), 6);
}

TEST(MessageRecorderTest, AnswersFromTheScriptThenWithTheDefaultButton)
{
    ScopedMessageRecorder messages;
    // Taken in order, one per call: vbNo for "a", vbCancel for "b". The table below then runs with
    // an empty script.
    messages.Reponses << vbNo << vbCancel;
    EXPECT_EQ(MsgBox("a", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("b", vbYesNoCancel), vbCancel);

    // Without a script the answer is the default button of the style. For example
    // vbAbortRetryIgnore + vbDefaultButton2 gives the second button, vbRetry; an added icon
    // changes nothing.
    const struct {
        int style;
        int reponse;
    } defauts[] = {
        {vbOKOnly, vbOK},
        {vbOKOnly + vbDefaultButton2, vbOK}, // no second button: the first
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
        {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
        {vbYesNoCancel + vbDefaultButton3 + vbExclamation, vbCancel},
        {vbYesNo + vbQuestion, vbYes},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbRetryCancel, vbRetry},
    };
    for (const auto& d : defauts)
        EXPECT_EQ(MsgBox("c", d.style), d.reponse) << d.style;
}

TEST(MessageRecorderTest, RecordsAndAnswersTheChoosers)
{
    ScopedMessageRecorder messages;
    // One scripted answer of each kind, so the first call of a kind gets it and the next falls
    // back: an empty path, -1 for a colour, the proposed text for an input box.
    messages.Chemins << "/home/u/ciel.jpg";
    messages.Couleurs << 0x332211;
    messages.Saisies << "Nouvelle page";
    MessageService& service = MessageService::Actif();

    EXPECT_EQ(service.ChoisirFichierOuvrir("Ouvrir une image", "Images (*.jpg *.png)", "/home/u"), "/home/u/ciel.jpg");
    EXPECT_EQ(service.ChoisirFichierEnregistrer("Enregistrer", "*.ovx", "/home/u/site.ovx"), QString());
    EXPECT_EQ(service.ChoisirDossier("Dossier d'export", "/home/u"), QString());
    EXPECT_EQ(service.ChoisirCouleur(0xFFFFFF), 0x332211);
    EXPECT_EQ(service.ChoisirCouleur(-1), -1);
    EXPECT_EQ(service.InputBox("Nom de la page :", "Ajout", "Page 1"), "Nouvelle page");
    EXPECT_EQ(service.InputBox("Nom de la page :", QString(), "Page 2"), "Page 2");

    // Requests are kept in call order whatever their kind, so index 3 is the first colour and
    // index 5 the first input box.
    ASSERT_EQ(messages.Demandes.size(), 7);
    EXPECT_EQ(messages.Demandes[0].choix, MessageRecorder::Choix::FichierOuvrir);
    EXPECT_EQ(messages.Demandes[0].legende, "Ouvrir une image");
    EXPECT_EQ(messages.Demandes[0].filtre, "Images (*.jpg *.png)");
    EXPECT_EQ(messages.Demandes[0].depart, "/home/u");
    EXPECT_EQ(messages.Demandes[1].choix, MessageRecorder::Choix::FichierEnregistrer);
    EXPECT_EQ(messages.Demandes[2].choix, MessageRecorder::Choix::Dossier);
    EXPECT_EQ(messages.Demandes[3].couleur, 0xFFFFFF);
    EXPECT_EQ(messages.Demandes[5].choix, MessageRecorder::Choix::Saisie);
    EXPECT_EQ(messages.Demandes[5].legende, "Nom de la page :");
    // An input box keeps its title in filtre; the null title given was replaced by the default
    // one.
    EXPECT_EQ(messages.Demandes[6].filtre, "Orvane Studio");
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST(MessageRecorderTest, AScopePutsThePreviousServiceBack)
{
    ScopedMessageRecorder outer;
    {
        ScopedMessageRecorder inner;
        MsgBox("dedans");
        EXPECT_EQ(inner.Textes(), QStringList({"dedans"}));
    }
    // The inner recorder is gone, so this must reach the outer one, which never saw "dedans".
    MsgBox("dehors");
    EXPECT_EQ(outer.Textes(), QStringList({"dehors"}));
}

TEST(MessagesSansEcranTest, QuestionsTakeTheAnswerThatChangesNothing)
{
    // Called directly, without being installed as the active service.
    MessagesSansEcran sansEcran;
    // The default button has no say here: vbOKCancel | vbDefaultButton1 still answers vbCancel.
    const struct {
        int style;
        int reponse;
    } cas[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel | vbDefaultButton1, vbCancel},
        {vbYesNo | vbQuestion, vbNo},
        {vbYesNoCancel, vbCancel},
        {vbRetryCancel, vbCancel},
        {vbAbortRetryIgnore, vbAbort},
    };
    for (const auto& c : cas)
        EXPECT_EQ(sansEcran.MsgBox(QStringLiteral("Supprimer ?"), c.style, QString()), c.reponse) << c.style;
    EXPECT_EQ(sansEcran.ChoisirFichierOuvrir(QStringLiteral("Ouvrir"), QStringLiteral("*"), QStringLiteral("/tmp")), QString());
    EXPECT_EQ(sansEcran.ChoisirCouleur(0x123456), -1);
    // Unlike the recorder, the proposed "Page 1" is not returned: the box counts as cancelled.
    EXPECT_EQ(sansEcran.InputBox(QStringLiteral("Nom :"), QString(), QStringLiteral("Page 1")), QString());
}

TEST(MessagesSansEcranTest, ServesWhenNoServiceIsInstalled)
{
    // The cast gives null for any other type. It holds because no recorder is in scope yet.
    EXPECT_NE(dynamic_cast<MessagesSansEcran*>(&MessageService::Actif()), nullptr);
    ScopedMessageRecorder enregistreur;
    EXPECT_EQ(&MessageService::Actif(), &enregistreur);
}

} // namespace
