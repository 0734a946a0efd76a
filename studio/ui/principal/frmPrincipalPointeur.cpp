// The line canvas's pointer engine in the main window: the engine sees the canvas, the line
// editor's state and the "Objet en cours" panel through this window.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/StructLigneGraphique.h"
#include "cells/WebLigne.h"
#include "platform/base/Essayer.h"
#include "platform/base/Twips.h"
#include "platform/db/Recordset.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/CouleurBoite.h"
#include "studio/ui/principal/HoteMoteurPointeur.h"
#include "studio/ui/principal/MoteurPointeurLigne.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rounds the position and the size separately, so the far edge can differ by a pixel from its own
// rounding: left 10.4 and width 20.4 give 10 and 20, an edge at 30, where 30.8 would round to 31.
QRect enEntiers(const QRectF& r)
{
    return QRect(qRound(r.left()), qRound(r.top()), qRound(r.width()), qRound(r.height()));
}

// Gives the pointer engine its view of the window. It keeps no state of its own: each call reads
// or changes the canvas, the panel's controls or the window's line editor. Shape indexes pass
// through verifier, and each change to a shape asks the canvas to repaint.
class HotePointeurPrincipal final : public HoteMoteurPointeur
{
public:
    explicit HotePointeurPrincipal(frmPrincipal& fenetre) : f(fenetre) {}

    bool FenetreActive() const override { return QApplication::activeWindow() == &f; }
    bool NoeudSelectionne() const override { return f.NodeSel != nullptr; }
    QPoint OrigineCanevas() const override { return canevas()->mapToGlobal(QPoint(0, 0)); }
    void PositionnerPointeurEcran(const QPoint& ecran) override { QCursor::setPos(ecran); }
    // Timers and repaints go on, but clicks, moves and keys stay queued, so the engine is not
    // entered again by user input in the middle of a step.
    void TraiterEvenements() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    // Not an exact inverse of DefinirPointeurCanevas: QuatreDirections also reads as Deplacement,
    // so writing back the value read changes that shape. A shape without a case here reads as
    // Fleche.
    Pointeur PointeurCanevas() const override
    {
        switch (canevas()->MousePointer()) {
        case CanevasLigne::RedimensionHorizontal:
            return Pointeur::EstOuest;
        case CanevasLigne::Deplacement:
        case CanevasLigne::QuatreDirections:
            return Pointeur::Deplacement;
        case CanevasLigne::Main:
            return Pointeur::Main;
        case CanevasLigne::Defaut:
            return Pointeur::Defaut;
        default:
            return Pointeur::Fleche;
        }
    }
    void DefinirPointeurCanevas(Pointeur pointeur) override
    {
        static constexpr int Fleche = 1;
        switch (pointeur) {
        case Pointeur::Defaut:
            canevas()->SetMousePointer(CanevasLigne::Defaut);
            break;
        case Pointeur::Fleche:
            canevas()->SetMousePointer(Fleche);
            break;
        case Pointeur::EstOuest:
            canevas()->SetMousePointer(CanevasLigne::RedimensionHorizontal);
            break;
        case Pointeur::Deplacement:
            canevas()->SetMousePointer(CanevasLigne::Deplacement);
            break;
        case Pointeur::Main:
            canevas()->SetMousePointer(CanevasLigne::Main);
            break;
        }
    }

