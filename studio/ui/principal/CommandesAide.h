#pragma once

#include <QList>
#include <QString>

class QWidget;

// Small commands of the main window's Options and Help menus: the image-library folder and the
// caption files; and the product addresses that the about box and the web links show.
namespace CommandesAide {

// The product's web address and the maker's contact address: settings ("Produit", "SiteWeb"
// and "Email"), empty by default. Commands that use them do nothing while they are empty.
QString SiteWeb();
QString Email();

// Lets the user choose the image-library folder, starting at the stored one when it exists;
// the chosen folder is stored in `repbiblio` ending with a separator. Cancelling keeps the
// stored value.
void biblio_Click();

// The two caption files of a set of windows, in order: `textes` (ov.txt: "n;text" with every
// "&" removed) and `places` (ov_equi.txt: where each number belongs), lines ending with CR LF
// and each file with one more line break. The window named "frmPrincipal" lists its controls
// but not its own caption. Labels, frames (group boxes), command buttons (push buttons),
// pictures (tool buttons and labels showing a picture, tool tips only) and tab strips are
// listed; a control that belongs to a control array carries its index in the property "index".
struct FichiersLibelles {
    QString textes;
    QString places;
};
FichiersLibelles Libelles(const QList<QWidget*>& fenetres);

// Writes the caption files of the windows given to lang/ov.txt and lang/ov_equi.txt of the
// user's data folder, replacing them. Failures are skipped.
void indexnom_Click(const QList<QWidget*>& fenetres);
// The same for the whole program: every declared window is loaded first (ChargerFormulaires,
// whose errors reach the caller); then the main window, followed by the loaded windows in the
// order they were loaded.
void indexnom_Click(QWidget& principale);

} // namespace CommandesAide
