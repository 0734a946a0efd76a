#include "studio/ui/principal/MoteurPointeurLigne.h"

#include "cells/StructLigneGraphique.h"
#include "studio/ui/principal/InterrupteurPointeur.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Pointeur = HoteMoteurPointeur::Pointeur;

// The canvas and the editor around the engine, as plain values; every routine the engine calls
// is noted in the journal, the saves with the widths and alignments they would store.
class HoteFactice : public HoteMoteurPointeur
{
public:
    QPoint Origine{100, 200};
    bool Active = true;
    bool Noeud = true;
    Pointeur PointeurCourant = Pointeur::Fleche;
    QRect Cases[5];
    QRect Vignettes[5];
    bool VignetteVisible[5] = {false, true, true, true, true};
    bool Bordure[5] = {};
    QString Bulles[5];
    StructLigneGraphique Geo;
    int32_t Selection = -1, Clique = -1;
    int16_t EnDeplacement = -1;
    bool Ignorer = false, Majuscule = false, EnCours = false, Ligne = false;
    bool AEnregistrer = false, Recentrer = false, Recentree = false;
    int32_t Compteur = 0, EcartX = 0, EcartY = 0;
    QPoint Souris, SourisPrecedente;
    EtatPointeurLigne Etat{Selection, Clique,     EnDeplacement, Ignorer, Majuscule, EnCours,  Ligne, AEnregistrer,
                           Recentrer, Recentree, Compteur,      Souris,  SourisPrecedente, EcartX, EcartY};
    QString Pourcent, Nom, PosObj, PosCase;
    QStringList Journal;
    QPoint PointeurPlace{-1, -1};

    // The screen point of a canvas point in twips.
    QPoint Ecran(int x, int y) const { return Origine + QPoint(x / 15, y / 15); }
    int Enregistrements() const { return Journal.filter(QStringLiteral("EnregistrerLigne")).size(); }

    bool FenetreActive() const override { return Active; }
    bool NoeudSelectionne() const override { return Noeud; }
    QPoint OrigineCanevas() const override { return Origine; }
    void PositionnerPointeurEcran(const QPoint& ecran) override { PointeurPlace = ecran; }
    void TraiterEvenements() override {}
    Pointeur PointeurCanevas() const override { return PointeurCourant; }
    void DefinirPointeurCanevas(Pointeur p) override { PointeurCourant = p; }
    QRect Case(int i) const override { return Cases[i]; }
    void DefinirCase(int i, int32_t gauche, int32_t largeur) override
    {
        Cases[i] = QRect(gauche, Cases[i].top(), largeur, Cases[i].height());
    }
    bool CaseSelectionnee(int i) const override { return Bordure[i]; }
    void BordureCase(int i, bool p) override { Bordure[i] = p; }
    QRect Vignette(int i) const override { return Vignettes[i]; }
    void PlacerVignette(int i, int32_t g, int32_t h) override { Vignettes[i].moveTo(g, h); }
    void MasquerVignette(int i) override { VignetteVisible[i] = false; }
    QString InfoBulle(int i) const override { return Bulles[i]; }
    void MasquerEspaces(int dernier) override { Journal << QStringLiteral("MasquerEspaces %1").arg(dernier); }
    void AfficherEspaces(int) override {}
    StructLigneGraphique& Geometrie() override { return Geo; }
    void ActiverCommandesObjet(bool actif) override { Journal << QStringLiteral("Commandes %1").arg(actif); }
    void AfficherNomObjet(const QString& n) override { Nom = n; }
    void AfficherPourcent(const QString& t) override { Pourcent = t; }
    QString PosObjSel() const override { return PosObj; }
    void DefinirPosObjSel(const QString& t) override { PosObj = t; }
    QString PosCaseSel() const override { return PosCase; }
    void DefinirPosCaseSel(const QString& t) override { PosCase = t; }
    void RemplirPositions(int n, int index) override { Journal << QStringLiteral("Positions %1 %2").arg(n).arg(index); }
    void AfficherCouleurCase(int32_t c) override { Journal << QStringLiteral("Couleur %1").arg(c); }
    int NombreCasesLigne() override { return Geo.nbObj; }
    void EnregistrerLigne() override
    {
        QStringList cases;
        for (int i = 1; i <= Geo.nbObj; ++i) {
            const StructObjet& o = Geo.ListeObj.Item(i);
            cases << QStringLiteral("%1:%2 %3 %4 %5").arg(o.Position).arg(o.Largeur).arg(o.AlignCase, o.AlignObjCase,
                                                                                      o.AlignObjVertical);
        }
        Journal << QStringLiteral("EnregistrerLigne ") + cases.join(QStringLiteral(", "));
    }
    void RafraichirApercuPointeur() override { Journal << QStringLiteral("Rafraichir"); }
    void EtatEditeurLigne(int etat) override { Journal << QStringLiteral("Etat %1").arg(etat); }

