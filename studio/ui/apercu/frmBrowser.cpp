/*
 * Runs a modal window around a web view, from loading a page to printing it or showing its source.
 * Raccordement hands out an adapter that makes a window for each call; Ouvrir loads the page
 * through Preparer, then holds the caller in exec. The picture labels pass their mouse events to
 * eventFilter, which calls survoler for the pictures and cliquer for the commands. One button
 * index ties NomsBoutons, m_images, PictureAssistant and cliquer together, so their orders must
 * change together. disposer lays out the children, first from the constructor and then on resize.
 */
#include "studio/ui/apercu/frmBrowser.h"

#include "platform/base/Twips.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/apercu/CodeSource.h"
#include "studio/ui/apercu/SchemaApercu.h"
#include "studio/ui/apercu/VueApercu.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QtMath>

namespace {

using Twips::EnPixelsArrondis;

// The variable exists for its initialiser, which registers a factory under the window's name
// during static initialisation.
[[maybe_unused]] const bool frmBrowserDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmBrowser"), [] { return new frmBrowser; });

constexpr int LargeurBouton = EnPixelsArrondis(555);
constexpr int HauteurBouton = EnPixelsArrondis(540);
constexpr int HautBouton = EnPixelsArrondis(10);
constexpr int HautNavigateur = EnPixelsArrondis(585);

// The pictures of the buttons in the program folder: <name>.png and <name>_survol.png.
const char* const NomsBoutons[frmBrowser::Boutons] = {"precedent", "accueil", "suivant", "imprimer", "source", "fermer"};

// Holds no state, so one shared instance can serve every call: the window is a local of Ouvrir and
// is destroyed once its modal loop ends.
class FenetreApercu final : public OrvaneBrowser::Fenetre
{
public:
    void Ouvrir(const QString& chemin, OrvaneBrowser& builder) override
    {
        frmBrowser fenetre;
        fenetre.Ouvrir(chemin, builder);
    }
};

} // namespace

frmBrowser::frmBrowser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmBrowser"), this);
    setWindowTitle(QStringLiteral("Visualisation des pages"));
    resize(EnPixelsArrondis(10515), EnPixelsArrondis(8400));
    // Without tracking, Qt reports moves only while a button is held, and hovering needs them on
    // both the window and the labels.
    setMouseTracking(true);

    for (int i = 0; i < Boutons; ++i) {
        const QString base = QStringLiteral("\\bmp\\apercu\\") + QLatin1String(NomsBoutons[i]);
        // The hover picture must be appended before the normal one, since Image computes the index
        // from that order.
        m_images << QPixmap(ProgramFolder::Fichier(base + QStringLiteral("_survol.png")))
                 << QPixmap(ProgramFolder::Fichier(base + QStringLiteral(".png")));
        auto* bouton = new QLabel(this);
        bouton->setObjectName(QStringLiteral("PictureAssistant%1").arg(i));
        bouton->setGeometry(0, HautBouton, LargeurBouton, HauteurBouton);
        bouton->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bouton->setAttribute(Qt::WA_TranslucentBackground);
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->setPixmap(Image(i, false));
        bouton->setMouseTracking(true);
        bouton->installEventFilter(this);
        PictureAssistant[i] = bouton;
    }
    brwWebBrowser = new VueApercu(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->move(0, HautNavigateur);
    connect(brwWebBrowser, &QWebEngineView::printFinished, this, [this](bool reussie) {
        if (!reussie)
            MsgBox(MessageErreurImpression);
        emit ImpressionTerminee(reussie);
    });
    // The first layout is done by hand, once all the children that disposer moves exist.
    disposer();
}

// Defined here because the unique_ptr needs the complete QPrinter type, which the header only
// declares.
frmBrowser::~frmBrowser() = default;

OrvaneBrowser::Fenetre* frmBrowser::Raccordement()
{
    static FenetreApercu fenetre;
    return &fenetre;
}

void frmBrowser::Preparer(const QString& chemin, OrvaneBrowser& builder)
{
    // A window used again may still have a button lit, so the index and the pictures are reset
    // together.
    m_survole = -1;
    for (int i = 0; i < Boutons; ++i)
        PictureAssistant[i]->setPixmap(Image(i, false));
    // The builder is handed over before the page is asked for, so that it is in place when the
    // view starts on the file.
    brwWebBrowser->Utiliser(builder);
    brwWebBrowser->Afficher(chemin);
}

