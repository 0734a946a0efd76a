/*
 * Builds the table editor's controls in code and moves one table between them and its WebTableau.
 * Ouvrir attaches the table and fills the boxes and the grid; from then on the handlers connected
 * at the end of construire follow the user's changes, and Valider settles the name. Two flags are
 * shared on the way: chargement is up while code sets controls whose signals would look like the
 * user's, and ignorerchange concerns the text box of the current cell. Opt_Click reads the size of
 * the grid, so in Ouvrir it has to follow ChargerGrille.
 */
#include "cells/tableau/ui/WebTableauCtr.h"

#include "cells/NomsObjets.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/DelegueCelluleTableau.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/tableau/ui/frmChoixSep.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/ListeAlignements.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/ValeurTapee.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

const QString WebTableauCtr::TexteObjet = QStringLiteral("Objet Orvane Studio");

namespace {

// A box the user reads but never types into.
QLineEdit* boiteVerrouillee(const char* nom, QWidget* parent)
{
    // Read-only rather than disabled: the text can still be selected and copied, and code can
    // still change it with setText.
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setReadOnly(true);
    return boite;
}

// The arguments go unchanged to the control's constructor, so they must come in its order, with
// the parent last for the widgets used here. The object name makes the control reachable by
// findChild and by style sheets.
template <class Controle, class... Arguments>
Controle* nomme(const char* nom, Arguments&&... arguments)
{
    auto* controle = new Controle(std::forward<Arguments>(arguments)...);
    controle->setObjectName(QLatin1String(nom));
    return controle;
}

QComboBox* listePositions(const char* nom, QWidget* parent)
{
    auto* liste = nomme<QComboBox>(nom, parent);
    ListeAlignements::Remplir(liste, {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    // Index -1 shows no position at all until Ouvrir hands the table's own to
    // SelectionnerPosition; otherwise the first entry would look like a choice.
    liste->setCurrentIndex(-1);
    return liste;
}

} // namespace

WebTableauCtr::WebTableauCtr(QWidget* parent) : QWidget(parent)
{
    construire();
}

WebTableauCtr::~WebTableauCtr() = default;

// Runs once, from the constructor. The signals are connected after all controls exist and have
// their starting values, so setting those values calls none of the handlers, at a time when no
// table is attached.
void WebTableauCtr::construire()
{
    // The editor's place in the object manager is 428 x 431 pixels: the two header groups and
    // the sample page share the top, the name and the cells' look follow, the grid takes what
    // is left, with its commands below it.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(2, 2, 2, 2);
    disposition->setSpacing(3);

    // --- Header row and header column ------------------------------------------------------------
    auto* haut = new QHBoxLayout;
    haut->setSpacing(6);
    // Makes one header group, for the row or for the column. The controls are returned through
    // references to the member pointers. The name of the check box comes first and the other names
    // come last, in the order frame, colour, colour button, style, style button, position: a swap
    // would compile and only misname the controls.
    const auto groupeEntete = [this, haut](const char* nomCase, const QString& legende, QCheckBox*& coche,
                                           QWidget*& cadre, QLineEdit*& couleur, QPushButton*& btCouleur,
                                           QLineEdit*& style, QPushButton*& btStyle, QComboBox*& position,
                                           const char* nomCadre, const char* nomCouleur, const char* nomBtCouleur,
                                           const char* nomStyle, const char* nomBtStyle, const char* nomPosition) {
        auto* colonne = new QVBoxLayout;
        colonne->setSpacing(2);
        coche = nomme<QCheckBox>(nomCase, legende, this);
        coche->setChecked(true);
        colonne->addWidget(coche);
        cadre = nomme<QWidget>(nomCadre, this);
        auto* grille = new QGridLayout(cadre);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->setHorizontalSpacing(3);
        grille->setVerticalSpacing(2);
        couleur = boiteVerrouillee(nomCouleur, cadre);
        btCouleur = nomme<QPushButton>(nomBtCouleur, QStringLiteral("&Palette"), cadre);
        style = boiteVerrouillee(nomStyle, cadre);
        btStyle = nomme<QPushButton>(nomBtStyle, QStringLiteral("&Style"), cadre);
        position = listePositions(nomPosition, cadre);
        // Narrow buttons leave the boxes room for a whole "#RRGGBB"; the position list has its
        // own row, as wide as its longest word.
        for (QWidget* w : std::initializer_list<QWidget*>{btCouleur, btStyle})
            w->setMaximumWidth(70);
        grille->setColumnStretch(0, 1);
        grille->addWidget(couleur, 0, 0);
        grille->addWidget(btCouleur, 0, 1);
        grille->addWidget(style, 1, 0);
        grille->addWidget(btStyle, 1, 1);
        auto* rangeePosition = new QHBoxLayout;
        rangeePosition->setSpacing(3);
        rangeePosition->addWidget(new QLabel(QStringLiteral("Position"), cadre));
        rangeePosition->addWidget(position, 1);
        grille->addLayout(rangeePosition, 2, 0, 1, 2);
        colonne->addWidget(cadre);
        haut->addLayout(colonne, 1);
    };
    groupeEntete("CheckMenuH", QStringLiteral("Menu horizontal"), CheckMenuH, FrameMenuH, CouleurMenuH, BtCouleurMenuH,
                 StyleMenuH, BtStyleMenuH, PositionMenuH, "FrameMenuH", "CouleurMenuH", "BtCouleurMenuH", "StyleMenuH",
                 "BtStyleMenuH", "PositionMenuH");
    groupeEntete("CheckMenuV", QStringLiteral("Menu vertical"), CheckMenuV, FrameMenuV, CouleurMenuV, BtCouleurMenuV,
                 StyleMenuV, BtStyleMenuV, PositionMenuV, "FrameMenuV", "CouleurMenuV", "BtCouleurMenuV", "StyleMenuV",
                 "BtStyleMenuV", "PositionMenuV");
    WebBrowser = Navigateur::NouvelleVue(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setFixedWidth(132);
    // Ignored takes the web view's own preferred height out of the layout, so the header groups
    // beside it decide how tall the top row is.
    WebBrowser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    haut->addWidget(WebBrowser);
    disposition->addLayout(haut);

    // --- Name and the cells' look -----------------------------------------------------------------
    auto* contenu = new QGridLayout;
    contenu->setHorizontalSpacing(3);
    contenu->setVerticalSpacing(2);
    auto* etiquetteNom = new QLabel(QStringLiteral("Nom"), this);
    QFont gras = etiquetteNom->font();
    gras.setBold(true);
    etiquetteNom->setFont(gras);
    NomTableau = nomme<QLineEdit>("NomTableau", this);
    contenu->addWidget(etiquetteNom, 0, 0);
    contenu->addWidget(NomTableau, 0, 1, 1, 3);
    CheckTransparent = nomme<QCheckBox>("CheckTransparent", QStringLiteral("Fond transparent"), this);
    contenu->addWidget(CheckTransparent, 0, 4, 1, 2);
    CouleurContenu = boiteVerrouillee("CouleurContenu", this);
    BtCouleurContenu = nomme<QPushButton>("BtCouleurContenu", QStringLiteral("&Palette"), this);
    StyleContenu = boiteVerrouillee("StyleContenu", this);
    BtStyleContenu = nomme<QPushButton>("BtStyleContenu", QStringLiteral("&Style"), this);
    contenu->addWidget(CouleurContenu, 1, 0, 1, 2);
    contenu->addWidget(BtCouleurContenu, 1, 2);
    contenu->addWidget(StyleContenu, 1, 3, 1, 2);
    contenu->addWidget(BtStyleContenu, 1, 5);
    auto* cadre = new QHBoxLayout;
    cadre->setSpacing(3);
    cadre->addWidget(new QLabel(QStringLiteral("Épaisseur du cadre"), this));
    Epaisseur = boiteVerrouillee("Epaisseur", this);
    Epaisseur->setFixedWidth(32);
    ScrollEpaisseur = new FlechesHautBas(0, 10, 1, 0, this);
    ScrollEpaisseur->setObjectName(QStringLiteral("ScrollEpaisseur"));
    cadre->addLayout(ScrollEpaisseur->Accoler(Epaisseur));
    cadre->addStretch();
    cadre->addWidget(new QLabel(QStringLiteral("Position"), this));
    PositionContenu = listePositions("PositionContenu", this);
    cadre->addWidget(PositionContenu);
    contenu->addLayout(cadre, 2, 0, 1, 6);
    // The grid has six columns, and the colour box covers 0 and 1, the style box 3 and 4.
    // Stretching 1 and 3 gives the spare width to the two boxes and leaves their buttons at their
    // natural size.
    contenu->setColumnStretch(1, 1);
    contenu->setColumnStretch(3, 1);
    disposition->addLayout(contenu);

    // --- The current cell's text and its column's width -------------------------------------------
    auto* cellule = new QHBoxLayout;
    cellule->setSpacing(3);
    contenucase = nomme<QLineEdit>("contenucase", this);
    cellule->addWidget(contenucase, 1);
    cellule->addWidget(new QLabel(QStringLiteral("Largeur"), this));
    TextLargeur = boiteVerrouillee("TextLargeur", this);
    // Three digits are enough for the arrows' top value, 990. Their starting value of 60 is also
    // the default column width given to the grid below.
    TextLargeur->setMaxLength(3);
    TextLargeur->setFixedWidth(36);
    UpDownLargeur = new FlechesHautBas(0, 990, 10, 60, this);
    UpDownLargeur->setObjectName(QStringLiteral("UpDownLargeur"));
    cellule->addLayout(UpDownLargeur->Accoler(TextLargeur));
    disposition->addLayout(cellule);

    // --- The grid -------------------------------------------------------------------------------
    MSFlexGrid1 = nomme<QTableWidget>("MSFlexGrid1", this);
    // Hidden headers still govern the sizes of rows and columns, which is why the settings below
    // go through them.
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    for (QHeaderView* entete : {MSFlexGrid1->horizontalHeader(), MSFlexGrid1->verticalHeader()}) {
        // The style's own minimum would hold narrow columns wider than their set width, so it is
        // lowered to 1. With Fixed sections the user cannot drag a border, and sizes change by
        // code alone.
        entete->setMinimumSectionSize(1);
        entete->setSectionResizeMode(QHeaderView::Fixed);
    }
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(20);
    MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(60);
    // The grid opens no editor of its own. What is typed over a cell arrives in eventFilter and
    // goes to MSFlexGrid1_KeyPress.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    MSFlexGrid1->setWordWrap(false);
    // Tab goes from cell to cell through the editor's own handler; past the last cell it leaves.
    MSFlexGrid1->setTabKeyNavigation(false);
    // setItemDelegate does not take ownership; the grid given as parent is what deletes the
    // delegate.
    MSFlexGrid1->setItemDelegate(new DelegueCelluleTableau(MSFlexGrid1));
    MSFlexGrid1->setMinimumHeight(60);
    MSFlexGrid1->installEventFilter(this);
    disposition->addWidget(MSFlexGrid1, 1);

    // --- Rows and columns -------------------------------------------------------------------------
    auto* structure = new QHBoxLayout;
    structure->setSpacing(3);
    Opt[0] = nomme<QRadioButton>("Opt0", QStringLiteral("Tableau"), this);
    Opt[1] = nomme<QRadioButton>("Opt1", QStringLiteral("Sélection"), this);
    Opt[0]->setChecked(true);
    structure->addWidget(Opt[0]);
    structure->addWidget(Opt[1]);
    structure->addStretch();
    structure->addWidget(new QLabel(QStringLiteral("Ligne"), this));
    // In the mode "Tableau" the counts may be typed too: taken when the typing ends.
    TextLigne = nomme<QLineEdit>("TextLigne", this);
    TextLigne->setText(QStringLiteral("5"));
    TextLigne->setFixedWidth(44);
    // The arrows and the box each hold the number, so both start at 5. The range ends at 50 here,
    // and Opt_Click widens it for a table that has more rows.
    UpDownLigne = new FlechesHautBas(0, 50, 1, 5, this);
    UpDownLigne->setObjectName(QStringLiteral("UpDownLigne"));
    structure->addLayout(UpDownLigne->Accoler(TextLigne));
    structure->addWidget(new QLabel(QStringLiteral("Colonne"), this));
    TextColonne = nomme<QLineEdit>("TextColonne", this);
    TextColonne->setText(QStringLiteral("5"));
    TextColonne->setFixedWidth(44);
    UpDownColonne = new FlechesHautBas(0, 25, 1, 5, this);
    UpDownColonne->setObjectName(QStringLiteral("UpDownColonne"));
    structure->addLayout(UpDownColonne->Accoler(TextColonne));
    disposition->addLayout(structure);

    // --- The current cell's object and the paste ----------------------------------------------------
    auto* objet = new QHBoxLayout;
    objet->setSpacing(3);
    checkobj = nomme<QCheckBox>("checkobj", this);
    labelobjcourant = nomme<QLabel>("labelobjcourant", QStringLiteral("Objet courant"), this);
    objcourant = boiteVerrouillee("objcourant", this);
    cmd_insert_obj = nomme<QPushButton>("cmd_insert_obj", QStringLiteral("&Insérer objet"), this);
    CmdPaste = nomme<QToolButton>("CmdPaste", this);
    CmdPaste->setIcon(QIcon(ProgramFolder::Fichier(QStringLiteral("\\bmp\\tableau\\coller.png"))));
    CmdPaste->setIconSize(QSize(24, 24));
    CmdPaste->setToolTip(QStringLiteral("Coller"));
    // These are the four controls that ActiverInsertion switches together; a control added to one
    // list belongs in the other too.
    for (QWidget* w : std::initializer_list<QWidget*>{checkobj, labelobjcourant, objcourant, cmd_insert_obj})
        w->setEnabled(false);
    objet->addWidget(checkobj);
    objet->addWidget(labelobjcourant);
    objet->addWidget(objcourant, 1);
    objet->addWidget(cmd_insert_obj);
    objet->addWidget(CmdPaste);
    disposition->addLayout(objet);

    // --- Handlers ---------------------------------------------------------------------------------
    // A database or file error of a command is shown; the editor stays usable.
    RelierValeurTapee(NomTableau, this, [this] {
        // Before the first Ouvrir there is no table to receive the name. The text is stored as
        // typed here; making it unique is left to Valider.
        if (webtab)
            webtab->NomTableau = NomTableau->text();
    });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int l, int c) { MSFlexGrid1_Click(l, c); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) { MSFlexGrid1_DblClick(l, c); });
    // textChanged is also emitted when code sets the text, unlike textEdited. ignorerchange is
    // there to tell the two apart.
    connect(contenucase, &QLineEdit::textChanged, this, [this] { contenucase_Change(); });
    contenucase->installEventFilter(this);
    // clicked is emitted for the user's click but not for setChecked, so code that selects a mode
    // has to call Opt_Click itself, as Ouvrir does.
    connect(Opt[0], &QRadioButton::clicked, this, [this] { Opt_Click(0); });
    connect(Opt[1], &QRadioButton::clicked, this, [this] { Opt_Click(1); });
    // valueChanged also fires when code calls setValue with a new number; Opt_Click therefore
    // raises chargement around its own calls.
    connect(UpDownLigne, &QSpinBox::valueChanged, this, [this] { UpDownLigne_Change(); });
    connect(UpDownColonne, &QSpinBox::valueChanged, this, [this] { UpDownColonne_Change(); });
    RelierValeurTapee(TextLigne, this, [this] { CompteTape(true); });
    RelierValeurTapee(TextColonne, this, [this] { CompteTape(false); });
    connect(UpDownLargeur, &QSpinBox::valueChanged, this, [this] { UpDownLargeur_Change(); });
    connect(CmdPaste, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdPaste_Click(); }); });
    connect(cmd_insert_obj, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { cmd_insert_obj_Click(); }); });
    connect(checkobj, &QCheckBox::toggled, this, [this] { OutilsFenetre::Executer([this] { checkobj_Click(); }); });
    connecterApparence();
    // The clipboard outlives the editor. Passing this as the context ends the connection when the
    // editor is destroyed, so the lambda is never run on a dead object.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { VerifierPressePapiers(); });
}

