// The guard of the roads: a window that a stray click or key opened fails the road and is closed
// instead of holding it, and the road's waits end at once after; input reaches what it is meant
// for, an item of a view even when the view lays itself out as the pointer comes.
#include "tests/support/FenetreModale.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/GardeRoute.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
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

// Another program's window, which takes the display's keyboard from the road's window as the
// window manager's focus may wander on a busy machine.
class AutreProgramme
{
public:
    AutreProgramme()
    {
        m_xmessage.start(QStringLiteral("xmessage"),
                         {QStringLiteral("-title"), QStringLiteral("Autre programme"), QStringLiteral("-geometry"),
                          QStringLiteral("+1100+950"), QStringLiteral("Autre")});
        const qulonglong fenetre = EcranReel::AttendreFenetre(QStringLiteral("Autre programme"));
        if (fenetre)
            m_fenetre = QString::number(fenetre);
    }
    ~AutreProgramme()
    {
        m_xmessage.kill();
        m_xmessage.waitForFinished();
    }

    void PrendreLeClavier()
    {
        ASSERT_FALSE(m_fenetre.isEmpty()) << "xmessage showed no window";
        EcranReel::Xdotool({QStringLiteral("windowactivate"), m_fenetre});
        ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeWindow() == nullptr; }));
    }

private:
    QProcess m_xmessage;
    QString m_fenetre;
};

TEST(GardeRouteTest, InputForAWindowThatLostTheKeyboardReachesItOnceItHasItBack)
{
    if (!EcranReel::Present())
        GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
    GardeRoute garde(10min);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Projet"));
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* saisie = new QLineEdit(&fenetre);
    auto* bouton = new QPushButton(QStringLiteral("Valider"), &fenetre);
    disposition->addWidget(saisie);
    bouton->setFocusPolicy(Qt::NoFocus); // the letters stay the line's
    disposition->addWidget(bouton);
    auto* enregistrer = new QAction(QStringLiteral("Enregistrer"), &fenetre);
    enregistrer->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    fenetre.addAction(enregistrer);
    int clics = 0, enregistrements = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    QObject::connect(enregistrer, &QAction::triggered, [&] { ++enregistrements; });
    saisie->setFocus();
    fenetre.show();
    ASSERT_TRUE(EcranReel::AttendreActive(&fenetre));

    // The keyboard taken by another program's window, or kept by the window on the display while
    // Qt missed the event that said so.
    AutreProgramme autre;
    const std::function<void()> ailleurs = [&] { autre.PrendreLeClavier(); };
    const std::function<void()> manque = [&] {
        ASSERT_TRUE(EcranReel::AttendreActive(&fenetre));
        QApplication::setActiveWindow(nullptr);
    };
    const struct
    {
        const char* entree;
        const std::function<void()>& perdre;
        std::function<void()> envoyer;
        std::function<bool()> recue;
    } cas[] = {
        {"click", ailleurs, [&] { EcranReel::CliquerSouris(bouton); }, [&] { return clics == 1; }},
        {"shortcut", ailleurs, [&] { EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")}); },
         [&] { return enregistrements == 1; }},
        {"letters", ailleurs, [&] { EcranReel::Taper(QStringLiteral("brie")); },
         [&] { return saisie->text() == QLatin1String("brie"); }},
        {"click, focus event missed", manque, [&] { EcranReel::CliquerSouris(bouton); }, [&] { return clics == 2; }},
        {"letters, focus event missed", manque, [&] { EcranReel::Taper(QStringLiteral(" bleu")); },
         [&] { return saisie->text() == QLatin1String("brie bleu"); }},
    };
    for (const auto& c : cas) {
        c.perdre();
        c.envoyer();
        EXPECT_TRUE(EcranReel::Attendre(c.recue)) << c.entree;
        EXPECT_FALSE(GardeRoute::Expiree()) << c.entree;
    }
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(enregistrements, 1);
}

// A tree whose rows move down as the pointer comes over it (a window laid out again late, rows
// added above): the right click goes to the item meant, not to the one that took its place.
TEST(GardeRouteTest, AClickOnAnItemReachesItWhenTheViewMovesItsRowsUnderThePointer)
{
    if (!EcranReel::Present())
        GTEST_FAIL() << "run through tests/usage/ecran-reel, which starts a real display";
    GardeRoute garde(10min);
    QTreeWidget arbre;
    arbre.setHeaderHidden(true);
    for (const char* nom : {"Mon site", "Accueil", "Nos pains", "Produits"})
        arbre.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(nom)}));
    QTreeWidgetItem* produits = arbre.topLevelItem(3);
    QStringList pressees;
    QObject::connect(&arbre, &QTreeWidget::itemPressed,
                     [&](QTreeWidgetItem* item) { pressees << item->text(0); });
    // Three rows put above the others once the pointer moves over the tree.
    struct Decalage : QObject
    {
        QTreeWidget& arbre;
        bool fait = false;
        explicit Decalage(QTreeWidget& a) : arbre(a) {}
        bool eventFilter(QObject*, QEvent* evenement) override
        {
            if (evenement->type() == QEvent::MouseMove && !fait) {
                fait = true;
                for (const char* nom : {"Brioches", "Tartes", "Viennoiseries"})
                    arbre.insertTopLevelItem(0, new QTreeWidgetItem(QStringList{QString::fromLatin1(nom)}));
            }
            return false;
        }
    } decalage(arbre);
    arbre.viewport()->setMouseTracking(true);
    arbre.viewport()->installEventFilter(&decalage);
    arbre.resize(300, 300);
    arbre.show();
    ASSERT_TRUE(EcranReel::AttendreActive(&arbre));

    EcranReel::CliquerElement(&arbre, produits, 3);
    EXPECT_TRUE(decalage.fait);
    EXPECT_EQ(pressees, QStringList{QStringLiteral("Produits")});
    EXPECT_FALSE(GardeRoute::Expiree());
}
} // namespace
