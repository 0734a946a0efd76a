#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts in French: the standard buttons, the file chooser, the context menus of text
// boxes, which Qt draws itself. They come from Debian's qt6-translations-l10n; the program's own
// texts are French already.
namespace TraductionsQt {

// Loads Qt's French catalogue into the application, with the few texts of Qt 6 it lacks (a
// folder's type in the file chooser), and returns it (owned by the application; deleting it
// removes both), or null when none is installed: Qt's texts then stay as Qt writes them.
QTranslator* Installer(QCoreApplication& application);

} // namespace TraductionsQt
