/*
 * Drives the real message box service through the Qt dialogs it opens. Each call blocks in a modal
 * loop, so a callback is registered first; it inspects the dialog, then clicks, accepts or rejects
 * to let the call return. Results are compared afterwards, together with values the callback
 * copied into locals. The starting folder rule is also tested directly, without a window, before
 * it is checked through the choosers.
 */
#include "platform/ui/MessageBoxService.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/FenetreModale.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MessageBoxServiceTest, ShowsFrenchButtonsAndReturnsTheOnePressed)
{
    MessageBoxService service;
    QString title, text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    // The locals captured by reference are still alive when this runs, because MsgBox does not
    // return until the box is closed.
    QuandFenetreModale([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // A message box may have no default button, hence the null test before its text is read.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Clicking closes the box, so it follows all the reading. Choosing "Oui" while "Non" is
        // the default shows that the answer comes from the button pressed.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Oui"))
                button->click();
    });
    EXPECT_EQ(service.MsgBox("Supprimer la page <b>Accueil</b> ?", vbYesNo + vbQuestion + vbDefaultButton2), vbYes);
    EXPECT_EQ(title, "Orvane Studio");
    EXPECT_EQ(text, "Supprimer la page <b>Accueil</b> ?");
    EXPECT_EQ(format, Qt::PlainText); // shown as written, never as HTML
    EXPECT_EQ(icon, QMessageBox::Question);
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Non", "Oui"}));
    EXPECT_EQ(defaultButton, "Non");
}

// A Yes/No box asks a question: it shows the question icon even when its caller gave the
// information one; a box that only tells keeps the icon it was given.
TEST(MessageBoxServiceTest, AYesNoBoxShowsTheQuestionIcon)
{
    MessageBoxService service;
    // Only the information icon gives way to the question one: vbYesNo + vbInformation shows
    // Question, while vbYesNo + vbExclamation stays Warning and vbYesNo + vbCritical stays
    // Critical.
    const struct {
        int style;
        QMessageBox::Icon icone;
    } cas[] = {
        {vbYesNo + vbInformation, QMessageBox::Question},
        {vbYesNoCancel + vbInformation, QMessageBox::Question},
        {vbOKOnly + vbInformation, QMessageBox::Information},
        {vbYesNo + vbExclamation, QMessageBox::Warning},
        {vbYesNo + vbCritical, QMessageBox::Critical},
    };
    for (const auto& c : cas) {
        QMessageBox::Icon vue = QMessageBox::NoIcon;
        QuandFenetreModale([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            vue = box->icon();
            // Any button would do, as the answer is ignored; the click is there to end the
            // blocking call.
            box->buttons().first()->click();
        });
        service.MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette page ?"), c.style);
        EXPECT_EQ(vue, c.icone) << c.style;
    }
}

// Every chooser opens where its caller asked when that folder exists, else in the user's home
// folder, never in the program's working folder.
TEST(MessageBoxServiceTest, ChoosersOpenInTheHomeFolderWhenGivenNoFolder)
{
    QTemporaryDir dossier;
    const QString maison = QDir::homePath();
    EXPECT_EQ(MessageBoxService::Depart(QString()), maison);
    // A bare file name is joined to the home folder, so the suggested name survives.
    EXPECT_EQ(MessageBoxService::Depart(QStringLiteral("site.zip")), QDir(maison).filePath(QStringLiteral("site.zip")));
    EXPECT_EQ(MessageBoxService::Depart(dossier.path()), dossier.path());
    // The file need not exist, as when saving a new one; its parent folder does, so the path is
    // kept whole.
    EXPECT_EQ(MessageBoxService::Depart(dossier.filePath(QStringLiteral("neuf.zip"))), dossier.filePath(QStringLiteral("neuf.zip")));
    // Here the parent folder "absent" is missing, so the result is the home folder alone and the
    // file name is dropped as well.
    EXPECT_EQ(MessageBoxService::Depart(dossier.filePath(QStringLiteral("absent/neuf.zip"))), maison);

    MessageBoxService service;
    QStringList ouverts;
    // Arms one callback for one dialog, so it must be called again before each chooser. The
    // callback notes the folder on display, then rejects so that the chooser returns.
    const auto noter = [&] {
        QuandFenetreModale([&](QWidget* widget) {
            auto* dialogue = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialogue, nullptr);
            ouverts << dialogue->directory().absolutePath();
            dialogue->reject();
        });
    };
    noter();
    service.ChoisirFichierOuvrir(QStringLiteral("Ouvrir"), QString(), QString());
    noter();
    service.ChoisirFichiersOuvrir(QStringLiteral("Images"), QString(), QString());
    noter();
    service.ChoisirFichierEnregistrer(QStringLiteral("Enregistrer"), QString(), QStringLiteral("site.zip"));
    noter();
    service.ChoisirDossier(QStringLiteral("Dossier"), QString());
    noter();
    service.ChoisirDossier(QStringLiteral("Dossier"), dossier.path());
    // One entry for each chooser, in call order: four calls without a usable folder open at home,
    // and the last one opens in the existing folder it was given.
    EXPECT_EQ(ouverts, (QStringList{maison, maison, maison, maison, QDir(dossier.path()).absolutePath()}));
}

