/*
 * Builds the window of the advanced-table editor and runs one modal editing session on a table.
 * The constructor creates the controls and then connects them, so the connections find their
 * widgets in place. Ouvrir stores the table and resets the session state, then enters the modal
 * loop; the first show event fills the table panel, draws the canvas and places the handles. From
 * then on, mouse and control signals lead to the handlers of the class, which share m_principal,
 * the table being edited, and m_selectionne, the table that is selected. Both are null outside a
 * session, and the event entry points here test m_principal before they touch the table.
 */
#include "cells/tableauavance/ui/frmAdvancedTab.h"

#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/OutilsFenetre.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name is optional: a label that no code needs to find again stays unnamed. The name is
// read as Latin-1, so it must be plain ASCII to survive unchanged.
QLabel* etiquette(const QString& texte, QWidget* parent, const char* nom = nullptr)
{
    auto* label = new QLabel(texte, parent);
    if (nom)
        label->setObjectName(QLatin1String(nom));
    return label;
}

// The width is fixed, so long contents scroll inside the field and do not widen the panel around
// it. A read-only field still shows values set by code and still emits textChanged for them.
QLineEdit* boite(const char* nom, QWidget* parent, bool lectureSeule = false, int largeur = 48)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setReadOnly(lectureSeule);
    champ->setFixedWidth(largeur);
    return champ;
}

QPushButton* bouton(const QString& texte, const char* nom, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    return b;
}

QRadioButton* option(const QString& texte, const char* nom, QWidget* parent)
{
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(QLatin1String(nom));
    return o;
}

// A colour swatch is a bare label with no text. Its size has to be fixed, since an empty label
// would give the layout almost nothing to reserve.
QLabel* boiteCouleur(const char* nom, QWidget* parent)
{
    auto* b = new QLabel(parent);
    b->setObjectName(QLatin1String(nom));
    b->setFixedSize(40, 20);
    return b;
}

} // namespace

