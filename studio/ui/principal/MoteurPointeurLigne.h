#pragma once

#include "studio/ui/principal/HoteMoteurPointeur.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstdint>

class InterrupteurPointeur;
class QMouseEvent;
class QTimer;
class QWidget;
struct StructObjet;

// The pointer engine of the line canvas. The canvas's mouse drives it: a move with the left
// button held runs the drag tick (resize a border, step the object's alignment in its cell,
// step the cell's alignment in the line or start a swap with its neighbour), a hover move and the
// moment after a release run the idle tick (pointer shape and the pending save), a right press
// anywhere in the active main window clears the selection. A press and a release on the canvas
// outside the thumbnails run the mouse-down and mouse-up steps. The swap of two cells is animated
// by TimerDecaleObjet. Ticks act only while the switch tmrcursor is on and the main window is
// active. Everything runs on the user-interface thread.
class MoteurPointeurLigne : public QObject
{
    Q_OBJECT
public:
    using Pointeur = HoteMoteurPointeur::Pointeur;

    MoteurPointeurLigne(HoteMoteurPointeur& hote, const EtatPointeurLigne& etat, InterrupteurPointeur& tmrcursor,
                        QTimer& TimerDecaleObjet, QObject* parent = nullptr);
    ~MoteurPointeurLigne() override;

    // Listens to the canvas leaving the pointer and to the right presses in `fenetre`.
    void Attacher(QWidget* canevas, QWidget* fenetre);

    // The canvas's mouse: a press (`vignette` the thumbnail under it, 0 on the canvas; `twips`
    // the canvas point), a move and a release, with the pointer's screen position.
    void Appui(int vignette, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, const QPointF& twips,
               const QPoint& ecran);
    void Mouvement(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, const QPoint& ecran);
    void Relachement(Qt::MouseButton bouton, const QPoint& ecran);
    // The pointer left the canvas.
    void Sortie();

    // One tick at the pointer's screen position with the buttons held.
    void Tick(const QPoint& ecran, bool gauche, bool droit);
    // The canvas's press outside the thumbnails (x, y in twips on the canvas) and its release.
    void FrameCaseGraphique_MouseDown(double x, double y, const QPoint& ecran);
    void FrameCaseGraphique_MouseUp();
    // One step of the swap animation.
    void TimerDecaleObjet_Timer();
    // The first object whose cell shape holds the canvas point (twips), bounds included; -1 none.
    int32_t RechercheObjetSelect(int32_t index, double x, double y);

    // ---- the engine's own state
    int32_t OrigineCanevasX = 0;      // the canvas's top-left corner on the screen, pixels
    int32_t OrigineCanevasY = 0;
    int32_t DeltaGauche = 0;          // twips decided at the current resize tick
    int32_t DeltaLargeur = 0;
    QString AlignCaseCliquee;
    int32_t EspaceLibreLigne = 0;
    int32_t ZoneSouris = -1;          // the last hover's border test
    bool DeplacementEffectue = false; // a drag changed the line: the release saves it again
    bool PanneauAlignModifie = false; // once set, every later idle-tick save rebuilds the preview
    bool BordDroit = false;
    int32_t SensDecalage = 0;         // the swap's steps (twips) and the travel at its start (pixels)
    int32_t PasDecalageVoisin = 0;
    int32_t PasDecalage = 0;
    int32_t IndexPosition = 0;        // the object RechercheObjetSelect examines

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void TickGlisser();
    void TickRepos();
    void Deselection();
    void Redimensionner();
    void DeplacerDansCase();
    void GlisserCase();
    void DemarrerEchange(int32_t voisin, bool versGauche);
    void RemplirPanneau(int32_t index);
    StructObjet* ObjetCourant();
    Pointeur PointeurActuel() const;
    void DefinirPointeur(Pointeur pointeur);
    void PlacerPointeur(const QPoint& ecran);
    bool EvenementDejaVu(const QMouseEvent* souris);

    HoteMoteurPointeur& m_hote;
    EtatPointeurLigne e;
    InterrupteurPointeur& m_tmrcursor;
    QTimer& m_timerDecale;
    QPointer<QWidget> m_canevas;
    QPointer<QWidget> m_fenetre;
    bool m_appuiCanevas = false;  // the left press went to the canvas, not a thumbnail
    bool m_gaucheEnfonce = false;
    QPoint m_derniereVue;         // the last position a press or move reported
    quint64 m_dernierHorodatage = 0; // the last right press seen
    QPoint m_dernierePosition;
};