    // Adds a cell laid out at `gauche` with its thumbnail placed as the canvas would.
    void AjouterCase(int largeurPourcent, const char* alignCase, const char* alignObjet, const char* alignVertical,
                     int gauche)
    {
        const int i = Geo.ListeObj.Count() + 1;
        Geo.ListeObj.Add(i, i, QStringLiteral("Image"), 10 * i, -1, largeurPourcent, QString::fromLatin1(alignCase),
                         QString::fromLatin1(alignObjet), QString::fromLatin1(alignVertical), i, QString::number(i));
        Geo.nbObj = i;
        const int largeur = largeurPourcent * 5320 / 100;
        Cases[i] = QRect(gauche, 40, largeur, 1440);
        const int vignette = qMin(largeur, 720);
        const int haut = QString::fromLatin1(alignVertical) == QLatin1String("TOP") ? 60
            : QString::fromLatin1(alignVertical) == QLatin1String("BOTTOM")         ? 770
                                                                                    : 360;
        Vignettes[i] = QRect(gauche + Geo.PositionObjetCase(QString::fromLatin1(alignObjet), largeur, vignette), haut,
                             vignette, 720);
        Bulles[i] = QStringLiteral("(Image) Logo%1 (%2%)").arg(i).arg(largeurPourcent);
        int total = 0;
        for (int k = 1; k <= i; ++k)
            total += Geo.ListeObj.Item(k).Largeur;
        Geo.max = 1;
        Geo.CalculEcart(total);
    }
};

class MoteurPointeur : public ::testing::Test
{
protected:
    HoteFactice h;
    InterrupteurPointeur tmrcursor;
    QTimer TimerDecaleObjet;
    MoteurPointeurLigne m{h, h.Etat, tmrcursor, TimerDecaleObjet};

    void SetUp() override { tmrcursor.start(); }

    // A hover at a canvas point (twips), as the idle tick sees it.
    void Survol(int x, int y) { m.Tick(h.Ecran(x, y), false, false); }
    void Glisser(const QPoint& ecran) { m.Tick(ecran, true, false); }
    // Selects object i by a press on its cell outside its thumbnail, then releases.
    void Selectionner(int i, int x, int y)
    {
        m.FrameCaseGraphique_MouseDown(x, y, h.Ecran(x, y));
        m.FrameCaseGraphique_MouseUp();
        ASSERT_EQ(h.Selection, i);
        h.Journal.clear();
    }
    // Runs the swap animation to its end.
    void Animer()
    {
        for (int i = 0; i < 10 && TimerDecaleObjet.isActive(); ++i)
            m.TimerDecaleObjet_Timer();
    }
};

} // namespace

TEST_F(MoteurPointeur, PressOnACellSelectsItAndFillsThePanel)
{
    h.AjouterCase(40, "CENTER", "CENTER", "MIDDLE", 1636);
    h.Bulles[1] = QStringLiteral("(Image) Logo (43%)");
    h.PosCase = QStringLiteral("Gauche");
    // A press on empty canvas changes nothing.
    m.FrameCaseGraphique_MouseDown(300, 300, h.Ecran(300, 300));
    EXPECT_EQ(h.Selection, -1);
    EXPECT_EQ(h.Clique, -1);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Fleche);

    m.FrameCaseGraphique_MouseDown(1700, 300, h.Ecran(1700, 300));
    EXPECT_EQ(h.Selection, 1);
    EXPECT_EQ(h.Clique, 1);
    EXPECT_TRUE(h.Bordure[1]);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main); // the press already starts a cell drag
    EXPECT_EQ(h.SourisPrecedente, h.Ecran(1700, 300));
    EXPECT_EQ(m.AlignCaseCliquee, QStringLiteral("CENTER"));
    EXPECT_EQ(h.Nom, QStringLiteral("(Image) Logo "));
    EXPECT_EQ(h.Pourcent, QStringLiteral("40"));
    EXPECT_EQ(h.PosCase, QStringLiteral("Centre"));
    EXPECT_FALSE(h.Ligne);
    EXPECT_EQ(h.Journal, (QStringList{"Etat 5", "Commandes 1", "Positions 1 0", "Couleur -1"}));
}