// CustomizeWindowHint drops the default title-bar set, so the title and the close button have to
// be asked for by name. The controls must exist before connecterPanneaux runs, because it takes
// their pointers from the members that construireFenetre fills.
frmAdvancedTab::frmAdvancedTab(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_fond(FondVide())
{
    setObjectName(QStringLiteral("frmAdvancedTab"));
    setWindowTitle(QStringLiteral("Tableau avancé"));
    construireFenetre();
    connecterPanneaux();
}

// Defined outside the class body because destroying m_objets needs the complete type of
// ObjetsCellule, which Ouvrir below needs as well.
frmAdvancedTab::~frmAdvancedTab() = default;

// Creates the tab pages, the canvas with its strips, the command column and the stacked panels,
// then lays them out. Widgets belong to their Qt parents, so the member pointers are plain
// references that stay valid as long as the dialog and must not be deleted by hand.
void frmAdvancedTab::construireFenetre()
{
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(4, 4, 4, 4);
    // The dialog keeps the size its layout asks for and the user cannot resize it. A change in a
    // child's fixed size therefore changes the window itself.
    racine->setSizeConstraint(QLayout::SetFixedSize);
    TabStripAv = new QTabWidget(this);
    TabStripAv->setObjectName(QStringLiteral("TabStripAv"));
    racine->addWidget(TabStripAv);

    // Both pages are made without a parent; addTab below gives them to the tab widget, which then
    // owns them. The preview page gets no content here.
    frmmain = new QWidget;
    frmmain->setObjectName(QStringLiteral("frmmain"));
    FrameApercu = new QWidget;
    FrameApercu->setObjectName(QStringLiteral("FrameApercu"));
    TabStripAv->addTab(frmmain, QStringLiteral("Paramètres"));
    TabStripAv->addTab(FrameApercu, QStringLiteral("Aperçu"));

    // The canvas with its handle strips, placed by pixel: a handle stands at the same number as
    // the canvas position it marks.
    auto* zoneDessin = new QWidget(frmmain);
    zoneDessin->setObjectName(QStringLiteral("zoneDessin"));
    const int largeurCanevas = CanevasTableauAvance::LargeurPixels;
    const int hauteurCanevas = CanevasTableauAvance::HauteurPixels;
    // The canvas sits at the origin of zoneDessin, and each strip starts at 0 on the axis it
    // follows. That shared origin is what lets a canvas position serve unchanged as a handle
    // position; moving the canvas alone would shift the handles from the lines they mark.
    Apercu = new CanevasTableauAvance(zoneDessin);
    Apercu->move(0, 0);
    scroll_vert = new QWidget(zoneDessin);
    scroll_vert->setObjectName(QStringLiteral("scroll_vert"));
    scroll_vert->setGeometry(largeurCanevas + 4, 0, 17, hauteurCanevas + 4);
    scroll_hor = new QWidget(zoneDessin);
    scroll_hor->setObjectName(QStringLiteral("scroll_hor"));
    scroll_hor->setGeometry(0, hauteurCanevas + 4, largeurCanevas + 4, 17);
    // Exactly the room for the canvas, the 4-pixel gap and a 17-pixel strip on both axes. Nothing
    // lays out this area automatically, so a wider strip needs this sum changed too, or it is
    // clipped.
    zoneDessin->setFixedSize(largeurCanevas + 4 + 17, hauteurCanevas + 4 + 17);
    const QPixmap poigneeColonne(ProgramFolder::Fichier(QStringLiteral("\\bmp\\tableauavance\\poignee_colonne.png")));
    const QPixmap poigneeLigne(ProgramFolder::Fichier(QStringLiteral("\\bmp\\tableauavance\\poignee_ligne.png")));
    // A pixmap whose file could not be read is null and would leave a handle with nothing to show.
    // The replacement is a plain green block of the requested size, 7 by 12 for a column and 12 by
    // 7 for a row, so the handle can still be seen and dragged.
    const auto image = [](const QPixmap& lue, int largeur, int hauteur) {
        if (!lue.isNull())
            return lue;
        QPixmap secours(largeur, hauteur);
        secours.fill(Qt::darkGreen);
        return secours;
    };
    // The bound matches the size of the imghor and imgvert arrays, and the two must change
    // together. Each handle is tied to its slot by capturing i by value; a capture by reference
    // would point to a loop variable that no longer exists when the signal arrives.
    for (int i = 0; i < 12; ++i) {
        imghor[i] = new PoigneeTableauAvance(image(poigneeColonne, 7, 12), Qt::SizeHorCursor, scroll_hor);
        imghor[i]->setObjectName(QStringLiteral("imghor_%1").arg(i));
        imgvert[i] = new PoigneeTableauAvance(image(poigneeLigne, 12, 7), Qt::SizeVerCursor, scroll_vert);
        imgvert[i]->setObjectName(QStringLiteral("imgvert_%1").arg(i));
        // The lambda takes no argument, so Qt drops the button and the position of the press: the
        // handler learns which handle was pressed and nothing more. A move passes the held buttons
        // and one coordinate, x for a column handle and y for a row handle, since a handle slides
        // along a single axis.
        connect(imghor[i], &PoigneeTableauAvance::Appui, this, [this, i] { imghor_MouseDown(i); });
        connect(imghor[i], &PoigneeTableauAvance::Deplacement, this,
                [this, i](Qt::MouseButtons boutons, double x, double) { imghor_MouseMove(i, boutons, x); });
        connect(imghor[i], &PoigneeTableauAvance::Relachement, this, [this, i] { imghor_MouseUp(i); });
        connect(imgvert[i], &PoigneeTableauAvance::Appui, this, [this, i] { imgvert_MouseDown(i); });
        connect(imgvert[i], &PoigneeTableauAvance::Deplacement, this,
                [this, i](Qt::MouseButtons boutons, double, double y) { imgvert_MouseMove(i, boutons, y); });
        connect(imgvert[i], &PoigneeTableauAvance::Relachement, this, [this, i] { imgvert_MouseUp(i); });
    }

    auto* commandes = new QVBoxLayout;
    cmdFusion = bouton(QStringLiteral("Fusionner les cellules"), "cmdFusion", frmmain);
    cmdDefusion = bouton(QStringLiteral("Refractionner la zone"), "cmdDefusion", frmmain);
    cmdInsertionTableau = bouton(QStringLiteral("Ajouter un tableau"), "cmdInsertionTableau", frmmain);
    cmdSuppObj = bouton(QStringLiteral("Supprimer le tableau"), "cmdSuppObj", frmmain);
    cmdAjoutLC = bouton(QStringLiteral("Ajouter ligne(s) ou colonne(s)"), "cmdAjoutLC", frmmain);
    cmdSuppLC = bouton(QStringLiteral("Supprimer ligne(s) ou colonne(s)"), "cmdSuppLC", frmmain);
    // The table commands start disabled because no table is open while the window is being built.
    for (QPushButton* commande : {cmdFusion, cmdDefusion, cmdInsertionTableau, cmdSuppObj, cmdAjoutLC, cmdSuppLC}) {
        commande->setEnabled(false);
        commandes->addWidget(commande);
    }
    commandes->addStretch();

    auto* haut = new QHBoxLayout;
    haut->addWidget(zoneDessin, 0, Qt::AlignTop);
    haut->addLayout(commandes);

    // A bare tab bar has no pages of its own: choosing a tab changes nothing below it until a
    // handler shows the matching panel. The tab data gives each tab a key that does not depend on
    // its index or on its visible text.
    Onglets = new QTabBar(frmmain);
    Onglets->setObjectName(QStringLiteral("Onglets"));
    Onglets->addTab(QStringLiteral("Tableau"));
    Onglets->setTabData(0, QStringLiteral("tableau"));
    Onglets->setTabToolTip(0, QStringLiteral("propriétés du tableau sélectionné"));
    Onglets->addTab(QStringLiteral("Cellule"));
    Onglets->setTabData(1, QStringLiteral("case"));
    Onglets->setTabToolTip(1, QStringLiteral("propriétés de la case sélectionnée"));
    Onglets->setDrawBase(false);

    // The three panels share the client area of the tab strip; one shows at a time.
    auto* zonePanneaux = new QWidget(frmmain);
    zonePanneaux->setObjectName(QStringLiteral("zonePanneaux"));
    // The builder returns a QWidget pointer to what is really a QFrame, so the cast succeeds; a
    // builder changed to return another type would yield null here and fail on the next line. The
    // panel has no parent until setParent, which makes zonePanneaux its owner.
    FrameTableau = qobject_cast<QFrame*>(construirePanneauTableau());
    FrameTableau->setParent(zonePanneaux);
    FrameCase = qobject_cast<QFrame*>(construirePanneauCase());
    FrameCase->setParent(zonePanneaux);
    Erreur = new QFrame(zonePanneaux);
    Erreur->setObjectName(QStringLiteral("Erreur"));
    auto* notice = new QVBoxLayout(Erreur);
    notice->addWidget(etiquette(QStringLiteral("Vous devez sélectionner une cellule pour accéder à ses propriétés !"),
                                Erreur, "LabelErreur"),
                      0, Qt::AlignCenter);
    // Room for each panel as its layout needs it with every control shown.
    QSize taille;
    // expandedTo takes the larger width and the larger height separately: panels of 900 by 150 and
    // 700 by 180 would give 900 by 180. Each layout is activated first so that its size hint is
    // current. All the panels then get this one rectangle, so switching between them does not
    // resize the window.
    for (QFrame* panneau : {FrameTableau, FrameCase, Erreur}) {
        panneau->layout()->activate();
        taille = taille.expandedTo(panneau->sizeHint()).expandedTo(panneau->minimumSizeHint());
    }
    taille += QSize(0, 8);
    // The panels lie on top of each other at the same place and no layout manages them. They all
    // start hidden; the code that shows one has to hide the others.
    for (QFrame* panneau : {FrameTableau, FrameCase, Erreur}) {
        panneau->setFrameShape(QFrame::StyledPanel);
        panneau->setGeometry(QRect(QPoint(0, 0), taille));
        panneau->hide();
    }
    zonePanneaux->setFixedSize(taille);

    CommandValider = OutilsFenetre::BoutonDialogue("CommandValider", "ok.png", QStyle::SP_DialogOkButton,
                                                   QStringLiteral("Valider"), frmmain);
    CommandAnnuler = OutilsFenetre::BoutonDialogue("CommandAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                                   QStringLiteral("Annuler"), frmmain);
    auto* pied = new QHBoxLayout;
    pied->addStretch();
    pied->addWidget(CommandValider);
    pied->addWidget(CommandAnnuler);

    // Confirm and cancel under the panels, not beside them: beside the wide cell panel they took
    // the window past a 1280-pixel screen.
    auto* bas = new QVBoxLayout;
    bas->addWidget(Onglets, 0, Qt::AlignLeft);
    bas->addWidget(zonePanneaux, 0, Qt::AlignLeft | Qt::AlignTop);
    bas->addLayout(pied);

    auto* colonne = new QVBoxLayout(frmmain);
    colonne->addLayout(haut);
    colonne->addLayout(bas);

    // The lambdas leave out the keyboard modifiers that the canvas reports, so Ctrl or Shift does
    // not reach the mouse handlers through these calls.
    connect(Apercu, &CanevasTableauAvance::Appui, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { Apercu_MouseDown(b, x, y); });
    connect(Apercu, &CanevasTableauAvance::Deplacement, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers, double x, double y) { Apercu_MouseMove(b, x, y); });
    connect(Apercu, &CanevasTableauAvance::Relachement, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { Apercu_MouseUp(b, x, y); });
    connect(Apercu, &CanevasTableauAvance::DoubleClic, this, &frmAdvancedTab::Apercu_DblClick);
    connect(cmdFusion, &QPushButton::clicked, this, &frmAdvancedTab::cmdFusion_Click);
    connect(cmdDefusion, &QPushButton::clicked, this, &frmAdvancedTab::cmdDefusion_Click);
    connect(cmdInsertionTableau, &QPushButton::clicked, this, &frmAdvancedTab::cmdInsertionTableau_Click);
    connect(cmdSuppObj, &QPushButton::clicked, this, &frmAdvancedTab::cmdSuppObj_Click);
    connect(cmdAjoutLC, &QPushButton::clicked, this, &frmAdvancedTab::cmdAjoutLC_Click);
    connect(cmdSuppLC, &QPushButton::clicked, this, &frmAdvancedTab::cmdSuppLC_Click);
    connect(CommandValider, &QToolButton::clicked, this, &frmAdvancedTab::CommandValider_Click);
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmAdvancedTab::CommandAnnuler_Click);
    // tabBarClicked reports user clicks, including one on the tab already current, and gives -1
    // for a click beside the tabs. A tab changed by code does not emit it, so such code has to
    // switch the panel itself.
    connect(Onglets, &QTabBar::tabBarClicked, this, &frmAdvancedTab::Onglets_Click);
    // Connected after both addTab calls, since adding the first page makes it current and would
    // already emit currentChanged.
    connect(TabStripAv, &QTabWidget::currentChanged, this, &frmAdvancedTab::TabStripAv_Click);
}

