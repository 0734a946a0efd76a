/*
 * Lets the user pick a recent project, browse for one or start the wizard, then hands the
 * resulting path to the main window. Ouvrir builds a temporary screen, preparer fills it and
 * decides whether it shows at all, and exec runs it. The handlers end exec by hiding the dialog
 * and leave their answer in m_resultat, since exec's own return value is not used. The rows of
 * ListMRU and the entries of m_recents must stay in step: row r is entry r + 1.
 */
#include "studio/ui/projet/frmDemarrage.h"

#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/ui/projet/AssistantProjet.h"
#include "studio/ui/principal/FenetrePrincipale.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kVersion = QStringLiteral("3.5");

// Index of the last separator, or -1 when the path has none or is empty.
qsizetype dernierSeparateur(const QString& chemin)
{
    for (qsizetype i = chemin.size() - 1; i >= 0; --i)
        if (Chemin::EstSeparateur(chemin.at(i)))
            return i;
    return -1;
}

} // namespace

// The window hints give a title bar without a close button. A null main window is accepted: the
// dialog then has no parent and ouvrirChemin does nothing.
frmDemarrage::frmDemarrage(FenetrePrincipale* principale)
    : QDialog(principale ? principale->Fenetre() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_principale(principale)
{
    setObjectName(QStringLiteral("frmDemarrage"));
    setFixedSize(Twips::EnPixels(5820), Twips::EnPixels(4410));
    m_imagesBouton[0] = OutilsFenetre::ImageFenetre(QStringLiteral("parcourir1.png"));
    m_imagesBouton[1] = OutilsFenetre::ImageFenetre(QStringLiteral("parcourir2.png"));
    m_imagesBouton[2] = OutilsFenetre::ImageFenetre(QStringLiteral("parcourir3.png"));

    auto* colonne = new QVBoxLayout(this);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* haut = new QHBoxLayout(frame1);
    haut->setContentsMargins(0, 0, 0, 0);
    auto* image1 = new QLabel(frame1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(OutilsFenetre::ImageFenetre(QStringLiteral("demarrage_logo.png")));
    haut->addWidget(image1);
    haut->addStretch();
    colonne->addWidget(frame1);

    OptionNouveau = new QRadioButton(QStringLiteral("Démarrer l'assistant de création de projet"), this);
    OptionNouveau->setObjectName(QStringLiteral("OptionNouveau"));
    OptionNouveau->setIcon(QIcon(OutilsFenetre::ImageFenetre(QStringLiteral("demarrage_assistant.png"))));
    colonne->addWidget(OptionNouveau);
    OptionOuvrir = new QRadioButton(QStringLiteral("Ouvrir un &projet existant"), this);
    OptionOuvrir->setObjectName(QStringLiteral("OptionOuvrir"));
    OptionOuvrir->setChecked(true);
    colonne->addWidget(OptionOuvrir);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Tracking is needed on both the frame and the picture: without it Qt sends move events only
    // while a button is held, and the hover drawing would not follow the pointer.
    Frame2->setMouseTracking(true);
    auto* cadre = new QHBoxLayout(Frame2);
    cadre->setContentsMargins(0, 0, 0, 0);
    ListMRU = new QListWidget(Frame2);
    ListMRU->setObjectName(QStringLiteral("ListMRU"));
    ListMRU->setFixedHeight(Twips::EnPixels(2010));
    cadre->addWidget(ListMRU);
    PictureToolBar = new QLabel(Frame2);
    PictureToolBar->setObjectName(QStringLiteral("PictureToolBar"));
    PictureToolBar->setMouseTracking(true);
    PictureToolBar->setCursor(Qt::PointingHandCursor);
    PictureToolBar->setToolTip(QStringLiteral("Parcourir"));
    PictureToolBar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureToolBar->setMinimumSize(24, 24);
    cadre->addWidget(PictureToolBar, 0, Qt::AlignTop);
    colonne->addWidget(Frame2);

    // Fills in CommandOK and CommandAnnuler, so it must come before the connections.
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandOK, CommandAnnuler, "CommandOK", "CommandAnnuler",
                                                   QStringLiteral("OK")));

    connect(CommandOK, &QToolButton::clicked, this, &frmDemarrage::actionOK);
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmDemarrage::annuler);
    connect(ListMRU, &QListWidget::itemDoubleClicked, this, &frmDemarrage::actionOK);
    // Bound to clicked, which setChecked does not emit; preparer therefore calls these handlers
    // itself after checking an option.
    connect(OptionNouveau, &QRadioButton::clicked, this, &frmDemarrage::optionNouveauClick);
    connect(OptionOuvrir, &QRadioButton::clicked, this, &frmDemarrage::optionOuvrirClick);

    // The screen sees every key before its controls (Enter is OK wherever the focus is), and
    // the pointer over the browse picture and its frame.
    installEventFilter(this);
    // Must stay after the last widget is built: a child added later would not have its keys and
    // mouse events filtered.
    for (QWidget* enfant : findChildren<QWidget*>())
        enfant->installEventFilter(this);
}