TEST_F(MoteurPointeur, ResizeActsBeyondFourPixelsAndSavesOnceAfterTheRelease)
{
    h.AjouterCase(40, "CENTER", "CENTER", "MIDDLE", 1636);
    Selectionner(1, 1700, 300);
    // Hovering on the right border shows the east-west pointer.
    const QPoint bord = h.Ecran(3764 + 30, 750);
    m.Tick(bord, false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::EstOuest);
    EXPECT_EQ(m.ZoneSouris, 2);
    m.FrameCaseGraphique_MouseDown(3794, 750, bord);
    EXPECT_TRUE(h.AEnregistrer);

    Glisser(bord + QPoint(4, 0));
    EXPECT_EQ(h.Cases[1], QRect(1636, 40, 2128, 1440));
    Glisser(bord + QPoint(5, 0));
    EXPECT_EQ(h.Cases[1], QRect(1561, 40, 2278, 1440));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).Largeur, 43);
    EXPECT_EQ(h.Pourcent, QStringLiteral("40"));
    EXPECT_FALSE(h.VignetteVisible[1]);
    EXPECT_EQ(h.SourisPrecedente, bord + QPoint(5, 0));
    // The next step counts from the new reference point.
    Glisser(bord + QPoint(9, 0));
    EXPECT_EQ(h.Cases[1].width(), 2278);
    Glisser(bord + QPoint(10, 0));
    EXPECT_EQ(h.Cases[1], QRect(1486, 40, 2428, 1440));
    EXPECT_EQ(h.Enregistrements(), 0); // nothing written during the drag

    m.FrameCaseGraphique_MouseUp();
    EXPECT_EQ(h.Enregistrements(), 0);
    m.Tick(bord + QPoint(10, 0), false, false); // on the border again
    EXPECT_EQ(h.Journal.filter("Enregistrer").join("|"), QStringLiteral("EnregistrerLigne 1:46 CENTER CENTER MIDDLE"));
    EXPECT_TRUE(h.Journal.endsWith(QStringLiteral("Rafraichir")));
    m.Tick(bord + QPoint(10, 0), false, false);
    EXPECT_EQ(h.Enregistrements(), 1);
}

TEST_F(MoteurPointeur, ShrinkStopsAtTheMinimumWidth)
{
    h.AjouterCase(15, "CENTER", "CENTER", "MIDDLE", 2261); // 798 twips
    Selectionner(1, 2300, 300);
    const QPoint bord = h.Ecran(2261 + 798, 750);
    m.Tick(bord, false, false);
    ASSERT_EQ(h.PointeurCourant, Pointeur::EstOuest);
    m.FrameCaseGraphique_MouseDown(3059, 750, bord);
    Glisser(bord - QPoint(10, 0));
    EXPECT_EQ(h.Cases[1], QRect(2261, 40, 540, 1440));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).Largeur, 10);
    EXPECT_EQ(h.Pourcent, QStringLiteral("10"));
}

TEST_F(MoteurPointeur, ThumbnailDragStepsTheObjectInItsCell)
{
    h.AjouterCase(40, "CENTER", "RIGHT", "BOTTOM", 1636);
    Selectionner(1, 1700, 300);
    const QRect v = h.Vignettes[1];
    const QPoint dessus = h.Ecran(v.center().x(), v.center().y());
    m.Tick(dessus, false, false);
    ASSERT_EQ(h.PointeurCourant, Pointeur::Deplacement);
    h.SourisPrecedente = dessus; // the thumbnail's own press

    Glisser(dessus - QPoint(30, 0));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignObjCase, QStringLiteral("RIGHT"));
    EXPECT_EQ(h.Enregistrements(), 0);
    // 40 pixels left and 30 up at one tick: both steps, one save.
    Glisser(dessus - QPoint(40, 30));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignObjCase, QStringLiteral("CENTER"));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignObjVertical, QStringLiteral("MIDDLE"));
    EXPECT_EQ(h.Vignettes[1].topLeft(), QPoint(1636 + 1064 - 360, 360));
    EXPECT_EQ(h.Enregistrements(), 1);
    EXPECT_TRUE(h.Recentree);
    // The pointer jumps to the thumbnail's centre, the new reference point.
    const QPoint centre(100 + (2340 + 360) / 15, 200 + (360 + 360) / 15);
    EXPECT_EQ(h.PointeurPlace, centre);
    EXPECT_EQ(h.SourisPrecedente, centre);

    // Leaving every cell arms the save that rebuilds the preview.
    h.Journal.clear();
    m.Tick(h.Ecran(100, 100), false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Fleche);
    EXPECT_EQ(h.Enregistrements(), 1);
    EXPECT_EQ(h.PosObj, QStringLiteral("Centre"));
    EXPECT_TRUE(m.PanneauAlignModifie);
    EXPECT_TRUE(h.Journal.endsWith(QStringLiteral("Rafraichir")));
}

