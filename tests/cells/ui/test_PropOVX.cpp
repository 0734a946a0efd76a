// The toggle's property page over real toggles, offscreen: the kinds' list, the first selected
// toggle read and written, the order that lets a lock keep the value, the changed mark and a
// kind beyond the list; its layout.
#include "cells/ui/PropOVX.h"

#include "platform/base/Erreur.h"
#include "style/ui/Toggle.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a toggle with no parent, so the caller has to free it. The lock is set last because a
// locked toggle keeps its value: with the lock first, toggle(true, true, 0) would come out false.
Toggle* toggle(bool value, bool locked, int16_t type)
{
    auto* t = new Toggle;
    t->SetValue(value);
    t->SetTypeBouton(type);
    t->SetLocked(locked);
    return t;
}

class PropOVXTest : public ::testing::Test
{
protected:
    void SetUp() override { page.Initialiser(); }
    // Frees what the tests made, so a toggle must be put in this list even when the page gets it
    // another way.
    ~PropOVXTest() override { qDeleteAll(toggles); }

    PropOVX page;
    QList<Toggle*> toggles;
};

TEST_F(PropOVXTest, TheListHoldsTheSixKindsInTheirOrder)
{
    // The order counts as much as the words, since an entry's index is the toggle's TypeBouton: 4
    // is "italique", 5 "souligné".
    QStringList entrees;
    for (int i = 0; i < page.ComboType->count(); ++i)
        entrees << page.ComboType->itemText(i);
    EXPECT_EQ(entrees, (QStringList{"gauche", "centré", "droite", "gras", "italique", "souligné"}));
    EXPECT_FALSE(page.ComboType->isEditable());
    EXPECT_EQ(page.windowTitle(), "Propriétés du Toggle");
    // The page is asked again: the list stays six entries long.
    page.Initialiser();
    EXPECT_EQ(page.ComboType->count(), 6);
}

TEST_F(PropOVXTest, OnlyTheFirstSelectedToggleIsReadAndWritten)
{
    // The two toggles differ in value, lock and kind, so a read from the second would fail all
    // three checks below.
    toggles = {toggle(true, false, 4), toggle(false, true, 1)};
    page.SelectionChange(toggles);
    EXPECT_TRUE(page.chkValue->isChecked());
    EXPECT_FALSE(page.chkLocked->isChecked());
    EXPECT_EQ(page.ComboType->currentIndex(), 4);

    page.chkValue->setChecked(false);
    page.ComboType->setCurrentIndex(5);
    page.Appliquer();
    EXPECT_FALSE(toggles[0]->Value());
    EXPECT_EQ(toggles[0]->TypeBouton(), 5);
    EXPECT_FALSE(toggles[0]->Locked());
    EXPECT_FALSE(toggles[1]->Value());
    EXPECT_TRUE(toggles[1]->Locked());
    EXPECT_EQ(toggles[1]->TypeBouton(), 1);
}

TEST_F(PropOVXTest, LockedIsWrittenBeforeValue)
{
    // Writing the value first would break the first two rows: in the first, true would get in
    // before the lock closed; in the second, the old lock would still refuse it and leave false.
    const struct {
        const char* nom;
        bool verrouAvant, valeurAvant;
        bool verrou, valeur;
        bool valeurApres;
    } cas[] = {
        {"locked and changed in one apply: the value stays", false, false, true, true, false},
        {"unlocked and changed in one apply: both change", true, false, false, true, true},
        {"locked before and still locked: the value stays", true, true, true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Toggle* t = toggle(c.valeurAvant, c.verrouAvant, 0);
        toggles << t;
        page.SelectionChange({t});
        page.chkLocked->setChecked(c.verrou);
        page.chkValue->setChecked(c.valeur);
        page.Appliquer();
        EXPECT_EQ(t->Locked(), c.verrou);
        EXPECT_EQ(t->Value(), c.valeurApres);
    }
}

TEST_F(PropOVXTest, AClickMarksThePageChanged)
{
    toggles = {toggle(false, false, 2)};
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy modifiee(&page, &PropOVX::Modifiee);
    // Selecting again clears the changed mark, so each box has to set it by its own click.
    for (QCheckBox* caseACocher : {page.chkLocked, page.chkValue}) {
        page.SelectionChange(toggles);
        EXPECT_FALSE(page.Changed());
        QTest::mouseClick(caseACocher, Qt::LeftButton, {}, caseACocher->rect().center());
        EXPECT_TRUE(page.Changed()) << caseACocher->objectName().toStdString();
    }
    page.SelectionChange(toggles);
    page.ComboType->setFocus();
    // One step down takes the kind from 2 to 3, the value expected after the apply.
    QTest::keyClick(page.ComboType, Qt::Key_Down);
    EXPECT_TRUE(page.Changed());
    // One signal for each box and one for the list. The selections in between put clicked boxes
    // back to unchecked and add none.
    EXPECT_EQ(modifiee.count(), 3);
    page.Appliquer();
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(toggles[0]->TypeBouton(), 3);
    // Filling the page from a toggle is no change.
    page.SelectionChange(toggles);
    EXPECT_EQ(modifiee.count(), 3);
}

TEST_F(PropOVXTest, AKindBeyondTheListFailsForTheHost)
{
    // The six entries have indexes 0 to 5, so 6 is the first kind with no entry.
    toggles = {toggle(false, false, 6)};
    try {
        page.SelectionChange(toggles);
        // Without this line, a selection that threw nothing would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const Erreur& erreur) {
        EXPECT_EQ(erreur.Number(), 380);
    }
}

TEST_F(PropOVXTest, ThePageFitsItsControls)
{
    // Shown first so that the layout has given the controls their sizes before the audit looks at
    // them.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    AuditDisposition audit(QStringLiteral("PropOVX"));
    // A form designer's page: it names the property it edits.
    audit.Accepter(QStringLiteral("TypeBouton:"));
    audit.Verifier(&page);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

} // namespace
