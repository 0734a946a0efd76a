#pragma once

#include <QString>
#include <cstdint>

// The rules of the page properties panel that need no window: the page's address, the label as
// the menu box shows it, the node text a page gets in the site tree, and the popup sizes typed.
class ReglesPanneauPage
{
public:
    // ".php" for the dynamic mode, ".html" for the two static ones.
    static QString ExtensionPage(const QString& optionsGener);

    // The address the generated page will have under the site address `site` (project file
    // line 6): <site>/pages/<n><ext>, or <site>/index<ext> for the intro page, with one "/"
    // between the site and the rest whether or not `site` ends with one; with no site address
    // the placeholder "Adresse du site" stands for it.
    static QString AdressePage(const QString& site, int32_t numpage, const QString& extension, bool intro);

    // The text without its first character when that is "$" (a category's home page).
    static QString SansDollar(const QString& texte);

    // The text of a page's node in the site tree: the name, or for a home page ("$" name) the
    // label or name followed by " (Page d'accueil)", with " *" while the page waits to be
    // generated.
    static QString TexteNoeud(const QString& NomPage, const QString& LibellePage, bool VisibleMenuPage,
                              bool ModifPage);

    // A popup size typed into its box: true with the value when the text is a number (blanks
    // around it allowed; a fraction rounds half to even) that fits 32 bits, false otherwise.
    static bool LireTaille(const QString& texte, int32_t& valeur);
};
