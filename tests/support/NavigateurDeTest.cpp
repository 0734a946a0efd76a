#include "tests/support/NavigateurDeTest.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>

QString DansLeNavigateur(const QString& html, const QString& script)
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
    page.setHtml(html);
    boucle.exec();
    return resultat;
}
