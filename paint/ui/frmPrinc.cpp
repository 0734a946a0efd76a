/*
 * Runs the picture editor window: it builds the menus, tool panels, scrolled view and status bar,
 * and passes what the user does to m_modele, which holds the picture, its history, the zoom, the
 * selection and the guide lines. A command changes the model first, then rafraichir copies the new
 * state to the widgets. Ouvrir drives a session: Preparer resets the state and opens or scans a
 * picture, exec runs the dialog, and the results are read from the model afterwards. The mouse
 * signals of the view take a lighter path that redraws only the selection, the guide lines and the
 * readouts. Leaving goes through closeEvent, which may refuse, or through the two buttons that
 * call done themselves.
 */
#include "paint/ui/frmPrinc.h"

#include "paint/ui/VueImageEditeur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/Numerisation.h"
#include "platform/image/OperationsBoutons.h"
#include "platform/image/OperationsImage.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/ChoixNumeriseur.h"
#include "platform/ui/Sablier.h"
#include "platform/ui/PaletteCouleur.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the one set of scanner functions shared by all the windows. It is created empty at the
// first call, and while a function is empty selectsource_Click and acquerir use the built-in
// device chooser and acquisition instead.
frmPrinc::Scanner& scannerInstalle()
{
    static frmPrinc::Scanner scanner;
    return scanner;
}

// Builds a style sheet text from a stored colour number. The mask drops the alpha byte and the
// padding keeps six digits: red 0, green 15, blue 255 gives "fff", padded to "000fff", whereas
// "#fff" would be read as white.
QString texteCouleur(int32_t couleur)
{
    return QStringLiteral("background-color: #%1;").arg(QString::number(PaletteCouleur::VersQColor(couleur).rgb() & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')));
}

// A picture of the program folder's editor set, or a null icon when it is missing.
QIcon icone(const QString& nom)
{
    const QString chemin = ProgramFolder::Fichier(QStringLiteral("\\bmp\\paint\\") + nom);
    return QFileInfo::exists(chemin) ? QIcon(chemin) : QIcon();
}

// The palette picture: a press, or a move with the left button held, picks its colour.
class PalettePeinte : public QLabel
{
public:
    explicit PalettePeinte(frmPrinc* fenetre) : m_fenetre(fenetre)
    {
        setObjectName(QStringLiteral("picPalette"));
        // dessinerPalette makes its image from this size, so a pointer position in the label is
        // also a pixel position in the picture.
        setFixedSize(120, 60);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_fenetre->ChoisirCouleurPalette(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move event reports no button of its own in button(), so the held buttons are tested
        // here, unlike in the press handler.
        if (e->buttons() & Qt::LeftButton)
            m_fenetre->ChoisirCouleurPalette(e->position().toPoint());
    }

private:
    frmPrinc* m_fenetre;
};

} // namespace

// Tool tips of the effect buttons, indexed by tool number. The same number selects the picture
// files outil_N and the entry of the command table in executerOutil, so a tool inserted or moved
// here has to be inserted or moved in all three. The texts are read back as UTF-8.
const char* const frmPrinc::InfoBulles[frmPrinc::NombreOutils] = {
    "Coloriser",       "Luminosité", "Niveau de gris", "Négatif",    "Rotation",         "Inverser",        "Renverser",
    "Retourner",       "Découper",   "Redimensionner", "Mosaïque",   "Ajouter un cadre", "Ajouter du flou", "Ajouter du bruit",
};

// Replaces both scanner functions at once, for every window. They work as a pair: an installed
// ChoisirSource leaves m_appareil untouched, and the built-in acquisition returns no picture while
// that name is empty.
void frmPrinc::InstallerScanner(Scanner scanner)
{
    scannerInstalle() = std::move(scanner);
}

frmPrinc::frmPrinc(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("OrvanePaint 3.0"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    construire();
}

frmPrinc::~frmPrinc() = default;

// --- building the window ---

QAction* frmPrinc::ajouterAction(QMenu* menu, const QString& objet, const QString& texte, void (frmPrinc::*commande)(),
                                 const QKeySequence& raccourci)
{
    // The action belongs to the menu, and its object name is the key by which Action finds it
    // again.
    QAction* action = menu->addAction(texte);
    action->setObjectName(objet);
    if (!raccourci.isEmpty()) {
        action->setShortcut(raccourci);
        action->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the dialog as well ties its shortcut to the window itself, not just
        // to the menu that lists it.
        addAction(action);
    }
    // The lambda drops the checked flag that triggered carries, since the commands take no
    // argument.
    connect(action, &QAction::triggered, this, [this, commande] { (this->*commande)(); });
    return action;
}

QMenu* frmPrinc::menuFichier()
{
    auto* menu = new QMenu(QStringLiteral("&Fichier"), this);
    ajouterAction(menu, QStringLiteral("selectsource"), QStringLiteral("Sélectionner la source"),
                  &frmPrinc::selectsource_Click);
    m_scanner = ajouterAction(menu, QStringLiteral("Scanner"), QStringLiteral("Scanner"), &frmPrinc::Scanner_Click);
    // Stays grey until selectsource_Click has run; Preparer greys it again at each opening.
    m_scanner->setEnabled(false);
    menu->addSeparator();
    ajouterAction(menu, QStringLiteral("savefichier"), QStringLiteral("Enregi&strer"), &frmPrinc::savefichier_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_S));
    ajouterAction(menu, QStringLiteral("quitterfichier"), QStringLiteral("&Retour à OrvaneStudio"),
                  &frmPrinc::quitterfichier_Click, QKeySequence(Qt::CTRL | Qt::Key_Q));
    return menu;
}

QMenu* frmPrinc::menuEdition()
{
    auto* menu = new QMenu(QStringLiteral("&Édition"), this);
    // This action and the redo one are kept in members because rafraichir enables or greys them
    // from the state of the history.
    m_annuler = ajouterAction(menu, QStringLiteral("Annuler"), QStringLiteral("&Annuler"), &frmPrinc::Annuler_Click,
                              QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_retablir = ajouterAction(menu, QStringLiteral("retablir"), QStringLiteral("Ré&tablir"),
                               &frmPrinc::retablir_Click, QKeySequence(Qt::CTRL | Qt::Key_R));
    return menu;
}

QMenu* frmPrinc::menuImage()
{
    auto* menu = new QMenu(QStringLiteral("&Image"), this);
    ajouterAction(menu, QStringLiteral("Renverser"), QStringLiteral("Re&nverser"), &frmPrinc::Renverser_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_N));
    ajouterAction(menu, QStringLiteral("Retourner"), QStringLiteral("R&etourner"), &frmPrinc::Retourner_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_E));
    ajouterAction(menu, QStringLiteral("inverser"), QStringLiteral("&Inverser"), &frmPrinc::inverser_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_I));
    ajouterAction(menu, QStringLiteral("rotation"), QStringLiteral("Ro&tation"), &frmPrinc::rotation_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_T));
    ajouterAction(menu, QStringLiteral("redimensionner"), QStringLiteral("Re&dimensionner"),
                  &frmPrinc::redimensionner_Click, QKeySequence(Qt::CTRL | Qt::Key_W));
    ajouterAction(menu, QStringLiteral("decouper"), QStringLiteral("&Découper"), &frmPrinc::decouper_Click,
                  QKeySequence(Qt::Key_Delete));
    return menu;
}

