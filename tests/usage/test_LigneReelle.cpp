// A line's properties set in the main window's line panel on the real display: the title width
// and the offset typed on the keyboard into their boxes are taken as the slider and the arrows
// give them, and stored.
#include "platform/db/Connexion.h"
#include "studio/ui/principal/HautBas.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauLigne.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTreeWidgetItem>
#include <initializer_list>

namespace
{
class LigneReelleTest : public StudioReelTest
{
protected:
    // A new line of a new project, its panel shown by the link bar's "Propriétés de la ligne".
    void PanneauDUneNouvelleLigne()
    {
        Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
        frmPrincipal& f = Fenetre();
        AjouterLigne();
        ASSERT_FALSE(HasFatalFailure());
        ligne = frmPrincipal::CleNoeud(f.NodeSel).mid(2);
        LienTache* proprietes = nullptr;
        for (LienTache* lien : f.findChildren<LienTache*>(QStringLiteral("cmd_h")))
            if (lien->property("index").toInt() == 3)
                proprietes = lien;
        ASSERT_TRUE(proprietes && proprietes->isVisible() && proprietes->isEnabled());
        QTest::mouseClick(proprietes, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(EcranReel::Attendre([&] { return f.PanneauProprietesLigne().TextLargeurTitre->isVisible(); }));
        Etape(QStringLiteral("panneau-ligne"));
    }

    struct Cas {
        const char* tape;
        Qt::Key fin; // Return, or Tab that leaves the box
        int valeur;
    };
    // Each case typed into `boite` over what it held: the box then shows the value in the form
    // `affiche`, `controle` holds it and the line's column `colonne` stores it.
    template <class Controle>
    void Taper(QLineEdit* boite, Controle* controle, const QString& affiche, const QString& colonne,
               std::initializer_list<Cas> cas)
    {
        frmPrincipal& f = Fenetre();
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.tape);
            EcranReel::CliquerSouris(boite);
            ASSERT_TRUE(EcranReel::Attendre([&] { return boite->hasFocus(); }));
            QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(boite, QString::fromUtf8(c.tape));
            QTest::keyClick(boite, c.fin);
            EXPECT_TRUE(EcranReel::Attendre([&] { return boite->text() == affiche.arg(c.valeur); }))
                << qPrintable(boite->text());
            EXPECT_EQ(controle->value(), c.valeur);
            EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select %1 from Ligne where NumLigne = ?").arg(colonne), {ligne}),
                      QStringList{QString::number(c.valeur)});
        }
    }

    QString ligne;
};

TEST_F(LigneReelleTest, TheTitleWidthTypedInItsBoxIsTakenAsTheSliderTakesIt)
{
    PanneauDUneNouvelleLigne();
    ASSERT_FALSE(HasFatalFailure());
    PanneauLigne& panneau = Fenetre().PanneauProprietesLigne();
    Taper(panneau.TextLargeurTitre, panneau.SliderLargeurTitre, QStringLiteral("%1 %"), QStringLiteral("LargeurTitre"),
          {{"40", Qt::Key_Return, 40}, {"65 %", Qt::Key_Tab, 65}, {"150", Qt::Key_Return, 100},
           {"large", Qt::Key_Return, 100}, {"0", Qt::Key_Tab, 0}});
    Etape(QStringLiteral("largeur-tapee"));
    EXPECT_FALSE(Fenetre().sauve);
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(LigneReelleTest, TheOffsetTypedInItsBoxIsTakenAsTheArrowsTakeIt)
{
    PanneauDUneNouvelleLigne();
    ASSERT_FALSE(HasFatalFailure());
    PanneauLigne& panneau = Fenetre().PanneauProprietesLigne();
    // The arrows go from 0 to 1000; the box takes three characters.
    Taper(panneau.EspacePrec, panneau.ScrollEspacePrec, QStringLiteral("%1"), QStringLiteral("SpacePrec"),
          {{"25", Qt::Key_Return, 25}, {"140", Qt::Key_Tab, 140}, {"abc", Qt::Key_Return, 140},
           {"-5", Qt::Key_Tab, 0}, {"999", Qt::Key_Return, 999}});
    Etape(QStringLiteral("decalage-tape"));
    EXPECT_FALSE(Fenetre().sauve);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
