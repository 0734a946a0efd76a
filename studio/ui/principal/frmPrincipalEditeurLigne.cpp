// The line editor (Frame2): its controls, its states, the canvas of the current line with the
// selection of a cell, the page's generation mark and the preview of the current page.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/GestionnaireObjets.h"
#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/arbres/LecteurObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/pages/DispositionLigne.h"
#include "studio/pages/webpage.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/project/OrvaneUser.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/CouleurBoite.h"
#include "studio/ui/principal/EditeurTableauAvance.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/principal/frmChoixInsertObjet.h"
#include "studio/ui/principal/frmChoixLigne.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// Shown in the colour box when a cell has no colour and when the panel is emptied.
constexpr int32_t Blanc = 0xFFFFFF;

// A click in a text box: the box's Click handler.
class FiltreClic : public QObject
{
public:
    // The parent owns the filter: it is created with the watched box as parent and goes with it.
    FiltreClic(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    // Reacts to the release of the left button. It returns false so that the box still receives
    // the event and keeps its normal behaviour.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

QLabel* etiquette(const QString& texte, const char* nom, QWidget* parent)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QString::fromLatin1(nom));
    return label;
}

} // namespace

// The cast is not checked: FrameCaseGraphique must have been created as a CanevasLigne before any
// method of the editor runs.
CanevasLigne* frmPrincipal::Canevas() const
{
    return static_cast<CanevasLigne*>(FrameCaseGraphique);
}

// Creates the geometry again when it has been released, so callers need no null test. The
// reference is good only as long as GeometrieLigne is not reset.
StructLigneGraphique& frmPrincipal::Geometrie()
{
    if (!GeometrieLigne)
        GeometrieLigne = std::make_unique<StructLigneGraphique>();
    return *GeometrieLigne;
}

