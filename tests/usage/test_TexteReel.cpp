// A text in the object manager on the real display: its "Aperçu" tab shows the text as it stands
// in the editor, as it shows the other kinds of object: a new text added to a line from
// "&Ajouter", then the same text opened again from the line editor's "&Modifier" and reworded.
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/frmTessera.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWebEngineView>

namespace
{
class TexteReelTest : public StudioReelTest
{
protected:
    struct Vu {
        bool editeur = false, valide = false;
        QString apercu;
        QStringList disposition; // the layout is another road's: its faults are kept apart
    };

    // In the manager on a text: `paragraphe` written into the editor, the "Aperçu" tab read, then
    // the text validated from the editor's own button, back on the "Texte" tab.
    void EcrireEtApercevoir(frmTessera& t, const QString& paragraphe, Vu& vu)
    {
        EcranReel::AttendreActive(&t);
        OrvaneWebTexte* controle = EditeurTexte(t);
        vu.editeur = controle != nullptr;
        if (!vu.editeur) {
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        EcrireParagraphe(*controle, paragraphe);
        vu.apercu = ApercuGestionnaire(t, QStringLiteral("texte"),
                                       QStringLiteral("document.body ? document.body.innerText.trim() : ''"),
                                       vu.disposition);
        EcranReel::CliquerSouris(t.TabFonction, t.TabFonction->tabRect(0).center());
        EcranReel::Attendre([&] { return controle->isVisible(); });
        ResultatScript(controle->Vue(), QStringLiteral("valider(); true"));
        vu.valide = EcranReel::Attendre([&] { return !t.isVisible(); });
        if (!vu.valide)
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
    }
};

TEST_F(TexteReelTest, TheObjectManagersPreviewTabShowsTheTextAsWritten)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());

    Vu nouveau;
    Ajouter(GenreTexte, [&](frmTessera& t) { EcrireEtApercevoir(t, QStringLiteral("Pain au levain cuit chaque matin"), nouveau); });
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(nouveau.editeur);
    EXPECT_EQ(nouveau.apercu, QStringLiteral("Pain au levain cuit chaque matin"));
    EXPECT_TRUE(nouveau.valide);

    // The text's cell chosen on the canvas, then "&Modifier".
    Vu modifie;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        EcrireEtApercevoir(t, QStringLiteral("Pain de campagne le samedi"), modifie);
    });
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule) << "no cell drawn";
    QTest::mouseClick(f.Canevas(), Qt::LeftButton, {}, *cellule);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.ObjetSelectionne != -1 && f.CommandModifier->isEnabled(); }));
    EcranReel::CliquerSouris(f.CommandModifier);
    ASSERT_TRUE(EcranReel::Attendre([&] { return modifie.editeur || modifie.valide; })) << "no object manager";
    ASSERT_TRUE(EcranReel::Attendre([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(modifie.apercu, QStringLiteral("Pain de campagne le samedi"));
    EXPECT_TRUE(modifie.valide);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
