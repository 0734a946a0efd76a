// The advanced-table editor driven offscreen on a real project: mouse selection, sub-tables,
// handle drags, the table commands, the panels with the colour picker answered, the object
// commands through the real kind chooser and a fake object manager, confirm and cancel.
#include "cells/GestionCriteres.h"
#include "cells/GestionnaireObjets.h"
#include "cells/Tessera.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/tableauavance/ui/frmAjoutLC.h"
#include "cells/tableauavance/ui/frmSuppLC.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/RegistreControles.h"
#include "tests/cells/tableauavance/ProjetTableauAvance.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"
#include "platform/files/ProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <QToolButton>
#include <functional>

namespace {

const QString Rien = QStringLiteral("rien,middle,center,#######");

// The object manager as the editor sees it: it answers as the test says and notes each opening.
class GestionnaireDeTest : public GestionnaireObjets
{
public:
    bool annuler = false;
    QString typeParcouru; // what a click in the browse tree writes into the cell
    int32_t numParcouru = -1;
    QStringList journal;

    void Ouvrir(Tessera& cellule, bool modification, int32_t TypePage, int32_t numpage) override
    {
        journal << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(cellule.TypeObjetCase)
                       .arg(cellule.NumObjetCase)
                       .arg(int(modification))
                       .arg(TypePage)
                       .arg(numpage);
        if (!modification) {
            cellule.TypeObjetCase = typeParcouru;
            cellule.NumObjetCase = numParcouru;
        } else if (annuler) {
            cellule.NumObjetCase = -1;
            cellule.TypeObjetCase.clear();
        }
    }
    void DechargeArbres() override {}
};

class EditeurTableauAvanceUi : public ProjetTableauAvance
{
protected:
    EditeurTableauAvanceUi() { RegistreControles::EnregistrerControlesLivres(); }

    // Opens the editor on `t` and runs `action` once it shows; the action closes it.
    void editer(WebAdvancedTab& t, bool nouveau, std::function<void(frmAdvancedTab&)> action)
    {
        QuandFenetreModale<frmAdvancedTab>([action](frmAdvancedTab& f) { action(f); });
        frmAdvancedTab fenetre;
        fenetre.Ouvrir(t, nouveau);
    }
    // Table 1 of the project, 2 x 2 at 50 %, with the cells given.
    WebAdvancedTab deuxSurDeux(const QStringList& cellules = {Rien, Rien, Rien, Rien})
    {
        tableau(1, QStringList{"2", "2", "<colonnes>50;50;", "<lignes>50;50;"} + cellules);
        return ouvrir(1);
    }