// Builds the table panel and fills its member pointers. The returned frame has no parent, so the
// caller must adopt it. Calling this twice would redirect the members to the new controls.
QWidget* frmAdvancedTab::construirePanneauTableau()
{
    auto* panneau = new QFrame;
    panneau->setObjectName(QStringLiteral("FrameTableau"));
    auto* proprietes = new QGroupBox(QStringLiteral("Propriétés"), panneau);
    proprietes->setObjectName(QStringLiteral("ProprietesTableau"));
    auto* rangee = new QHBoxLayout(panneau);
    rangee->addWidget(proprietes);
    auto* grille = new QHBoxLayout(proprietes);

    auto* general = new QGridLayout;
    NomTab = boite("NomTab", proprietes, false, 140);
    nblignes = etiquette(QString(), proprietes, "nblignes");
    nbcolonnes = etiquette(QString(), proprietes, "nbcolonnes");
    // Reserves the width of a long text, "10 colonnes" plus 4 pixels, in both labels. They are
    // empty when the panel is measured, so without this their later text would have no room
    // counted for it.
    nblignes->setMinimumWidth(nblignes->fontMetrics().horizontalAdvance(QStringLiteral("10 colonnes")) + 4);
    nbcolonnes->setMinimumWidth(nblignes->minimumWidth());
    general->addWidget(etiquette(QStringLiteral("Nom"), proprietes), 0, 0);
    general->addWidget(NomTab, 0, 1, 1, 2);
    general->addWidget(nblignes, 1, 1);
    general->addWidget(nbcolonnes, 1, 2);
    auto* dimensions = new QGroupBox(QStringLiteral("Dimensions"), proprietes);
    dimensions->setObjectName(QStringLiteral("DimensionsTableau"));
    auto* d = new QGridLayout(dimensions);
    HauteurTab = boite("HauteurTab", dimensions, true);
    LargeurTab = boite("LargeurTab", dimensions, true);
    d->addWidget(etiquette(QStringLiteral("Hauteur"), dimensions), 0, 0);
    d->addWidget(HauteurTab, 0, 1);
    d->addWidget(etiquette(QStringLiteral("%"), dimensions), 0, 2);
    d->addWidget(etiquette(QStringLiteral("Largeur"), dimensions), 1, 0);
    d->addWidget(LargeurTab, 1, 1);
    d->addWidget(etiquette(QStringLiteral("%"), dimensions), 1, 2);
    general->addWidget(dimensions, 2, 0, 1, 3);
    grille->addLayout(general);

    auto* fond = new QGroupBox(QStringLiteral("Fond"), proprietes);
    fond->setObjectName(QStringLiteral("FondTableau"));
    auto* f = new QGridLayout(fond);
    // Radio buttons with the same parent exclude one another by default. The background choices
    // have the group box fond as parent and the border choices have bordure, so the two sets stay
    // independent.
    CheckTransparentTab = option(QStringLiteral("Transparent"), "CheckTransparentTab", fond);
    CheckCouleurTab = option(QStringLiteral("Couleur"), "CheckCouleurTab", fond);
    CheckImageTab = option(QStringLiteral("Image"), "CheckImageTab", fond);
    // The image choice and its browse button are both disabled and the file field is read-only, so
    // the user cannot pick an image from this panel.
    CheckImageTab->setEnabled(false);
    TabCouleurFond = boiteCouleur("TabCouleurFond", fond);
    CommandPaletteTab = bouton(QStringLiteral("Palette"), "CommandPaletteTab", fond);
    TextImageTab = boite("TextImageTab", fond, true, 80);
    CommandParcourirTab = bouton(QStringLiteral("Parcourir"), "CommandParcourirTab", fond);
    CommandParcourirTab->setEnabled(false);
    f->addWidget(CheckTransparentTab, 0, 0);
    f->addWidget(CheckCouleurTab, 1, 0);
    f->addWidget(TabCouleurFond, 1, 1);
    f->addWidget(CommandPaletteTab, 1, 2);
    f->addWidget(CheckImageTab, 2, 0);
    f->addWidget(TextImageTab, 2, 1);
    f->addWidget(CommandParcourirTab, 2, 2);
    grille->addWidget(fond);

    auto* bordure = new QGroupBox(QStringLiteral("Bordure"), proprietes);
    bordure->setObjectName(QStringLiteral("Bordure"));
    auto* b = new QGridLayout(bordure);
    BordVisible = option(QStringLiteral("Visible"), "BordVisible", bordure);
    NonVisible = option(QStringLiteral("Non Visible"), "NonVisible", bordure);
    EpaisseurCadre = etiquette(QStringLiteral("Épaisseur du cadre"), bordure, "EpaisseurCadre");
    Border = boite("Border", bordure, false, 36);
    PixelsCadre = etiquette(QStringLiteral("pixels"), bordure, "PixelsCadre");
    CouleurBord = etiquette(QStringLiteral("Couleur"), bordure, "CouleurBord");
    CouleurBordure = boiteCouleur("CouleurBordure", bordure);
    CommandPaletteBord = bouton(QStringLiteral("Palette"), "CommandPaletteBord", bordure);
    b->addWidget(BordVisible, 0, 0);
    b->addWidget(NonVisible, 0, 1, 1, 2);
    b->addWidget(EpaisseurCadre, 1, 0);
    b->addWidget(Border, 1, 1);
    b->addWidget(PixelsCadre, 1, 2);
    b->addWidget(CouleurBord, 2, 0);
    b->addWidget(CouleurBordure, 2, 1);
    b->addWidget(CommandPaletteBord, 2, 2);
    // A grid row whose widgets are all hidden shrinks to nothing. These minimum heights keep the
    // thickness and colour rows in place, so hiding their controls does not make the rest of the
    // group jump.
    b->setRowMinimumHeight(1, Border->sizeHint().height());
    b->setRowMinimumHeight(2, CommandPaletteBord->sizeHint().height());
    grille->addWidget(bordure);

    auto* marges = new QGridLayout;
    cellspacing = boite("cellspacing", proprietes, false, 36);
    cellpadding = boite("cellpadding", proprietes, false, 36);
    marges->addWidget(etiquette(QStringLiteral("Marge entre les cellules"), proprietes), 0, 0);
    marges->addWidget(cellspacing, 0, 1);
    marges->addWidget(etiquette(QStringLiteral("pixels"), proprietes), 0, 2);
    marges->addWidget(etiquette(QStringLiteral("Marge minimale entre chaque cellule et son objet"), proprietes), 1, 0);
    marges->addWidget(cellpadding, 1, 1);
    marges->addWidget(etiquette(QStringLiteral("pixels"), proprietes), 1, 2);
    // The empty row below takes the spare height and keeps the two margin lines together at the
    // top.
    marges->setRowStretch(2, 1);
    grille->addLayout(marges);
    return panneau;
}