void frmBrowser::Ouvrir(const QString& chemin, OrvaneBrowser& builder)
{
    Preparer(chemin, builder);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

QPixmap frmBrowser::Image(int bouton, bool survol) const
{
    // Button 3 has its hover picture at 6 and its normal one at 7. An index outside the list gives
    // a null pixmap.
    return m_images.value(2 * bouton + (survol ? 0 : 1));
}

void frmBrowser::Precedent()
{
    brwWebBrowser->back();
}

void frmBrowser::Accueil()
{
    // The home page of category 0, built from its link like any other.
    brwWebBrowser->Afficher(QStringLiteral("self=0"));
}

void frmBrowser::Suivant()
{
    brwWebBrowser->forward();
}

// Prints the loaded page on a printer the user chooses. A printer still held in m_imprimante means
// a print is running, and a second one is refused. Cancelling leaves m_imprimante empty, so the
// command stays available.
void frmBrowser::Imprimer()
{
    // The print command is there only for a page that has loaded.
    if (!brwWebBrowser->PageChargee() || m_imprimante) {
        MsgBox(MessageImpressionIndisponible);
        return;
    }
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    bool choisie = false;
    if (ChoixImprimante* choix = ChoixImprimante::Courant()) {
        choisie = choix->Choisir(*imprimante, this);
    } else {
        QPrintDialog dialogue(imprimante.get(), this);
        choisie = dialogue.exec() == QDialog::Accepted;
    }
    if (!choisie)
        return;
    // The printer must outlive the print, which ends later.
    m_imprimante = std::move(imprimante);
    // Connected before the print starts so that its end cannot be missed. Queued, so the printer
    // is destroyed after the view has finished emitting the signal; single shot, so that
    // connections do not pile up from one print to the next.
    connect(brwWebBrowser, &QWebEngineView::printFinished, this, [this] { m_imprimante.reset(); },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    brwWebBrowser->print(m_imprimante.get());
}

void frmBrowser::VoirSource()
{
    QString texte;
    if (!brwWebBrowser->Source(texte)) {
        MsgBox(MessageSansSource, vbExclamation);
        return;
    }
    CodeSource source(this);
    source.OuvrirTexte(texte);
}

void frmBrowser::survoler(int bouton)
{
    // Moves over the same button arrive in a stream; only a change of button touches the pictures.
    if (bouton == m_survole)
        return;
    if (m_survole >= 0)
        PictureAssistant[m_survole]->setPixmap(Image(m_survole, false));
    if (bouton >= 0)
        PictureAssistant[bouton]->setPixmap(Image(bouton, true));
    m_survole = bouton;
}

void frmBrowser::cliquer(int bouton)
{
    switch (bouton) {
    case 0: Precedent(); break;
    case 1: Accueil(); break;
    case 2: Suivant(); break;
    case 3: Imprimer(); break;
    case 4: VoirSource(); break;
    case 5: close(); break;
    default: break;
    }
}

bool frmBrowser::eventFilter(QObject* objet, QEvent* evenement)
{
    for (int i = 0; i < Boutons; ++i) {
        if (objet != PictureAssistant[i])
            continue;
        switch (evenement->type()) {
        case QEvent::Enter:
            survoler(i);
            break;
        case QEvent::MouseMove:
            // Kept here: the window itself would take it as leaving the buttons.
            survoler(i);
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            // The label keeps the mouse from press to release, so a release can arrive from
            // outside it. Dragging off the button before letting go therefore cancels the click.
            if (souris->button() == Qt::LeftButton && PictureAssistant[i]->rect().contains(souris->position().toPoint()))
                cliquer(i);
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// Reached when the pointer is on the window's own surface, outside the buttons, so any lit button
// goes back to its normal picture.
void frmBrowser::mouseMoveEvent(QMouseEvent* evenement)
{
    survoler(-1);
    QDialog::mouseMoveEvent(evenement);
}

void frmBrowser::resizeEvent(QResizeEvent* evenement)
{
    QDialog::resizeEvent(evenement);
    disposer();
}

void frmBrowser::disposer()
{
    const int largeur = width();
    const int hauteur = height();
    // Minimised or almost without height, the window keeps its last layout.
    if ((windowState() & Qt::WindowMinimized) || hauteur - EnPixelsArrondis(100) - EnPixelsArrondis(100) <= 0)
        return;
    brwWebBrowser->setGeometry(0, HautNavigateur, largeur, std::max(0, hauteur - EnPixelsArrondis(50) - HautNavigateur));
    // Buttons 0 to 4 centred two widths apart; close at the right edge.
    const double decalages[] = {-4.5, -2.5, -0.5, 1.5, 3.5};
    // The offsets are left edges counted in button widths from the middle, so -0.5 centres button
    // 2. With buttons 40 wide in a window 800 wide, button 0 starts at 400 - 180 = 220 and button
    // 2 at 380.
    for (int i = 0; i < 5; ++i)
        PictureAssistant[i]->move(qFloor(largeur / 2.0 + decalages[i] * LargeurBouton), HautBouton);
    PictureAssistant[5]->move(largeur - LargeurBouton - EnPixelsArrondis(100), HautBouton);
}