QMenu* frmPrinc::menuEffets()
{
    auto* menu = new QMenu(QStringLiteral("&Effets"), this);
    QMenu* couleurs = menu->addMenu(QStringLiteral("Couleurs"));
    ajouterAction(couleurs, QStringLiteral("coloriser"), QStringLiteral("C&oloriser"), &frmPrinc::coloriser_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_O));
    ajouterAction(couleurs, QStringLiteral("niveau_gris"), QStringLiteral("Nivea&u de gris"),
                  &frmPrinc::niveau_gris_Click, QKeySequence(Qt::CTRL | Qt::Key_U));
    ajouterAction(couleurs, QStringLiteral("negatif"), QStringLiteral("Né&gatif"), &frmPrinc::negatif_Click,
                  QKeySequence(Qt::CTRL | Qt::Key_G));
    ajouterAction(couleurs, QStringLiteral("anti_yeux_rouges"), QStringLiteral("Anti yeux rouges"),
                  &frmPrinc::anti_yeux_rouges_Click);
    QMenu* luminosite = menu->addMenu(QStringLiteral("Luminosité"));
    ajouterAction(luminosite, QStringLiteral("ombre"), QStringLiteral("Assombrir"), &frmPrinc::ombre_Click);
    ajouterAction(luminosite, QStringLiteral("ombre_more"), QStringLiteral("Assombrir d'avantage"),
                  &frmPrinc::ombre_more_Click);
    luminosite->addSeparator();
    ajouterAction(luminosite, QStringLiteral("Brightness"), QStringLiteral("Eclaircir"), &frmPrinc::Brightness_Click);
    ajouterAction(luminosite, QStringLiteral("Brightness_more"), QStringLiteral("Eclaircir d'avantage"),
                  &frmPrinc::Brightness_more_Click);
    luminosite->addSeparator();
    ajouterAction(luminosite, QStringLiteral("contrast"), QStringLiteral("Contraster"), &frmPrinc::contrast_Click);
    ajouterAction(luminosite, QStringLiteral("contrast_more"), QStringLiteral("Contraster d'avantage"),
                  &frmPrinc::contrast_more_Click);
    menu->addSeparator();
    QMenu* cadre = menu->addMenu(QStringLiteral("Cadre"));
    ajouterAction(cadre, QStringLiteral("cadre"), QStringLiteral("Cadre simple"), &frmPrinc::cadre_Click);
    QMenu* deformations = menu->addMenu(QStringLiteral("Déformations"));
    QMenu* lissage = deformations->addMenu(QStringLiteral("Lissage"));
    ajouterAction(lissage, QStringLiteral("lisser"), QStringLiteral("Lisser"), &frmPrinc::lisser_Click);
    ajouterAction(lissage, QStringLiteral("lisser_more"), QStringLiteral("Lisser d'avantage"),
                  &frmPrinc::lisser_more_Click);
    QMenu* bruit = deformations->addMenu(QStringLiteral("Bruit"));
    ajouterAction(bruit, QStringLiteral("Bruit"), QStringLiteral("personnalisé"), &frmPrinc::Bruit_Click);
    QMenu* flou = deformations->addMenu(QStringLiteral("Flou"));
    ajouterAction(flou, QStringLiteral("flou"), QStringLiteral("Flou léger"), &frmPrinc::flou_Click);
    ajouterAction(flou, QStringLiteral("flou_more"), QStringLiteral("D'avantage de flou"), &frmPrinc::flou_more_Click);
    ajouterAction(deformations, QStringLiteral("Mosaique"), QStringLiteral("Mosaique"), &frmPrinc::Mosaique_Click);
    ajouterAction(deformations, QStringLiteral("contour"), QStringLiteral("Contours"), &frmPrinc::contour_Click);
    ajouterAction(deformations, QStringLiteral("cmdemboss"), QStringLiteral("Emboss"), &frmPrinc::cmdemboss_Click);
    return menu;
}

