// The hourglass: busy pointer while a window works; no click made meanwhile acts afterwards, and
// keys typed ahead act once the work is over, in their order.
#include "platform/ui/Sablier.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void PosteClic(QWidget* cible)
{
    const QPointF centre = QRectF(cible->rect()).center();
    const QPointF global = cible->mapToGlobal(centre);
    QCoreApplication::postEvent(cible, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(cible, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

TEST(Sablier, ClicksMadeWhileUpNeverActAfterwards)
{
    QPushButton bouton(QStringLiteral("Suivant"));
    bouton.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bouton));
    int clics = 0;
    QObject::connect(&bouton, &QPushButton::clicked, [&] { ++clics; });

    {
        Sablier sablier;
        ASSERT_TRUE(QApplication::overrideCursor());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_TRUE(Sablier::Leve());
        PosteClic(&bouton); // queued, as a click waits while the window works
        {
            Sablier imbrique;
        }
        EXPECT_TRUE(Sablier::Leve()) << "the outer one still up";
        QTest::mouseClick(&bouton, Qt::LeftButton); // delivered at once
        QTest::keyClick(&bouton, Qt::Key_Space);
        EXPECT_EQ(clics, 0) << "nothing acts in the middle of the work";
    }
    EXPECT_FALSE(Sablier::Leve());
    EXPECT_FALSE(QApplication::overrideCursor());
    QCoreApplication::processEvents();
    EXPECT_EQ(clics, 1) << "the clicks made during the work are dropped, the key typed ahead acts once";

    PosteClic(&bouton);
    QCoreApplication::processEvents();
    EXPECT_EQ(clics, 2) << "a click after the work acts";
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 3);
}

TEST(Sablier, AMessageShownDuringTheWorkStaysAnswerable)
{
    QPushButton fenetre(QStringLiteral("Fenêtre"));
    fenetre.show();
    Sablier sablier;
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Génération"), QStringLiteral("Attention"), QMessageBox::Ok);
    QTimer::singleShot(0, &message, [&] {
        QTest::mouseClick(&fenetre, Qt::LeftButton); // still busy behind the message
        QTest::mouseClick(message.button(QMessageBox::Ok), Qt::LeftButton);
        if (message.isVisible())
            message.done(-1); // the click was dropped
    });
    EXPECT_EQ(message.exec(), QMessageBox::Ok);
}

// A close that waited while the window worked reaches it as the hourglass goes down: the question
// it asks takes the keys typed in answer.
TEST(Sablier, AQuestionAskedAsTheHourglassGoesDownTakesItsAnswer)
{
    class Fenetre : public QWidget
    {
    public:
        int reponse = 0;

    protected:
        void closeEvent(QCloseEvent* evenement) override
        {
            QMessageBox question(QMessageBox::Question, QStringLiteral("Confirmation"),
                                 QStringLiteral("Voulez-vous quitter ?"), QMessageBox::Ok | QMessageBox::Cancel, this);
            QTimer::singleShot(0, &question, [&] {
                QTest::keyClick(&question, Qt::Key_Return);
                if (question.isVisible())
                    question.done(-1); // the key was held back
            });
            reponse = question.exec();
            evenement->accept();
        }
    } fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    {
        Sablier sablier;
        QCoreApplication::postEvent(&fenetre, new QCloseEvent);
    }
    EXPECT_EQ(fenetre.reponse, QMessageBox::Ok);
}

// A window opened under an hourglass (the command that opens a wizard keeps one up) takes the
// user's input; its own long work raises another one, and a click made on it meanwhile is
// dropped, not played once that work is over. A key typed meanwhile reaches it after.
TEST(Sablier, AWindowOpenedUnderAnHourglassRefusesClicksDuringItsOwnWork)
{
    QDialog fenetre;
    auto* suivant = new QPushButton(QStringLiteral("Suivant"), &fenetre);
    auto* nom = new QLineEdit(&fenetre);
    nom->move(0, 40);
    int clics = 0;
    QObject::connect(suivant, &QPushButton::clicked, [&] { ++clics; });
    int clicsAvant = -1;
    QTimer::singleShot(0, &fenetre, [&] {
        QTest::mouseClick(suivant, Qt::LeftButton); // the window is the user's
        clicsAvant = clics;
        nom->setFocus();
        {
            Sablier travail;
            PosteClic(suivant);
            QCoreApplication::postEvent(nom, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        }
        QCoreApplication::processEvents();
        fenetre.done(0);
    });
    {
        Sablier commande;
        fenetre.exec();
    }
    EXPECT_EQ(clicsAvant, 1);
    EXPECT_EQ(clics, 1) << "the click made during the window's work acted";
    EXPECT_EQ(nom->text(), QStringLiteral("a"));
    EXPECT_FALSE(Sablier::Leve());
}
