/*
 * Checks message and chooser calls on two levels. The recorder tests run without windows: a scoped
 * recorder becomes the current service, answers from lists filled beforehand and keeps what it was
 * asked for later comparison. The box service tests open real Qt dialogs, which block their
 * caller, so an action must be scheduled before each call to read the dialog and close it. The
 * program's own main creates the application object that those dialogs need.
 */
#include "MessageBoxService.h"
#include "MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The style argument is one sum that the recorder splits again: vbYesNoCancel + vbQuestion is kept
// as icon vbQuestion and buttons vbYesNoCancel. With no scripted answer, each call returns its
// first button here.
TEST(MessageRecorderTest, KeepsTextTitleIconAndButtons)
{
    ScopedMessageRecorder messages;
    EXPECT_EQ(MsgBox(QStringLiteral("Le fichier est introuvable"), vbCritical), vbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("Enregistrer les modifications ?"), vbYesNoCancel + vbQuestion, QStringLiteral("Quitter")), vbYes);

    // Fatal on purpose: the at(0) and at(1) below need both entries to exist.
    ASSERT_EQ(messages.Messages.size(), 2);
    const MessageRecorder::Message& first = messages.Messages.at(0);
    EXPECT_EQ(first.texte, "Le fichier est introuvable");
    EXPECT_EQ(first.titre, "Orvane Studio");
    EXPECT_EQ(first.icone, vbCritical);
    EXPECT_EQ(first.boutons, vbOKOnly);
    const MessageRecorder::Message& second = messages.Messages.at(1);
    EXPECT_EQ(second.titre, "Quitter");
    EXPECT_EQ(second.icone, vbQuestion);
    EXPECT_EQ(second.boutons, vbYesNoCancel);
    EXPECT_EQ(messages.Textes(), QStringList({"Le fichier est introuvable", "Enregistrer les modifications ?"}));
}