QFrame* frmPrinc::panneauOutils()
{
    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("PanneauOutils"));
    panneau->setFrameShape(QFrame::StyledPanel);
    auto* grille = new QGridLayout(panneau);

    auto* selection = new QPushButton(QStringLiteral("Sélection"), panneau);
    selection->setObjectName(QStringLiteral("cmdsel"));
    connect(selection, &QPushButton::clicked, this, &frmPrinc::cmdsel_Click);
    auto* pot = new QPushButton(QStringLiteral("Remplir"), panneau);
    pot->setObjectName(QStringLiteral("cmdpot"));
    connect(pot, &QPushButton::clicked, this, &frmPrinc::cmdpot_Click);
    grille->addWidget(selection, 0, 0);
    grille->addWidget(pot, 0, 1);

    m_groupeTolerance = new QGroupBox(QStringLiteral("Tolérance"), panneau);
    m_groupeTolerance->setObjectName(QStringLiteral("labeltot"));
    auto* ligneTolerance = new QHBoxLayout(m_groupeTolerance);
    m_tolerance = new QLabel(QStringLiteral("0"), m_groupeTolerance);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    auto* changerTolerance = new QPushButton(QStringLiteral("..."), m_groupeTolerance);
    changerTolerance->setObjectName(QStringLiteral("cmdtolerance"));
    connect(changerTolerance, &QPushButton::clicked, this, &frmPrinc::cmdtolerance_Click);
    ligneTolerance->addWidget(m_tolerance, 1);
    ligneTolerance->addWidget(changerTolerance);
    // Matches the starting tool, number 0, the selection: the tolerance can be changed only while
    // the fill tool is active.
    m_groupeTolerance->setEnabled(false);
    grille->addWidget(m_groupeTolerance, 1, 0, 1, 2);

    m_couleurDef = new QToolButton(panneau);
    m_couleurDef->setObjectName(QStringLiteral("ColorSelDef"));
    m_couleurDef->setFixedSize(40, 40);
    m_couleurDef->setToolTip(QStringLiteral("Couleur de remplissage"));
    connect(m_couleurDef, &QToolButton::clicked, this, &frmPrinc::ColorSelDef_Click);
    m_palette = new PalettePeinte(this);
    // The constructor keeps the window only as the receiver of the picked colours and gives the
    // label no parent, so the panel becomes its owner here.
    m_palette->setParent(panneau);
    grille->addWidget(m_couleurDef, 2, 0);
    grille->addWidget(m_palette, 2, 1);

    auto* lecture = new QHBoxLayout;
    m_couleurLue = new QLabel(panneau);
    m_couleurLue->setObjectName(QStringLiteral("ColorSel"));
    m_couleurLue->setFixedSize(24, 24);
    lecture->addWidget(m_couleurLue);
    // Adds a caption and a value label to the readout row and returns the value label. The minimum
    // width is measured on four digits, so going from "X" to a value such as 255 does not shift
    // the row.
    auto ajouterCode = [&](const QString& legende, const QString& objet) {
        auto* titre = new QLabel(legende, panneau);
        auto* code = new QLabel(QStringLiteral("X"), panneau);
        code->setObjectName(objet);
        code->setMinimumWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("2555")));
        code->setAlignment(Qt::AlignCenter);
        lecture->addWidget(titre);
        lecture->addWidget(code);
        return code;
    };
    m_codeR = ajouterCode(QStringLiteral("R"), QStringLiteral("CodeR"));
    m_codeG = ajouterCode(QStringLiteral("V"), QStringLiteral("CodeG"));
    m_codeB = ajouterCode(QStringLiteral("B"), QStringLiteral("CodeB"));
    grille->addLayout(lecture, 3, 0, 1, 2);

    m_zoom = new QComboBox(panneau);
    m_zoom->setObjectName(QStringLiteral("Zoom"));
    m_zoom->addItems(ModeleEditeurImage::EntreesZoom());
    // activated is emitted for a choice by the user, not for setCurrentIndex. Preparer therefore
    // calls ChoisirZoom itself after it has set the entry.
    connect(m_zoom, &QComboBox::activated, this, &frmPrinc::Zoom_Click);
    grille->addWidget(m_zoom, 4, 0, 1, 2);
    return panneau;
}