// Builds the cell panel in the same way as the table panel: a frame without parent that the caller
// adopts, with the members filled on the way. Its background radio buttons have a group box of
// their own, so they do not interfere with those of the table.
QWidget* frmAdvancedTab::construirePanneauCase()
{
    auto* panneau = new QFrame;
    panneau->setObjectName(QStringLiteral("FrameCase"));
    auto* rangee = new QHBoxLayout(panneau);

    auto* proprietes = new QGroupBox(QStringLiteral("Propriétés"), panneau);
    proprietes->setObjectName(QStringLiteral("ProprietesCase"));
    auto* p = new QHBoxLayout(proprietes);
    auto* dimensions = new QGroupBox(QStringLiteral("Dimensions"), proprietes);
    dimensions->setObjectName(QStringLiteral("DimensionsCase"));
    auto* d = new QGridLayout(dimensions);
    HauteurCase = boite("HauteurCase", dimensions, true);
    LargeurCase = boite("LargeurCase", dimensions, true);
    d->addWidget(etiquette(QStringLiteral("Hauteur"), dimensions), 0, 0);
    d->addWidget(HauteurCase, 0, 1);
    d->addWidget(etiquette(QStringLiteral("%"), dimensions), 0, 2);
    d->addWidget(etiquette(QStringLiteral("Largeur"), dimensions), 1, 0);
    d->addWidget(LargeurCase, 1, 1);
    d->addWidget(etiquette(QStringLiteral("%"), dimensions), 1, 2);
    p->addWidget(dimensions);

    auto* fond = new QGroupBox(QStringLiteral("Fond"), proprietes);
    fond->setObjectName(QStringLiteral("FondCase"));
    auto* f = new QGridLayout(fond);
    CheckTransparentCase = option(QStringLiteral("Transparent"), "CheckTransparentCase", fond);
    CheckCouleurCase = option(QStringLiteral("Couleur"), "CheckCouleurCase", fond);
    CheckImageCase = option(QStringLiteral("Image"), "CheckImageCase", fond);
    CheckImageCase->setEnabled(false);
    CaseCouleurFond = boiteCouleur("CaseCouleurFond", fond);
    CommandPaletteCase = bouton(QStringLiteral("Palette"), "CommandPaletteCase", fond);
    TextImageCase = boite("TextImageCase", fond, true, 80);
    CommandParcourirCase = bouton(QStringLiteral("Parcourir"), "CommandParcourirCase", fond);
    CommandParcourirCase->setEnabled(false);
    f->addWidget(CheckTransparentCase, 0, 0);
    f->addWidget(CheckCouleurCase, 1, 0);
    f->addWidget(CaseCouleurFond, 1, 1);
    f->addWidget(CommandPaletteCase, 1, 2);
    f->addWidget(CheckImageCase, 2, 0);
    f->addWidget(TextImageCase, 2, 1);
    f->addWidget(CommandParcourirCase, 2, 2);
    p->addWidget(fond);

    auto* alignement = new QGroupBox(QStringLiteral("Alignement de l'objet dans la cellule"), proprietes);
    alignement->setObjectName(QStringLiteral("Alignement"));
    auto* a = new QGridLayout(alignement);
    PosVert = new QComboBox(alignement);
    PosVert->setObjectName(QStringLiteral("PosVert"));
    // The first addItems moves the current index from -1 to 0 and emits currentIndexChanged. The
    // connection is made later, in connecterPanneaux, so building the list does not run
    // PosVert_Click; the same holds for PosHoriz. Code that works with the index depends on this
    // order of the entries.
    PosVert->addItems({QStringLiteral("haut"), QStringLiteral("milieu"), QStringLiteral("bas")});
    PosHoriz = new QComboBox(alignement);
    PosHoriz->setObjectName(QStringLiteral("PosHoriz"));
    PosHoriz->addItems({QStringLiteral("gauche"), QStringLiteral("centre"), QStringLiteral("droite")});
    a->addWidget(etiquette(QStringLiteral("Vertical"), alignement), 0, 0);
    a->addWidget(PosVert, 0, 1);
    a->addWidget(etiquette(QStringLiteral("Horizontal"), alignement), 1, 0);
    a->addWidget(PosHoriz, 1, 1);
    a->setRowStretch(2, 1);
    p->addWidget(alignement);
    rangee->addWidget(proprietes);

    auto* objet = new QGroupBox(QStringLiteral("Objet"), panneau);
    objet->setObjectName(QStringLiteral("Objet"));
    auto* o = new QGridLayout(objet);
    TextNomObjet = etiquette(QStringLiteral("Nom"), objet, "TextNomObjet");
    NomObjet = boite("NomObjet", objet, false, 150);
    CommandNouveau = bouton(QStringLiteral("&Ajouter"), "CommandNouveau", objet);
    CommandColler = bouton(QStringLiteral("Coller"), "CommandColler", objet);
    CommandCopier = bouton(QStringLiteral("&Copier"), "CommandCopier", objet);
    CommandCouper = bouton(QStringLiteral("Couper"), "CommandCouper", objet);
    CommandModifier = bouton(QStringLiteral("&Modifier"), "CommandModifier", objet);
    CommandSupprimer = bouton(QStringLiteral("&Supprimer"), "CommandSupprimer", objet);
    o->addWidget(TextNomObjet, 0, 0);
    o->addWidget(NomObjet, 0, 1, 1, 2);
    // The name label and field are hidden below, and a layout ignores hidden widgets. The minimum
    // height keeps their row in the panel's measured size, so there is room for them when they are
    // shown.
    o->setRowMinimumHeight(0, NomObjet->sizeHint().height());
    o->addWidget(CommandNouveau, 1, 0);
    o->addWidget(CommandColler, 1, 1);
    o->addWidget(CommandCopier, 1, 2);
    o->addWidget(CommandCouper, 2, 0);
    o->addWidget(CommandModifier, 2, 1);
    o->addWidget(CommandSupprimer, 2, 2);
    // Only CommandNouveau stays enabled: the panel starts in the state of a cell that holds no
    // object, with nothing to paste.
    for (QPushButton* commande : {CommandColler, CommandCopier, CommandCouper, CommandModifier, CommandSupprimer})
        commande->setEnabled(false);
    TextNomObjet->hide();
    NomObjet->hide();
    rangee->addWidget(objet);
    return panneau;
}