void WebTableauCtr::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // Brings the paste button up to date at each showing, without waiting for the clipboard's next
    // change.
    VerifierPressePapiers();
}

bool WebTableauCtr::eventFilter(QObject* objet, QEvent* evenement)
{
    // Tab and Shift+Tab go from cell to cell, from the grid and from the cell's box alike.
    if ((objet == MSFlexGrid1 || objet == contenucase) && evenement->type() == QEvent::KeyPress) {
        // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier, hence the two
        // codes: Tab asks for the neighbour at +1, Shift+Tab for the one at -1.
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // The key is swallowed only when CelluleVoisine answers true. Otherwise it goes through
        // the tests below like any other key, so a Tab from the grid also reaches
        // MSFlexGrid1_KeyPress.
        if ((touche == Qt::Key_Tab || touche == Qt::Key_Backtab) && CelluleVoisine(touche == Qt::Key_Tab ? 1 : -1))
            return true;
    }
    if (objet == MSFlexGrid1 && evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Delete) {
            MSFlexGrid1_KeyDown();
            return true;
        }
        // The handler's answer is the filter's answer: true stops the key here, false lets the
        // grid treat it as usual.
        return MSFlexGrid1_KeyPress(touche->text(), touche->key());
    }
    // Neither branch returns, because the box must still receive the key or the loss of focus. The
    // filter runs before the box does, so the flag is already down when the key changes the text
    // and contenucase_Change is called. Leaving the box calls ModifierTableau.
    if (objet == contenucase) {
        if (evenement->type() == QEvent::KeyPress)
            ignorerchange = false; // what the user types reaches the grid
        else if (evenement->type() == QEvent::FocusOut)
            ModifierTableau();
    }
    return QWidget::eventFilter(objet, evenement);
}

