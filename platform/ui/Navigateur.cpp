#include "platform/ui/Navigateur.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>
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
    // The view draws through OpenGL once its first page shows. A window whose native window was
    // made without OpenGL is then made again, and the new one loses its place among the modal
    // windows (a dialog's parent comes back over it and nothing takes input). An OpenGL child,
    // hidden, tells the window from the start; the offscreen platform has no OpenGL.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        auto* ancre = new QOpenGLWidget(vue);
        ancre->setObjectName(QStringLiteral("SurfaceOpenGL"));
        ancre->hide();
    }
    return vue;
}

void EnregistrerSchemas()
{
    QWebEngineUrlScheme apercu(SchemaApercu);
    // A host makes the addresses hierarchical, so that the pages' relative links resolve.
    apercu.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    apercu.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme
                    | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(apercu);
}

void InstallerSchema(const QByteArray& schema, QWebEngineUrlSchemeHandler* gestionnaire)
{
    Profil()->installUrlSchemeHandler(schema, gestionnaire);
}

void RetirerSchema(const QByteArray& schema)
{
    Profil()->removeUrlScheme(schema);
}

} // namespace Navigateur