// Connects the panel controls to their handlers. textChanged and currentIndexChanged also fire
// when code changes the value, so filling a panel reaches those handlers and a call is no proof of
// a user edit. The radio buttons use clicked, which setChecked does not emit, so setting them from
// code stays silent.
void frmAdvancedTab::connecterPanneaux()
{
    connect(NomTab, &QLineEdit::textChanged, this, &frmAdvancedTab::NomTab_Change);
    connect(cellpadding, &QLineEdit::textChanged, this, &frmAdvancedTab::cellpadding_Change);
    connect(cellspacing, &QLineEdit::textChanged, this, &frmAdvancedTab::cellspacing_Change);
    connect(Border, &QLineEdit::textChanged, this, &frmAdvancedTab::Border_Change);
    connect(BordVisible, &QRadioButton::clicked, this, &frmAdvancedTab::BordVisible_Click);
    connect(NonVisible, &QRadioButton::clicked, this, &frmAdvancedTab::NonVisible_Click);
    connect(CommandPaletteBord, &QPushButton::clicked, this, &frmAdvancedTab::CommandPaletteBord_Click);
    connect(CommandPaletteTab, &QPushButton::clicked, this, &frmAdvancedTab::CommandPaletteTab_Click);
    connect(CheckTransparentTab, &QRadioButton::clicked, this, &frmAdvancedTab::CheckTransparentTab_Click);
    connect(CheckCouleurTab, &QRadioButton::clicked, this, &frmAdvancedTab::CheckCouleurTab_Click);
    connect(CommandPaletteCase, &QPushButton::clicked, this, &frmAdvancedTab::CommandPaletteCase_Click);
    connect(CheckTransparentCase, &QRadioButton::clicked, this, &frmAdvancedTab::CheckTransparentCase_Click);
    connect(CheckCouleurCase, &QRadioButton::clicked, this, &frmAdvancedTab::CheckCouleurCase_Click);
    connect(PosHoriz, &QComboBox::currentIndexChanged, this, &frmAdvancedTab::PosHoriz_Click);
    connect(PosVert, &QComboBox::currentIndexChanged, this, &frmAdvancedTab::PosVert_Click);
    connect(CommandNouveau, &QPushButton::clicked, this, &frmAdvancedTab::CommandNouveau_Click);
    connect(CommandModifier, &QPushButton::clicked, this, &frmAdvancedTab::CommandModifier_Click);
    connect(CommandCopier, &QPushButton::clicked, this, &frmAdvancedTab::CommandCopier_Click);
    connect(CommandCouper, &QPushButton::clicked, this, &frmAdvancedTab::CommandCouper_Click);
    connect(CommandColler, &QPushButton::clicked, this, &frmAdvancedTab::CommandColler_Click);
    connect(CommandSupprimer, &QPushButton::clicked, this, &frmAdvancedTab::CommandSupprimer_Click);
    connect(NomObjet, &QLineEdit::textChanged, this, &frmAdvancedTab::NomObjet_Change);
}

