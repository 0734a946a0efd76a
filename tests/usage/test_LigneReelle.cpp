// A line's properties set in the main window's line panel on the real display: the title width
// typed on the keyboard into its box is taken as the slider gives it, and stored.
#include "platform/db/Connexion.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/PanneauLigne.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTreeWidgetItem>

namespace
{
class LigneReelleTest : public StudioReelTest
{
};

TEST_F(LigneReelleTest, TheTitleWidthTypedInItsBoxIsTakenAsTheSliderTakesIt)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    const QString ligne = frmPrincipal::CleNoeud(f.NodeSel).mid(2);
    // The link bar's "Propriétés de la ligne" shows the panel.
    LienTache* proprietes = nullptr;
    for (LienTache* lien : f.findChildren<LienTache*>(QStringLiteral("cmd_h")))
        if (lien->property("index").toInt() == 3)
            proprietes = lien;
    ASSERT_TRUE(proprietes && proprietes->isVisible() && proprietes->isEnabled());
    QTest::mouseClick(proprietes, Qt::LeftButton, {}, QPoint(4, 4));
    PanneauLigne& panneau = f.PanneauProprietesLigne();
    QLineEdit* boite = panneau.TextLargeurTitre;
    ASSERT_TRUE(EcranReel::Attendre([&] { return boite->isVisible(); }));
    Etape(QStringLiteral("panneau-ligne"));

    struct Cas {
        const char* tape;
        Qt::Key fin; // Return, or Tab that leaves the box
        int largeur;
    };
    for (const Cas& c : {Cas{"40", Qt::Key_Return, 40}, Cas{"65 %", Qt::Key_Tab, 65}, Cas{"150", Qt::Key_Return, 100},
                         Cas{"large", Qt::Key_Return, 100}, Cas{"0", Qt::Key_Tab, 0}}) {
        SCOPED_TRACE(c.tape);
        EcranReel::CliquerSouris(boite);
        ASSERT_TRUE(EcranReel::Attendre([&] { return boite->hasFocus(); }));
        QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(boite, QString::fromUtf8(c.tape));
        QTest::keyClick(boite, c.fin);
        EXPECT_TRUE(EcranReel::Attendre([&] { return boite->text() == QStringLiteral("%1 %").arg(c.largeur); }))
            << qPrintable(boite->text());
        EXPECT_EQ(panneau.SliderLargeurTitre->value(), c.largeur);
        EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select LargeurTitre from Ligne where NumLigne = ?"), {ligne}),
                  QStringList{QString::number(c.largeur)});
    }
    Etape(QStringLiteral("largeur-tapee"));
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
