/*
 * Turns mouse events on the line canvas into object selection, cell resizing, alignment changes
 * and swaps of neighbouring cells. Moves, releases, canvas exits and right presses go through
 * Tick, which picks a drag step, a deselection or an idle step, while a left press on the canvas
 * goes to the mouse-down routine. The idle step chooses the canvas pointer from what lies under
 * the mouse, and that pointer then decides what a drag does. Distances count from a reference
 * point in the shared state, which presses and completed steps move. A swap, once started, is
 * carried on by a timer.
 */
#include "studio/ui/principal/MoteurPointeurLigne.h"

#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "cells/StructLigneGraphique.h"
#include "platform/base/Twips.h"
#include "studio/pages/AlignementsCase.h"
#include "studio/pages/DecalageCases.h"
#include "studio/pages/RedimensionCase.h"
#include "studio/ui/principal/InterrupteurPointeur.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <limits>

namespace {

// The geometry's hit tests take 16-bit coordinates; a point beyond them fails the test.
bool tientSur16Bits(int32_t v)
{
    // The bounds are inclusive: 32767 and -32768 pass, 32768 does not. Callers test before casting
    // to int16_t, which would otherwise wrap to a wrong position.
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

bool estFleche(HoteMoteurPointeur::Pointeur p)
{
    return p == HoteMoteurPointeur::Pointeur::Fleche || p == HoteMoteurPointeur::Pointeur::Defaut;
}

} // namespace

// The host, the switch, the timer and the variables behind the state are held by reference, so
// they must outlive the engine. The timer's interval is not set here.
MoteurPointeurLigne::MoteurPointeurLigne(HoteMoteurPointeur& hote, const EtatPointeurLigne& etat,
                                         InterrupteurPointeur& tmrcursor, QTimer& TimerDecaleObjet, QObject* parent)
    : QObject(parent), m_hote(hote), e(etat), m_tmrcursor(tmrcursor), m_timerDecale(TimerDecaleObjet)
{
    connect(&m_timerDecale, &QTimer::timeout, this, &MoteurPointeurLigne::TimerDecaleObjet_Timer);
}

MoteurPointeurLigne::~MoteurPointeurLigne()
{
    // The application object may already be gone when the engine is destroyed, and then there is
    // no filter left to remove.
    if (qApp)
        qApp->removeEventFilter(this);
}

void MoteurPointeurLigne::Attacher(QWidget* canevas, QWidget* fenetre)
{
    m_canevas = canevas;
    m_fenetre = fenetre;
    // Without tracking, Qt sends moves only while a button is held, and the idle steps that choose
    // the pointer would not follow the mouse.
    canevas->setMouseTracking(true);
    canevas->installEventFilter(this);
    // The canvas filter sees only the canvas; the one on the application is needed to catch right
    // presses on the window's other widgets.
    qApp->installEventFilter(this);
}

// A press that nobody accepts goes on to the parent widgets: it is seen once.
bool MoteurPointeurLigne::EvenementDejaVu(const QMouseEvent* souris)
{
    const QPoint position = souris->globalPosition().toPoint();
    // The timestamp and the screen position together identify a press, as both stay the same while
    // it climbs from widget to parent.
    if (souris->timestamp() == m_dernierHorodatage && position == m_dernierePosition)
        return true;
    m_dernierHorodatage = souris->timestamp();
    m_dernierePosition = position;
    return false;
}

// Watches without consuming: each path returns false, so the widgets still receive their events.
bool MoteurPointeurLigne::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::Leave && objet == m_canevas) {
        Sortie();
        return false;
    }
    // A right press anywhere in the main window clears the selection.
    if (type == QEvent::MouseButtonPress && objet->isWidgetType() && m_fenetre) {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        // The repeat test comes last because it records the press it is given; only right presses
        // in the main window should be remembered. If the left button is also down, Tick treats
        // the press as a drag step instead of a deselection.
        if (souris->button() == Qt::RightButton && static_cast<QWidget*>(objet)->window() == m_fenetre
            && !EvenementDejaVu(souris))
            Tick(souris->globalPosition().toPoint(), souris->buttons().testFlag(Qt::LeftButton), true);
    }
    return false;
}