// Builds the editor's controls and connects them to their handlers. The fixed lists are filled
// before their signals are connected, so filling them calls no handler; the first state is then
// applied under the loading flags.
void frmPrincipal::ConstruireEditeurLigne()
{
    CanevasLigne* canevas = Canevas();
    connect(canevas, &CanevasLigne::ClicVignette, this, [this](int i) { pivobj_Click(i); });
    connect(canevas, &CanevasLigne::DoubleClicVignette, this, [this](int i) { pivobj_DblClick(i); });
    connect(canevas, &CanevasLigne::DoubleClicCanevas, this, [this] { FrameCaseGraphique_DblClick(); });
    connect(canevas, &CanevasLigne::ToucheEnfoncee, this, [this](int t, int m) { FrameCaseGraphique_KeyDown(t, m); });
    connect(canevas, &CanevasLigne::ToucheRelachee, this, [this](int t, int m) { FrameCaseGraphique_KeyUp(t, m); });
    connect(canevas, &CanevasLigne::Pression, this,
            [this](int i, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF twips) {
                // Objects occupy the slots from 1 up, so a smaller index is a press beside the
                // thumbnails.
                if (i < 1)
                    return;
                // The handler expects a position inside the thumbnail: a press at 1000 twips on
                // one whose left edge is at 900 gives 100.
                const QPointF dedans = twips - Canevas()->pivobj(i).rect.topLeft();
                // Packs the modifiers into one number, 1 for Shift, 2 for Control and 4 for Alt,
                // so Shift with Alt gives 5.
                const int majuscule = (touches.testFlag(Qt::ShiftModifier) ? 1 : 0)
                    + (touches.testFlag(Qt::ControlModifier) ? 2 : 0) + (touches.testFlag(Qt::AltModifier) ? 4 : 0);
                pivobj_MouseDown(i, bouton, majuscule, dedans.x(), dedans.y());
            });
    // The row is laid out again each time the canvas reports a move.
    connect(canevas, &CanevasLigne::Deplace, this, [this] { PlacerBoutonsEditeur(); });

    // Takes the member pointer by reference, so the new button is stored in the window's own
    // field, and binds the click to the given method.
    auto bouton = [this](QPushButton*& b, const char* nom, const QString& texte, void (frmPrincipal::*action)()) {
        // On the canvas, under the line it draws.
        b = new QPushButton(texte, FrameCaseGraphique);
        b->setObjectName(QString::fromLatin1(nom));
        connect(b, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    };
    bouton(CommandNouveau, "CommandNouveau", QStringLiteral("&Ajouter"), &frmPrincipal::CommandNouveau_Click);
    bouton(CommandModifier, "CommandModifier", QStringLiteral("&Modifier"), &frmPrincipal::CommandModifier_Click);
    bouton(CommandCopier, "CommandCopier", QStringLiteral("&Copier"), &frmPrincipal::CommandCopier_Click);
    bouton(CommandSupprimer, "CommandSupprimer", QStringLiteral("&Supprimer"), &frmPrincipal::CommandSupprimer_Click);
    bouton(CommandDeplacer, "CommandDeplacer", QStringLiteral("&Déplacer"), &frmPrincipal::CommandDeplacer_Click);
    // These four act on a selected object and there is none yet; AfficherObjetSelectionne enables
    // them.
    for (QPushButton* b : {CommandModifier, CommandCopier, CommandSupprimer, CommandDeplacer})
        b->setEnabled(false);

    // "Objet en cours".
    auto* grille = new QGridLayout(FrameCase);
    grille->setContentsMargins(4, 2, 4, 2);
    grille->setSpacing(2);
    Labelnomobjet = etiquette(QStringLiteral("Nom"), "Labelnomobjet", FrameCase);
    TextObjSel = new QLineEdit(FrameCase);
    TextObjSel->setObjectName(QStringLiteral("TextObjSel"));
    TextObjSel->setReadOnly(true);
    TextObjSel->setEnabled(false);
    // Wide enough for a usual name, which shows from its start; a longer one reads in the tip.
    TextObjSel->setMinimumWidth(TextObjSel->fontMetrics().horizontalAdvance(QStringLiteral("(Diaporama) Objet_10")) + 12);
    connect(TextObjSel, &QLineEdit::textChanged, this, [this](const QString& nom) {
        TextObjSel->setCursorPosition(0);
        TextObjSel->setToolTip(nom);
    });
    Labelnomespace = etiquette(QStringLiteral("Espace occupé"), "Labelnomespace", FrameCase);
    Pourcent = new QLineEdit(FrameCase);
    Pourcent->setObjectName(QStringLiteral("Pourcent"));
    Pourcent->setAlignment(Qt::AlignCenter);
    Pourcent->setMaximumWidth(40);
    Pourcent->setEnabled(false);
    // QLineEdit has no click signal, hence the event filter. The Enter key leads to the same
    // handler.
    Pourcent->installEventFilter(new FiltreClic(Pourcent, [this] { Pourcent_Click(); }));
    connect(Pourcent, &QLineEdit::returnPressed, this, [this] { Pourcent_Click(); });
    Labelpourcent = etiquette(QStringLiteral("%"), "Labelpourcent", FrameCase);
    Labelposobjsel = etiquette(QStringLiteral("Position"), "Labelposobjsel", FrameCase);
    ComboPositionCase = new QComboBox(FrameCase);
    ComboPositionCase->setObjectName(QStringLiteral("ComboPositionCase"));
    grille->addWidget(Labelnomobjet, 0, 0);
    grille->addWidget(TextObjSel, 0, 1, 1, 3);
    grille->addWidget(Labelnomespace, 1, 0);
    grille->addWidget(Pourcent, 1, 1);
    grille->addWidget(Labelpourcent, 1, 2);
    grille->addWidget(Labelposobjsel, 2, 0);
    grille->addWidget(ComboPositionCase, 2, 1, 1, 2);

    FrameCaseAlign = new QGroupBox(QStringLiteral("Alignement"), FrameCase);
    FrameCaseAlign->setObjectName(QStringLiteral("FrameCaseAlign"));
    auto* alignement = new QGridLayout(FrameCaseAlign);
    alignement->setContentsMargins(4, 2, 4, 2);
    Labelalignobjsel = etiquette(QStringLiteral("Objet"), "Labelalignobjsel", FrameCaseAlign);
    PosObjSel = new QComboBox(FrameCaseAlign);
    PosObjSel->setObjectName(QStringLiteral("PosObjSel"));
    // The order is relied upon: AfficherObjetSelectionne picks index 0, 1 or 2 for LEFT, CENTER or
    // RIGHT and compares these very words.
    PosObjSel->addItems({QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite")});
    Labelaligncase = etiquette(QStringLiteral("Espace"), "Labelaligncase", FrameCaseAlign);
    PosCaseSel = new QComboBox(FrameCaseAlign);
    PosCaseSel->setObjectName(QStringLiteral("PosCaseSel"));
    PosCaseSel->addItems(
        {QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite"), QStringLiteral("Non justifie")});
    alignement->addWidget(Labelalignobjsel, 0, 0);
    alignement->addWidget(PosObjSel, 0, 1);
    alignement->addWidget(Labelaligncase, 1, 0);
    alignement->addWidget(PosCaseSel, 1, 1);
    // Never shown: it only keeps the vertical alignment of the object displayed last, for the
    // comparison in AfficherObjetSelectionne.
    AlignvertobjSel = new QLineEdit(FrameCase);
    AlignvertobjSel->setObjectName(QStringLiteral("AlignvertobjSel"));
    AlignvertobjSel->hide();
    grille->addWidget(FrameCaseAlign, 3, 0, 1, 4);

    FrameCaseCouleur = new QGroupBox(QStringLiteral("Couleur"), FrameCase);
    FrameCaseCouleur->setObjectName(QStringLiteral("FrameCaseCouleur"));
    auto* couleur = new QGridLayout(FrameCaseCouleur);
    couleur->setContentsMargins(4, 2, 4, 2);
    Checktransparent = new QCheckBox(QStringLiteral("Fond transparent"), FrameCaseCouleur);
    Checktransparent->setObjectName(QStringLiteral("Checktransparent"));
    TextCouleurFondCase = new QLineEdit(FrameCaseCouleur);
    TextCouleurFondCase->setObjectName(QStringLiteral("TextCouleurFondCase"));
    TextCouleurFondCase->setReadOnly(true);
    TextCouleurFondCase->setEnabled(false);
    CouleurBoite::Definir(TextCouleurFondCase, Blanc);
    CommandPalette = new QPushButton(QStringLiteral("&Palette"), FrameCaseCouleur);
    CommandPalette->setObjectName(QStringLiteral("CommandPalette"));
    couleur->addWidget(Checktransparent, 0, 0, 1, 2);
    couleur->addWidget(TextCouleurFondCase, 1, 0);
    couleur->addWidget(CommandPalette, 1, 1);
    grille->addWidget(FrameCaseCouleur, 4, 0, 1, 4);

    // Lists and the check box answer their changes made by code too, as their handlers expect:
    // the loading flags keep them quiet while the window fills them.
    connect(PosObjSel, &QComboBox::currentIndexChanged, this, [this] { PosObjSel_Click(); });
    connect(PosCaseSel, &QComboBox::currentIndexChanged, this, [this] { PosCaseSel_Click(); });
    connect(ComboPositionCase, &QComboBox::currentIndexChanged, this, [this] { ComboPositionCase_Click(); });
    connect(Checktransparent, &QCheckBox::toggled, this, [this] { Checktransparent_Click(); });
    connect(CommandPalette, &QPushButton::clicked, this, [this] { CommandPalette_Click(); });
    // A width typed in the box waits on this timer. EtatEditeurLigne and OuvrirLigne run the
    // handler early when the line is about to change.
    connect(&TimerPourcent, &QTimer::timeout, this, [this] { TimerPourcent_Timer(); });

    // The insert-object and move-cell dialogs; tests put their own answers in their place.
    ChoixInsertObjet = [this](int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable,
                              int32_t numpage) {
        return frmChoixInsertObjet::Inserer(numligne, con, conweb, numTable, numpage, this);
    };
    ChoixLigne = &frmChoixLigne::Choisir;

    // EtatEditeurLigne handles both flags itself, but gives ChargementEnCours back only the value
    // it found, so the caller's value is restored here.
    const bool garde = ChargementEnCours;
    ChargementEnCours = true;
    ChargementLigne = true;
    EtatEditeurLigne(6);
    ChargementLigne = false;
    ChargementEnCours = garde;
    PlacerBoutonsEditeur();
}

// The buttons stand in a row under the drawn line.
void frmPrincipal::PlacerBoutonsEditeur()
{
    // The canvas may report a move before the buttons exist. CommandNouveau is the first one made,
    // so it stands for the whole row.
    if (!CommandNouveau)
        return;
    // 1560 twips make 104 pixels at 15 twips a pixel, which leaves the row clear of the
    // thumbnails, 720 twips high.
    const QPoint origine(6, Twips::EnPixels(1560));
    int x = origine.x();
    for (QPushButton* b : {CommandNouveau, CommandModifier, CommandCopier, CommandSupprimer, CommandDeplacer}) {
        // Each button takes the width of its own text, so the next position follows from the last:
        // a first button 70 pixels wide at 6 puts the second at 80.
        b->adjustSize();
        b->move(x, origine.y());
        b->raise();
        x += b->width() + 4;
    }
}

// Tells whether the current user may edit lines in the current page. With no user the answer is
// no; with no page, the category check receives an empty type.
bool frmPrincipal::DroitEditeurLigne() const
{
    if (!UtilisateurCourant)
        return false;
    // An administrator passes without a list of categories, anyone else needs one. Both still go
    // through the check of the page's type.
    if (!UtilisateurCourant->Administrateur && !UtilisateurCourant->CollectionCateg)
        return false;
    return UtilisateurCourant->VerifCateg(PageCourante ? PageCourante->TypePage : QString());
}

// Empties the panel as the states do: no name, no width, white colour.
void frmPrincipal::ViderCadreObjet(bool vider)
{
    // The name is erased only on request: state 1 asks for it, while states 5 and 6 keep the name
    // on show.
    if (vider) {
        Pourcent->clear();
        TextObjSel->clear();
    } else {
        Pourcent->clear();
    }
    TextCouleurFondCase->setText(QStringLiteral("#FFFFFF"));
    CouleurBoite::Definir(TextCouleurFondCase, Blanc);
}

// Switches the editor between numbered states: 0 no line, 1 line open with nothing selected, 3
// engine stopped, 4 engine resumed, 5 object selected, 6 object controls disabled. States 0, 1 and
// 3 stop or restart the timer directly, 4 goes through RelancerMoteur, and 5 and 6 leave it alone.
void frmPrincipal::EtatEditeurLigne(int etat)
{
    // A width typed for the line left now is applied to it first.
    if ((etat == 0 || etat == 1) && TimerPourcent.isActive())
        TimerPourcent_Timer();
    const bool garde = ChargementEnCours;
    ChargementLigne = true;
    ChargementEnCours = true;
    CanevasLigne* canevas = Canevas();
    auto activer = [](std::initializer_list<QWidget*> controles, bool actif) {
        for (QWidget* c : controles)
            c->setEnabled(actif);
    };
    switch (etat) {
    case 0:
        // The line frame and the assistant panel trade places: one is lowered and disabled, the
        // other raised and enabled. State 1 does the reverse.
        Frame2->lower();
        Frame2->setEnabled(false);
        FrameAssistant->setEnabled(true);
        FrameAssistant->raise();
        tmrcursor.stop();
        canevas->SetMousePointer(CanevasLigne::Defaut);
        // With -1 here, RelancerMoteur will not start the timer again and InsererObjet knows it
        // has to make a line.
        if (LigneCourante && LigneCourante->numligne != -1)
            LigneCourante->numligne = -1;
        // No line: nothing of the last one stays drawn.
        for (int i = 0; i < CanevasLigne::Nombre; ++i) {
            canevas->pivobj(i).visible = false;
            canevas->Cases(i).visible = false;
            canevas->Espaces(i).visible = false;
        }
        canevas->update();
        break;
    case 1: {
        Frame2->raise();
        FrameAssistant->setEnabled(false);
        FrameAssistant->lower();
        canevas->setEnabled(true);
        canevas->SetMousePointer(CanevasLigne::Defaut);
        activer({FrameCase, FrameCaseAlign, FrameCaseCouleur}, false);
        ObjetSelectionne = -1;
        ViderCadreObjet(true);
        // This list is filled only when an object is selected, so it can still be empty; the two
        // alignment lists have fixed entries.
        if (ComboPositionCase->count() > 0)
            ComboPositionCase->setCurrentIndex(0);
        PosObjSel->setCurrentIndex(0);
        PosCaseSel->setCurrentIndex(0);
        // The controls are named one by one although their frames are disabled too:
        // AfficherObjetSelectionne looks at PosObjSel's own disabled flag, which disabling a
        // parent does not set.
        activer({Pourcent, Labelpourcent, Labelnomobjet, Labelalignobjsel, Labelaligncase, Labelnomespace,
                 Labelposobjsel, PosCaseSel, Checktransparent, CommandPalette, PosObjSel, ComboPositionCase,
                 TextCouleurFondCase},
                false);
        // The editor runs only for a user allowed in the page's category.
        const bool droit = DroitEditeurLigne();
        Frame2->setEnabled(droit);
        if (droit)
            tmrcursor.start();
        else
            tmrcursor.stop();
        break;
    }
    case 3:
        tmrcursor.stop();
        break;
    case 4:
        // After a dialog: the engine runs again while a line is open in an enabled editor.
        RelancerMoteur();
        break;
    case 5:
        // Enables the frames together with their contents, because a control stays unusable as
        // long as one of its parents is disabled.
        activer({FrameCase, FrameCaseAlign, FrameCaseCouleur, Pourcent, Labelpourcent, Labelnomobjet,
                 Labelalignobjsel, Labelposobjsel, Labelnomespace, Labelaligncase, Checktransparent, PosObjSel,
                 PosCaseSel, ComboPositionCase, TextCouleurFondCase, CommandPalette},
                true);
        ViderCadreObjet(false);
        break;
    case 6:
        // Pourcent is not in this list, but it is a child of FrameCase and becomes unusable with
        // it.
        activer({FrameCase, FrameCaseAlign, FrameCaseCouleur, Labelpourcent, Labelnomobjet, Labelalignobjsel,
                 Labelposobjsel, Labelnomespace, Labelaligncase, Checktransparent, CommandPalette, PosObjSel,
                 PosCaseSel, ComboPositionCase, TextCouleurFondCase},
                false);
        ViderCadreObjet(false);
        break;
    default:
        break;
    }
    // The frames raised above share their place with the link bar, and draw no background: the
    // bar stays on top, or its links would show but take no click. (The first call comes before
    // the bar is made.)
    if (FrameMenuHaut)
        FrameMenuHaut->raise();
    // The two flags end differently: ChargementEnCours gets back the caller's value,
    // ChargementLigne is left false. A caller that still needs the second one must set it again.
    ChargementEnCours = garde;
    ChargementLigne = false;
}

// Makes a line the one being edited: it loads the properties, then the canvas, then enables the
// frame according to the user's right. Nothing is selected at the end. The unnamed second argument
// has no effect.
void frmPrincipal::OuvrirLigne(WebLigne& instance, bool, int32_t TypePage)
{
    // A width typed for the line shown so far is applied to it first.
    if (TimerPourcent.isActive())
        TimerPourcent_Timer();
    ChargementEnCours = true;
    ChargementLigne = true;
    // Kept for later edits, which hand it to Tessera::Ouvrir; the insertion command opens the line
    // with -1.
    TypePageLigne = TypePage;
    ToucheMajuscule = false;
    // Only the address is kept and the editor does not own the line, so the instance must live as
    // long as it is being edited.
    LigneEditee = &instance;

    NomLigneInitial = instance.nomligne;
    // Loading the properties and loading the canvas are tried separately, so a failure in the
    // first does not prevent the second.
    Essayer([&] { ChargerProprietesLigne(); });
    FrameLigne->update();

    for (QPushButton* b : {CommandCopier, CommandSupprimer, CommandModifier, CommandDeplacer})
        b->setEnabled(false);
    // Must come before the canvas is loaded, because DessinerObjetsLigne disables this button
    // again for a product catalogue.
    CommandNouveau->setEnabled(true);

    Essayer([&] { ChargerCanevasLigne(); });

    const bool droit = DroitEditeurLigne();
    if (droit)
        tmrcursor.start();
    else
        tmrcursor.stop();
    // A user without the right still sees the line, but in a disabled frame and with the timer
    // stopped. RelancerMoteur later reads this enabled state.
    Frame2->setEnabled(droit);

    // The load ends in state 6, which keeps the name, so the name of an object from the previous
    // line is erased here.
    TextObjSel->clear();
    // Both flags are lowered before RafraichirCanevas, which lets events through: what the user
    // does from then on is no longer part of the load.
    ChargementLigne = false;
    ChargementEnCours = false;
    RafraichirCanevas();
}

// Rebuilds the geometry and the canvas of the edited line from the database. Anything not yet
// saved in the list is lost and the selection becomes -1, so callers that want to keep the
// selection save it and restore it afterwards.
void frmPrincipal::ChargerCanevasLigne()
{
    if (!LigneEditee || !LigneEditee->ConnexionLigne)
        return;
    StructLigneGraphique& g = Geometrie();
    g.Ouvrir(*LigneEditee->ConnexionLigne, *LigneEditee);
    // The canvas shows objects in slots 1 to 4, so a line of 6 cells is treated here as one of 4.
    if (g.nbObj > 4)
        g.nbObj = 4;
    CanevasLigne* canevas = Canevas();
    // Resets the slots first, so that a line with fewer cells does not keep the drawing of the one
    // before. A thumbnail gets back its side of 720 twips, or 48 pixels at 15 twips a pixel.
    for (int i = 0; i <= 4; ++i) {
        canevas->pivobj(i).visible = false;
        canevas->Cases(i).visible = false;
        canevas->Espaces(i).visible = false;
        canevas->pivobj(i).rect.setSize(QSizeF(720, 720));
        canevas->Cases(i).bordure = false;
    }
    // The cells and gaps are made visible only here; the drawing below gives them their rectangles
    // but shows nothing except the thumbnails.
    for (int i = 1; i <= g.nbObj; ++i) {
        canevas->pivobj(i).visible = true;
        canevas->Cases(i).visible = true;
        canevas->Espaces(i).visible = true;
    }
    DessinerObjetsLigne(g);
    IgnorerClic = false;
    SourisRecentree = false;
    ObjetSelectionne = -1;
    EtatEditeurLigne(6);
    ObjetEnDeplacement = -1;
    CompteurDecalage = 0;
    for (QPushButton* b : {CommandSupprimer, CommandCopier, CommandModifier, CommandDeplacer})
        b->setEnabled(false);
    canevas->update();
}

// Empties the list and fills it again from the rows of Case, sets up the thumbnail of each cell,
// then computes the spacing and the places. References to a StructObjet taken before the call are
// no longer valid after it.
void frmPrincipal::DessinerObjetsLigne(StructLigneGraphique& g)
{
    CanevasLigne* canevas = Canevas();
    // Goes from the last to the first, so that removing one entry does not shift those still to be
    // removed.
    for (int i = g.ListeObj.Count(); i >= 1; --i) {
        if (i <= 4)
            canevas->pivobj(i).visible = false;
        g.ListeObj.Remove(i);
    }
    // Reset before the test of the connection: without one, the geometry is left empty and not
    // half filled.
    g.nbObj = 0;
    g.max = 0;
    if (!LigneEditee || !LigneEditee->ConnexionLigne)
        return;
    Connexion& con = *LigneEditee->ConnexionLigne;

    int32_t total = 0;
    int32_t suite = 0;
    QString alignPrecedent;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from Case where NumLigne = ? order by PositionCase"), &con,
                Recordset::LectureSeule, {g.numligne});
        // A line of more than four cells shows its first four.
        while (!rs.Eof() && g.nbObj < 4) {
            // The rank in the reading order serves as list position and as canvas slot.
            // PositionCase only sorts the rows, so a gap in its values leaves no empty slot.
            const int n = ++g.nbObj;
            const QString type = rs.Texte("TypeObjetCase");
            QString alignObj = rs.Texte("AlignObjCase");
            // A cell without an alignment counts as centred, so it joins a run of centred
            // neighbours and shows as such in the panel.
            if (alignObj.isEmpty())
                alignObj = QStringLiteral("CENTER");
            // A null colour becomes -1, the value that AfficherObjetSelectionne reads as
            // transparent.
            const QVariant couleur = rs.Field("CouleurFondCase");
            StructObjet& o = g.ListeObj.Add(n, n, type, rs.Entier("NumCase", 0),
                                            Basic::IsNull(couleur) ? -1 : Basic::CLng(couleur),
                                            rs.Entier("LargeurCase", 0), rs.Texte("AlignCase"), alignObj,
                                            rs.Texte("AlignVertCase"), n, QString::number(n));
            // Rounded before it is added, so that the total agrees with the widths kept in the
            // list.
            o.Largeur = DispositionLigne::ArrondiCinq(o.Largeur);
            total += o.Largeur;

            // Finds the longest run of neighbours with the same alignment. For LEFT, LEFT, CENTER,
            // RIGHT the run grows to 2, CENTER stores that 2 and starts again at 1, and RIGHT
            // leaves the maximum at 2.
            if (o.AlignObjCase != alignPrecedent) {
                g.max = qMax(g.max, suite);
                suite = 1;
                alignPrecedent = o.AlignObjCase;
            } else {
                ++suite;
            }

            const int image = DispositionLigne::IndexVignette(type);
            CanevasLigne::Vignette& v = canevas->pivobj(n);
            v.bulle.clear();
            if (DispositionLigne::TypeAvecNom(type)) {
                InfoObjet info;
                // Stays empty when the object cannot be read; the tip is then built from the type
                // and the width alone. That width is the stored one, not the rounded one.
                Essayer([&] {
                    if (auto lu = LecteurObjets::Lire(con, type, rs.Entier("NumObjetCase", -1)))
                        info = *lu;
                });
                v.bulle = DispositionLigne::Bulle(type, info.nom, rs.Texte("LargeurCase"));
                // A line that holds a product catalogue takes no further object.
                CommandNouveau->setEnabled(type != QLatin1String("ConfigObjet")
                                           || info.typeConfig != QLatin1String("Catalogue produits"));
            }
            v.image = image;
            // PositionnerObjetsLigne passes the tops of the thumbnails on to the layout, so the
            // height left by an earlier drawing is cleared first.
            v.rect.moveTop(0);
            canevas->Cases(n).couleur = o.CouleurFond;
            // The cell comes to the front first and the thumbnail second, so that the thumbnail
            // ends up above its cell.
            canevas->CaseAuPremierPlan(n);
            canevas->VignetteAuPremierPlan(n);
            rs.MoveNext();
        }
    }
    // The last run is closed by the end of the rows and not by a change: LEFT, CENTER, CENTER has
    // a maximum of 1 at this point and gets its 2 here.
    g.max = qMax(g.max, suite);
    // The spacing is computed before the places, which are worked out from the same geometry.
    g.CalculEcart(total);
    PositionnerObjetsLigne(g);
    if (g.nbObj == 0)
        canevas->update();
}

// Moves what is on the canvas to the places worked out by DispositionLigne, without reading the
// database. EnregistrerLigne can therefore call it right after a save.
void frmPrincipal::PositionnerObjetsLigne(StructLigneGraphique& g)
{
    CanevasLigne* canevas = Canevas();
    // Indexed like the canvas slots, so entry 0 is there but stays at zero.
    QVector<double> hauts(CanevasLigne::Nombre, 0);
    for (int i = 1; i < CanevasLigne::Nombre; ++i)
        hauts[i] = canevas->pivobj(i).rect.top();
    for (const DispositionLigne::Place& place : DispositionLigne::Disposer(g, hauts)) {
        // The index is used directly on the canvas arrays, so a place outside slots 1 and up is
        // passed over.
        if (place.index < 1 || place.index >= CanevasLigne::Nombre)
            continue;
        canevas->pivobj(place.index).rect = place.vignette;
        canevas->pivobj(place.index).visible = true;
        canevas->Cases(place.index).rect = place.cellule;
        canevas->Espaces(place.index).rect = place.espace;
    }
    canevas->update();
}

// update only schedules a repaint, and processing the events makes it happen now. Other handlers
// may run during this call, so the editor's fields must be consistent before it.
void frmPrincipal::RafraichirCanevas()
{
    Canevas()->update();
    QApplication::processEvents();
}

// Shows the selected object: its border on the canvas and its values in the panel, then the
// commands that apply to it. ObjetSelectionne must be set beforehand; the values come from the
// list and the canvas, and only the number of positions from the database.
void frmPrincipal::AfficherObjetSelectionne()
{
    CanevasLigne* canevas = Canevas();
    for (int i = 0; i < CanevasLigne::Nombre; ++i)
        canevas->Cases(i).bordure = false;
    // PosObjSel's own flag says whether an object was selected before.
    if (PosObjSel->testAttribute(Qt::WA_ForceDisabled))
        EtatEditeurLigne(5);
    if (ObjetClique >= 0 && ObjetClique < CanevasLigne::Nombre)
        canevas->Cases(ObjetClique).bordure = false;
    // Remembers which object has the border; the double click on the canvas also consults it.
    ObjetClique = ObjetSelectionne;
    ObjetEnDeplacement = 0;
    if (ObjetSelectionne >= 1 && ObjetSelectionne < CanevasLigne::Nombre)
        canevas->Cases(ObjetSelectionne).bordure = true;
    canevas->SetMousePointer(CanevasLigne::Deplacement);

    StructLigneGraphique& g = Geometrie();
    // Slot and list position are the same number after DessinerObjetsLigne, so the selection can
    // index the list directly once it is checked against both counts.
    if (ObjetSelectionne != -1 && ObjetSelectionne <= g.nbObj && ObjetSelectionne <= g.ListeObj.Count()) {
        const StructObjet& o = g.ListeObj.Item(ObjetSelectionne);
        QString mot;
        // An alignment other than these three leaves -1, and the list then keeps its current
        // entry.
        int index = -1;
        if (o.AlignObjCase == QLatin1String("LEFT")) {
            mot = QStringLiteral("Gauche");
            index = 0;
        } else if (o.AlignObjCase == QLatin1String("CENTER")) {
            mot = QStringLiteral("Centre");
            index = 1;
        } else if (o.AlignObjCase == QLatin1String("RIGHT")) {
            mot = QStringLiteral("Droite");
            index = 2;
        }
        ChargementLigne = true;
        if ((o.AlignObjVertical != AlignvertobjSel->text() || mot != PosObjSel->currentText())
            && !PosObjSel->currentText().isEmpty())
            LigneAEnregistrer = true;
        if (index >= 0)
            PosObjSel->setCurrentIndex(index);
        AlignvertobjSel->setText(o.AlignObjVertical);

        const int g_index = o.IndexObjGlobale;
        if (g_index >= 1 && g_index < CanevasLigne::Nombre) {
            const QString bulle = canevas->pivobj(g_index).bulle;
            // The name is extracted from the tip, so an object whose tip is empty or has no
            // parenthesis leaves the name and width boxes as they were.
            if (bulle.contains(QLatin1Char('('))) {
                const QString nom = DispositionLigne::NomDeBulle(bulle);
                if (TextObjSel->text() != nom)
                    TextObjSel->setText(nom);
                // The width shown is derived from the drawn rectangle, as in EnregistrerLigne, not
                // from the value in the list.
                const QString p = QString::number(
                    DispositionLigne::PourcentDeLargeur(canevas->Cases(g_index).rect.width(), true));
                if (Pourcent->text() != p) {
                    const bool garde = ChargementEnCours;
                    ChargementEnCours = true;
                    Pourcent->setText(p);
                    ChargementEnCours = garde;
                }
            }
        }

        // Counts the rows and not the drawn objects, so a line of 6 cells offers positions 1 to 6
        // although four are shown. A failed count leaves 0 and an empty list.
        int32_t n = 0;
        Essayer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("Select count(*) as n from Case where NumLigne = ?"), LigneEditee->ConnexionLigne,
                    Recordset::LectureSeule, {LigneEditee->numligne});
            n = rs.Eof() ? 0 : rs.Entier("n", 0);
        });
        ComboPositionCase->clear();
        for (int k = 1; k <= n; ++k)
            ComboPositionCase->addItem(QString::number(k));
        // Positions start at 1 and list entries at 0, so position 3 selects entry 2. A position
        // beyond the count selects nothing here.
        if (o.Position <= n)
            ComboPositionCase->setCurrentIndex(o.Position - 1);

        // Transparent has no colour to show, so the box turns white and the check box tells the
        // difference from a cell that really is white.
        if (o.CouleurFond == -1) {
            CouleurBoite::Definir(TextCouleurFondCase, Blanc);
            TextCouleurFondCase->setText(WebUtils().ColorToHexa(Blanc));
            Checktransparent->setChecked(true);
        } else {
            CouleurBoite::Definir(TextCouleurFondCase, o.CouleurFond);
            TextCouleurFondCase->setText(WebUtils().ColorToHexa(o.CouleurFond));
            Checktransparent->setChecked(false);
        }
        ChargementLigne = false;
    }
    // Enabled all together first, then narrowed: ActiverCommandesObjet gives up at once if
    // CommandModifier is disabled.
    for (QPushButton* b : {CommandSupprimer, CommandCopier, CommandModifier, CommandDeplacer})
        b->setEnabled(true);
    ActiverCommandesObjet();
    canevas->update();
}

