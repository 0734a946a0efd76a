// The guard of the roads: a window that a stray click or key opened fails the road and is closed
// instead of holding it, and the road's waits end at once after.
#include "tests/support/FenetreModale.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/GardeRoute.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
using namespace std::chrono_literals;

// The dialog that a stray click on the tool bar opens in the studio, in small.
struct Assistant : QDialog
{
    Assistant()
    {
        setWindowTitle(QStringLiteral("Nouveau projet"));
        auto* disposition = new QVBoxLayout(this);
        disposition->addWidget(new QLineEdit(this));
    }
};

TEST(GardeRouteTest, AModalWindowNobodyAskedForFailsTheRoadIsClosedAndEndsItsWaits)
{
    if (!EcranReel::Present())
        GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
    bool fermee = false, attenteFinie = false;
    EXPECT_NONFATAL_FAILURE(
        {
            GardeRoute garde(10min, 300ms);
            Assistant assistant;
            fermee = assistant.exec() == QDialog::Rejected;
            // The road goes on to its end without waiting out each step.
            attenteFinie = !EcranReel::Attendre([] { return false; }, 600000);
        },
        "a window that the road did not ask for stayed open: QDialog \"Nouveau projet\"");
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(attenteFinie);
    EXPECT_FALSE(GardeRoute::Expiree());
}

TEST(GardeRouteTest, TheWindowsTheRoadAsksForStayAsLongAsItNeedsThem)
{
    if (!EcranReel::Present())
        GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
    GardeRoute garde(10min, 300ms);
    // One that the road waits for by its kind, one that it sends input to.
    bool tenue = false;
    QuandFenetreModale<QDialog>([&](QDialog& a) {
        QTimer::singleShot(1500, &a, [&] {
            tenue = a.isVisible();
            a.accept();
        });
    });
    Assistant attendu;
    EXPECT_EQ(attendu.exec(), QDialog::Accepted);
    EXPECT_TRUE(tenue);

    QDialog autre;
    autre.setWindowTitle(QStringLiteral("Options"));
    QTimer::singleShot(0, &autre, [&] {
        EXPECT_TRUE(EcranReel::AttendreActive(&autre));
        QTimer::singleShot(1500, &autre, &QDialog::accept);
    });
    EXPECT_EQ(autre.exec(), QDialog::Accepted);
    EXPECT_FALSE(GardeRoute::Expiree());
}
} // namespace