    QRect Case(int i) const override { return enEntiers(canevas()->Cases(verifier(i)).rect); }
    void DefinirCase(int i, int32_t gauche, int32_t largeur) override
    {
        QRectF& r = canevas()->Cases(verifier(i)).rect;
        // Only the left edge and the width change: a cell at (10, 5) of 40 by 30, given 20 and 50,
        // ends at (20, 5) with 50 by 30.
        r = QRectF(gauche, r.top(), largeur, r.height());
        canevas()->update();
    }
    // The border is the selection flag itself, so BordureCase changes what this returns.
    bool CaseSelectionnee(int i) const override { return canevas()->Cases(verifier(i)).bordure; }
    void BordureCase(int i, bool pointillee) override
    {
        canevas()->Cases(verifier(i)).bordure = pointillee;
        canevas()->update();
    }
    QRect Vignette(int i) const override { return enEntiers(canevas()->pivobj(verifier(i)).rect); }
    void PlacerVignette(int i, int32_t gauche, int32_t haut) override
    {
        // moveTo keeps the size; only the top left corner changes.
        canevas()->pivobj(verifier(i)).rect.moveTo(gauche, haut);
        canevas()->update();
    }
    void MasquerVignette(int i) override
    {
        canevas()->pivobj(verifier(i)).visible = false;
        canevas()->update();
    }
    QString InfoBulle(int i) const override { return canevas()->pivobj(verifier(i)).bulle; }
    // Hides from space 0, while AfficherEspaces shows from space 1, so a hide followed by a show
    // leaves space 0 hidden. Both cap the last index at the canvas's last shape instead of raising
    // an error, and do nothing for a negative one.
    void MasquerEspaces(int dernier) override
    {
        for (int i = 0; i <= qMin(dernier, CanevasLigne::Nombre - 1); ++i)
            canevas()->Espaces(i).visible = false;
        canevas()->update();
    }
    void AfficherEspaces(int dernier) override
    {
        for (int i = 1; i <= qMin(dernier, CanevasLigne::Nombre - 1); ++i)
            canevas()->Espaces(i).visible = true;
        canevas()->update();
    }

    StructLigneGraphique& Geometrie() override { return f.Geometrie(); }

    // Enabling turns the four buttons on, then lets the window's own method adjust them; disabling
    // just turns them off. The order matters, since the loop would undo that adjustment.
    void ActiverCommandesObjet(bool actif) override
    {
        for (QPushButton* b : {f.CommandSupprimer, f.CommandCopier, f.CommandModifier, f.CommandDeplacer})
            b->setEnabled(actif);
        if (actif)
            f.ActiverCommandesObjet();
    }
    void AfficherNomObjet(const QString& nom) override { f.TextObjSel->setText(nom); }
    void AfficherPourcent(const QString& texte) override { f.Pourcent->setText(texte); }
    QString PosObjSel() const override { return f.PosObjSel->currentText(); }
    // A text missing from the list gives index -1, which leaves the box with no choice;
    // DefinirPosCaseSel behaves the same way.
    void DefinirPosObjSel(const QString& texte) override { f.PosObjSel->setCurrentIndex(f.PosObjSel->findText(texte)); }
    QString PosCaseSel() const override { return f.PosCaseSel->currentText(); }
    void DefinirPosCaseSel(const QString& texte) override
    {
        f.PosCaseSel->setCurrentIndex(f.PosCaseSel->findText(texte));
    }
    // The entries count from 1 but the index counts from 0: with nombre 4 and index 2, the box
    // offers 1 to 4 and selects 3. A negative index selects nothing explicitly.
    void RemplirPositions(int nombre, int index) override
    {
        f.ComboPositionCase->clear();
        for (int k = 1; k <= nombre; ++k)
            f.ComboPositionCase->addItem(QString::number(k));
        if (index >= 0)
            f.ComboPositionCase->setCurrentIndex(index);
    }
    // The value -1 stands for a transparent cell. It is displayed as white, so only the check box
    // tells it from a cell that is really white.
    void AfficherCouleurCase(int32_t couleur) override
    {
        static constexpr int32_t Blanc = 0xFFFFFF;
        const int32_t affichee = couleur == -1 ? Blanc : couleur;
        CouleurBoite::Definir(f.TextCouleurFondCase, affichee);
        f.TextCouleurFondCase->setText(WebUtils().ColorToHexa(affichee));
        f.Checktransparent->setChecked(couleur == -1);
    }
    // Counts the line's rows in the database through the line's own connection, not the cells
    // drawn on the canvas. Without an edited line or its connection the answer is 0.
    int NombreCasesLigne() override
    {
        if (!f.LigneEditee || !f.LigneEditee->ConnexionLigne)
            return 0;
        Recordset rs;
        rs.Open(QStringLiteral("Select count(*) as n from Case where NumLigne = ?"), f.LigneEditee->ConnexionLigne,
                Recordset::LectureSeule, {f.LigneEditee->numligne});
        return rs.Eof() ? 0 : rs.Entier("n", 0);
    }

