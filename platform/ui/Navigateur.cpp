#include "platform/ui/Navigateur.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace Navigateur {

QWebEngineProfile* Profil()
{
    static QWebEngineProfile* profil = [] {
        // Off the record; parented to the application so that it outlives every page.
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        QWebEngineSettings* reglages = p->settings();
        // Pages and the editor are local files that load their neighbours (pictures, scripts).
        reglages->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        reglages->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        return p;
    }();
    return profil;
}

QWebEngineView* NouvelleVue(QWidget* parent)
{
    auto* vue = new QWebEngineView(parent);
    vue->setPage(new QWebEnginePage(Profil(), vue));
    return vue;
}

} // namespace Navigateur
