#pragma once

class QWebEngineProfile;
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

} // namespace Navigateur