// The commands call this when they end, whatever their outcome. The timer starts only with a line
// open and the frame enabled, which OuvrirLigne and state 1 allow only to a user with the right.
void frmPrincipal::RelancerMoteur()
{
    if (LigneCourante && LigneCourante->numligne > 0 && Frame2->isEnabled())
        tmrcursor.start();
}

// Leaves "Modifier" enabled only when the window that edits this type of object exists: the table
// editor for an advanced table, the object manager for the rest. An object not found, with k at
// -1, counts among the rest.
void frmPrincipal::ActiverCommandesObjet()
{
    if (!CommandModifier->isEnabled())
        return;
    StructLigneGraphique& g = Geometrie();
    const int16_t k = g.RechercheObjetParIndexGlobale(ObjetSelectionne);
    const bool avance = k > 0 && g.ListeObj.Item(k).TypeObj == QStringLiteral("Tableau avancé");
    CommandModifier->setEnabled(avance ? EditeurTableauAvance::Courant() != nullptr
                                       : GestionnaireObjets::Courant() != nullptr);
    CommandDeplacer->setEnabled(bool(ChoixLigne));
}

void frmPrincipal::pivobj_Click(int index)
{
    PositionSourisPrecedente = QCursor::pos();
    // The flag swallows a single click and is lowered at once, so the next click selects again.
    if (IgnorerClic) {
        IgnorerClic = false;
        return;
    }
    ObjetSelectionne = index;
    AfficherObjetSelectionne();
}