QFrame* frmPrinc::panneauEffets()
{
    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("PanneauEffets"));
    panneau->setFrameShape(QFrame::StyledPanel);
    auto* grille = new QGridLayout(panneau);
    for (int n = 0; n < NombreOutils; ++n) {
        auto* bouton = new QToolButton(panneau);
        bouton->setObjectName(QStringLiteral("PictureToolBar_%1").arg(n));
        bouton->setToolTip(QString::fromUtf8(InfoBulles[n]));
        // The highlighted picture shows while the mouse is over the button.
        QIcon image = icone(QStringLiteral("outil_%1.png").arg(n));
        const QIcon survol = icone(QStringLiteral("outil_%1_sel.png").arg(n));
        if (!survol.isNull())
            image.addPixmap(survol.pixmap(24, 24), QIcon::Active);
        // With neither picture file present the button shows its number, so it can still be told
        // apart and used.
        if (image.isNull())
            bouton->setText(QString::number(n));
        bouton->setIcon(image);
        bouton->setIconSize(QSize(24, 24));
        // The hover picture depends on this: a tool button takes the Active image of its icon
        // under the mouse only when it is auto-raised.
        bouton->setAutoRaise(true);
        bouton->setFixedSize(32, 32);
        // n is captured by value; a reference to the loop counter would be dangling by the time of
        // the click.
        connect(bouton, &QToolButton::clicked, this, [this, n] { executerOutil(n); });
        // Two buttons a row: tool 5 goes to row 2, column 1. The 14 tools fill rows 0 to 6, which
        // leaves rows 7 and 8 to the OK and Annuler buttons below.
        grille->addWidget(bouton, n / 2, n % 2);
        m_outils << bouton;
    }
    auto* valider = new QPushButton(icone(QStringLiteral("valider.png")), QStringLiteral("OK"), panneau);
    valider->setObjectName(QStringLiteral("Valider"));
    connect(valider, &QPushButton::clicked, this, &frmPrinc::Valider_Click);
    auto* annuler = new QPushButton(icone(QStringLiteral("annuler.png")), QStringLiteral("Annuler"), panneau);
    annuler->setObjectName(QStringLiteral("CmdAnnuler"));
    connect(annuler, &QPushButton::clicked, this, &frmPrinc::CmdAnnuler_Click);
    grille->addWidget(valider, NombreOutils / 2, 0, 1, 2);
    grille->addWidget(annuler, NombreOutils / 2 + 1, 0, 1, 2);
    return panneau;
}