// --- The object manager's protocol ----------------------------------------------------------------

void WebTableauCtr::Initialize(Connexion* cone, int32_t, Tessera* globalc)
{
    (void)cone; // the table's own connection serves every query
    casecour = globalc;
    chargement = false;
}

// The table is read at once, so it may not be null. It is also kept in webtab and written to
// later, by the name's handler and by Valider, so it must stay alive as long as the editor works
// on it.
void WebTableauCtr::Ouvrir(WebTableau* wtab, ValidationTessera*)
{
    chargement = true;
    webtab = wtab;
    NomTableau->setText(webtab->NomTableau);
    MontrerCouleur(CouleurMenuH, webtab->CouleurMenuH);
    MontrerCouleur(CouleurMenuV, webtab->CouleurMenuV);
    // -1 is no colour that could be shown: the box gets white and the check box carries the
    // meaning. White needs no care about byte order, as its three bytes are equal.
    if (webtab->CouleurContenu == -1) {
        MontrerCouleur(CouleurContenu, 0xFFFFFF);
        CheckTransparent->setChecked(true);
    } else {
        MontrerCouleur(CouleurContenu, webtab->CouleurContenu);
        CheckTransparent->setChecked(false);
    }
    Epaisseur->setText(QString::number(webtab->Epaisseur));
    ScrollEpaisseur->setValue(webtab->Epaisseur);
    SelectionnerPosition(PositionContenu, webtab->PositionContenu);
    SelectionnerPosition(PositionMenuH, webtab->PositionMenuH);
    SelectionnerPosition(PositionMenuV, webtab->PositionMenuV);
    // The handlers run as the boxes change and write back what was just read: opening leaves the
    // object as it was.
    CheckMenuH->setChecked(webtab->MenuH);
    CheckMenuV->setChecked(webtab->Menuv);
    // The frames are set directly because setChecked emits toggled only on a real change. A box
    // that is already checked, as after construire, sends nothing for a table with MenuH true.
    FrameMenuH->setEnabled(webtab->MenuH);
    FrameMenuV->setEnabled(webtab->Menuv);
    objcourant->clear();
    contenucase->clear();
    CocherObjet(false);
    // Has to come before Opt_Click(0), which copies the row and column counts of the grid into the
    // boxes and arrows.
    ChargerGrille(webtab->TabHtml());
    AfficherStyles();
    Opt[0]->setChecked(true);
    Opt_Click(0);
    // Opt_Click lowers the flag when it ends, so it is raised again for the remaining steps.
    chargement = true;
    // No cell is current until the user clicks one: nothing may be written or inserted before.
    ActiverInsertion(false);
    contenucase->setEnabled(false);
    VerifierPressePapiers();
    chargement = false;
    // The sample comes after everything else is shown, so an Erreur here costs only the sample.
    // Other kinds of exception still go to the caller.
    try {
        ApercuStyle();
    } catch (const Erreur&) {
        // the sample page is only a help: the table opens without it
    }
    // The clear() above changed the box by code; from here on a change of its text counts as the
    // user's.
    ignorerchange = false;
}

