/*
 * Shows a web page in a single modeless window and picks its address afresh each time the window
 * becomes active. Afficher creates or reuses the window, centres it and activates it; the
 * activation reaches changeEvent, which calls Activer to adjust the height, fit the view and load
 * the page. Disposer ties the view's size to the window's and also runs on each resize.
 */
#include "studio/ui/principal/frmOrvane.h"

#include "platform/base/Twips.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/project/ParametresStudio.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QPointer>
#include <QScreen>
#include <QWebEngineView>

namespace {
[[maybe_unused]] const bool frmOrvaneDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmOrvane"), [] { return new frmOrvane; });

// Without a reachability backend the network counts as up.
bool connecte()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    QNetworkInformation* info = QNetworkInformation::instance();
    // Only Disconnected counts as down: an unknown, local or site-wide reachability still passes
    // as up.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

frmOrvane::frmOrvane(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmOrvane"), this);
    setWindowTitle(QStringLiteral("Orvane Atelier vous propose sa gamme de produits et de services"));
    resize(Twips::EnPixels(11880), Twips::EnPixels(8595));
    brwWebBrowser = Navigateur::NouvelleVue(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->move(0, 0);
    connect(brwWebBrowser, &QWebEngineView::loadFinished, this, [this](bool) { brwWebBrowser->setFocus(); });
    Disposer();
}

frmOrvane* frmOrvane::Afficher(QWidget* parent)
{
    // The guarded pointer turns null when the window is destroyed, for instance with its parent,
    // and the next call makes a new one. `parent` matters only on a call that creates the window.
    static QPointer<frmOrvane> fenetre;
    if (!fenetre)
        fenetre = new frmOrvane(parent);
    if (const QScreen* ecran = fenetre->screen())
        fenetre->move(ecran->availableGeometry().center() - fenetre->rect().center());
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}

QUrl frmOrvane::AdressePage()
{
    const QString hote = ParametresStudio::AdresseSiteWeb();
    if (!hote.isEmpty() && connecte())
        return QUrl(QStringLiteral("https://") + hote + QStringLiteral("/pub/page.htm"));
    const QString local = Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("site/page.htm"));
    if (QFileInfo::exists(local))
        return QUrl::fromLocalFile(local);
    return QUrl();
}

void frmOrvane::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    // Qt sends ActivationChange on losing activation as well, so isActiveWindow() keeps the page
    // from loading again then.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        Activer();
}

void frmOrvane::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Disposer();
}

void frmOrvane::Activer()
{
    // A taller window on a screen that has room for it, kept centred on its former middle.
    const QScreen* ecran = screen();
    const int hauteur = Twips::EnPixels(11700);
    // At 15 twips a pixel the target is 780: a window 573 high grows by 207 and its top moves up
    // 103. Once the height matches, later activations leave the geometry alone.
    if (ecran && ecran->availableGeometry().height() > hauteur && height() != hauteur) {
        const int ecart = hauteur - height();
        setGeometry(x(), y() - ecart / 2, width(), hauteur);
    }
    Disposer();
    const QUrl adresse = AdressePage();
    // With no address the view keeps what it already shows.
    if (adresse.isValid())
        brwWebBrowser->load(adresse);
}

void frmOrvane::Disposer()
{
    // The bottom pixel row of the window stays free: at height 780 with the view at the top, it
    // gets 779. qMax stops a tiny window from giving a negative height.
    if (brwWebBrowser)
        brwWebBrowser->resize(width(), qMax(0, height() - 1 - brwWebBrowser->y()));
}
