// The line-content question of the page copy, answered with the mouse (offscreen).
#include "studio/ui/principal/frmCopierObjet.h"
#include "tests/support/ImpressionQt.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the question, clicks the options named (none: just closes) and returns the answer.
int32_t repondre(const QStringList& options)
{
    frmCopierObjet question;
    QTimer::singleShot(0, &question, [&] {
        for (const QString& nom : options)
            QTest::mouseClick(question.findChild<QAbstractButton*>(nom), Qt::LeftButton);
        QTest::keyClick(&question, Qt::Key_Escape); // no cancel: stays open
        QTest::mouseClick(question.findChild<QAbstractButton*>(QStringLiteral("CmdOk")), Qt::LeftButton);
    });
    return question.Ouvrir();
}

} // namespace

TEST(frmCopierObjet, ReturnsTheOptionLastClicked)
{
    EXPECT_EQ(repondre({}), 0);
    EXPECT_EQ(repondre({QStringLiteral("Option1")}), 1);
    EXPECT_EQ(repondre({QStringLiteral("Option2"), QStringLiteral("Option1"), QStringLiteral("Option2")}), 2);
}