// Notes where inside the thumbnail the press fell, in whole pixels, the unit of the cursor
// position kept beside it. It acts only under the move pointer, which AfficherObjetSelectionne
// sets.
void frmPrincipal::pivobj_MouseDown(int, Qt::MouseButton, int, double x, double y)
{
    if (Canevas()->MousePointer() != CanevasLigne::Deplacement)
        return;
    EcartSourisX = Basic::CLng(Twips::EnPixelsExacts(x));
    EcartSourisY = Basic::CLng(Twips::EnPixelsExacts(y));
    PositionSourisPrecedente = QCursor::pos();
}

// Opens the editor of the double-clicked object, then reloads the canvas and the panel as
// CommandModifier_Click does. The canvas is disabled meanwhile, so that no other object can be
// picked while the edit runs.
void frmPrincipal::pivobj_DblClick(int index)
{
    StructLigneGraphique& g = Geometrie();
    const int16_t k = g.RechercheObjetParIndexGlobale(index);
    if (k == -1 || !LigneEditee)
        return;
    const StructObjet o = g.ListeObj.Item(k);
    const bool avance = o.TypeObj == QStringLiteral("Tableau avancé");
    // Without the window that edits it the object stays as it is.
    if (avance ? !EditeurTableauAvance::Courant() : !GestionnaireObjets::Courant())
        return;
    TimerPourcent.stop();
    tmrcursor.stop();
    CanevasLigne* canevas = Canevas();
    canevas->setEnabled(false);
    canevas->SetMousePointer(CanevasLigne::Defaut);

    // Stays -1 when the object manager reports nothing or fails, and the page is then not marked.
    // An advanced table gives its cell number in every case, as its edit returns no result.
    int32_t resultat = -1;
    if (!avance) {
        if (!CaseCourante)
            CaseCourante = std::make_unique<Tessera>();
        Essayer([&] {
            resultat = CaseCourante->Ouvrir(o.numobj, LigneEditee->ConnexionLigne, LigneEditee->ConnexionLigneObjet,
                                            true, TypePageLigne, PageCourante ? PageCourante->numpage : -1);
        });
    } else {
        Essayer([&] { ModifierTableauAvance(o.numobj); });
        resultat = o.numobj;
    }

    // The reload sets the selection to -1, so it is kept aside and restored before the panel is
    // filled.
    const int32_t selection = ObjetSelectionne;
    Essayer([&] { ChargerCanevasLigne(); });
    ObjetSelectionne = selection;
    AfficherObjetSelectionne();
    Essayer([&] { DessinerObjetsLigne(Geometrie()); });
    // A changed object is generated again, also when its node already shows the star, and the
    // preview shows it at once.
    if (resultat != -1)
        Essayer([&] { MarquerPageModifiee(); });

    PositionSourisPrecedente = PositionSouris;
    sauve = false;
    canevas->SetMousePointer(CanevasLigne::Defaut);
    canevas->setEnabled(true);
    if (resultat != -1)
        RafraichirApercuPointeur();
    tmrcursor.start();
}

