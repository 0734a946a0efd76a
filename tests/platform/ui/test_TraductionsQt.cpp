// Qt's own windows in French once the program has loaded Qt's catalogue: the standard buttons and
// the file chooser that the studio opens to pick projects and pictures.
#include "platform/ui/TraductionsQt.h"
#include "tests/support/ImpressionQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TraductionsQt, StandardButtonsAndTheFileChooserSpeakFrench)
{
    QTranslator* traduction = TraductionsQt::Installer(*QCoreApplication::instance());
    ASSERT_NE(traduction, nullptr);

    QDialogButtonBox boutons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(boutons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));

    QFileDialog choix(nullptr, QStringLiteral("Ouvrir"));
    choix.setOption(QFileDialog::DontUseNativeDialog);
    // French puts a (non-breaking) space before the colon.
    EXPECT_EQ(choix.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text().simplified(), QStringLiteral("Voir dans :"));
    EXPECT_EQ(choix.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text().simplified(),
              QStringLiteral("&Nom de fichier :"));
    // The chooser's type column names a folder in French.
    QTemporaryDir dossier;
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(dossier.path())), QStringLiteral("Dossier"));

    QCoreApplication::removeTranslator(traduction);
    delete traduction;
}

} // namespace