void frmPrinc::construire()
{
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(2, 2, 2, 0);
    auto* menus = new QMenuBar(this);
    menus->addMenu(menuFichier());
    menus->addMenu(menuEdition());
    menus->addMenu(menuImage());
    menus->addMenu(menuEffets());
    racine->setMenuBar(menus);

    auto* corps = new QHBoxLayout;
    m_boite = new QScrollArea(this);
    m_boite->setObjectName(QStringLiteral("picScrollBox"));
    m_boite->setAlignment(Qt::AlignCenter);
    m_boite->setMouseTracking(true);
    m_vue = new VueImageEditeur;
    // The view is created without a parent; the scroll area takes ownership of it here.
    m_boite->setWidget(m_vue);
    m_boite->viewport()->setMouseTracking(true);
    // The filter and the mouse tracking go together: without tracking, the viewport would send
    // moves only while a button is held, and eventFilter would not see the pointer pass beside the
    // picture.
    m_boite->viewport()->installEventFilter(this);
    connect(m_vue, &VueImageEditeur::Appui, this, &frmPrinc::vueAppui);
    connect(m_vue, &VueImageEditeur::Deplacement, this, &frmPrinc::vueDeplacement);
    connect(m_vue, &VueImageEditeur::Relache, this, &frmPrinc::vueRelache);
    corps->addWidget(m_boite, 1);

    auto* droite = new QVBoxLayout;
    droite->setContentsMargins(0, 0, 10, 0);
    droite->addWidget(panneauOutils());
    droite->addSpacing(4);
    droite->addWidget(panneauEffets());
    droite->addStretch(1);
    corps->addLayout(droite);
    racine->addLayout(corps, 1);

    auto* etat = new QStatusBar(this);
    etat->setObjectName(QStringLiteral("StatusBar1"));
    etat->setSizeGripEnabled(false);
    auto panneauEtat = [&](const QString& objet, int etirement) {
        auto* label = new QLabel(etat);
        label->setObjectName(objet);
        etat->addWidget(label, etirement);
        return label;
    };
    m_panneauChemin = panneauEtat(QStringLiteral("chemin"), 4);
    m_panneauTaille = panneauEtat(QStringLiteral("taille"), 1);
    m_panneauPosition = panneauEtat(QStringLiteral("position"), 2);
    m_panneauTraitement = panneauEtat(QStringLiteral("traitement"), 1);
    racine->addWidget(etat);

    // These three calls write to the swatch, the palette and the readout labels, so they come
    // after panneauOutils has created them.
    definirCouleurRemplissage(0xFFFFFF);
    dessinerPalette();
    afficherLecture();
}

void frmPrinc::dessinerPalette()
{
    QImage image(m_palette->size(), QImage::Format_RGB32);
    OrvaneImageLib::OvxCreateSmallPalette(image, 0, 0.5f, -1);
    m_palette->setPixmap(QPixmap::fromImage(image));
}

// --- opening and closing ---

bool frmPrinc::Preparer(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t t_categ,
                        int32_t t_pages, int32_t p_categ, int32_t p_pages)
{
    // Everything left by an earlier session is reset before the picture is taken in, since the
    // same window can be opened again: the model first, then the tool, tolerance, fill colour and
    // scanner entry. When scanning fails the reset has already been done, but the window is not
    // shown.
    m_modele.Commencer(nom, decoupage, t_categ, t_pages, p_categ, p_pages);
    m_con = con;
    // Lets the next showEvent place the guide lines once more, for the new picture.
    m_lignesPlacees = false;
    m_echecTwain = false;
    m_modele.OutilCourant = 0;
    m_groupeTolerance->setEnabled(false);
    m_tolerance->setText(QStringLiteral("0"));
    definirCouleurRemplissage(0xFFFFFF);
    m_scanner->setEnabled(false);
    // 1 opens the file named by nom; any other value scans a picture.
    if (Opti == 1) {
        m_modele.OuvrirImage(nom);
    } else {
        selectsource_Click();
        // selectsource_Click has just set this flag. Giving up the choice of a source ends
        // quietly, whereas a failed acquisition below shows a message.
        if (m_echecTwain)
            return false;
        const QImage image = acquerir();
        if (image.isNull()) {
            m_echecTwain = true;
            MsgBox(Numerisation::MessageEchec, vbCritical);
            return false;
        }
        finirNumerisation(image, false);
    }
    m_zoom->setCurrentIndex(ModeleEditeurImage::EntreeZoomInitiale);
    // Must follow the loading and precede rafraichir, which shows the picture at the factor chosen
    // here.
    m_modele.ChoisirZoom(ModeleEditeurImage::EntreeZoomInitiale);
    // The picture taken in, opened or scanned, has written its snapshot 0 already.
    rafraichir();
    return true;
}

bool frmPrinc::Ouvrir(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t& t_categ,
                      int32_t& t_pages, int32_t p_categ, int32_t p_pages)
{
    // A failed preparation returns before the dialog runs, with t_categ and t_pages as the caller
    // passed them.
    if (!Preparer(nom, Opti, con, decoupage, t_categ, t_pages, p_categ, p_pages))
        return false;
    setWindowState(windowState() | Qt::WindowMaximized);
    setModal(true);
    exec();
    // The measured sizes go back to the caller only when they were accepted; otherwise both
    // arguments keep their values. The return value tells whether the picture was saved, whichever
    // way the dialog was closed.
    if (m_modele.TailleMenusAcceptee) {
        t_pages = m_modele.TaillePagesMesuree;
        t_categ = m_modele.TailleCategMesuree;
    }
    return m_modele.ImageEnregistree;
}

