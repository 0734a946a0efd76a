#include "tests/support/NavigateurDeTest.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtCore/qtestsupport_core.h>
#include <functional>
#include <memory>

namespace {

QString apresChargement(const std::function<void(QWebEnginePage&)>& charger, const QString& script)
{
    QEventLoop boucle;
    QWebEnginePage page;
    std::optional<QVariant> resultat;
    // Asked from the event loop below once the page has loaded; an answer lost to a later load is
    // asked again when that load ends.
    QObject::connect(&page, &QWebEnginePage::loadFinished, &boucle, [&](bool) {
        if (resultat)
            return;
        if (auto reponse = ReponseScript(&page, script)) {
            resultat = std::move(reponse);
            boucle.quit();
        }
    }, Qt::QueuedConnection);
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    charger(page);
    boucle.exec();
    return resultat ? resultat->toString() : QStringLiteral("<pas de réponse>");
}

} // namespace

QString DansLeNavigateur(const QString& html, const QString& script)
{
    return apresChargement([&html](QWebEnginePage& page) { page.setHtml(html); }, script);
}

QString DansLeFichier(const QString& chemin, const QString& script)
{
    return apresChargement([&chemin](QWebEnginePage& page) { page.load(QUrl::fromLocalFile(chemin)); }, script);
}

QString DansLAdresse(const QUrl& adresse, const QString& script)
{
    return apresChargement([&adresse](QWebEnginePage& page) { page.load(adresse); }, script);
}

std::optional<QVariant> ReponseScript(QWebEnginePage* page, const QString& script)
{
    // The answer lands in state of its own: it may come after this wait, at the latest when the
    // page is deleted.
    struct Attente
    {
        std::optional<QVariant> reponse;
        bool perdue = false;
    };
    const auto attente = std::make_shared<Attente>();
    page->runJavaScript(script, [attente](const QVariant& valeur) { attente->reponse = valeur; });
    // A script sent to a document that a load then replaces is never answered. The browser
    // answers a page's scripts in order: when a script sent after the load is answered first,
    // the first one is lost.
    const QPointer<QWebEnginePage> suivie(page);
    const auto chargee = QObject::connect(page, &QWebEnginePage::loadFinished, page, [suivie, attente] {
        suivie->runJavaScript(QStringLiteral("true"), [attente](const QVariant&) {
            if (!attente->reponse)
                attente->perdue = true;
        });
    });
    (void)QTest::qWaitFor([&] { return attente->reponse || attente->perdue; }, 60000);
    if (suivie)
        QObject::disconnect(chargee);
    return attente->reponse;
}

QVariant ResultatScript(QWebEngineView* vue, const QString& script)
{
    return ReponseScript(vue->page(), script).value_or(QVariant());
}

bool EditeurTextePret(QWebEngineView* vue)
{
    return QTest::qWaitFor(
        [&] {
            return ResultatScript(vue, QStringLiteral("typeof CKEDITOR !== 'undefined' && CKEDITOR.instances.editeur && "
                                                      "CKEDITOR.instances.editeur.status === 'ready'"))
                .toBool();
        },
        60000);
}