TEST_F(MoteurPointeur, ObjectAlreadyLeftStaysAndNothingIsSaved)
{
    h.AjouterCase(40, "CENTER", "LEFT", "TOP", 1636);
    Selectionner(1, 3000, 300);
    h.PointeurCourant = Pointeur::Deplacement;
    h.SourisPrecedente = h.Ecran(1900, 400);
    Glisser(h.Ecran(1900, 400) - QPoint(50, 40));
    EXPECT_EQ(h.Enregistrements(), 0);
    EXPECT_FALSE(h.Recentree);
}

TEST_F(MoteurPointeur, CellDragStepsTheAlignmentAndSavesAgainAtTheRelease)
{
    h.AjouterCase(40, "RIGHT", "CENTER", "MIDDLE", 3232);
    const QPoint appui = h.Ecran(3300, 300);
    m.FrameCaseGraphique_MouseDown(3300, 300, appui);
    ASSERT_EQ(h.PointeurCourant, Pointeur::Main);
    h.Journal.clear();
    Glisser(appui - QPoint(18, 0));
    EXPECT_EQ(h.Enregistrements(), 0);
    Glisser(appui - QPoint(19, 0));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignCase, QStringLiteral("CENTER"));
    EXPECT_EQ(h.Enregistrements(), 1);
    EXPECT_TRUE(m.DeplacementEffectue);
    // The pointer moves by ValTot / 30 pixels (3192 free twips: ValTot 1596, 53.2 pixels).
    const QPoint apres(appui.x() - 19 - 53, appui.y());
    EXPECT_EQ(h.PointeurPlace, apres);
    EXPECT_EQ(h.SourisPrecedente, apres);
    m.FrameCaseGraphique_MouseUp();
    EXPECT_EQ(h.Enregistrements(), 2);
    EXPECT_TRUE(h.Journal.endsWith(QStringLiteral("Rafraichir")));
    EXPECT_FALSE(m.DeplacementEffectue);
    EXPECT_TRUE(tmrcursor.isActive());
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main);
}

TEST_F(MoteurPointeur, CellDragUpAndBack)
{
    h.AjouterCase(40, "LEFT", "CENTER", "MIDDLE", 40);
    const QPoint appui = h.Ecran(100, 300);
    m.FrameCaseGraphique_MouseDown(100, 300, appui);
    h.Journal.clear();
    Glisser(appui - QPoint(0, 30));
    EXPECT_EQ(h.Enregistrements(), 0);
    Glisser(appui - QPoint(0, 31));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignCase, QStringLiteral("NOJUSTIFY"));
    EXPECT_EQ(h.Journal, (QStringList{"EnregistrerLigne 1:40 NOJUSTIFY CENTER MIDDLE", "Rafraichir"}));
    // The reference point stays: going on up changes nothing, coming back below it centres.
    Glisser(appui - QPoint(0, 60));
    EXPECT_EQ(h.Enregistrements(), 1);
    Glisser(appui + QPoint(0, 31));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignCase, QStringLiteral("CENTER"));
    EXPECT_EQ(h.Enregistrements(), 2);
}