namespace {

// Shift alone, as the drag steps read it.
bool majusculeSeule(Qt::KeyboardModifiers touches)
{
    return (touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        == Qt::ShiftModifier;
}

} // namespace

// Starts a press. A vignette of 0 means the canvas itself; another value still marks the button as
// down, so that moves count as dragging, but leaves the selection and the reference point alone.
// The position is given twice: twips for finding the cell, screen pixels for measuring the drag.
void MoteurPointeurLigne::Appui(int vignette, Qt::MouseButton bouton, Qt::KeyboardModifiers touches,
                               const QPointF& twips, const QPoint& ecran)
{
    if (bouton != Qt::LeftButton)
        return;
    m_gaucheEnfonce = true;
    // Recorded so that a release at this same spot adds no drag step.
    m_derniereVue = ecran;
    e.ToucheMajuscule = majusculeSeule(touches);
    // A press on a thumbnail belongs to the thumbnail.
    m_appuiCanevas = vignette == 0;
    if (m_appuiCanevas)
        FrameCaseGraphique_MouseDown(twips.x(), twips.y(), ecran);
}

// The canvas holds the mouse from a left press to its release: the button counts as down until
// the release arrives, whatever a move made by the pointer's own repositioning says.
void MoteurPointeurLigne::Mouvement(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, const QPoint& ecran)
{
    const bool gauche = boutons.testFlag(Qt::LeftButton) || m_gaucheEnfonce;
    // The Shift state follows real button events only; a move that reports no left button keeps
    // the value read earlier in the drag.
    if (boutons.testFlag(Qt::LeftButton))
        e.ToucheMajuscule = majusculeSeule(touches);
    m_derniereVue = ecran;
    Tick(ecran, gauche, boutons.testFlag(Qt::RightButton));
}

// The last position seen with the button down, the canvas's mouse-up, then one idle tick once
// the release's own handlers (a thumbnail's click) have run.
void MoteurPointeurLigne::Relachement(Qt::MouseButton bouton, const QPoint& ecran)
{
    if (bouton != Qt::LeftButton)
        return;
    // This last drag step must come before the mouse-up, which saves what the drag changed. It is
    // skipped when the release is where the last event was, since that position has been handled.
    if (m_gaucheEnfonce && ecran != m_derniereVue)
        Tick(ecran, true, false);
    m_gaucheEnfonce = false;
    if (m_appuiCanevas) {
        m_appuiCanevas = false;
        FrameCaseGraphique_MouseUp();
    }
    QMetaObject::invokeMethod(
        this,
        [this, ecran] {
            // A new press can arrive before this queued call runs; an idle step would then change
            // the pointer in the middle of a drag. Using this object as the context also drops the
            // call if the engine is destroyed first.
            if (!m_gaucheEnfonce)
                Tick(ecran, false, false);
        },
        Qt::QueuedConnection);
}

// An idle tick outside every cell.
void MoteurPointeurLigne::Sortie()
{
    // A drag may leave the canvas and go on, so leaving counts only with the button up.
    if (m_gaucheEnfonce || !m_canevas)
        return;
    // One pixel above and to the left of the canvas corner lies outside the cells, so the idle
    // step goes back to the arrow and makes any save that was waiting.
    Tick(m_canevas->mapToGlobal(QPoint(-1, -1)), false, false);
}

HoteMoteurPointeur::Pointeur MoteurPointeurLigne::PointeurActuel() const
{
    return m_hote.PointeurCanevas();
}

void MoteurPointeurLigne::DefinirPointeur(Pointeur pointeur)
{
    m_hote.DefinirPointeurCanevas(pointeur);
}

// Puts the pointer at a screen position; where the platform cannot move it, the engine's
// position and reference point still move, so the thresholds count from there. The release
// compares with the last position an event reported, not with this one: a pointer left where it
// stood is no further travel.
void MoteurPointeurLigne::PlacerPointeur(const QPoint& ecran)
{
    m_hote.PositionnerPointeurEcran(ecran);
}

// Finds the selected object in the geometry's list, whose indexes start at 1, or gives null when
// the selection matches none. The pointer leads into the list itself, so writing through it
// changes the line. Callers look it up again in each guarded block rather than keep it.
StructObjet* MoteurPointeurLigne::ObjetCourant()
{
    StructLigneGraphique& geometrie = m_hote.Geometrie();
    const int k = geometrie.RechercheObjetParIndexGlobale(e.ObjetSelectionne);
    if (k < 1)
        return nullptr;
    return &geometrie.ListeObj.Item(k);
}

// Single entry for pointer steps. Nothing happens while the switch is off or the window is
// inactive. The left button wins over the right one, and with neither down the step is idle.
void MoteurPointeurLigne::Tick(const QPoint& ecran, bool gauche, bool droit)
{
    if (!m_tmrcursor.isActive() || !m_hote.FenetreActive())
        return;
    Essayer([&] {
        // Read again at each step because the window can move between two events. Positions in the
        // canvas are the screen position less this origin: a pointer at 260 with the origin at 200
        // is 60 pixels in.
        const QPoint origine = m_hote.OrigineCanevas();
        OrigineCanevasX = origine.x();
        OrigineCanevasY = origine.y();
    });
    e.PositionSouris = ecran;
    if (!m_hote.NoeudSelectionne()) {
        // With no node selected the switch goes off, and later events return at the first test
        // until something starts it again.
        m_tmrcursor.stop();
        return;
    }
    if (gauche)
        TickGlisser();
    else if (droit)
        Deselection();
    else
        TickRepos();
}

void MoteurPointeurLigne::TickGlisser()
{
    if (e.ObjetSelectionne == -1) {
        // Without a selection there is nothing to drag; the arrow also makes the next canvas press
        // look for a cell.
        DefinirPointeur(Pointeur::Fleche);
        return;
    }
    // Reference minus pointer, so a positive offset means left or up: from 300 to 290 gives 10.
    e.EcartSourisX = e.PositionSourisPrecedente.x() - e.PositionSouris.x();
    e.EcartSourisY = e.PositionSourisPrecedente.y() - e.PositionSouris.y();
    switch (PointeurActuel()) {
    case Pointeur::EstOuest:
        Redimensionner();
        break;
    case Pointeur::Deplacement:
        DeplacerDansCase();
        break;
    case Pointeur::Main:
        // The mouse-up turns the switch back on even during a swap, so the counter is what
        // prevents a second swap from starting over the first.
        if (e.CompteurDecalage == 0)
            GlisserCase();
        break;
    default:
        break;
    }
}

void MoteurPointeurLigne::Redimensionner()
{
    const int32_t selection = e.ObjetSelectionne;
    // Movement up to the threshold is ignored, and as the reference point stays put, slow moves
    // add up until they pass it.
    if (std::abs(e.EcartSourisX) <= RedimensionCase::Seuil)
        return;
    Essayer([&] {
        m_hote.MasquerEspaces(4);
        m_hote.MasquerVignette(selection);
    });
    Essayer([&] {
        // A return inside this block leaves only the block; the percentage below is still
        // refreshed.
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        const QRect cadre = m_hote.Case(selection);
        AlignCaseCliquee = objet->AlignCase;
        EspaceLibreLigne = m_hote.Geometrie().SommeTailleDispo();
        const int32_t x = (e.PositionSouris.x() - OrigineCanevasX) * Twips::ParPixel;
        const PasRedimension pas = RedimensionCase::Calculer(e.EcartSourisX, x, cadre.left(), cadre.width(),
                                                             AlignCaseCliquee, EspaceLibreLigne);
        BordDroit = pas.BordDroit;
        // Leaving before the reference point is updated keeps the distance from the last accepted
        // step.
        if (pas.Bloque)
            return;
        DeltaGauche = pas.DeltaGauche;
        DeltaLargeur = pas.DeltaLargeur;
        // The present step is still applied, but with the arrow set, further drag steps do
        // nothing.
        if (pas.FinRedimension)
            DefinirPointeur(Pointeur::Fleche);
        if (pas.Gauche != cadre.left() || pas.Largeur != cadre.width())
            m_hote.DefinirCase(selection, pas.Gauche, pas.Largeur);
        if (pas.LargeurObjetModifiee)
            objet->Largeur = RedimensionCase::LargeurObjet(pas.Largeur);
        if (pas.RamenerPointeur) {
            // Only the horizontal position goes back to the reference; the vertical one stays
            // where the user has it.
            e.PositionSouris.setX(e.PositionSourisPrecedente.x());
            PlacerPointeur(e.PositionSouris);
        }
        e.PositionSourisPrecedente = e.PositionSouris;
    });
    Essayer([&] {
        const int32_t pourcent = RedimensionCase::Pourcent(m_hote.Case(selection).width());
        e.ChargementEnCours = true;
        m_hote.AfficherPourcent(QString::number(pourcent));
        e.ChargementEnCours = false;
    });
}

// Moves the thumbnail between alignments inside its cell, horizontally then vertically. Both axes
// can change in one step: the vertical pass reads the thumbnail again, so it keeps the left edge
// the horizontal pass has just set.
void MoteurPointeurLigne::DeplacerDansCase()
{
    const int32_t selection = e.ObjetSelectionne;
    // One axis at a time, each under its own guard: the step gives the axis's new alignment, and
    // the thumbnail goes where it puts it in the cell.
    const auto axe = [&](QString StructObjet::*alignement, auto pas, auto placer) {
        Essayer([&] {
            StructObjet* objet = ObjetCourant();
            if (!objet)
                return;
            const QRect cadre = m_hote.Case(selection);
            const QRect vignette = m_hote.Vignette(selection);
            const QString nouvel = pas(objet->*alignement);
            if (nouvel != objet->*alignement) {
                objet->*alignement = nouvel;
                placer(nouvel, cadre, vignette);
                e.RecentrerSouris = true;
            }
        });
    };
    axe(
        &StructObjet::AlignObjCase,
        [&](const QString& avant) { return AlignementsCase::PasObjetHorizontal(avant, e.EcartSourisX); },
        [&](const QString& horizontal, const QRect& cadre, const QRect& vignette) {
            m_hote.PlacerVignette(
                selection, AlignementsCase::GaucheVignette(horizontal, cadre.left(), cadre.width(), vignette.width()),
                vignette.top());
        });
    axe(
        &StructObjet::AlignObjVertical,
        [&](const QString& avant) { return AlignementsCase::PasObjetVertical(avant, e.EcartSourisY); },
        [&](const QString& vertical, const QRect& cadre, const QRect& vignette) {
            m_hote.PlacerVignette(selection, vignette.left(),
                                  AlignementsCase::HautVignette(vertical, cadre.height(), vignette.height()));
        });
    if (!e.RecentrerSouris)
        return;
    Essayer([&] {
        // The pointer goes to the thumbnail's centre, the new reference point.
        const QRect vignette = m_hote.Vignette(selection);
        // Half the size plus the near edge gives the centre in twips, then converted to pixels and
        // shifted by the canvas origin. A thumbnail 600 wide at 300 has its centre at 600 twips.
        // With the pointer and the reference both there, the offset restarts from zero and the
        // next change needs fresh travel.
        const QPoint centre(
            Basic::CLng((double(vignette.width()) / 2 + vignette.left()) / Twips::ParPixel + OrigineCanevasX),
            Basic::CLng((double(vignette.height()) / 2 + vignette.top()) / Twips::ParPixel + OrigineCanevasY));
        e.PositionSouris = centre;
        e.PositionSourisPrecedente = centre;
        PlacerPointeur(centre);
    });
    // Cleared here because the cell drag uses the same flag to mean that its vertical alignment
    // changed.
    e.RecentrerSouris = false;
    // Tells the idle step that a save is due once the pointer leaves the cells.
    e.SourisRecentree = true;
    Essayer([&] { m_hote.EnregistrerLigne(); });
}

// Drags the whole cell. A horizontal move either changes the cell's alignment or starts a swap
// with a neighbour; the panel is then brought up to date, and vertical movement is handled last
// from the offset taken at the start of the step.
void MoteurPointeurLigne::GlisserCase()
{
    Essayer([&] {
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        StructLigneGraphique& geometrie = m_hote.Geometrie();
        const AlignementsCase::PasCase pas =
            AlignementsCase::PasCaseHorizontal(objet->AlignCase, e.EcartSourisX, geometrie.LargeurTotale,
                                               geometrie.nbObj, objet->Position, e.ToucheMajuscule);
        const bool versGauche = e.EcartSourisX > 0;
        if (pas.action == AlignementsCase::PasCase::Alignement) {
            objet->AlignCase = pas.AlignCase;
            m_hote.EnregistrerLigne();
            DeplacementEffectue = true;
            // The pointer is pushed on in the direction of the drag by a thirtieth of ValTot: with
            // 600 it moves by 20, left or right. That place becomes the new reference, so the same
            // travel is not counted twice.
            const double pas30 = double(geometrie.ValTot) / 30;
            e.PositionSouris.setX(Basic::CLng(e.PositionSouris.x() + (versGauche ? -pas30 : pas30)));
            e.PositionSourisPrecedente = e.PositionSouris;
            PlacerPointeur(e.PositionSouris);
        } else if (pas.action == AlignementsCase::PasCase::Echange) {
            const int32_t voisin = geometrie.RechercheObjetParPosition(pas.PositionVoisin);
            e.ObjetEnDeplacement = int16_t(voisin);
            // A result of zero or less means no object holds that position, and no swap starts.
            if (voisin > 0)
                DemarrerEchange(voisin, versGauche);
        }
    });
    Essayer([&] {
        // The panel follows the object, its handlers kept quiet.
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        // Stays raised through the save and the preview refresh below, and is lowered at the end
        // of the method.
        e.ChargementLigne = true;
        const QString texteObjet = AlignementsCase::TexteAlignObjet(objet->AlignObjCase);
        // An empty text means there is nothing to show for this alignment, and an equal one is not
        // written again.
        if (!texteObjet.isEmpty() && m_hote.PosObjSel() != texteObjet)
            m_hote.DefinirPosObjSel(texteObjet);
        const QString texteCase = AlignementsCase::TexteAlignCase(objet->AlignCase);
        if (!texteCase.isEmpty() && m_hote.PosCaseSel() != texteCase)
            m_hote.DefinirPosCaseSel(texteCase);
    });
    Essayer([&] {
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        const QString vertical = AlignementsCase::PasCaseVertical(objet->AlignCase, e.EcartSourisY);
        if (vertical != objet->AlignCase) {
            objet->AlignCase = vertical;
            // Used here only as a sign that something changed: the pointer is not moved, and the
            // line is saved and its preview refreshed just below.
            e.RecentrerSouris = true;
        }
    });
    if (e.RecentrerSouris) {
        e.RecentrerSouris = false;
        Essayer([&] { m_hote.EnregistrerLigne(); });
        Essayer([&] { m_hote.RafraichirApercuPointeur(); });
    }
    e.ChargementLigne = false;
}

// Prepares a swap and hands it to the timer. The steps are worked out from both cells' widths and
// the current offset, then kept in members because the timer handler needs them at each timeout.
void MoteurPointeurLigne::DemarrerEchange(int32_t voisin, bool versGauche)
{
    const int32_t selection = e.ObjetSelectionne;
    const DecalageCases d = DecalageCases::Depart(versGauche, m_hote.Case(voisin).width(),
                                                  m_hote.Case(selection).width(), e.EcartSourisX);
    SensDecalage = d.SensDecalage;
    PasDecalageVoisin = d.PasDecalageVoisin;
    // A counter other than 0 marks the swap as running for the drag and idle steps.
    e.CompteurDecalage = 1;
    PasDecalage = d.PasDecalage;
    // Mouse moves must not act on cells that are being slid.
    m_tmrcursor.stop();
    Essayer([&] { m_hote.MasquerEspaces(m_hote.Geometrie().nbObj); });
    m_timerDecale.start();
}

// Plays one frame of the swap. Timeouts with the counter from 1 to TicksMouvement slide both cells
// with their thumbnails; the next one finishes. If TicksMouvement were 10, the eleventh timeout
// would exchange the positions.
void MoteurPointeurLigne::TimerDecaleObjet_Timer()
{
    const int32_t voisin = e.ObjetEnDeplacement;
    if (voisin < 1 || voisin > 4)
        return;
    const int32_t selection = e.ObjetSelectionne;
    DecalageCases d;
    d.SensDecalage = SensDecalage;
    d.PasDecalageVoisin = PasDecalageVoisin;
    d.PasDecalage = PasDecalage;
    if (e.CompteurDecalage <= DecalageCases::TicksMouvement) {
        Essayer([&] {
            const QRect cadre = m_hote.Case(voisin);
            const QRect vignette = m_hote.Vignette(voisin);
            m_hote.DefinirCase(voisin, cadre.left() - PasDecalageVoisin, cadre.width());
            m_hote.PlacerVignette(voisin, vignette.left() - PasDecalageVoisin, vignette.top());
        });
        // Only the engine's idea of the pointer moves during the slide; the real pointer is placed
        // once, at the end.
        e.PositionSouris.setX(d.XPendant(e.PositionSouris.x()));
        Essayer([&] {
            const QRect cadre = m_hote.Case(selection);
            const QRect vignette = m_hote.Vignette(selection);
            m_hote.DefinirCase(selection, cadre.left() + SensDecalage, cadre.width());
            m_hote.PlacerVignette(selection, vignette.left() + SensDecalage, vignette.top());
        });
        ++e.CompteurDecalage;
        return;
    }
    e.PositionSouris.setX(d.XFinal(e.PositionSouris.x()));
    Essayer([&] {
        StructLigneGraphique& geometrie = m_hote.Geometrie();
        StructObjet& objetVoisin = geometrie.ListeObj.Item(voisin);
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        // The positions are exchanged only after the slide, so the line's data keeps the old order
        // while the cells are moving.
        d.Echanger(objet->Position, objetVoisin.Position);
        objet->AlignCase = DecalageCases::AlignApres(objet->AlignCase, geometrie.LargeurTotale);
    });
    Essayer([&] { m_hote.EnregistrerLigne(); });
    e.PositionSourisPrecedente = e.PositionSouris;
    PlacerPointeur(e.PositionSouris);
    // Makes the next mouse-up save the line and refresh the preview.
    DeplacementEffectue = true;
    m_timerDecale.stop();
    m_tmrcursor.start();
    // Frees the drag and idle steps, which the counter held back during the swap.
    e.CompteurDecalage = 0;
}

// Clears the selection and its traces in the panel. The object commands are disabled even when
// nothing was selected, since the early return leaves only the first block.
void MoteurPointeurLigne::Deselection()
{
    Essayer([&] {
        const int32_t selection = e.ObjetSelectionne;
        if (selection == -1)
            return;
        m_hote.BordureCase(selection, false);
        e.ObjetSelectionne = -1;
        m_hote.EtatEditeurLigne(6);
        // Has to be read before the pointer is reset on the next line, or the test would never be
        // true.
        e.IgnorerClic = PointeurActuel() == Pointeur::Deplacement;
        DefinirPointeur(Pointeur::Fleche);
        m_hote.AfficherPourcent(QString());
        m_hote.AfficherNomObjet(QString());
    });
    Essayer([&] { m_hote.ActiverCommandesObjet(false); });
}

// Chooses the pointer for the next press, in order of priority: an edge of the selected cell, its
// thumbnail, the selected cell, another cell, then outside. It also makes the saves that a drag
// left pending.
void MoteurPointeurLigne::TickRepos()
{
    const int32_t selection = e.ObjetSelectionne;
    // During a swap the cells are between two places, so testing them would give a passing answer.
    if (selection == -1 || e.CompteurDecalage != 0) {
        if (!estFleche(PointeurActuel()))
            DefinirPointeur(Pointeur::Fleche);
        return;
    }
    Essayer([&] {
        m_hote.AfficherEspaces(m_hote.Geometrie().nbObj);
        e.ToucheMajuscule = false;
    });
    const int32_t y = (e.PositionSouris.y() - OrigineCanevasY) * Twips::ParPixel;
    bool surBord = false;
    Essayer([&] {
        // The edge test looks two pixels to the left of the pointer; the tests further down use
        // its exact place.
        const int32_t x = (e.PositionSouris.x() - 2 - OrigineCanevasX) * Twips::ParPixel;
        if (!tientSur16Bits(x) || !tientSur16Bits(y))
            throw Erreur::Standard(Erreur::Depassement);
        const QRect cadre = m_hote.Case(selection);
        ZoneSouris = m_hote.Geometrie().RechercheBord(cadre.left(), cadre.width(), cadre.top(), cadre.height(),
                                                      int16_t(x), int16_t(y));
    });
    // The edge comes first because it also belongs to the cell, which would otherwise show the
    // hand and make resizing impossible.
    if (ZoneSouris != -1) {
        surBord = true;
        DefinirPointeur(Pointeur::EstOuest);
        // A press on an edge asks for this save, which therefore waits until the button is up and
        // runs once for the whole resize.
        if (e.LigneAEnregistrer) {
            e.LigneAEnregistrer = false;
            Essayer([&] { m_hote.EnregistrerLigne(); });
            e.SourisRecentree = false;
            Essayer([&] { m_hote.RafraichirApercuPointeur(); });
        }
    }
    if (surBord)
        return;
    Essayer([&] {
        const int32_t x = (e.PositionSouris.x() - OrigineCanevasX) * Twips::ParPixel;
        if (!tientSur16Bits(x) || !tientSur16Bits(y))
            throw Erreur::Standard(Erreur::Depassement);
        const QRect vignette = m_hote.Vignette(selection);
        // Here 0 means the point is on the thumbnail. This return and the next leave only the
        // block, so a save left by a resize still goes ahead below.
        if (m_hote.Geometrie().RechercheObjetCase(vignette.left(), vignette.width(), vignette.top(),
                                                  vignette.height(), int16_t(x), int16_t(y))
            == 0) {
            if (PointeurActuel() != Pointeur::Deplacement)
                DefinirPointeur(Pointeur::Deplacement);
            return;
        }
        const int32_t objet = RechercheObjetSelect(0, x, y);
        if (objet != -1) {
            // Over another cell the arrow is needed: a press under the hand keeps the present
            // selection, while one under the arrow looks for the cell and selects it.
            const Pointeur voulu = objet == selection ? Pointeur::Main : Pointeur::Fleche;
            if (PointeurActuel() != voulu)
                DefinirPointeur(voulu);
            return;
        }
        if (!estFleche(PointeurActuel())) {
            DefinirPointeur(Pointeur::Fleche);
            // Reached on the first step outside the cells, while the pointer still has its former
            // shape. The request is carried out further down in this same step.
            if (e.SourisRecentree) {
                e.SourisRecentree = false;
                e.LigneAEnregistrer = true;
            }
        }
    });
    if (!e.LigneAEnregistrer)
        return;
    e.LigneAEnregistrer = false;
    Essayer([&] { m_hote.EnregistrerLigne(); });
    e.SourisRecentree = false;
    // The panel follows with its handlers listening.
    e.ChargementLigne = false;
    Essayer([&] {
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        const QString texteObjet = AlignementsCase::TexteAlignObjet(objet->AlignObjCase);
        if (!texteObjet.isEmpty() && m_hote.PosObjSel() != texteObjet) {
            m_hote.DefinirPosObjSel(texteObjet);
            PanneauAlignModifie = true;
        }
        const QString texteCase = AlignementsCase::TexteAlignCase(objet->AlignCase);
        if (!texteCase.isEmpty() && m_hote.PosCaseSel() != texteCase) {
            m_hote.DefinirPosCaseSel(texteCase);
            PanneauAlignModifie = true;
        }
    });
    if (PanneauAlignModifie)
        Essayer([&] { m_hote.RafraichirApercuPointeur(); });
}

// Gives the first cell holding the point, or -1. Both borders count: a cell at 100 with width 50
// takes 100 to 150. Width is added to left because QRect::right() is one less. On a border shared
// by two cells the lower index wins.
int32_t MoteurPointeurLigne::RechercheObjetSelect(int32_t, double x, double y)
{
    const int32_t nombre = m_hote.Geometrie().nbObj;
    for (IndexPosition = 1; IndexPosition <= nombre; ++IndexPosition) {
        const QRect cadre = m_hote.Case(IndexPosition);
        if (cadre.left() <= x && x <= cadre.left() + cadre.width() && cadre.top() <= y
            && y <= cadre.top() + cadre.height())
            return IndexPosition;
    }
    return -1;
}

// Handles a left press on the canvas according to the pointer the last idle step left. An edge,
// thumbnail or hand pointer only sets the starting point of a drag; otherwise the cell under the
// press is looked up and selected.
void MoteurPointeurLigne::FrameCaseGraphique_MouseDown(double x, double y, const QPoint& ecran)
{
    const Pointeur pointeur = PointeurActuel();
    if (pointeur == Pointeur::EstOuest) {
        e.PositionSourisPrecedente = ecran;
        // Asks for one save at the first idle step after the resize.
        e.LigneAEnregistrer = true;
        return;
    }
    if (pointeur == Pointeur::Deplacement || pointeur == Pointeur::Main) {
        e.PositionSourisPrecedente = ecran;
        return;
    }
    const int32_t clique = RechercheObjetSelect(0, x, y);
    e.ObjetClique = clique;
    if (clique == -1)
        return;
    Essayer([&] { AlignCaseCliquee = m_hote.Geometrie().ListeObj.Item(clique).AlignCase; });
    // The hand is set at once, so a drag can move the cell from the same press that selected it.
    DefinirPointeur(Pointeur::Main);
    e.PositionSourisPrecedente = ecran;
    // The object is already selected, so its border and panel are left as they are.
    if (clique == e.ObjetSelectionne)
        return;
    for (int i = 1; i <= 4; ++i)
        if (m_hote.CaseSelectionnee(i))
            m_hote.BordureCase(i, false);
    // Must be set before the panel is filled, which finds the object through the selection.
    e.ObjetSelectionne = clique;
    m_hote.EtatEditeurLigne(5);
    m_hote.BordureCase(clique, true);
    m_hote.ActiverCommandesObjet(true);
    RemplirPanneau(clique);
}

// Fills the panel for the newly selected object with the loading flag raised. The name and
// percentage come from the canvas, the rest from the object, in separate blocks so that one can be
// skipped without the other.
void MoteurPointeurLigne::RemplirPanneau(int32_t index)
{
    e.ChargementLigne = true;
    Essayer([&] {
        const QString bulle = m_hote.InfoBulle(index);
        if (!bulle.contains(QLatin1Char('(')))
            return;
        // Cuts at the last parenthesis, so a name may contain some: "Logo (a) (12)" gives "Logo
        // (a) ", final space included. Without a parenthesis the name and percentage stay
        // unchanged.
        m_hote.AfficherNomObjet(bulle.left(bulle.lastIndexOf(QLatin1Char('('))));
        // The earlier value is put back rather than false, so a load already under way keeps its
        // flag.
        const bool chargement = e.ChargementEnCours;
        e.ChargementEnCours = true;
        m_hote.AfficherPourcent(QString::number(RedimensionCase::Pourcent(m_hote.Case(index).width())));
        e.ChargementEnCours = chargement;
    });
    Essayer([&] {
        StructObjet* objet = ObjetCourant();
        if (!objet)
            return;
        const int nombre = m_hote.NombreCasesLigne();
        // Positions start at 1 and list items at 0: position 3 of 4 selects item 2, and a position
        // beyond the number of cells selects none.
        m_hote.RemplirPositions(nombre, nombre >= objet->Position ? objet->Position - 1 : -1);
        m_hote.AfficherCouleurCase(objet->CouleurFond);
        const QString texteCase = AlignementsCase::TexteAlignCase(objet->AlignCase);
        if (!texteCase.isEmpty() && m_hote.PosCaseSel() != texteCase)
            m_hote.DefinirPosCaseSel(texteCase);
    });
    e.ChargementLigne = false;
}

// Ends a press on the canvas, saving once more and refreshing the preview if a drag changed the
// cell's place.
void MoteurPointeurLigne::FrameCaseGraphique_MouseUp()
{
    // The switch is off while pending events are processed, so a mouse move among them cannot
    // start a step inside this one.
    m_tmrcursor.stop();
    const Pointeur pointeur = PointeurActuel();
    if (DeplacementEffectue) {
        DeplacementEffectue = false;
        Essayer([&] { m_hote.EnregistrerLigne(); });
        Essayer([&] { m_hote.RafraichirApercuPointeur(); });
    }
    m_hote.TraiterEvenements();
    // Puts back the pointer noted on entry, in case those events changed it.
    DefinirPointeur(pointeur);
    m_tmrcursor.start();
}