// Runs one editing session and returns when the window closes. The table is borrowed by pointer
// and must outlive the call. All the state has to be set before exec, because exec shows the
// window and the show event already reads it.
void frmAdvancedTab::Ouvrir(WebAdvancedTab& tableau, bool newobject)
{
    m_principal = &tableau;
    m_connexion = tableau.ConnexionAdvancedTab;
    m_nouveau = newobject;
    // The main table covers the whole canvas, from its top-left corner to its full pixel size.
    tableau.xdeb = 0;
    tableau.ydeb = 0;
    tableau.Largeur = CanevasTableauAvance::LargeurPixels;
    tableau.Hauteur = CanevasTableauAvance::HauteurPixels;
    m_remplissage = false;
    // Arms the first drawing again for this opening, so the same dialog object can be opened
    // several times.
    m_premiereActivation = true;
    // Made anew for each session because it works on the connections of the table being edited,
    // which may differ from one opening to the next.
    m_objets = std::make_unique<ObjetsCellule>(tableau.ConnexionAdvancedTab, tableau.ConnexionAdvancedTabWeb);
    m_enfonce = false;
    Apercu->FormeSelVisible = false;
    // A session begins with the main table selected, not a sub-table.
    m_selectionne = m_principal;
    // Taken after the origin and size are set above, so those assignments cannot make the table
    // look edited, whatever the fingerprint covers.
    m_empreinteOuverture = tableau.Empreinte();
    exec();
    // The session's helper goes first, then the borrowed pointers are cleared. With m_principal
    // null, a later show, press or tab change does not reach a table that may no longer exist.
    m_objets.reset();
    m_principal = nullptr;
    m_selectionne = nullptr;
}