void frmPrinc::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // A window gets a show event again when it is restored after being minimised. The flag keeps
    // such an event from moving guide lines the user has already placed.
    if (!m_lignesPlacees) {
        m_lignesPlacees = true;
        placerLignesDepart();
        m_modele.Afficher();
    }
}

// Places the guide lines at the first showing, when the scroll area has its real size and
// ensureVisible can scroll it. The cut point is scaled to view pixels by the zoom: 100 at factor 2
// asks for x = 200 with a margin of 70 around it.
void frmPrinc::placerLignesDepart()
{
    m_modele.PlacerLignesDepart();
    rafraichir();
    // A cut point beyond the box is brought into view, with some room around it.
    if (m_modele.CoupeX > 0 || m_modele.CoupeY > 0)
        m_boite->ensureVisible(int(m_modele.CoupeX * m_modele.FacteurZoom),
                               int(m_modele.CoupeY * m_modele.FacteurZoom), 70, 70);
}

void frmPrinc::closeEvent(QCloseEvent* evenement)
{
    // A refusal ignores the event, and the dialog keeps running with nothing changed by this
    // method. The base handler is not called in either case: it would call reject, which here
    // leads back to close.
    if (!m_modele.PeutFermer()) {
        evenement->ignore();
        return;
    }
    evenement->accept();
    done(QDialog::Rejected);
}

void frmPrinc::reject()
{
    // Escape closes as the window's close box does: through the questions.
    close();
}

void frmPrinc::quitterfichier_Click()
{
    close();
}

// Closes only if the model has set FermetureConfirmee; otherwise the window stays open on the same
// picture. done does not pass through closeEvent, so PeutFermer is not asked.
void frmPrinc::Valider_Click()
{
    m_modele.Valider();
    if (m_modele.FermetureConfirmee)
        done(QDialog::Accepted);
}

// Leaves the whole window at once, without the PeutFermer test of closeEvent. It is not the undo
// command, which is Annuler_Click.
void frmPrinc::CmdAnnuler_Click()
{
    m_modele.AnnulerFenetre();
    done(QDialog::Rejected);
}

// --- file, history and zoom ---

void frmPrinc::savefichier_Click()
{
    Sablier sablier;
    m_modele.Enregistrer();
    rafraichir();
}

void frmPrinc::Annuler_Click()
{
    m_modele.Annuler();
    rafraichir();
}

void frmPrinc::retablir_Click()
{
    m_modele.Retablir();
    rafraichir();
}

void frmPrinc::Zoom_Click(int entree)
{
    Sablier sablier;
    m_modele.ChoisirZoom(entree);
    // The selection is in view pixels: a new zoom drops it.
    m_modele.AbandonnerSelection();
    rafraichir();
}

// Common path of a picture change: Modifier runs the given function, and its answer is returned so
// the caller knows whether the picture changed. The display is refreshed in both cases.
bool frmPrinc::AppliquerEffet(const std::function<bool(QImage&)>& effet)
{
    Sablier sablier;
    const bool change = m_modele.Modifier(effet);
    rafraichir();
    return change;
}

void frmPrinc::executerOutil(int index)
{
    using Commande = void (frmPrinc::*)();
    // Indexed by tool number, in the order of InfoBulles: button 8, "Découper", runs
    // decouper_Click. An index outside the table is ignored.
    static const Commande commandes[NombreOutils] = {
        &frmPrinc::coloriser_Click, &frmPrinc::Brightness_Click, &frmPrinc::niveau_gris_Click,
        &frmPrinc::negatif_Click,   &frmPrinc::rotation_Click,   &frmPrinc::inverser_Click,
        &frmPrinc::Renverser_Click, &frmPrinc::Retourner_Click,  &frmPrinc::decouper_Click,
        &frmPrinc::redimensionner_Click, &frmPrinc::Mosaique_Click, &frmPrinc::cadre_Click,
        &frmPrinc::flou_Click,      &frmPrinc::Bruit_Click,
    };
    if (index < 0 || index >= NombreOutils)
        return;
    // Handles the waiting events first, so the button is repainted before a command that may take
    // long. Other handlers can therefore run between the click and the command.
    QApplication::processEvents();
    (this->*commandes[index])();
    // Makes the editor the active window again once the command has returned, even if it opened a
    // dialog of its own.
    activateWindow();
}

