#include "cells/ChoixCorrectionLargeur.h"
#include "cells/ui/FenetresCellules.h"
#include "tests/support/BaseDeTest.h"
#include "cells/CorrectionLargeurCases.h"
#include "platform/base/Erreur.h"
#include "cells/ui/frmLargeurCase.h"
#include "tests/support/FenetreModale.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr int32_t Ligne = 5;
constexpr int32_t AutreLigne = 6;

// A line whose cells have the widths given (-1 for an empty width) in position order, beside
// another line whose cells must never change.
class LargeursDeLigne
{
public:
    explicit LargeursDeLigne(const std::vector<int>& largeurs) : m_base({QStringLiteral("Case")})
    {
        // Rows are written in reverse so that the position, not the row order, counts.
        for (int position = int(largeurs.size()); position >= 1; --position)
            m_numcases.insert(m_numcases.begin(), Inserer(Ligne, position, largeurs[size_t(position - 1)]));
        Inserer(AutreLigne, 1, 100);
        Inserer(AutreLigne, 2, 100);
    }

    Connexion& Con() { return m_base.Con(); }
    int32_t NumCase(int rang) const { return m_numcases[size_t(rang - 1)]; }

    QStringList Largeurs(int32_t ligne = Ligne)
    {
        return m_base.Lignes(QStringLiteral("SELECT LargeurCase FROM [Case] WHERE numligne = %1 ORDER BY PositionCase")
                                 .arg(ligne));
    }

private:
    int32_t Inserer(int32_t ligne, int position, int largeur)
    {
        m_base.Con().Execute(QStringLiteral("INSERT INTO [Case] (numligne, PositionCase, LargeurCase) VALUES (?, ?, ?)"),
                             {ligne, position, largeur < 0 ? QVariant() : QVariant(largeur)});
        return m_base.Lignes(QStringLiteral("SELECT Max(numcase) FROM [Case]")).first().toInt();
    }

    BaseDeTest m_base;
    std::vector<int32_t> m_numcases;
};

// Answers the width question with one choice and remembers the caption it was asked with.
struct ChoixFixe : ChoixCorrectionLargeur {
    explicit ChoixFixe(int16_t reponse) : reponse(reponse) {}
    int16_t Choisir(const QString& TypeObj) override
    {
        question = TypeObj;
        return reponse;
    }
    int16_t reponse;
    std::optional<QString> question;
    Portee portee{*this};
};

TEST(VerifLargeurCases, RulesAndChoices)
{
    const struct {
        std::vector<int> largeurs;
        int gardee;       // rank of the kept cell, 0 for numcasecour -1
        int16_t choix;    // answer to the question, 0 when none may be asked
        QStringList apres;
    } cas[] = {
        {{60, 40}, 2, 0, {"60", "40"}},                    // exactly 100: untouched
        {{30, 20}, 2, 0, {"30", "20"}},
        {{100, 100}, 2, 0, {"50", "50"}},                  // copy of a full-width cell
        {{50, 50, 33}, 3, 0, {"33", "33", "33"}},          // a third cell after two halves
        {{50, 50, 100}, 1, 0, {"33", "33", "33"}},         // the third width is not looked at
        {{33, 33, 33, 25}, 4, 0, {"25", "25", "25", "25"}},
        {{100, 100}, 0, 0, {"100", "100"}},                // no cell to keep: nothing done
        {{100, 50}, 2, 1, {"66", "33"}},                   // 66.67 and 33.33, rounded down
        {{100, 50}, 2, 2, {"50", "50"}},
        {{100, 50}, 2, 3, {"100", "50"}},
        {{40, 40, 40}, 1, 2, {"40", "30", "30"}},          // (100 - 40) / 80 × 40
        {{40, 40, 40}, 1, 1, {"33", "33", "33"}},
        {{100, 100, 100}, 3, 1, {"33", "33", "33"}},       // three full cells: the question
        {{70, 70, 70, 70}, 2, 1, {"25", "25", "25", "25"}},
        {{35, 35, 35}, 1, 1, {"33", "33", "33"}},          // 33.33 each: never above 100 again
        {{-1, 100, 50}, 3, 1, {"Null", "66", "33"}},       // an empty width counts for nothing
        {{-1, 100, 50}, 3, 2, {"Null", "50", "50"}},
        {{0, 150}, 2, 2, {"0", "150"}},                    // nothing beside the kept cell to share
        {{120, 30}, 1, 2, {"120", "0"}},                   // the kept cell alone fills the line
    };
    for (const auto& c : cas) {
        LargeursDeLigne ligne(c.largeurs);
        ChoixFixe choix(c.choix);
        CorrectionLargeurCases::VerifLargeurCases(ligne.Con(), Ligne, QStringLiteral("ajouté"),
                                                  c.gardee ? ligne.NumCase(c.gardee) : -1);
        const std::optional<QString>& question = choix.question;
        const QString nom = ligne.Largeurs().join(',') + " ← " + QString::number(c.choix);
        EXPECT_EQ(ligne.Largeurs(), c.apres) << qPrintable(nom);
        EXPECT_EQ(question.has_value(), c.choix != 0) << qPrintable(nom);
        EXPECT_EQ(question.value_or(QStringLiteral("ajouté")), "ajouté");
        EXPECT_EQ(ligne.Largeurs(AutreLigne), (QStringList{"100", "100"})) << qPrintable(nom);
    }
}