TEST(MessageBoxServiceTest, EscapeAnswersCancel)
{
    MessageBoxService service;
    // The key goes to the box itself, with no button clicked; Escape must count as pressing
    // Cancel.
    QuandFenetreModale([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(service.MsgBox("Continuer ?", vbOKCancel + vbExclamation, "Export"), vbCancel);
}

TEST(MessageBoxServiceTest, InputBoxGivesTheTextOrNothingWhenCancelled)
{
    MessageBoxService service;
    QuandFenetreModale([](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // Read before being replaced, to prove that the third argument of InputBox prefills the
        // field.
        EXPECT_EQ(dialog->textValue(), "Page 1");
        dialog->setTextValue("Accueil");
        dialog->accept();
    });
    EXPECT_EQ(service.InputBox("Nom :", "Ajout", "Page 1"), "Accueil");
    // The second dialog needs its own callback. Cancelling must lose the prefilled "Page 1" and
    // give an empty string.
    QuandFenetreModale([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.InputBox("Nom :", "Ajout", "Page 1"), QString());
}

TEST(MessageBoxServiceTest, ColourChooserSpeaksBgrAndGivesMinusOneWhenCancelled)
{
    MessageBoxService service;
    QColor shown;
    QuandFenetreModale([&shown](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // Saved before the colour is changed, so that it shows how the argument was decoded:
        // 0x0000FF has its low byte full, which is red.
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    // The accepted colour, red 0x11, green 0x22, blue 0x33, is packed with blue highest: 0x33,
    // 0x22, 0x11 reads 0x332211.
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), 0x332211);
    EXPECT_EQ(shown, QColor(0xFF, 0, 0));
    QuandFenetreModale([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    // -1 lies outside the 0 to 0xFFFFFF range of packed colours, so a cancel cannot be confused
    // with black, which is 0.
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), -1);
}

// The several-file chooser lets several files be chosen together and gives them all.
TEST(MessageBoxServiceTest, FileChooserGivesEveryFileChosenTogether)
{
    QTemporaryDir dossier;
    // The files must really exist, because a dialog in ExistingFiles mode does not accept names it
    // cannot find. Empty ones are enough.
    for (const char* nom : {"un.png", "deux.png"}) {
        QFile fichier(dossier.filePath(QLatin1String(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    MessageBoxService service;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QuandFenetreModale([&](QWidget* widget) {
        auto* dialogue = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialogue, nullptr);
        mode = dialogue->fileMode();
        // Several names are given at once in the form a user would type them: each in quotes,
        // separated by a space.
        dialogue->selectFile(QStringLiteral("\"deux.png\" \"un.png\""));
        // QFileDialog declares accept as protected, so it is invoked by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    EXPECT_EQ(service.ChoisirFichiersOuvrir(QStringLiteral("Images"), QStringLiteral("Images (*.png)"), dossier.path()),
              (QStringList{dossier.filePath(QStringLiteral("deux.png")), dossier.filePath(QStringLiteral("un.png"))}));
    // AnyFile was the initial value, so this also proves that the callback ran.
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    QuandFenetreModale([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    // Cancelling gives an empty list, even though the folder holds files that could be chosen.
    EXPECT_EQ(service.ChoisirFichiersOuvrir(QString(), QString(), dossier.path()), QStringList());
}

} // namespace
