#pragma once

#include <QByteArray>

class QWebEngineProfile;
class QWebEngineUrlSchemeHandler;
class QWebEngineView;
class QWidget;

// The one owner of the embedded browser's set-up: every view of the studio (style sample, page
// preview, text editor) is made here, on one profile whose settings are set once. The profile
// keeps nothing on disk: no cookies, cache or history survive the studio.
namespace Navigateur {

// The profile of every view, made at first use; lives as long as the application.
QWebEngineProfile* Profil();

// A view on the shared profile, owned by parent.
QWebEngineView* NouvelleVue(QWidget* parent);

// The scheme of the studio's previews: pages built in memory or read from the private temporary
// folder, which keep the project's pictures as file URLs. Addresses are
// "ovxapercu://apercu/<name>", the name a file of that folder or a preview link.
inline const QByteArray SchemaApercu = QByteArrayLiteral("ovxapercu");

// Declares the studio's schemes to the browser; must run before the application object.
void EnregistrerSchemas();

// Has the shared profile answer a scheme through the handler (not owned; it must outlive the
// profile's use of it, or be removed with RetirerSchema).
void InstallerSchema(const QByteArray& schema, QWebEngineUrlSchemeHandler* gestionnaire);
void RetirerSchema(const QByteArray& schema);

} // namespace Navigateur