    static void souris(QWidget* cible, QEvent::Type type, QPointF pixels, Qt::MouseButton bouton,
                       Qt::MouseButtons boutons)
    {
        QMouseEvent e(type, pixels, cible->mapToGlobal(pixels), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
    // A press, an optional drag and a release on the canvas, at canvas units.
    static void glisser(frmAdvancedTab& f, QPointF de, QPointF a, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPointF p1 = CanevasTableauAvance::EnPixels(de);
        const QPointF p2 = CanevasTableauAvance::EnPixels(a);
        souris(f.Apercu, QEvent::MouseButtonPress, p1, bouton, bouton);
        if (p1 != p2)
            souris(f.Apercu, QEvent::MouseMove, p2, Qt::NoButton, bouton);
        souris(f.Apercu, QEvent::MouseButtonRelease, p2, bouton, Qt::NoButton);
    }
    static void cliquer(frmAdvancedTab& f, QPointF u, Qt::MouseButton bouton = Qt::LeftButton) { glisser(f, u, u, bouton); }
    static QList<int32_t> selection(const WebAdvancedTab& t) { return {t.lseldeb, t.cseldeb, t.lselfin, t.cselfin}; }
    static void valider(frmAdvancedTab& f) { QTest::mouseClick(f.CommandValider, Qt::LeftButton); }

    GestionnaireDeTest gestionnaire;
    GestionnaireObjets::Portee porteeGestionnaire{gestionnaire};
    FenetresTableauDeTest fenetres;
    FenetresTableauAvance::Portee porteeFenetres{fenetres};
};

TEST_F(EditeurTableauAvanceUi, OuvertureDessinEtDisposition)
{
    WebAdvancedTab t = deuxSurDeux({Rien, Rien, Rien, "<type>Texte<num>3,middle,center,#FF0000"});
    editer(t, false, [&](frmAdvancedTab& f) {
        EXPECT_EQ(f.windowTitle(), "Tableau avancé");
        EXPECT_EQ((QList<double>{t.xdeb, t.ydeb, t.Largeur, t.Hauteur}), (QList<double>{0, 0, 797, 400}));
        // One handle on each inner boundary, centred on it.
        EXPECT_TRUE(f.imghor[1]->isVisible());
        EXPECT_FALSE(f.imghor[0]->isVisible());
        EXPECT_FALSE(f.imghor[2]->isVisible());
        EXPECT_EQ(f.imghor[1]->Position, 394.5);
        EXPECT_EQ(f.imgvert[1]->Position, 196.5);
        for (QPushButton* b : {f.cmdFusion, f.cmdDefusion, f.cmdInsertionTableau, f.cmdSuppObj, f.cmdAjoutLC, f.cmdSuppLC})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(f.FrameTableau->isVisible());
        EXPECT_EQ(f.nblignes->text(), "2 lignes");
        EXPECT_EQ(f.HauteurTab->text(), "100");
        // The empty canvas shows where nothing is painted, the cell's colour in its cell, the kind
        // icon of the text (48 pixels, centred) over it.
        const QImage& image = f.Apercu->Image();
        EXPECT_EQ(image.pixelColor(100, 100), QColor(0xEE, 0xEE, 0xEE));
        EXPECT_EQ(image.pixelColor(450, 250), QColor(255, 0, 0));
        EXPECT_EQ(image, [&] {
            QImage attendu = image;
            const QImage icone = frmAdvancedTab::IconeGenre(5, 48);
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x)
                    attendu.setPixelColor(574 + x, 276 + y, icone.pixelColor(x, y));
            return attendu;
        }());

        AuditDisposition audit(QStringLiteral("frmAdvancedTab"));
        audit.Verifier(&f);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        cliquer(f, {450, 250});
        AuditDisposition auditCase(QStringLiteral("frmAdvancedTab"));
        auditCase.Verifier(&f);
        EXPECT_TRUE(auditCase.Defauts().isEmpty()) << auditCase.Rapport().toStdString();
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, LaFenetreTientSurUnEcranDe1280Sur1024)
{
    // On a 1280 x 1024 screen the whole window, its confirm and cancel buttons included, is
    // reachable, with the widest panel (the cell's) showing.
    WebAdvancedTab t = deuxSurDeux();
    editer(t, false, [&](frmAdvancedTab& f) {
        cliquer(f, {200, 100});
        EXPECT_TRUE(f.FrameCase->isVisible());
        const QRect fenetre = f.frameGeometry();
        EXPECT_LE(fenetre.width(), 1280) << fenetre.width();
        EXPECT_LE(fenetre.height(), 1024) << fenetre.height();
        for (QWidget* bouton : {static_cast<QWidget*>(f.CommandValider), static_cast<QWidget*>(f.CommandAnnuler)}) {
            const QRect place(bouton->mapTo(&f, QPoint(0, 0)), bouton->size());
            EXPECT_TRUE(f.rect().contains(place)) << bouton->objectName().toStdString();
            EXPECT_LE(f.x() + place.right(), 1280) << bouton->objectName().toStdString();
        }
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, LaSelectionSeFermeSurLesBlocsEtFusionne)
{
    // One line per cell that no block covers.
    tableau(1, {"3", "3", "<colonnes>33;33;34;", "<lignes>33;33;34;", Rien, Rien + ";2;2;", Rien, Rien, Rien, Rien});
    WebAdvancedTab t = ouvrir(1);
    editer(t, false, [&](frmAdvancedTab& f) {
        // From (2, 1) to (1, 2): the block over rows 1-2 and columns 2-3 joins in.
        glisser(f, {100, 200}, {300, 100});
        EXPECT_EQ(selection(t), (QList<int32_t>{1, 1, 2, 3}));
        for (int32_t l = 1; l <= 3; ++l)
            for (int32_t c = 1; c <= 3; ++c)
                EXPECT_EQ(t.GetMatricesSel(l, c), l <= 2) << l << "," << c;
        EXPECT_TRUE(f.cmdFusion->isEnabled());
        EXPECT_TRUE(f.FrameTableau->isVisible());
        QTest::mouseClick(f.cmdFusion, Qt::LeftButton);
        EXPECT_EQ(lireGrille(t), (QStringList{Rien + ";2;3; | <join>1;1 | <join>1;1", "<join>1;1 | <join>1;1 | <join>1;1",
                                               Rien + " | " + Rien + " | " + Rien}));
        EXPECT_TRUE(f.cmdDefusion->isEnabled());
        EXPECT_TRUE(f.FrameCase->isVisible());

        // A press on a covered cell selects the whole block; the same point again changes nothing.
        cliquer(f, {500, 50});
        EXPECT_EQ(selection(t), (QList<int32_t>{1, 1, 2, 3}));
        EXPECT_FALSE(f.cmdFusion->isEnabled());
        QTest::mouseClick(f.cmdDefusion, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(2, 3), Rien.mid(0, 4) + ",middle,center,#######");

        // A right press clears the selection; a release outside the table then offers no command.
        cliquer(f, {100, 350}, Qt::RightButton);
        EXPECT_EQ(selection(t), (QList<int32_t>{0, 0, 0, 0}));
        souris(f.Apercu, QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton);
        for (QPushButton* b : {f.cmdFusion, f.cmdInsertionTableau, f.cmdAjoutLC, f.cmdSuppLC, f.cmdDefusion})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, DeuxClicsEntrentDansLeSousTableau)
{
    tableau(2, {"2", "1", "<colonnes>30;70;", "<lignes>100;", Rien, Rien});
    WebAdvancedTab t = deuxSurDeux({Rien, Rien, Rien, "<tableau>2,middle,center,#######"});
    editer(t, false, [&](frmAdvancedTab& f) {
        cliquer(f, {600, 300});
        EXPECT_EQ(f.TabSel(), &t);
        EXPECT_TRUE(f.cmdSuppObj->isEnabled());
        EXPECT_FALSE(f.CommandNouveau->isEnabled());
        // A click on a plain cell in between resets the count.
        cliquer(f, {100, 100});
        cliquer(f, {600, 300});
        EXPECT_EQ(f.TabSel(), &t);
        cliquer(f, {700, 300});
        WebAdvancedTab* sous = f.TabSel();
        ASSERT_NE(sous, &t);
        EXPECT_EQ(sous->num, 2);
        EXPECT_EQ((QList<double>{sous->xdeb, sous->ydeb, sous->Largeur, sous->Hauteur}),
                  (QList<double>{398, 200, 399, 200}));
        EXPECT_EQ(selection(*sous), (QList<int32_t>{1, 2, 1, 2}));
        EXPECT_TRUE(f.imghor[1]->isVisible());
        EXPECT_FALSE(f.imgvert[1]->isVisible());
        // Dragging leftwards out of it stops at its first column.
        glisser(f, {700, 300}, {10, 300});
        EXPECT_EQ(selection(*sous), (QList<int32_t>{1, 1, 1, 2}));
        // A press outside it goes back to the main table.
        cliquer(f, {100, 100});
        EXPECT_EQ(f.TabSel(), &t);
        EXPECT_EQ(selection(t), (QList<int32_t>{1, 1, 1, 1}));
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, LesPoigneesSArretentACinqPourCent)
{
    WebAdvancedTab t = deuxSurDeux();
    editer(t, false, [&](frmAdvancedTab& f) {
        PoigneeTableauAvance* poignee = f.imghor[1];
        souris(poignee, QEvent::MouseButtonPress, QPointF(3, 6), Qt::LeftButton, Qt::LeftButton);
        souris(poignee, QEvent::MouseMove, QPointF(300, 6), Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(f.imghor[11]->isVisible());
        EXPECT_FALSE(poignee->Affichee());
        EXPECT_TRUE(f.Apercu->GuideColonneVisible);
        EXPECT_EQ(f.imghor[11]->Position, 694.5);
        // 794.5 is within 5 % (39.85 pixels) of the table's edge: the ghost stays.
        souris(poignee, QEvent::MouseMove, QPointF(400, 6), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(f.imghor[11]->Position, 694.5);
        EXPECT_EQ(f.Apercu->xGuide, 698);
        souris(poignee, QEvent::MouseButtonRelease, QPointF(400, 6), Qt::LeftButton, Qt::NoButton);
        // 300 x 100 / 797 = 37.64, a whole 38.
        EXPECT_EQ(taillesColonnes(t), (QList<double>{88, 12}));
        EXPECT_FALSE(f.imghor[11]->isVisible());
        EXPECT_FALSE(f.Apercu->GuideColonneVisible);
        // Placed again on the new boundary, 88 % of 797 = 701.36.
        EXPECT_EQ(f.imghor[1]->Position, 697.5);

        souris(f.imgvert[1], QEvent::MouseButtonPress, QPointF(6, 3), Qt::LeftButton, Qt::LeftButton);
        // The ghost goes to the handle's top plus the pointer's place in the handle.
        souris(f.imgvert[1], QEvent::MouseMove, QPointF(6, 10), Qt::NoButton, Qt::LeftButton);
        souris(f.imgvert[1], QEvent::MouseButtonRelease, QPointF(6, 10), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(taillesLignes(t), (QList<double>{52.5, 47.5}));
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, CommandesDeLignesColonnesEtSousTableaux)
{
    WebAdvancedTab t = deuxSurDeux();
    editer(t, false, [&](frmAdvancedTab& f) {
        cliquer(f, {100, 100});
        QuandFenetreModale<frmAjoutLC>([](frmAjoutLC& d) {
            QTest::mouseClick(d.OptionC, Qt::LeftButton, {}, QPoint(4, 4));
            d.UpDown->setValue(2);
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        QTest::mouseClick(f.cmdAjoutLC, Qt::LeftButton);
        EXPECT_EQ(t.nbcol, 4);
        EXPECT_EQ(selection(t), (QList<int32_t>{0, 0, 0, 0}));
        EXPECT_FALSE(f.cmdAjoutLC->isEnabled());

        cliquer(f, {100, 300});
        QuandFenetreModale<frmSuppLC>([](frmSuppLC& d) {
            QTest::mouseClick(d.OptionL, Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
        QTest::mouseClick(f.cmdSuppLC, Qt::LeftButton);
        EXPECT_EQ(t.nbli, 1);

        // A sub-table of the size the dialog gives, in the cell; then taken out again.
        fenetres.lignes = 1;
        fenetres.colonnes = 2;
        // Not the last press's point, which would change nothing.
        cliquer(f, {110, 100});
        QTest::mouseClick(f.cmdInsertionTableau, Qt::LeftButton);
        ASSERT_EQ(t.lseldeb, 1);
        const int32_t colonne = t.cseldeb;
        const EntreeCellule e = t.Entree(1, colonne);
        ASSERT_TRUE(e.EstSousTableau());
        ASSERT_NE(t.getsoustab(e.sousTableau), nullptr);
        EXPECT_EQ(t.getsoustab(e.sousTableau)->nbcol, 2);
        EXPECT_TRUE(f.cmdSuppObj->isEnabled());
        QTest::mouseClick(f.cmdSuppObj, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, colonne), Rien);
        valider(f);
    });
}

TEST_F(EditeurTableauAvanceUi, UnTableauPleinRefuseLAjout)
{
    QStringList lignes{"10", "10"};
    for (int i = 0; i < 100; ++i)
        lignes << Rien;
    tableau(1, lignes);
    WebAdvancedTab t = ouvrir(1);
    for (int reponse : {vbOK, vbCancel}) {
        editer(t, false, [&](frmAdvancedTab& f) {
            messages.Effacer();
            messages.Reponses << reponse;
            cliquer(f, {20, 20});
            QTest::mouseClick(f.cmdAjoutLC, Qt::LeftButton);
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].texte, "Vous ne pouvez plus ajouter ni ligne ni colonne ! Le tableau ne peut "
                                                  "pas excéder 10 lignes et 10 colonnes.");
            EXPECT_EQ(messages.Messages[0].titre, "Ajout impossible");
            EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
            EXPECT_EQ(messages.Messages[0].boutons, vbOKCancel);
            EXPECT_EQ(t.nbli * t.nbcol, 100);
            valider(f);
        });
    }
}

TEST_F(EditeurTableauAvanceUi, PanneauxEtPalette)
{
    WebAdvancedTab t = deuxSurDeux();
    editer(t, false, [&](frmAdvancedTab& f) {
        // The border: "Visible" with no colour chosen leaves it off, 1 pixel wide, grey.
        messages.Couleurs << -1;
        QTest::mouseClick(f.BordVisible, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(f.NonVisible->isChecked());
        EXPECT_FALSE(f.Border->isVisible());
        EXPECT_EQ(t.Border, 1);
        EXPECT_EQ(t.bordercolor, "#C6C6C6");

        // The table's background: a colour, then none.
        messages.Couleurs << 0xFF0000; // blue
        QTest::mouseClick(f.CheckCouleurTab, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(t.bgcolor, "#0000FF");
        EXPECT_EQ(f.Apercu->Image().pixelColor(100, 100), QColor(0, 0, 255));
        messages.Couleurs << -1;
        QTest::mouseClick(f.CommandPaletteTab, Qt::LeftButton);
        EXPECT_EQ(t.bgcolor, "");
        EXPECT_TRUE(f.CheckTransparentTab->isChecked());

        // A cell: its colour from the picker, its alignments from the lists.
        cliquer(f, {600, 100});
        EXPECT_TRUE(f.FrameCase->isVisible());
        EXPECT_EQ(f.HauteurCase->text(), "50");
        messages.Couleurs << 0x00FF00;
        QTest::mouseClick(f.CheckCouleurCase, Qt::LeftButton, {}, QPoint(4, 4));
        f.PosHoriz->setCurrentText(QStringLiteral("gauche"));
        f.PosVert->setCurrentText(QStringLiteral("bas"));
        EXPECT_EQ(t.GetMatrices(1, 2), "rien,bottom,left,#00FF00");
        EXPECT_EQ(f.Apercu->Image().pixelColor(600, 100), QColor(0, 255, 0));
        EXPECT_EQ(messages.Demandes.size(), 4);
        EXPECT_EQ(messages.Demandes.last().couleur, -1); // a transparent cell shows none

        // Cell spacing and padding, name.
        f.cellspacing->setText(QStringLiteral("6"));
        f.cellpadding->setText(QString());
        f.Border->setText(QStringLiteral("0"));
        f.NomTab->setText(QStringLiteral("Mise en page"));
        EXPECT_EQ((QList<int32_t>{t.cellspacing, t.cellpadding, t.Border}), (QList<int32_t>{6, 0, 1}));
        EXPECT_EQ(t.nom, "Mise en page");

        // Two plain cells: the cell tab shows the notice.
        glisser(f, {100, 100}, {100, 300});
        f.Onglets->setCurrentIndex(1);
        emit f.Onglets->tabBarClicked(1);
        EXPECT_TRUE(f.Erreur->isVisible());
        EXPECT_FALSE(f.FrameCase->isVisible());
        valider(f);
    });
    EXPECT_EQ(lignes("SELECT nom, cellspacing, bgcolor FROM AdvancedTab WHERE num = 1"),
              QStringList{"Mise en page|6|"});
}

TEST_F(EditeurTableauAvanceUi, ObjetsDesCases)
{
    objet(QStringLiteral("Image"), 1);
    WebAdvancedTab t = deuxSurDeux({Rien, Rien, Rien, "<tableau>9,middle,center,#######"});
    const auto choisir = [](int option) {
        QuandFenetreModale<FrmChoixnouvObjet>([option](FrmChoixnouvObjet& d) {
            QTest::mouseClick(d.OptionImage.at(option), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(d.CommandValider, Qt::LeftButton);
        });
    };
    editer(t, false, [&](frmAdvancedTab& f) {
        // A new text, confirmed in the manager.
        cliquer(f, {100, 100});
        choisir(1);
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
        const EntreeCellule texte = t.Entree(1, 1);
        ASSERT_TRUE(texte.EstObjet());
        EXPECT_EQ(texte.objet.type, "Texte");
        EXPECT_EQ(t.GetMatrices(1, 1), QStringLiteral("<type>Texte<num>%1,middle,center,#######").arg(texte.objet.numero));
        EXPECT_EQ(f.NomObjet->text(), "Nouveau");
        EXPECT_TRUE(f.NomObjet->isVisible());
        EXPECT_FALSE(f.CommandNouveau->isEnabled());
        EXPECT_TRUE(f.CommandCopier->isEnabled());
        EXPECT_EQ(gestionnaire.journal.last(), QStringLiteral("Texte %1 1 -1 -1").arg(texte.objet.numero));

        // Cancelled in the manager: the cell stays empty.
        cliquer(f, {600, 100});
        gestionnaire.annuler = true;
        choisir(1);
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, 2), Rien);
        gestionnaire.annuler = false;

        // An existing image from the browse window; the browsing row does not stay.
        gestionnaire.typeParcouru = QStringLiteral("Image");
        gestionnaire.numParcouru = 1;
        choisir(FrmChoixnouvObjet::IndexInsererExistant);
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, 2), "<type>Image<num>1,middle,center,#######");
        EXPECT_EQ(f.NomObjet->text(), "Image1");
        EXPECT_EQ(lignes("SELECT count(*) FROM Case"), QStringList{"0"});

        // A kind outside the eleven leaves the cell as it was.
        cliquer(f, {100, 300});
        gestionnaire.typeParcouru = WebAdvancedTab::Type;
        choisir(FrmChoixnouvObjet::IndexInsererExistant);
        QTest::mouseClick(f.CommandNouveau, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(2, 1), Rien);

        // Copy into (2, 1): a new object; cut from (1, 2), pasted into... (2, 1) is full now, so
        // the cut goes back into its own cell with the same number.
        cliquer(f, {600, 100});
        QTest::mouseClick(f.CommandCopier, Qt::LeftButton);
        cliquer(f, {100, 300});
        EXPECT_TRUE(f.CommandColler->isEnabled());
        QTest::mouseClick(f.CommandColler, Qt::LeftButton);
        const EntreeCellule copie = t.Entree(2, 1);
        EXPECT_EQ(copie.objet.type, "Image");
        EXPECT_NE(copie.objet.numero, 1);
        EXPECT_EQ(f.NomObjet->text(), QStringLiteral("Copie de Image1_%1").arg(copie.objet.numero));
        cliquer(f, {600, 100});
        QTest::mouseClick(f.CommandCouper, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, 2), Rien);
        QTest::mouseClick(f.CommandColler, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, 2), "<type>Image<num>1,middle,center,#######");

        // Paste is not offered on a cell holding a sub-table.
        cliquer(f, {600, 300});
        EXPECT_FALSE(f.CommandColler->isEnabled());

        // Renaming saves at each keystroke; taking the object out deletes nothing.
        cliquer(f, {600, 100});
        f.NomObjet->selectAll();
        QTest::keyClicks(f.NomObjet, QStringLiteral("Lo"));
        EXPECT_EQ(lignes("SELECT nomimage FROM Image WHERE numimage = 1"), QStringList{"Lo"});
        QTest::mouseClick(f.CommandSupprimer, Qt::LeftButton);
        EXPECT_EQ(t.GetMatrices(1, 2), Rien);
        EXPECT_EQ(lignes("SELECT count(*) FROM Image WHERE numimage = 1"), QStringList{"1"});
        valider(f);
    });
}

// The preview tab writes the main table's preview into the studio's private temporary folder.
TEST_F(EditeurTableauAvanceUi, LOngletApercuEcritLeTableauDansLeDossierTemporairePrive)
{
    objet(QStringLiteral("Image"), 4);
    WebAdvancedTab t = deuxSurDeux({"<type>Image<num>4,middle,center,#######", Rien, Rien, Rien});
    const QString chemin = QDir::fromNativeSeparators(GestionCriteres::RepertoireTemp()) + QStringLiteral("temp.html");
    QFile::remove(chemin);
    editer(t, false, [&](frmAdvancedTab& f) {
        f.TabStripAv->setCurrentIndex(1);
        ASSERT_NE(f.brwWebBrowser, nullptr);
        EXPECT_EQ(f.brwWebBrowser->url(), QUrl::fromLocalFile(chemin));
        f.TabStripAv->setCurrentIndex(0);
        valider(f);
    });
    EXPECT_TRUE(chemin.startsWith(ProgramFolder::TempPath()));
    int32_t taille = -1;
    EXPECT_EQ(lireFichier(chemin),
              "<html><head><title></title></head><body><center><table width = \"100%\" border=\"0\" "
              "cellpadding=\"0\" cellspacing=\"0\"><tr>"
                  + t.Previsu(taille) + "</tr></table></CENTER></body></html>");
    EXPECT_TRUE(lireFichier(chemin).contains("{Image 4 "));
}

TEST_F(EditeurTableauAvanceUi, ValiderEtAnnuler)
{
    const QString question = QStringLiteral("Êtes-vous sûr de vouloir quitter sans enregistrer ?");
    const struct {
        const char* cas;
        bool nouveau;
        bool annuler;
        QStringList rangs; // AdvancedTab after closing
    } cas[] = {
        {"existing, confirmed", false, false, {"Renommé"}},
        {"existing, cancelled", false, true, {"Grille"}},
        {"new, confirmed", true, false, {"Renommé"}},
        {"new, cancelled", true, true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        con().Execute(QStringLiteral("DELETE FROM AdvancedTab"));
        messages.Effacer();
        WebAdvancedTab t;
        if (c.nouveau) {
            fenetres.nom = QStringLiteral("Grille");
            ASSERT_GT(t.Initialiser(&con(), true), 0);
        } else {
            t = deuxSurDeux();
        }
        const int32_t numero = t.num;
        editer(t, c.nouveau, [&](frmAdvancedTab& f) {
            f.NomTab->setText(QStringLiteral("Renommé"));
            if (!c.annuler) {
                valider(f);
                return;
            }
            // "No" keeps the window open.
            messages.Reponses << vbNo << vbYes;
            QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            QTest::mouseClick(f.CommandAnnuler, Qt::LeftButton);
        });
        EXPECT_EQ(lignes("SELECT nom FROM AdvancedTab"), c.rangs);
        EXPECT_EQ(QFileInfo::exists(fichier(numero)), !c.rangs.isEmpty());
        EXPECT_EQ(messages.Textes(), c.annuler ? (QStringList{question, question}) : QStringList());
        if (c.annuler) {
            EXPECT_EQ(messages.Messages[0].titre, "Tableau avancé");
            EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
        }
    }
}

} // namespace