TEST(VerifLargeurCases, DatabaseFailureReachesTheCaller)
{
    BaseDeTest base({QStringLiteral("Ligne")});
    ChoixFixe choix(3);
    EXPECT_THROW(CorrectionLargeurCases::VerifLargeurCases(base.Con(), Ligne, QStringLiteral("ajouté"), 1),
                 Erreur);
}

// Clicks an option where the user does: on its round indicator.
void Cocher(QRadioButton* option)
{
    ASSERT_NE(option, nullptr);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

TEST(frmLargeurCase, FrenchTextsAndLayout)
{
    frmLargeurCase fenetre;
    EXPECT_EQ(fenetre.windowTitle(), "Correction des largeurs");
    EXPECT_EQ(fenetre.Label0->text(),
              " Les objets de cette ligne prennent plus de 100 % de la ligne. Désirez-vous :");
    EXPECT_EQ(fenetre.ListChoix1->text(), "Ajuster tous les objets proportionnellement à leurs tailles respectives");
    EXPECT_EQ(fenetre.ListChoix2->text(), "Ajuster tous les objets sauf celui ");
    EXPECT_EQ(fenetre.ListChoix3->text(), "Ne rien ajuster");
    // At least the designed size, and each answer as wide as its text.
    fenetre.layout()->activate();
    EXPECT_GE(fenetre.width(), 371);
    EXPECT_GE(fenetre.height(), 137);
    for (QRadioButton* option : {fenetre.ListChoix1, fenetre.ListChoix2, fenetre.ListChoix3})
        EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
    EXPECT_FALSE(fenetre.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(fenetre.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(fenetre.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_LT(fenetre.Label0->geometry().top(), fenetre.ListChoix1->geometry().top());
    EXPECT_LT(fenetre.ListChoix2->geometry().bottom(), fenetre.cmdValider->geometry().top() + 10);
}

TEST(frmLargeurCase, EachChoiceIsReturnedOnConfirmation)
{
    const struct {
        const char* bouton; // the option clicked, none for the first
        int16_t choix;
    } cas[] = {{nullptr, 1}, {"ListChoix2", 2}, {"ListChoix3", 3}, {"ListChoix1", 1}};
    for (const auto& c : cas) {
        frmLargeurCase fenetre;
        QString legende;
        bool premierCoche = false;
        QuandFenetreModale<frmLargeurCase>([&](frmLargeurCase& f) {
            legende = f.ListChoix2->text();
            premierCoche = f.ListChoix1->isChecked();
            if (c.bouton) {
                if (c.choix == 1) // back to the first after another one
                    Cocher(f.ListChoix3);
                Cocher(f.findChild<QRadioButton*>(QString::fromLatin1(c.bouton)));
            }
            QTest::mouseClick(f.cmdValider, Qt::LeftButton);
        });
        EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("modifié")), c.choix) << (c.bouton ? c.bouton : "aucun");
        EXPECT_EQ(legende, "Ajuster tous les objets sauf celui modifié");
        EXPECT_TRUE(premierCoche);
        EXPECT_FALSE(fenetre.isVisible());
    }
}

TEST(frmLargeurCase, ReopenedItStartsAgainFromTheFirstChoice)
{
    frmLargeurCase fenetre;
    QuandFenetreModale<frmLargeurCase>([](frmLargeurCase& f) {
        Cocher(f.ListChoix3);
        QTest::keyClick(&f, Qt::Key_Escape); // no way out but the confirmation
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("ajouté")), 3);

    QString legende;
    QuandFenetreModale<frmLargeurCase>([&](frmLargeurCase& f) {
        EXPECT_TRUE(f.ListChoix1->isChecked());
        EXPECT_FALSE(f.ListChoix3->isChecked());
        legende = f.ListChoix2->text();
        QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    });
    EXPECT_EQ(fenetre.Ouvrir(QStringLiteral("modifié")), 1);
    EXPECT_EQ(legende, "Ajuster tous les objets sauf celui modifié");
}

TEST(frmLargeurCase, TheCorrectionAsksThroughTheWindow)
{
    const struct {
        const char* bouton;
        QStringList apres;
    } cas[] = {
        {"ListChoix1", {"66", "33"}},
        {"ListChoix2", {"50", "50"}},
        {"ListChoix3", {"100", "50"}},
    };
    for (const auto& c : cas) {
        LargeursDeLigne ligne({100, 50});
        QString legende;
        QuandFenetreModale<frmLargeurCase>([&](frmLargeurCase& f) {
            legende = f.ListChoix2->text();
            Cocher(f.findChild<QRadioButton*>(QString::fromLatin1(c.bouton)));
            QTest::mouseClick(f.cmdValider, Qt::LeftButton);
        });
        FenetresCellules fenetres;
        ChoixCorrectionLargeur::Portee portee(fenetres);
        CorrectionLargeurCases::VerifLargeurCases(ligne.Con(), Ligne, QStringLiteral("ajouté"), ligne.NumCase(2));
        EXPECT_EQ(ligne.Largeurs(), c.apres) << c.bouton;
        EXPECT_EQ(legende, "Ajuster tous les objets sauf celui ajouté");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the window is gone
    }
}

} // namespace