// Lets the user pick a background colour for the selected cell. The choice goes from the list to
// the database and then back to the canvas.
void frmPrincipal::FrameCaseGraphique_DblClick()
{
    CanevasLigne* canevas = Canevas();
    if (ObjetSelectionne == -1 || (ObjetClique == -1 && canevas->MousePointer() != CanevasLigne::Main))
        return;
    StructLigneGraphique& g = Geometrie();
    if (ObjetSelectionne > g.ListeObj.Count() || !LigneEditee)
        return;
    TimerDecaleObjet.stop();
    tmrcursor.stop();
    // A reference and not a copy: the colour set below must reach the list, from which
    // EnregistrerLigne takes it.
    StructObjet& o = g.ListeObj.Item(ObjetSelectionne);
    const int32_t couleur = PaletteCouleur::ChoixCouleur(o.CouleurFond, LigneEditee->ConnexionLigne);
    // The palette answers -1 when there is no colour to apply, and the cell then stays as it is.
    if (couleur != -1) {
        o.CouleurFond = couleur;
        QApplication::processEvents();
        CouleurBoite::Definir(TextCouleurFondCase, couleur);
        TextCouleurFondCase->setText(WebUtils().ColorToHexa(couleur));
        // Must precede the redraw, which refills the list from the database and would otherwise
        // bring the former colour back.
        Essayer([&] { EnregistrerLigne(); });
        Checktransparent->setChecked(false);
        Essayer([&] { DessinerObjetsLigne(Geometrie()); });
        RafraichirApercuPointeur();
    }
    // Both positions take the current place of the pointer, so the distance travelled during the
    // dialog is not left between them when the timer restarts.
    PositionSouris = QCursor::pos();
    PositionSourisPrecedente = PositionSouris;
    tmrcursor.start();
}

