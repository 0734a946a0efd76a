/*
 * Runs a modal dialog in which the user picks a button model from a grid of previews and the
 * colour the buttons are drawn in. An opening stores the colours and the program folder, fills the
 * folder tree, draws the starting folder and then blocks until the dialog closes; the answer is
 * the path of the model, empty when none was chosen. Mouse events on the preview, the palette and
 * the swatch arrive through one event filter. Colour changes go through the text of the code
 * field, whose change handler updates the red, green and blue parts that the next drawing of the
 * folder reads. The selected cell is an index into the list of models of the current folder, so a
 * change of folder resets it.
 */
#include "paint/ui/frmPrincBouton.h"

#include "paint/CheminModele.h"
#include "paint/mHLSRGB.h"
#include "platform/image/OperationsBoutons.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The 5 extra pixels make the picture wider than its columns, which is why celluleValide also has
// to check the column.
constexpr int LargeurGrille = OrvaneImageLib::ColonnesGrille * OrvaneImageLib::LargeurCase + 5;
constexpr int LargeurDefilement = 17;
constexpr int HauteurZone = 300;
// Stored on the root node in place of a path, so that changerDossier can tell a click on the root
// from a click on a folder.
const QString CleRacine = QStringLiteral("Modele");

// A folder of models in words: stored models name their folder as it is on disk.
QString libelleDossierModeles(const QString& nom)
{
    // Only the label gets its accents here; the node keeps the real path as its data, and
    // preselection compares the name on disk.
    if (nom.compare(QLatin1String("Themes"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Thèmes");
    if (nom.compare(QLatin1String("Personnalises"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Personnalisés");
    return nom;
}

// Red is in the low byte and blue in the third one: 0x0080FF gives rgb(255, 128, 0).
QString styleCouleur(int32_t couleur)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(couleur & 0xFF)
        .arg((couleur >> 8) & 0xFF)
        .arg((couleur >> 16) & 0xFF);
}

} // namespace

// Lays the widgets out at fixed positions and connects them; what depends on the model folders or
// the colours passed in is left to Ouvrir.
frmPrincBouton::frmPrincBouton(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrincBouton"));
    setWindowTitle(QStringLiteral("Choix du type de bouton"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    TreeViewBouton = new QTreeWidget(this);
    TreeViewBouton->setObjectName(QStringLiteral("TreeViewBouton"));
    TreeViewBouton->setHeaderHidden(true);
    TreeViewBouton->setGeometry(8, 8, 180, HauteurZone);

    picScrollBox = new QFrame(this);
    picScrollBox->setObjectName(QStringLiteral("picScrollBox"));
    picScrollBox->setGeometry(196, 8, LargeurGrille + LargeurDefilement, HauteurZone);
    picScrollBox->setAutoFillBackground(true);
    PictureBouton = new QLabel(picScrollBox);
    PictureBouton->setObjectName(QStringLiteral("PictureBouton"));
    PictureBouton->setCursor(Qt::CrossCursor);
    // Without tracking, moves would arrive only while a button is held, and the frame could not
    // follow the pointer.
    PictureBouton->setMouseTracking(true);
    PictureBouton->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureBouton->setGeometry(0, 0, LargeurGrille, 5);
    PictureBouton->installEventFilter(this);
    Shape1 = new QFrame(PictureBouton);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The frame lies on top of the preview as its child; it must let the mouse through, or it
    // would take the clicks meant for the cell below it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->resize(97, 50);
    Shape1->hide();
    vscScroll = new QScrollBar(Qt::Vertical, picScrollBox);
    vscScroll->setObjectName(QStringLiteral("vscScroll"));
    vscScroll->hide();
    // Scrolling slides the whole picture under the fixed box: a value of 120 puts its top at -120.
    // Mouse positions stay relative to the picture, so cells need no correction for scrolling.
    connect(vscScroll, &QScrollBar::valueChanged, this, [this](int valeur) { PictureBouton->move(0, -valeur); });

    Labelchoixcouleur = new QLabel(QStringLiteral("Couleur des boutons"), this);
    Labelchoixcouleur->setObjectName(QStringLiteral("Labelchoixcouleur"));
    Labelchoixcouleur->setGeometry(8, 316, 180, 18);
    picPalette = new QLabel(this);
    picPalette->setObjectName(QStringLiteral("picPalette"));
    picPalette->setGeometry(8, 336, 180, 60);
    picPalette->setCursor(Qt::CrossCursor);
    picPalette->installEventFilter(this);
    // Same size as the label, so that a mouse position is directly a pixel position in the image.
    m_palette = QImage(picPalette->size(), QImage::Format_RGB32);

    auto* hexa = new QLabel(QStringLiteral("Hexa"), this);
    hexa->setObjectName(QStringLiteral("LabelHexa"));
    hexa->setGeometry(196, 338, 40, 22);
    txCol = new QLineEdit(QStringLiteral("#DDDDDD"), this);
    txCol->setObjectName(QStringLiteral("txCol"));
    txCol->setGeometry(240, 336, 90, 24);
    // Fires for setText as well as for typing; the palette and the swatch rely on this to pass on
    // their colour, and m_occupe silences it where that is not wanted.
    connect(txCol, &QLineEdit::textChanged, this, [this] { codeChange(); });
    ColorSelDef = new QLabel(this);
    ColorSelDef->setObjectName(QStringLiteral("ColorSelDef"));
    ColorSelDef->setGeometry(340, 336, 40, 24);
    ColorSelDef->setFrameShape(QFrame::Box);
    ColorSelDef->setToolTip(QStringLiteral("Double-cliquez pour choisir une couleur"));
    ColorSelDef->installEventFilter(this);

    auto* pied = new QWidget(this);
    pied->setObjectName(QStringLiteral("PiedChoixBouton"));
    // Has to come before the two connections below, which use the buttons handed over here.
    pied->setLayout(OutilsFenetre::PiedDialogueStyle(pied, CmdValider, CmdAnnuler));
    const int hauteurPied = std::max(pied->sizeHint().height(), 36);
    pied->setGeometry(196, 404, picScrollBox->geometry().right() - 196 + 1, hauteurPied);
    connect(CmdValider, &QToolButton::clicked, this, [this] { choisir(true); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] {
        m_resultat.clear();
        reject();
    });

    // right() is the last pixel inside the box, so 9 leaves a margin of 8; the height leaves 8
    // below the footer too.
    setFixedSize(picScrollBox->geometry().right() + 9, 404 + hauteurPied + 8);
    // itemClicked reacts to the user alone: selecting a node from code, as remplirArbre does, does
    // not load the folder a second time.
    connect(TreeViewBouton, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) { changerDossier(noeud); });
}

// Coul is the colour shown and handed back, while r, g and b are the parts the previews are first
// drawn with; they are taken as given and not derived from Coul. Coul is written only when a model
// was chosen, so a cancel leaves the caller's value as it was.
QString frmPrincBouton::Ouvrir(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond,
                               int32_t B_fond, const QString& chem, Connexion* con, const QString& boutonsel)
{
    const WebUtils utils;
    m_resultat.clear();
    // Keeps codeChange from reacting to the setText below and replacing the colour state during
    // the set-up.
    m_occupe = true;
    txCol->setText(utils.ColorToHexa(Coul));
    montrerCouleurSwatch(Coul);
    m_occupe = false;

    m_con = con;
    m_programme = chem;
    m_rouge = r;
    m_vert = g;
    m_bleu = b;
    // Validating without touching the colour keeps the current one.
    m_couleur = Coul;
    m_rougeFond = R_fond;
    m_vertFond = G_fond;
    m_bleuFond = B_fond;
    m_modeles.clear();
    m_dernierClic = {-1, -1};
    m_cellule = -1;

    OrvaneImageLib::OvxCreateSmallPalette(m_palette, 0, 0.5f, -1);
    picPalette->setPixmap(QPixmap::fromImage(m_palette));

    // The frame must stand out from the background: red and green are inverted and blue is full. A
    // white background gives (0, 0, 255), a black one (255, 255, 255). The clamp keeps
    // out-of-range parts within a byte.
    const int32_t cadre = mHLSRGB::CouleurRGB(std::clamp(255 - R_fond, 0, 255), std::clamp(255 - G_fond, 0, 255), 255);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid rgb(%1, %2, %3); background: transparent; }")
                              .arg(cadre & 0xFF)
                              .arg((cadre >> 8) & 0xFF)
                              .arg((cadre >> 16) & 0xFF));
    // Released before the tree is filled, because showing a preselected model sets the lock again.
    m_verrou = false;

    remplirArbre(boutonsel);
    // Needs the height of the preview, which is known only once the folder has been drawn.
    disposerDefilement();
    exec();

    if (!m_resultat.isEmpty())
        Coul = m_couleur;
    return m_resultat;
}

// Rebuilds the tree, then selects and draws one folder: that of the stored model `boutonsel` if it
// is listed, otherwise the first. Without a "modeles" folder the tree stays empty and nothing is
// drawn.
void frmPrincBouton::remplirArbre(const QString& boutonsel)
{
    TreeViewBouton->clear();
    const QDir modeles(m_programme + QStringLiteral("/modeles"));
    const QFileInfo personnels(CheminModele::DossierPersonnalises());
    if (!modeles.exists())
        return;
    auto* racine = new QTreeWidgetItem(TreeViewBouton, {QStringLiteral("Modèles")});
    racine->setData(0, Qt::UserRole, CleRacine);
    racine->setExpanded(true);

    QString dossierPreselectionne;
    m_fichierPreselectionne.clear();
    if (!boutonsel.isEmpty() && boutonsel.startsWith(QLatin1String("\\modeles"))) {
        // "\modeles" has 8 characters, so 9 also skips the separator after it:
        // "\modeles\Themes\a.png" leaves "Themes\a.png", split at the last separator into folder
        // "Themes" and file "a.png". With no separator left, the whole rest is the file name and
        // the folder is empty.
        QString reste = boutonsel.mid(9);
        reste.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const qsizetype barre = reste.lastIndexOf(QLatin1Char('\\'));
        m_fichierPreselectionne = reste.mid(barre + 1);
        dossierPreselectionne = barre < 0 ? QString() : reste.left(barre);
    }

    // The program's folders and the user's own one, by name; the user's folder stands for any
    // folder of that name in the program folder, where nothing of the user's is kept.
    QList<std::pair<QString, QString>> dossiers; // name, full path
    for (const QString& nom : modeles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (nom.compare(QLatin1String("Personnalises"), Qt::CaseInsensitive) != 0)
            dossiers.append({nom, modeles.filePath(nom)});
    if (personnels.isDir())
        dossiers.append({personnels.fileName(), personnels.filePath()});
    // The user's folder was appended last; sorting again without regard to case brings it to its
    // place among the others.
    std::stable_sort(dossiers.begin(), dossiers.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });

    QTreeWidgetItem* aMontrer = nullptr;
    for (const auto& [nom, chemin] : dossiers) {
        auto* noeud = new QTreeWidgetItem(racine, {libelleDossierModeles(nom)});
        noeud->setData(0, Qt::UserRole, chemin);
        if (!m_fichierPreselectionne.isEmpty() && nom == dossierPreselectionne)
            aMontrer = noeud;
    }
    // A stored model whose folder is gone leaves the first folder shown.
    if (!aMontrer && racine->childCount() > 0)
        aMontrer = racine->child(0);
    if (!aMontrer)
        return;
    // This does not raise itemClicked, so the folder is set and drawn explicitly below.
    TreeViewBouton->setCurrentItem(aMontrer);
    m_dossier = aMontrer->data(0, Qt::UserRole).toString();
    montrerDossier();
    // The Window colour shows because the box was told to fill its own background.
    QPalette fond = picScrollBox->palette();
    fond.setColor(QPalette::Window, QColor(std::clamp(m_rougeFond, 0, 255), std::clamp(m_vertFond, 0, 255),
                                           std::clamp(m_bleuFond, 0, 255)));
    picScrollBox->setPalette(fond);
}

// Reloads the models of m_dossier and redraws their previews with the current colours. It serves a
// new folder as well as a new colour; on a redraw the frame, the lock and the selected cell are
// left alone, so the choice survives a change of colour.
void frmPrincBouton::montrerDossier()
{
    picPalette->setEnabled(false);
    txCol->setEnabled(false);
    {
        const Sablier sablier;
        // Lets pending repaints through before the drawing starts, while clicks and keys wait, so
        // no handler for them can change the state halfway.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_modeles = OrvaneImageLib::ModelesDuDossier(m_dossier);
        if (!m_fichierPreselectionne.isEmpty()) {
            for (int k = 0; k < m_modeles.size(); ++k)
                if (QFileInfo(m_modeles[k]).fileName() == m_fichierPreselectionne) {
                    // Cells are numbered row by row: in a grid of 4 columns, model 6 would be in
                    // column 2 of row 1, both counted from 0.
                    placerCadre({k % OrvaneImageLib::ColonnesGrille, k / OrvaneImageLib::ColonnesGrille});
                    Shape1->show();
                    m_cellule = k;
                    m_verrou = true;
                    // Used once: otherwise each later redraw would bring the frame back to this
                    // model, whatever the user had picked since.
                    m_fichierPreselectionne.clear();
                    break;
                }
        }
        // Rounds up, so an incomplete last row counts: with 4 columns, 9 models would take 3 rows
        // and no models 0.
        m_lignes = int((m_modeles.size() + OrvaneImageLib::ColonnesGrille - 1) / OrvaneImageLib::ColonnesGrille);
        // The user's own pictures are shown as they are.
        const bool personnel = m_dossier.indexOf(QLatin1String("Personnalises"), 1) > 0;
        OrvaneImageLib::OvxCreateListBouton(m_apercu, m_dossier, 3, 3, 3, m_rouge, m_vert, m_bleu, m_rougeFond,
                                            m_vertFond, m_bleuFond, personnel ? 0 : -1);
        // The label takes the full size of the picture; disposerDefilement reads its height to
        // decide on scrolling.
        PictureBouton->resize(m_apercu.size());
        PictureBouton->setPixmap(QPixmap::fromImage(m_apercu));
    }
    picPalette->setEnabled(true);
    txCol->setEnabled(true);
}

void frmPrincBouton::changerDossier(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    const QString cle = noeud->data(0, Qt::UserRole).toString();
    // A click on the folder already shown is ignored, which keeps its selection and scroll
    // position.
    if (cle == CleRacine || cle == m_dossier)
        return;
    vscScroll->setValue(0);
    // The scroll bar moves the picture only when its value changes; this covers a bar that was
    // already at 0.
    PictureBouton->move(0, 0);
    PictureBouton->clear();
    m_dossier = cle;
    montrerDossier();
    // The old frame and index refer to the previous folder's list, so they are dropped; validating
    // then does nothing until a cell is pressed.
    Shape1->hide();
    m_dernierClic = {-1, -1};
    m_cellule = -1;
    disposerDefilement();
}

void frmPrincBouton::disposerDefilement()
{
    const int zone = picScrollBox->height();
    if (PictureBouton->height() > zone) {
        vscScroll->setGeometry(picScrollBox->width() - LargeurDefilement, 0, LargeurDefilement, zone);
        // The range is the part that does not fit: a preview 700 high in the zone of 300 scrolls
        // from 0 to 400.
        vscScroll->setRange(0, PictureBouton->height() - zone);
        vscScroll->setSingleStep(100);
        vscScroll->setPageStep(200);
        vscScroll->setValue(0);
        vscScroll->show();
    } else {
        vscScroll->hide();
    }
}

void frmPrincBouton::placerCadre(QPoint cellule)
{
    Shape1->move(cellule.x() * OrvaneImageLib::LargeurCase + 2, cellule.y() * OrvaneImageLib::HauteurCase + 2);
}

// Checks that a model lies under the cell. The column test comes first because a column past the
// last would give the index of the next row's first cell; the index test rejects the empty cells
// at the end of the last row. With 4 columns and 6 models, (1, 1) is model 5 and valid, (2, 1)
// would be 6 and is not.
bool frmPrincBouton::celluleValide(QPoint cellule) const
{
    return cellule.x() < OrvaneImageLib::ColonnesGrille
           && cellule.x() + OrvaneImageLib::ColonnesGrille * cellule.y() < m_modeles.size();
}

bool frmPrincBouton::eventFilter(QObject* objet, QEvent* evenement)
{
    // The event is only observed: it goes on to the base class afterwards, so the widgets still
    // get it. The filter sees events before a disabled widget refuses them, hence the explicit
    // isEnabled test for the swatch.
    if (objet == PictureBouton)
        sourisApercu(evenement);
    else if (objet == picPalette)
        sourisPalette(evenement);
    else if (objet == ColorSelDef && evenement->type() == QEvent::MouseButtonDblClick && ColorSelDef->isEnabled())
        choisirCouleurSwatch();
    return QDialog::eventFilter(objet, evenement);
}

// Moving only shows the frame, pressing selects the cell, releasing stores the model as the
// result, and a double click also closes the dialog. The right button undoes the selection and
// lets the frame follow the pointer again.
void frmPrincBouton::sourisApercu(QEvent* evenement)
{
    const auto type = evenement->type();
    // The cast below is valid for these mouse events only; the filter also delivers paint, resize
    // and other events.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return;
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint point = souris->position().toPoint();
    const QPoint cellule(point.x() / OrvaneImageLib::LargeurCase, point.y() / OrvaneImageLib::HauteurCase);
    switch (type) {
    case QEvent::MouseMove:
        // Once a model is chosen, the frame stays on it and no longer follows the pointer; a press
        // on another cell still moves it.
        if (m_verrou || cellule == m_dernierClic)
            return;
        placerCadre(cellule);
        if (celluleValide(cellule)) {
            Shape1->show();
        } else {
            Shape1->hide();
            m_cellule = -1;
        }
        return;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (souris->button() == Qt::RightButton) {
            m_verrou = false;
            Shape1->hide();
            m_cellule = -1;
            // Forgetting the last cell makes the next press on that same cell count as a new one.
            m_dernierClic = {-1, -1};
            return;
        }
        // The second press of a double click comes as the double click itself.
        if (cellule != m_dernierClic) {
            m_dernierClic = cellule;
            placerCadre(cellule);
            if (celluleValide(cellule)) {
                m_cellule = cellule.x() + OrvaneImageLib::ColonnesGrille * cellule.y();
                Shape1->show();
            } else {
                Shape1->hide();
                m_cellule = -1;
            }
        }
        if (type == QEvent::MouseButtonDblClick)
            choisir(true);
        return;
    default:
        // Stores the choice without closing, so the user can still change the colour or pick
        // another model.
        if (souris->button() != Qt::RightButton)
            choisir(false);
        return;
    }
}

void frmPrincBouton::choisir(bool fermer)
{
    // With no cell selected, validating has no effect and the dialog stays open. The upper bound
    // protects the access, since m_modeles is reloaded at each drawing.
    if (m_cellule < 0 || m_cellule >= m_modeles.size())
        return;
    m_resultat = m_modeles[m_cellule];
    if (fermer) {
        accept();
        return;
    }
    m_verrou = true;
}

// Pressing or dragging updates the colour code at once, but the previews are redrawn only on
// release, because each redraw rebuilds the whole folder.
void frmPrincBouton::sourisPalette(QEvent* evenement)
{
    const auto type = evenement->type();
    if (type == QEvent::MouseButtonRelease) {
        if (!m_dossier.isEmpty())
            montrerDossier();
        return;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return;
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    // Reads the held buttons, since a move event carries no button of its own.
    if (!(souris->buttons() & Qt::LeftButton))
        return;
    const QPoint point = souris->position().toPoint();
    // Strictly inside: the edge pixels are not colours of the palette.
    if (point.x() <= 0 || point.y() <= 0 || point.x() >= m_palette.width() - 1 || point.y() >= m_palette.height() - 1)
        return;
    const QRgb pixel = m_palette.pixel(point);
    // Packs red into the low byte: (255, 128, 0) becomes 255 + 128 * 256 = 33023.
    const int32_t couleur = qRed(pixel) + qGreen(pixel) * 256 + qBlue(pixel) * 65536;
    txCol->setText(WebUtils().ColorToHexa(couleur));
}

// Normalises the typed code, then derives the swatch and the colour parts from it. The previews
// are not redrawn here; the new parts take effect at the next montrerDossier.
void frmPrincBouton::codeChange()
{
    if (m_occupe)
        return;
    // Writing the normalised text back raises textChanged again; the flag stops that second call
    // at the test above.
    m_occupe = true;
    // setText moves the cursor to the end, which would disturb typing in the middle of the code,
    // so the position is saved and restored. Position 0 becomes 1, behind the first character.
    const int position = txCol->cursorPosition();
    const QString normal = WebUtils::CodeCouleurSaisi(txCol->text());
    txCol->setText(normal);
    txCol->setCursorPosition(position == 0 ? 1 : position);
    const WebUtils utils;
    // Must run before the next line, which reads the m_couleurSwatch it sets.
    montrerCouleurSwatch(utils.HexaToLong(normal));
    m_couleur = m_couleurSwatch;
    m_rouge = utils.ColorToRed(m_couleur);
    m_vert = utils.ColorToGreen(m_couleur);
    m_bleu = utils.ColorToBlue(m_couleur);
    m_occupe = false;
}

void frmPrincBouton::choisirCouleurSwatch()
{
    ColorSelDef->setEnabled(false);
    const int32_t choisie = MessageService::Actif().ChoisirCouleur(m_couleurSwatch);
    // A negative answer means no colour was chosen, and everything stays as it was.
    if (choisie >= 0) {
        const int32_t couleur = choisie & 0xFFFFFF;
        montrerCouleurSwatch(couleur);
        // Through codeChange this updates the colour parts, so it has to precede the redraw that
        // uses them.
        txCol->setText(WebUtils().ColorToHexa(couleur));
        if (!m_dossier.isEmpty())
            montrerDossier();
    }
    ColorSelDef->setEnabled(true);
}

void frmPrincBouton::montrerCouleurSwatch(int32_t couleur)
{
    m_couleurSwatch = couleur;
    // A negative value is not a colour; the swatch then goes back to its unstyled look.
    ColorSelDef->setStyleSheet(couleur < 0 ? QString() : styleCouleur(couleur));
}
