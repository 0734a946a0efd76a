// A typed value is taken when the user is done with its box, never into a window being destroyed.
#include "platform/ui/ValeurTapee.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// What a window's taking-function saw: the window's state must still be there when it runs.
struct Journal {
    QStringList prises;
    bool fenetreDetruite = false;
    bool priseApresDestruction = false;
};

class FenetreSaisie : public QWidget
{
public:
    explicit FenetreSaisie(Journal& journal)
        : m_journal(journal)
    {
        auto* disposition = new QVBoxLayout(this);
        boite = new QLineEdit(this);
        autre = new QLineEdit(this);
        disposition->addWidget(boite);
        disposition->addWidget(autre);
        RelierValeurTapee(boite, this, [this] {
            m_journal.priseApresDestruction = m_journal.priseApresDestruction || m_journal.fenetreDetruite;
            m_journal.prises << boite->text();
        });
    }
    ~FenetreSaisie() override { m_journal.fenetreDetruite = true; }

    QLineEdit* boite = nullptr;
    QLineEdit* autre = nullptr;

private:
    Journal& m_journal;
};

} // namespace

TEST(ValeurTapee, TakenOnEnterOrLeavingButNotWhileTheWindowIsDestroyed)
{
    struct Cas {
        const char* tape;
        Qt::Key fin; // Return, Tab that leaves the box, or none: the window is destroyed
        QStringList prises;
    };
    for (const Cas& c : {Cas{"12", Qt::Key_Return, {"12"}}, Cas{"34", Qt::Key_Tab, {"34"}},
                         Cas{"56", Qt::Key_unknown, {}}}) {
        SCOPED_TRACE(c.tape);
        Journal journal;
        auto* f = new FenetreSaisie(journal);
        f->show();
        QApplication::setActiveWindow(f);
        f->boite->setFocus();
        ASSERT_TRUE(f->boite->hasFocus());
        QTest::keyClicks(f->boite, QString::fromUtf8(c.tape));
        if (c.fin != Qt::Key_unknown)
            QTest::keyClick(f->boite, c.fin);
        delete f;
        EXPECT_EQ(journal.prises, c.prises);
        EXPECT_FALSE(journal.priseApresDestruction);
    }
}
