#include "tests/support/NavigateurDeTest.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtCore/qtestsupport_core.h>
#include <functional>

namespace {

QString apresChargement(const std::function<void(QWebEnginePage&)>& charger, const QString& script)
{
    QWebEnginePage page;
    QEventLoop boucle;
    QString resultat = QStringLiteral("<pas de réponse>");
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) {
        page.runJavaScript(script, [&](const QVariant& valeur) {
            resultat = valeur.toString();
            boucle.quit();
        });
    });
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    charger(page);
    boucle.exec();
    return resultat;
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

QVariant ResultatScript(QWebEngineView* vue, const QString& script)
{
    QVariant resultat;
    bool fini = false;
    vue->page()->runJavaScript(script, [&](const QVariant& v) {
        resultat = v;
        fini = true;
    });
    (void)QTest::qWaitFor([&] { return fini; }, 30000); // unanswered: the value stays invalid
    return resultat;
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