// Searches the submenus too. Names are compared exactly, case included ("inverser" but
// "Renverser"), and the result is null when nothing matches.
QAction* frmPrinc::Action(const QString& nom) const
{
    return findChild<QAction*>(nom);
}

// --- showing the model ---

void frmPrinc::rafraichir()
{
    // Comes first because it hands the view its new size, while the guide lines and the selection
    // below are worked out from m_vue->size(). Computed earlier, they could be laid out for the
    // previous zoom or picture.
    m_vue->Montrer(&m_modele.ImageReelle, m_modele.FacteurZoom, m_modele.TailleVue());
    m_vue->PlacerLignes(m_modele.LignesGuides(m_vue->size()), m_modele.TraitsCroix());
    afficherSelection();
    m_annuler->setEnabled(m_modele.PeutAnnuler());
    m_retablir->setEnabled(m_modele.PeutRetablir());
    m_panneauChemin->setText(QLatin1Char(' ') + m_modele.nom + QLatin1Char(' '));
    m_panneauTaille->setText(QStringLiteral(" %1 × %2 ").arg(m_modele.LargeurReelle()).arg(m_modele.HauteurReelle()));
    m_panneauPosition->setText(m_modele.TextePosition);
}

// Updates the selection frame alone, so the mouse handlers can follow the pointer without showing
// the whole picture again.
void frmPrinc::afficherSelection()
{
    m_vue->PlacerSelection(m_modele.RectangleSelection(m_vue->size()), m_modele.SelectionEnCours);
}

void frmPrinc::afficherLecture()
{
    const std::optional<QRgb> couleur = m_modele.CouleurLue;
    // Writes one value, or "X" when there is none, on its own background in a legible text colour.
    // A red of 200 has lightness 100, below the limit, so its figures are white; the white
    // background of an empty readout has 255 and gets black text.
    auto code = [](QLabel* label, std::optional<int> valeur, QColor fond) {
        label->setText(valeur ? QString::number(*valeur) : QStringLiteral("X"));
        const bool clair = fond.lightness() > 128;
        label->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(fond.name(), clair ? QStringLiteral("black") : QStringLiteral("white")));
    };
    if (!couleur) {
        m_couleurLue->setStyleSheet(QStringLiteral("background-color: white;"));
        for (QLabel* label : {m_codeR, m_codeG, m_codeB})
            code(label, std::nullopt, Qt::white);
        return;
    }
    const int r = qRed(*couleur), g = qGreen(*couleur), b = qBlue(*couleur);
    m_couleurLue->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColor(r, g, b).name()));
    code(m_codeR, r, QColor(r, 0, 0));
    code(m_codeG, g, QColor(0, g, 0));
    code(m_codeB, b, QColor(0, 0, b));
}

// Keeps the stored number and the swatch in step. Change the fill colour through this method,
// since setting the field alone would leave the old colour on the button.
void frmPrinc::definirCouleurRemplissage(int32_t couleur)
{
    m_couleurRemplissage = couleur;
    m_couleurDef->setStyleSheet(texteCouleur(couleur));
}

// --- the mouse on the view ---

void frmPrinc::vueAppui(QPointF position, Qt::MouseButton bouton)
{
    // The button plays no part in a press; vueRelache is where the right one is told from the
    // others. The model decides from its current tool and state whether the press is a fill.
    Q_UNUSED(bouton)
    const ModeleEditeurImage::Appui appui = m_modele.Appuyer(position.x(), position.y());
    if (appui == ModeleEditeurImage::Appui::Remplissage)
        Remplir(position);
    afficherSelection();
}

void frmPrinc::vueDeplacement(QPointF position, Qt::MouseButtons boutons)
{
    Q_UNUSED(boutons)
    const bool lignes = m_modele.LignesEnDeplacement;
    // The line flag is read before this call, so lines that were moving when the event arrived are
    // redrawn below even if the call changes the flag.
    const ModeleEditeurImage::Pointeur pointeur = m_modele.Deplacer(position.x(), position.y(), m_vue->size());
    switch (pointeur) {
    case ModeleEditeurImage::Pointeur::QuatreDirections:
        m_vue->setCursor(Qt::SizeAllCursor);
        break;
    case ModeleEditeurImage::Pointeur::OuestEst:
        m_vue->setCursor(Qt::SizeHorCursor);
        break;
    case ModeleEditeurImage::Pointeur::NordSud:
        m_vue->setCursor(Qt::SizeVerCursor);
        break;
    default:
        m_vue->setCursor(Qt::CrossCursor);
        break;
    }
    if (lignes)
        m_vue->PlacerLignes(m_modele.LignesGuides(m_vue->size()), m_modele.TraitsCroix());
    afficherSelection();
    afficherLecture();
    m_panneauPosition->setText(m_modele.TextePosition);
}