void frmPrincipal::FrameCaseGraphique_KeyDown(int, int majuscule)
{
    // Shift alone held: with another modifier it no longer counts.
    if (majuscule == 1)
        ToucheMajuscule = true;
    else if (majuscule & 1)
        ToucheMajuscule = false;
}

void frmPrincipal::FrameCaseGraphique_KeyUp(int touche, int majuscule)
{
    // The key is tested as well as the mask, because the mask may no longer contain Shift when
    // Shift itself is released. Releasing another key while Shift alone is held also lowers the
    // flag.
    if (majuscule == 1 || touche == Qt::Key_Shift)
        ToucheMajuscule = false;
}

// Flags the page of LigneCourante in the database, then adds a star to the selected node of the
// tree. The flag is written on each call, while the test on the ending keeps the star from being
// added twice. An error in the update goes to the caller, before the star is set.
void frmPrincipal::MarquerPageModifiee()
{
    if (!LigneCourante || LigneCourante->numpage < 0 || !con)
        return;
    con->Execute(QStringLiteral("Update Page set modifpage = true where numpage = ?"), {LigneCourante->numpage});
    if (NodeSel && !NodeSel->text(0).endsWith(QLatin1String(" *")))
        NodeSel->setText(0, NodeSel->text(0) + QStringLiteral(" *"));
    CompterPagesMarquees();
}