// A window can receive several show events in one session, for example when it is restored after
// being minimised. The flag limits the first drawing to one of them, and the pointer test covers a
// show that did not come from Ouvrir.
void frmAdvancedTab::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (m_premiereActivation && m_principal)
        premiereActivation();
}

// Brings the window to its starting state: no selection, the table panel filled and shown, the
// table drawn, then the handles placed.
void frmAdvancedTab::premiereActivation()
{
    EffaceSelection();
    RemplirFrameTableau(*m_principal);
    MontrerTableau();
    Dessine(*m_principal);
    PlacePoignees();
    // Cleared before processEvents below, so a show event handled there cannot start this method
    // again.
    m_premiereActivation = false;
    // Copy and cut do not carry over from one opening to the next, and the count of clicks towards
    // entering a sub-table starts again from zero.
    m_copie = false;
    m_coupe = false;
    m_clicsSousTableau = 0;
    // Lets the window paint before the show event ends. It can also deliver user input, so it must
    // stay last, once all the state above is set.
    QApplication::processEvents();
}

void frmAdvancedTab::mousePressEvent(QMouseEvent* evenement)
{
    // Only the window's own background: a press on a panel or a control is theirs.
    QWidget* cible = childAt(evenement->position().toPoint());
    // childAt gives null on the dialog's own margin, frmmain in the gaps between its controls and
    // TabStripAv around the tabs. A label ignores a press, which then travels up to this method;
    // the test keeps such a press from counting as one on the background.
    if (m_principal && (!cible || cible == frmmain || cible == TabStripAv))
        Form_Click();
    QDialog::mousePressEvent(evenement);
}

// Index 0 is the settings page, any other index the preview. The guard matters because the tab can
// change while no session is open, when there is nothing to draw.
void frmAdvancedTab::TabStripAv_Click(int index)
{
    if (!m_principal)
        return;
    if (index == 0) {
        frmmain->raise();
        // Draws the canvas again on return from the preview, so it shows the table as it stands
        // now.
        redessiner();
    } else {
        // The preview is produced at each switch to its tab, so it follows the edits made since
        // the last visit. Pending events are then processed so that the page can appear before
        // this handler returns.
        AfficherApercu();
        QApplication::processEvents();
    }
}