QString frmDemarrage::LibelleListe(const QString& chemin)
{
    if (chemin.size() <= 75)
        return chemin;
    qsizetype premier = -1;
    // Starting at index 3 passes over a root such as "C:\", so the first folder is kept in the
    // label.
    for (qsizetype i = 3; i < chemin.size(); ++i)
        if (Chemin::EstSeparateur(chemin.at(i))) {
            premier = i;
            break;
        }
    const qsizetype dernier = dernierSeparateur(chemin);
    // No separator to cut at, or nothing between the first and the last one to leave out.
    if (premier < 0 || premier == dernier)
        return chemin;
    return chemin.left(premier + 1) + QStringLiteral("...") + chemin.at(premier) + chemin.mid(dernier + 1);
}

bool frmDemarrage::Ouvrir(FenetrePrincipale* principale, bool surDemande, bool projetExistant)
{
    frmDemarrage ecran(principale);
    if (!ecran.preparer(surDemande, projetExistant))
        return false; // the wizard ran without the screen
    // Returns once a handler has hidden the dialog and finished its work, the opening of the
    // project included.
    ecran.exec();
    return ecran.m_resultat;
}

// Steps before the screen shows; false when it must not show.
bool frmDemarrage::preparer(bool surDemande, bool projetExistant)
{
    // While this method runs, the flag keeps optionNouveauClick from starting the wizard when the
    // screen was asked for. It is cleared at the end, so that a later click on that option starts
    // the wizard at once.
    m_surDemande = surDemande;
    setWindowTitle(QStringLiteral("Démarrage d'Orvane Studio ") + kVersion);

    ListMRU->clear();
    m_recents.Init2(15, 15, QStringLiteral("RecentFiles"), QStringLiteral("0"), true);
    m_recents.ReadList();
    int k = 1;
    while (k <= m_recents.Count()) {
        const QString chemin = m_recents.GetName(k);
        if (!Chemin::FichierExiste(chemin)) {
            m_recents.Remove(k);
            // k is not advanced, because the next entry takes the removed one's number. With the
            // second of three files gone, entry 2 is removed and the former entry 3 is tested as
            // the new 2. Only kept entries get a row, which holds rows and entries in step.
            continue;
        }
        ListMRU->addItem(LibelleListe(chemin));
        ++k;
    }
    try {
        m_recents.WriteList();
    } catch (const Erreur&) {
        // the stored list keeps its entries; the next opening drops them again
    }

    if (ListMRU->count() == 0 && projetExistant) {
        OptionOuvrir->setChecked(true);
        optionOuvrirClick();
    } else if (ListMRU->count() == 0) {
        OptionNouveau->setChecked(true);
        optionNouveauClick();
        dessinerParcourir(1);
        // At start-up optionNouveauClick has already run the wizard to its end through actionOK,
        // so there is nothing left to show.
        if (!m_surDemande)
            return false;
    } else {
        // Selects the first row, so that OK or Enter opens that project straight away.
        ListMRU->setCurrentRow(0);
        dessinerParcourir(2);
    }
    OptionOuvrir->setEnabled(true);
    m_pointeurAilleurs = true;
    m_surDemande = false;
    return true;
}

