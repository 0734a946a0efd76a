// Inserting an existing object in the real studio: the object manager fills its tree of existing
// objects through the loading window that the program installs, then shows it.
#include "cells/ui/Frm_DefilChargeObjet.h"
#include "cells/ui/frmTessera.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace
{
class ChargementObjetsTest : public StudioReelTest
{
};

TEST_F(ChargementObjetsTest, InsertingAnExistingObjectLoadsTheTreeThroughTheLoadingWindow)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());

    struct {
        bool vue = false;
        QString titre, etiquette;
        QStringList racines;
    } vu;
    QuandFenetreModale<frmChoixInsertObjet>([](frmChoixInsertObjet& d) {
        QTest::mouseClick(d.ChoixNouvObjet[1], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d.CommandValider, Qt::LeftButton);
    });
    QuandFenetreModale<Frm_DefilChargeObjet>([&](Frm_DefilChargeObjet& d) {
        vu.vue = true;
        vu.titre = d.windowTitle();
        vu.etiquette = d.Label1->text();
        Etape(QStringLiteral("chargement-des-objets"));
    });
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        for (int i = 0; i < t.ArbreObjet->topLevelItemCount(); ++i)
            vu.racines << t.ArbreObjet->topLevelItem(i)->text(0);
        Etape(QStringLiteral("objets-existants"));
        QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
    });
    QTest::mouseClick(Fenetre().CommandNouveau, Qt::LeftButton);
    ASSERT_TRUE(EcranReel::Attendre([&] { return !vu.racines.isEmpty(); }));

    EXPECT_TRUE(vu.vue);
    EXPECT_EQ(vu.titre, "Chargement des objets");
    EXPECT_EQ(vu.etiquette, "Chargement des objets");
    // The objects in no cell first, then the line's page, the home page.
    ASSERT_GE(vu.racines.size(), 2);
    EXPECT_EQ(vu.racines.at(0), "Non référencé");
    EXPECT_TRUE(vu.racines.contains("Accueil (Page d'accueil)")) << vu.racines.join(u'|').toStdString();
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

} // namespace
