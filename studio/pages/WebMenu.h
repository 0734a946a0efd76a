#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The site's category menu: the categories of table Categorie in their positionCategorie order.
// It keeps nothing but its connection; every operation reads what it needs again. The
// maintenance operations are in WebMenu.cpp, the menu HTML in WebMenuHtml.cpp.
class WebMenu
{
public:
    Connexion* ConnectionMenu = nullptr; // the project database, not owned

    // Keeps the connection; with show, opens the category manager window on this menu and
    // returns true once the user has confirmed it. Returns false without show.
    bool Ouvrir(Connexion* connexion, bool show);

    // Writes position and menu visibility of the category labelled `libelle` and creates its
    // home page ("$" + label) when it has none. A label of no category writes nothing.
    void Enregistrer(const QString& libelle, int32_t position, bool coche);

    // Adds a category at the highest position plus one and creates its home page. The picture
    // paths are copied into donnees as "categ_<n><ext>" / "categ_<n>_sel<ext>" and the arguments
    // then hold those file names. Returns the empty text, or "Menu déjà existant".
    QString AjouterMenu(const QString& libelle, const QString& typeCategorie, QString& image,
                        QString& imageSel);
    // Renames the category labelled `ancienLibelle` (its pages and its home page follow) and
    // replaces its pictures. Returns the empty text, or "Impossible de modifier! Menu déjà existant".
    QString ModifierMenu(const QString& nouveauLibelle, const QString& ancienLibelle,
                         const QString& ancienneImage, QString& nouvelleImage,
                         const QString& ancienneImageSel, QString& nouvelleImageSel);
    // Deletes the category, its pages and its button pictures. The home category is refused:
    // returns WebCategorie::MessageAccueilIndelebile; the empty text otherwise.
    QString SupprimerMenu(const QString& libelle);

    // Category menu fragments for the page frame's <MENUCATEGSITE> (WebMenuHtml.cpp).
    // Orientation "Horizontal" or anything else (vertical); TypeMenu "Texte" or "Bouton".
    QString Exporter(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                     int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                     int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                     const QString& imgbasmenu, int16_t allvisible);
    QString Previsu(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                    int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                    int32_t CompCateg, int16_t menugroupe, const QString& imghautmenu,
                    const QString& imgbasmenu, int16_t allvisible);
    QString ExporterStatique(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                             int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                             int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                             const QString& imgbasmenu, int16_t allvisible);
};