// Takes 1 to 3 and reads the array at numero - 1; another value would fall outside it. If the
// picture could not be loaded, a standard folder icon is drawn in the matching state.
void frmDemarrage::dessinerParcourir(int numero)
{
    m_imageParcourir = numero;
    const QPixmap& dessin = m_imagesBouton[numero - 1];
    if (dessin.isNull())
        PictureToolBar->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(24, 24,
                                  numero == 1 ? QIcon::Disabled : numero == 3 ? QIcon::Active : QIcon::Normal));
    else
        PictureToolBar->setPixmap(dessin);
    // Painted at once instead of at the next event loop pass, since the wizard may start right
    // after this call.
    PictureToolBar->repaint();
}

void frmDemarrage::ouvrirChemin(const QString& chemin)
{
    if (!m_principale)
        return;
    m_principale->OuvrirFich(Chemin::DossierEcrit(chemin), Chemin::NomFichier(chemin));
}

void frmDemarrage::actionOK()
{
    // With "open" checked and no row selected, neither branch runs and the screen stays open.
    if (OptionNouveau->isChecked()) {
        hide();
        if (AssistantProjet* assistant = AssistantProjet::Courant()) {
            const QString chemin = assistant->Ouvrir();
            // An empty path means that the wizard gave no project to open.
            if (!chemin.isEmpty())
                ouvrirChemin(chemin);
        }
    } else if (OptionOuvrir->isChecked() && !ListMRU->selectedItems().isEmpty()) {
        const int ligne = ListMRU->row(ListMRU->selectedItems().first());
        hide();
        // Lets the screen disappear before the opening starts.
        QApplication::processEvents();
        // The full path comes from m_recents, as the row's text may be shortened. It is read
        // before Add changes the list.
        const QString chemin = m_recents.GetName(ligne + 1);
        m_recents.Add(chemin);
        try {
            m_recents.WriteList();
        } catch (const Erreur&) {
            // the project opens all the same
        }
        ouvrirChemin(chemin);
    }
    m_resultat = true;
}

void frmDemarrage::annuler()
{
    hide();
    // Needed because an earlier OK without a selected row has already set the result to true.
    m_resultat = false;
}

// QDialog calls this on Escape and on a close request; doing nothing keeps the screen open in both
// cases.
void frmDemarrage::reject()
{
}

void frmDemarrage::parcourir()
{
    // The picture is a label that reacts through the event filter, so its disabled state is
    // checked here; it is disabled while the wizard option is chosen.
    if (!PictureToolBar->isEnabled())
        return;
    const QString chemin =
        MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Ouvrir"), QStringLiteral("Site Orvane (*.ovx)"), QString());
    if (chemin.isEmpty())
        return; // cancelled: the screen stays open
    hide();
    m_recents.Add(chemin);
    try {
        m_recents.WriteList();
    } catch (const Erreur&) {
    }
    m_resultat = true;
    ouvrirChemin(chemin);
}

void frmDemarrage::optionNouveauClick()
{
    ListMRU->setEnabled(false);
    PictureToolBar->setEnabled(false);
    dessinerParcourir(1);
    if (!m_surDemande)
        actionOK();
}

void frmDemarrage::optionOuvrirClick()
{
    ListMRU->setEnabled(true);
    PictureToolBar->setEnabled(true);
    dessinerParcourir(2);
}

bool frmDemarrage::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // Return is the main key, Enter the one on the keypad. The event is consumed, so that the
        // focused control does not act on it as well.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            actionOK();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (objet == PictureToolBar && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            parcourir();
            return true;
        }
        break;
    case QEvent::MouseMove:
        // m_pointeurAilleurs limits the drawing to the moment the pointer enters or leaves,
        // instead of every move.
        if (objet == PictureToolBar && PictureToolBar->isEnabled() && m_pointeurAilleurs) {
            dessinerParcourir(3);
            m_pointeurAilleurs = false;
        } else if (objet == Frame2 && !m_pointeurAilleurs
                   // a move over the picture reaches its frame too
                   && !PictureToolBar->geometry().contains(static_cast<QMouseEvent*>(evenement)->position().toPoint())) {
            // The picture gets no further moves once the pointer is off it, so leaving it is
            // noticed by a move over the frame. Both positions are in the frame's coordinates, as
            // the picture is its child.
            dessinerParcourir(2);
            m_pointeurAilleurs = true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objet, evenement);
}