TEST(MessageRecorderTest, AnswersFromTheScriptThenWithTheDefaultButton)
{
    ScopedMessageRecorder messages;
    // Scripted answers are used up in call order, one for each box. Both are spent before the
    // table below, so its rows see the default button.
    messages.Reponses << vbNo << vbCancel;
    EXPECT_EQ(MsgBox("a", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("b", vbYesNoCancel), vbCancel);

    // The default-button flag selects by position within the button set: with vbAbortRetryIgnore,
    // vbDefaultButton2 gives Retry and vbDefaultButton3 gives Ignore. An icon flag added to the
    // sum must not change the answer.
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
    // One path serves three path choosers: the open request takes it, and the save and folder
    // requests then get an empty string, as if cancelled.
    messages.Chemins << "/home/u/ciel.jpg";
    messages.Couleurs << 0x332211;
    messages.Saisies << "Nouvelle page";
    MessageService& service = MessageService::Current();

    EXPECT_EQ(service.ChoisirFichierOuvrir("Ouvrir une image", "Images (*.jpg *.png)", "/home/u"), "/home/u/ciel.jpg");
    EXPECT_EQ(service.ChoisirFichierEnregistrer("Enregistrer", "*.ovx", "/home/u/site.ovx"), QString());
    EXPECT_EQ(service.ChoisirDossier("Dossier d'export", "/home/u"), QString());
    EXPECT_EQ(service.ChoisirCouleur(0xFFFFFF), 0x332211);
    // The single scripted colour went to the call before, so this one gets -1, the value that
    // means no colour.
    EXPECT_EQ(service.ChoisirCouleur(-1), -1);
    EXPECT_EQ(service.InputBox("Nom de la page :", "Ajout", "Page 1"), "Nouvelle page");
    // Once the scripted entries are spent, an input request returns its own proposed text, unlike
    // the path choosers, which return nothing.
    EXPECT_EQ(service.InputBox("Nom de la page :", QString(), "Page 2"), "Page 2");

    // Requests left without a scripted answer are recorded too, so seven calls make seven entries,
    // in call order.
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
    // For an input request this field carries the window title. The call passed an empty title, so
    // the application's default one is recorded.
    EXPECT_EQ(messages.Demandes[6].filtre, "Orvane Studio");
    // Choosers and inputs go to Demandes, leaving the list of message boxes untouched.
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST(MessageRecorderTest, AScopePutsThePreviousServiceBack)
{
    ScopedMessageRecorder outer;
    {
        // The inner recorder takes over until its block ends. Its destructor must reinstate the
        // outer one, which then receives "dehors" and has never seen "dedans".
        ScopedMessageRecorder inner;
        MsgBox("dedans");
        EXPECT_EQ(inner.Textes(), QStringList({"dedans"}));
    }
    MsgBox("dehors");
    EXPECT_EQ(outer.Textes(), QStringList({"dehors"}));
}

// Runs `act` on the modal dialog once it shows.
void whenModalShows(std::function<void(QWidget*)> act)
{
    // Allocated on the heap because this function returns before the dialog opens. The dialog's
    // own event loop then drives the timer, so call this just before the blocking call.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action, so that events processed during it cannot trigger it
            // twice. Deletion is deferred because the timer is still emitting the signal that runs
            // this lambda.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

TEST(MessageBoxServiceTest, ShowsFrenchButtonsAndReturnsTheOnePressed)
{
    MessageBoxService service;
    QString title, text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    // Capturing locals by reference works because MsgBox returns after the dialog has closed, when
    // the lambda has already run.
    whenModalShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // The click comes last because it closes the box; everything to be compared has been read
        // by then.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Oui"))
                button->click();
    });
    EXPECT_EQ(service.MsgBox("Supprimer la page <b>Accueil</b> ?", vbYesNo + vbQuestion + vbDefaultButton2), vbYes);
    EXPECT_EQ(title, "Orvane Studio");
    EXPECT_EQ(text, "Supprimer la page <b>Accueil</b> ?");
    EXPECT_EQ(format, Qt::PlainText); // shown as written, never as HTML
    EXPECT_EQ(icon, QMessageBox::Question);
    // Sorted because the order of the button list is not what is tested here.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Non", "Oui"}));
    // The default is "Non" while "Oui" was pressed, so the vbYes above comes from the click and
    // not from the default.
    EXPECT_EQ(defaultButton, "Non");
}

TEST(MessageBoxServiceTest, EscapeAnswersCancel)
{
    MessageBoxService service;
    // No button is touched: the key alone must close the box and be reported as its Cancel button.
    whenModalShows([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(service.MsgBox("Continuer ?", vbOKCancel + vbExclamation, "Export"), vbCancel);
}

TEST(MessageBoxServiceTest, InputBoxGivesTheTextOrNothingWhenCancelled)
{
    MessageBoxService service;
    whenModalShows([](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "Page 1");
        dialog->setTextValue("Accueil");
        dialog->accept();
    });
    EXPECT_EQ(service.InputBox("Nom :", "Ajout", "Page 1"), "Accueil");
    // Rejecting must give an empty string and not the proposed "Page 1".
    whenModalShows([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.InputBox("Nom :", "Ajout", "Page 1"), QString());
}

TEST(MessageBoxServiceTest, ColourChooserSpeaksBgrAndGivesMinusOneWhenCancelled)
{
    MessageBoxService service;
    QColor shown;
    whenModalShows([&shown](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentColor();
        // Red 0x11, green 0x22 and blue 0x33 come back as 0x332211, with blue in the high byte and
        // red in the low one. In the other direction, 0x0000FF opens the dialog on pure red.
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), 0x332211);
    EXPECT_EQ(shown, QColor(0xFF, 0, 0));
    whenModalShows([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), -1);
}

} // namespace

int main(int argc, char** argv)
{
    // Test discovery runs this program at build time without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin during this construction, so the variable must be set
    // beforehand. Widgets also need this object to exist before any test runs.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