// Returns -2 for an empty name, before anything is written to the table, and 0 once the name is
// settled. The name found by NomUnique goes into the object only; the box keeps what was typed.
int16_t WebTableauCtr::Valider(bool)
{
    if (NomTableau->text().isEmpty())
        return -2;
    webtab->NomTableau = NomsObjets::NomUnique(*webtab->ConnexionTableau, QStringLiteral("Tableau"),
                                               QStringLiteral("NumTableau"), QStringLiteral("NomTableau"),
                                               NomTableau->text(), webtab->NumTableau);
    return 0;
}

bool WebTableauCtr::ModeSelection() const
{
    // Radio buttons with the same parent exclude each other in Qt, so testing one of the two is
    // enough.
    return Opt[1]->isChecked();
}

// Gives the two boxes and their arrows the meaning of the chosen mode: with 0 they hold the size
// of the grid, with 1 the place of the current cell. Places count from 0, so a cell in the second
// row and first column shows 1 and 0.
void WebTableauCtr::Opt_Click(int index)
{
    // The setValue calls below emit valueChanged, which must not be taken for the user asking for
    // more or fewer rows and columns.
    chargement = true;
    // A position is shown, not typed: the arrows insert or delete at the current cell.
    TextLigne->setReadOnly(index != 0);
    TextColonne->setReadOnly(index != 0);
    if (index == 0) {
        TextLigne->setText(QString::number(MSFlexGrid1->rowCount()));
        TextColonne->setText(QString::number(MSFlexGrid1->columnCount()));
    } else {
        // currentRow is -1 while no cell is current; qMax turns that into 0, the lowest value the
        // arrows accept.
        TextLigne->setText(QString::number(qMax(0, MSFlexGrid1->currentRow())));
        TextColonne->setText(QString::number(qMax(0, MSFlexGrid1->currentColumn())));
    }
    const int colonnes = TextColonne->text().toInt();
    // A spin box cuts a value down to its maximum. With the limit of 25, a table of 30 columns
    // would leave the arrows at 25 beside a box that says 30, so the maximum first becomes 30. It
    // is not lowered again here when a smaller table follows.
    if (colonnes > UpDownColonne->maximum())
        UpDownColonne->setMaximum(colonnes);
    UpDownColonne->setValue(colonnes);
    const int lignes = TextLigne->text().toInt();
    if (lignes > UpDownLigne->maximum())
        UpDownLigne->setMaximum(lignes);
    UpDownLigne->setValue(lignes);
    // Taken from the same numbers as the boxes and arrows, so that all of them agree before the
    // handlers are let in again.
    colonneprec = colonnes;
    ligneprec = lignes;
    // Lowered outright, not put back to its earlier state: a caller that is still loading has to
    // raise it again.
    chargement = false;
}

void WebTableauCtr::VerifierPressePapiers()
{
    // Spreadsheets and word processors offer their cells as plain text along with a rich form.
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    // mimeData can be null, hence the first test. Text alone is not enough, nor is a rich form
    // without text: a copied picture with no text leaves the button disabled, while cells that
    // come as text and HTML enable it.
    const bool riche = donnees && !donnees->text().isEmpty()
                       && (donnees->hasFormat(QStringLiteral("text/rtf")) || donnees->hasFormat(QStringLiteral("application/rtf"))
                           || donnees->hasHtml());
    CmdPaste->setEnabled(riche);
}

// The dialog is made at the first request and then reused, so it keeps the state it was left in.
// The editor is its parent and deletes it.
frmChoixSep* WebTableauCtr::ChoixSeparateur()
{
    if (!m_choixSep)
        m_choixSep = new frmChoixSep(this);
    return m_choixSep;
}

// One switch for all the controls that act on the current cell's object, so that none stays usable
// while no cell is current.
void WebTableauCtr::ActiverInsertion(bool actif)
{
    for (QWidget* w : std::initializer_list<QWidget*>{objcourant, checkobj, cmd_insert_obj, labelobjcourant})
        w->setEnabled(actif);
}