    void EnregistrerLigne() override { f.EnregistrerLigne(); }
    void RafraichirApercuPointeur() override { f.RafraichirApercuPointeur(); }
    void EtatEditeurLigne(int etat) override { f.EtatEditeurLigne(etat); }

private:
    // Asked from the window at each use, so no canvas pointer is kept here.
    CanevasLigne* canevas() const { return f.Canevas(); }
    // A shape index the canvas does not have is a failed step of the tick.
    static int verifier(int i)
    {
        // The accepted range is 0 to Nombre - 1. The index is returned unchanged so that the check
        // can sit inside the access it protects.
        if (i < 0 || i >= CanevasLigne::Nombre)
            throw Erreur::Standard(Erreur::IndiceHorsLimites);
        return i;
    }

    frmPrincipal& f;
};

} // namespace

// Builds the host, then the engine that works through it, and wires the canvas's signals to the
// engine. Call it once: a second call would connect the signals again, and each press would reach
// the engine twice.
void frmPrincipal::InstallerMoteurPointeur()
{
    HotePointeur = std::make_unique<HotePointeurPrincipal>(*this);
    // The values are matched by position, so their order must follow the fields of
    // EtatPointeurLigne; two neighbours of the same type could be swapped without a compile error.
    const EtatPointeurLigne etat{ObjetSelectionne,  ObjetClique,     ObjetEnDeplacement, IgnorerClic,
                                 ToucheMajuscule,   ChargementEnCours, ChargementLigne,  LigneAEnregistrer,
                                 RecentrerSouris,   SourisRecentree, CompteurDecalage,   PositionSouris,
                                 PositionSourisPrecedente, EcartSourisX, EcartSourisY};
    MoteurPointeur = std::make_unique<MoteurPointeurLigne>(*HotePointeur, etat, tmrcursor, TimerDecaleObjet);
    CanevasLigne* canevas = Canevas();
    MoteurPointeur->Attacher(canevas, this);
    // Canvas positions arrive in twips. They are turned into pixels, rounded to a whole pixel and
    // then mapped to the screen.
    auto ecran = [canevas](const QPointF& twips) {
        return canevas->mapToGlobal(Twips::EnPixelsExacts(twips).toPoint());
    };
    connect(canevas, &CanevasLigne::Pression, this,
            [this, ecran](int vignette, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF twips) {
                MoteurPointeur->Appui(vignette, bouton, touches, twips, ecran(twips));
            });
    // A move passes only the screen position, whereas a press also passes the shape and the twips
    // position within the canvas.
    connect(canevas, &CanevasLigne::Mouvement, this,
            [this, ecran](Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, QPointF twips) {
                MoteurPointeur->Mouvement(boutons, touches, ecran(twips));
            });
    connect(canevas, &CanevasLigne::Relachement, this,
            [this, ecran](int, Qt::MouseButton bouton, Qt::KeyboardModifiers, QPointF twips) {
                MoteurPointeur->Relachement(bouton, ecran(twips));
            });
}

// Answers -1 while the engine is not installed, so it can be called before
// InstallerMoteurPointeur.
int32_t frmPrincipal::RechercheObjetSelect(int32_t index, double x, double y)
{
    return MoteurPointeur ? MoteurPointeur->RechercheObjetSelect(index, x, y) : -1;
}
