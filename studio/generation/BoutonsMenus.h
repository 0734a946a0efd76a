#pragma once

#include <QString>

class Connexion;
class WebSite;
class webpage;

// What the button maker is asked for: the menu button pictures with sizes that fit the menu
// layout (the cell sizes of the menu style sheet), fonts and colours from the menu text styles,
// and the export marks once made. A missing model picture stores no height and sets no mark;
// a top category row without any category in the site menu asks for no category button.
class BoutonsMenus
{
public:
    // "Categ": the blank category buttons; "Detail": the blank page buttons. The height goes
    // into the record, which is not saved; every category (page) is marked for export.
    static void GenererSite(WebSite& site, const QString& quoi);
    // The labelled buttons of one page; the site record's page height is saved.
    static void GenererPage(webpage& page);
    // The blank category buttons; the height is saved, the marks are left as they are.
    static void GenererCategories(Connexion& con);
};
