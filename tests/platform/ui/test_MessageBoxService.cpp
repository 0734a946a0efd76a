#include "platform/ui/MessageBoxService.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/FenetreModale.h"

#include <QAbstractButton>
#include <QColorDialog>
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
    QuandFenetreModale([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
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

TEST(MessageBoxServiceTest, EscapeAnswersCancel)
{
    MessageBoxService service;
    QuandFenetreModale([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(service.MsgBox("Continuer ?", vbOKCancel + vbExclamation, "Export"), vbCancel);
}

TEST(MessageBoxServiceTest, InputBoxGivesTheTextOrNothingWhenCancelled)
{
    MessageBoxService service;
    QuandFenetreModale([](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "Page 1");
        dialog->setTextValue("Accueil");
        dialog->accept();
    });
    EXPECT_EQ(service.InputBox("Nom :", "Ajout", "Page 1"), "Accueil");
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
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), 0x332211);
    EXPECT_EQ(shown, QColor(0xFF, 0, 0));
    QuandFenetreModale([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.ChoisirCouleur(0x0000FF), -1);
}

// The several-file chooser lets several files be chosen together and gives them all.
TEST(MessageBoxServiceTest, FileChooserGivesEveryFileChosenTogether)
{
    QTemporaryDir dossier;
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
        dialogue->selectFile(QStringLiteral("\"deux.png\" \"un.png\""));
        QMetaObject::invokeMethod(dialogue, "accept");
    });
    EXPECT_EQ(service.ChoisirFichiersOuvrir(QStringLiteral("Images"), QStringLiteral("Images (*.png)"), dossier.path()),
              (QStringList{dossier.filePath(QStringLiteral("deux.png")), dossier.filePath(QStringLiteral("un.png"))}));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    QuandFenetreModale([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(service.ChoisirFichiersOuvrir(QString(), QString(), dossier.path()), QStringList());
}

} // namespace