// Refreshes the preview of the current page, with a wait pointer unless garderPointeur is true.
// Without a page or a project it only sets the window's pointer again.
void frmPrincipal::RafraichirApercu(bool garderPointeur)
{
    // Copied first, since the wait pointer replaces it, and put back at the end.
    const QCursor pointeur = cursor();
    if (PageCourante && PageCourante->numpage != -1 && con) {
        if (!garderPointeur)
            setCursor(Qt::WaitCursor);
        ActualiserVolet();
        QApplication::processEvents();
        if (!garderPointeur)
            unsetCursor();
    }
    setCursor(pointeur);
}

// Builds the preview of the page and hands the resulting path to the view. Building and showing
// are tried separately, so a failed build still reaches the view, with an empty path.
void frmPrincipal::ActualiserVolet()
{
    if (!con)
        return;
    QString chemin;
    Essayer([&] { chemin = ConstruireApercu(false); });
    Essayer([&] {
        // The preview widget may be of another class; the cast then gives null and nothing is
        // shown.
        if (auto* vue = qobject_cast<VueApercu*>(BrowserPage)) {
            // The view receives its builder once, NavigateurApercu by preference and objBrowser in
            // its absence. The window keeps ownership of both.
            if (!vue->Builder()) {
                if (NavigateurApercu)
                    vue->Utiliser(*NavigateurApercu);
                else if (objBrowser)
                    vue->Utiliser(*objBrowser);
            }
            // The connections are passed on again at each refresh, because the view and the
            // browser hold plain pointers to objects that the window owns and may replace.
            if (NavigateurApercu)
                NavigateurApercu->ConVezuzIde = ConVezuzIde.get();
            vue->ConnexionProjet = con.get();
            vue->Afficher(chemin);
        }
    });
}

void frmPrincipal::RafraichirApercuPointeur()
{
    RafraichirApercu(true);
}