TEST_F(MoteurPointeur, SwapWithTheLeftNeighbour)
{
    // Two cells of 50 %: no free width, so a drag to the left swaps the second with the first.
    h.AjouterCase(50, "LEFT", "CENTER", "MIDDLE", 40);
    h.AjouterCase(50, "RIGHT", "CENTER", "MIDDLE", 2700);
    const QPoint appui = h.Ecran(2800, 300);
    m.FrameCaseGraphique_MouseDown(2800, 300, appui);
    ASSERT_EQ(h.Selection, 2);
    h.Journal.clear();
    Glisser(appui - QPoint(19, 0));
    EXPECT_EQ(h.EnDeplacement, 1);
    EXPECT_EQ(h.Compteur, 1);
    EXPECT_FALSE(tmrcursor.isActive());
    EXPECT_TRUE(TimerDecaleObjet.isActive());
    EXPECT_EQ(h.Journal, QStringList{"MasquerEspaces 2"});

    for (int i = 0; i < 4; ++i)
        m.TimerDecaleObjet_Timer();
    EXPECT_EQ(h.Cases[2].left(), 40);
    EXPECT_EQ(h.Cases[1].left(), 2700);
    EXPECT_EQ(h.Enregistrements(), 0);
    m.TimerDecaleObjet_Timer();
    EXPECT_EQ(h.Journal.filter("Enregistrer"),
              QStringList{"EnregistrerLigne 2:50 LEFT CENTER MIDDLE, 1:50 RIGHT CENTER MIDDLE"});
    EXPECT_FALSE(TimerDecaleObjet.isActive());
    EXPECT_TRUE(tmrcursor.isActive());
    EXPECT_EQ(h.Compteur, 0);
    EXPECT_TRUE(m.DeplacementEffectue);
    // The pointer ends at the reference point moved by the neighbour's width.
    EXPECT_EQ(h.PointeurPlace, QPoint(appui.x() - 4 * 44, appui.y()));
    m.FrameCaseGraphique_MouseUp();
    EXPECT_EQ(h.Enregistrements(), 2);
}

TEST_F(MoteurPointeur, AReleaseWhereThePointerStoodEndsTheSwapWithoutAnother)
{
    // The engine moves its reference point after the swap; where the platform cannot move the
    // pointer, the release comes where the last move left it, which is no further travel.
    h.AjouterCase(50, "LEFT", "CENTER", "MIDDLE", 40);
    h.AjouterCase(50, "RIGHT", "CENTER", "MIDDLE", 2700);
    const QPoint appui = h.Ecran(2800, 300);
    m.Appui(0, Qt::LeftButton, {}, QPointF(2800, 300), appui);
    m.Mouvement(Qt::LeftButton, {}, appui - QPoint(19, 0));
    Animer();
    ASSERT_EQ(h.Cases[2].left(), 40);
    ASSERT_NE(h.PointeurPlace, appui - QPoint(19, 0));
    m.Relachement(Qt::LeftButton, appui - QPoint(19, 0));
    EXPECT_FALSE(TimerDecaleObjet.isActive());
    EXPECT_EQ(h.Compteur, 0);
    EXPECT_EQ(h.Cases[2].left(), 40);
    EXPECT_EQ(h.Cases[1].left(), 2700);
}

TEST_F(MoteurPointeur, WhileASwapRunsTheHandDragAndTheHoverDoNothing)
{
    h.AjouterCase(50, "LEFT", "CENTER", "MIDDLE", 40);
    h.AjouterCase(50, "RIGHT", "CENTER", "MIDDLE", 2700);
    const QPoint appui = h.Ecran(2800, 300);
    m.FrameCaseGraphique_MouseDown(2800, 300, appui);
    Glisser(appui - QPoint(19, 0));
    ASSERT_EQ(h.Compteur, 1);
    // A release during the swap turns the engine on early.
    m.FrameCaseGraphique_MouseUp();
    ASSERT_TRUE(tmrcursor.isActive());
    h.Journal.clear();
    Glisser(appui - QPoint(60, 0));
    EXPECT_EQ(h.EnDeplacement, 1);
    EXPECT_EQ(h.Compteur, 1);
    EXPECT_TRUE(h.Journal.isEmpty());
    m.Tick(appui, false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Fleche);
    // With no neighbour to move to, the animation's ticks change nothing.
    h.EnDeplacement = 0;
    m.TimerDecaleObjet_Timer();
    EXPECT_EQ(h.Compteur, 1);
    EXPECT_EQ(h.Cases[2].left(), 2700);
}

TEST_F(MoteurPointeur, ShiftSwapsInsteadOfAligningAndTheMovedCellTurns)
{
    h.AjouterCase(30, "LEFT", "CENTER", "MIDDLE", 40);
    h.AjouterCase(30, "RIGHT", "CENTER", "MIDDLE", 2000);
    const QPoint appui = h.Ecran(2100, 300);
    m.FrameCaseGraphique_MouseDown(2100, 300, appui);
    h.Majuscule = true;
    Glisser(appui - QPoint(19, 0));
    ASSERT_TRUE(TimerDecaleObjet.isActive());
    Animer();
    // 40 % free: the moved cell turns from RIGHT to LEFT.
    EXPECT_EQ(h.Geo.ListeObj.Item(2).Position, 1);
    EXPECT_EQ(h.Geo.ListeObj.Item(1).Position, 2);
    EXPECT_EQ(h.Geo.ListeObj.Item(2).AlignCase, QStringLiteral("LEFT"));
    // Without Shift on one cell... a first cell already LEFT dragged left changes nothing.
    h.Journal.clear();
    h.Majuscule = false;
    tmrcursor.start();
    h.SourisPrecedente = appui;
    Glisser(appui - QPoint(25, 0));
    EXPECT_FALSE(TimerDecaleObjet.isActive());
    EXPECT_EQ(h.Enregistrements(), 0);
}