void frmPrinc::vueRelache(QPointF position, Qt::MouseButton bouton)
{
    // The model returns a colour only when the release picks one, and that colour then becomes the
    // fill colour. Without one, only the selection frame is updated.
    const std::optional<QRgb> couleur = m_modele.Relacher(bouton == Qt::RightButton, position.x(), position.y());
    if (couleur)
        definirCouleurRemplissage(PaletteCouleur::DepuisQColor(QColor(*couleur)));
    afficherSelection();
}

bool frmPrinc::eventFilter(QObject* objet, QEvent* evenement)
{
    // The mouse over the box around the view empties the readout.
    if (objet == m_boite->viewport() && evenement->type() == QEvent::MouseMove) {
        m_modele.QuitterVue();
        afficherLecture();
        m_panneauPosition->clear();
    }
    // The move is only observed: it goes on to the usual handling instead of being swallowed.
    return QDialog::eventFilter(objet, evenement);
}

// --- tools and fill colour ---

void frmPrinc::cmdsel_Click()
{
    m_groupeTolerance->setEnabled(false);
    m_modele.OutilCourant = 0;
}

// Switches to tool 1, the fill. The selection is dropped and its frame updated at once, and the
// tolerance box opens; cmdsel_Click goes back to tool 0 and closes it.
void frmPrinc::cmdpot_Click()
{
    m_modele.AbandonnerSelection();
    afficherSelection();
    m_groupeTolerance->setEnabled(true);
    m_modele.OutilCourant = 1;
}

// The label text is the only store of the tolerance. A text that is not a number reads as 0.
int32_t frmPrinc::Tolerance() const
{
    return m_tolerance->text().toInt();
}

void frmPrinc::ColorSelDef_Click()
{
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_couleurRemplissage, m_con);
    // -1 means that no colour was chosen, and the current one stays.
    if (couleur != -1)
        definirCouleurRemplissage(couleur);
}

void frmPrinc::ChoisirCouleurPalette(QPoint point)
{
    const QPixmap image = m_palette->pixmap();
    // A drag that began on the palette keeps sending positions after leaving it, so they are
    // checked before the pixel is read. On the 120 by 60 picture, x from 1 to 119 and y from 1 to
    // 59 are accepted.
    if (point.x() <= 0 || point.y() <= 0 || point.x() >= image.width() || point.y() >= image.height())
        return;
    const QRgb pixel = image.toImage().pixel(point);
    definirCouleurRemplissage(PaletteCouleur::DepuisQColor(QColor(pixel)));
}

// --- crop ---

void frmPrinc::decouper_Click()
{
    Sablier sablier;
    // The selection is held in view pixels, so the model is given the size of the view along with
    // the function that does the cropping.
    m_modele.Decouper(m_vue->size(), OrvaneImageLib::OvxCrop);
    rafraichir();
}

// --- scanning ---

void frmPrinc::selectsource_Click()
{
    bool choisi = false;
    // An installed chooser answers yes or no and replaces the built-in one, which instead leaves a
    // device name in m_appareil, empty when none was chosen.
    if (const auto& choisir = scannerInstalle().ChoisirSource) {
        choisi = choisir(this);
    } else {
        ChoixNumeriseur choix(this);
        m_appareil = choix.Ouvrir();
        choisi = !m_appareil.isEmpty();
    }
    // This flag is how the outcome reaches Preparer, as the method returns nothing.
    m_echecTwain = !choisi;
    m_scanner->setEnabled(true);
}

// Takes a picture from the installed function if there is one, otherwise from the chosen device. A
// null image is the sign of failure, which both callers test before they use it.
QImage frmPrinc::acquerir()
{
    if (const auto& acquerirInstalle = scannerInstalle().Acquerir)
        return acquerirInstalle(this);
    if (m_appareil.isEmpty())
        return {};
    Sablier sablier;
    return Numerisation::Acquerir(m_appareil);
}

void frmPrinc::Scanner_Click()
{
    const QImage image = acquerir();
    // On failure the method stops before the model is touched, so the picture being edited stays
    // as it was.
    if (image.isNull()) {
        m_echecTwain = true;
        MsgBox(Numerisation::MessageEchec, vbCritical);
        return;
    }
    // true asks for a history step, because this scan replaces a picture already open; Preparer
    // passes false for the first picture of a session.
    finirNumerisation(image, true);
}

void frmPrinc::finirNumerisation(const QImage& image, bool etapeHistorique)
{
    m_modele.PrendreImage(image, etapeHistorique);
    rafraichir();
}
