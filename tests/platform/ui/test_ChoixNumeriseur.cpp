// The scanning device chooser on the SANE "test" backend's two devices.
#include "platform/ui/ChoixNumeriseur.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/support/NumeriseurDeTest.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(ChoixNumeriseurTest, ReturnsTheChosenDeviceOrNothing)
{
    ActiverNumeriseurDeTest();
    const struct {
        const char* cas;
        // The cancelled case also selects a row, so its empty result shows that cancelling
        // discards a selection.
        int ligne; // -1 keeps the row chosen at opening
        bool valider;
        QString attendu;
    } cas[] = {{"first chosen at opening", -1, true, "test:0"},
               {"second", 1, true, "test:1"},
               {"cancelled", 1, false, ""}};
    for (const auto& c : cas) {
        ChoixNumeriseur dialogue;
        QStringList lignes;
        // Scheduled before Ouvrir, which blocks until a button closes the dialog. The rows are
        // copied while it is open and compared afterwards.
        QuandFenetreModale([&](QWidget*) {
            for (int i = 0; i < dialogue.Liste->count(); ++i)
                lignes << dialogue.Liste->item(i)->text();
            if (c.ligne >= 0)
                dialogue.Liste->setCurrentRow(c.ligne);
            QTest::mouseClick(c.valider ? dialogue.BoutonValider : dialogue.BoutonAnnuler, Qt::LeftButton);
        });
        EXPECT_EQ(dialogue.Ouvrir(), c.attendu) << c.cas;
        EXPECT_EQ(lignes, (QStringList{"test:0 - Noname frontend-tester (virtual device)",
                                       "test:1 - Noname frontend-tester (virtual device)"}))
            << c.cas;
    }
}

TEST(ChoixNumeriseurTest, WithoutADeviceNothingCanBeValidated)
{
    ChoixNumeriseur dialogue;
    // An empty list stands for a machine with no scanner, without opening the window or asking the
    // backend.
    dialogue.Remplir({});
    EXPECT_FALSE(dialogue.BoutonValider->isEnabled());
    // Called directly, since a disabled button would ignore a click: Valider itself must refuse to
    // accept when no row is chosen.
    dialogue.Valider();
    EXPECT_EQ(dialogue.Choisi(), QString());
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
}

} // namespace

namespace {

TEST(ChoixNumeriseurTest, IsLaidOutCleanly)
{
    ActiverNumeriseurDeTest();
    ChoixNumeriseur dialogue;
    AuditDisposition audit(QStringLiteral("ChoixNumeriseur"));
    // The audit needs the dialog shown and laid out, so it runs inside the modal loop. The reject
    // then lets Ouvrir return, with an empty string.
    QuandFenetreModale([&](QWidget* fenetre) {
        audit.Verifier(fenetre);
        dialogue.reject();
    });
    EXPECT_EQ(dialogue.Ouvrir(), QString());
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

} // namespace