TEST_F(MoteurPointeur, RightButtonDeselectsAndSwallowsTheNextThumbnailClickAfterAMovePointer)
{
    h.AjouterCase(40, "CENTER", "CENTER", "MIDDLE", 1636);
    Selectionner(1, 1700, 300);
    h.PointeurCourant = Pointeur::Deplacement;
    m.Tick(h.Ecran(10, 10), false, true);
    EXPECT_EQ(h.Selection, -1);
    EXPECT_FALSE(h.Bordure[1]);
    EXPECT_TRUE(h.Ignorer);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Fleche);
    EXPECT_EQ(h.Journal, (QStringList{"Etat 6", "Commandes 0"}));
    // With nothing selected the buttons are disabled again, the click no longer swallowed.
    h.Journal.clear();
    m.Tick(h.Ecran(10, 10), false, true);
    EXPECT_EQ(h.Journal, QStringList{"Commandes 0"});
}

TEST_F(MoteurPointeur, TicksNeedTheSwitchTheActiveWindowAndATreeNode)
{
    h.AjouterCase(40, "CENTER", "CENTER", "MIDDLE", 1636);
    Selectionner(1, 1700, 300);
    h.PointeurCourant = Pointeur::Main;
    const QPoint bord = h.Ecran(3794, 750);
    tmrcursor.stop();
    m.Tick(bord, false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main);
    tmrcursor.start();
    h.Active = false;
    m.Tick(bord, false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main);
    h.Active = true;
    h.Noeud = false;
    m.Tick(bord, false, false);
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main);
    EXPECT_FALSE(tmrcursor.isActive());
}

TEST_F(MoteurPointeur, PressMoveAndReleaseRunTheStepsInTheirOrder)
{
    h.AjouterCase(40, "CENTER", "CENTER", "MIDDLE", 1636);
    // A press on a thumbnail belongs to the thumbnail: no canvas step.
    m.Appui(1, Qt::LeftButton, {}, QPointF(2400, 400), h.Ecran(2400, 400));
    m.Relachement(Qt::LeftButton, h.Ecran(2400, 400));
    EXPECT_EQ(h.Selection, -1);
    EXPECT_EQ(h.Clique, -1);

    const QPoint appui = h.Ecran(1700, 300);
    m.Appui(0, Qt::LeftButton, Qt::ShiftModifier, QPointF(1700, 300), appui);
    EXPECT_EQ(h.Selection, 1);
    EXPECT_TRUE(h.Majuscule);
    h.Journal.clear();
    // A move that does not report the button (the pointer put back by the engine) is still part
    // of the drag; Shift is read from the moves that report it.
    m.Mouvement(Qt::LeftButton, {}, appui - QPoint(10, 0));
    EXPECT_FALSE(h.Majuscule);
    m.Mouvement(Qt::NoButton, {}, appui - QPoint(19, 0));
    EXPECT_EQ(h.Geo.ListeObj.Item(1).AlignCase, QStringLiteral("LEFT"));
    // Released further left without a move in between: that position counts for the drag.
    m.Relachement(Qt::LeftButton, appui - QPoint(19 + 53 + 19, 0));
    EXPECT_EQ(h.Journal.filter("Enregistrer"),
              (QStringList{"EnregistrerLigne 1:40 LEFT CENTER MIDDLE", "EnregistrerLigne 1:40 LEFT CENTER MIDDLE"}));
    EXPECT_TRUE(h.Journal.endsWith(QStringLiteral("Rafraichir")));
    // One idle tick follows the release once its own handlers have run.
    h.PointeurCourant = Pointeur::Fleche;
    m.Mouvement(Qt::NoButton, {}, h.Ecran(1800, 300)); // hovering the cell again
    EXPECT_EQ(h.PointeurCourant, Pointeur::Main);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.PointeurCourant, Pointeur::Fleche); // the release was outside every cell
}
