#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class Recordset;

// The site's category menu as an HTML fragment: a column of entries (vertical layout) or a row of
// entries (horizontal layout, "Horizontal"), each entry the category's label as a text link
// ("Texte") or a button cell ("Bouton"). Three writers:
//  - Exporter: the dynamic site, home pages linked as "<NumPage>.php";
//  - ExporterStatique: the static sites, "<NumPage>.html", or ".shtml" when the generation
//    option is "Statique_ssl";
//  - Previsu: the studio's preview, "self=<NumCategorie>" links and project pictures as file URLs.
// The fragment keeps markers (<LOGO>, <TAILLEMENUCATEG>, <COULEURCASEMENUCATEG>, <SEPARATEUR>,
// *SOUS_DETAIL_COLONNE<n>*, ...) that the page builder replaces afterwards. Labels, outside
// addresses and picture names are HTML-escaped so that a "<", "&" or '"' cannot break the page.
//
// Exporter and ExporterStatique let every database error reach the caller; Previsu passes over
// the step that failed and still returns a fragment. Nothing is kept between calls.
class MenuCategoriesHtml
{
public:
    explicit MenuCategoriesHtml(Connexion& connexion);

    QString Exporter(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                     int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                     int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                     const QString& imgbasmenu, int16_t allvisible);

    QString ExporterStatique(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                             int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                             int32_t CompCateg, int32_t Reserve, int16_t menugroupe, const QString& imghautmenu,
                             const QString& imgbasmenu, int16_t allvisible);

    QString Previsu(const QString& Orientation, const QString& TypeMenu, int32_t NumCategorieCourante,
                    int16_t CenterMenuRubrique, int32_t DecalHauteurRubrique, int32_t HauteurRubrique,
                    int32_t CompCateg, int16_t menugroupe, const QString& imghautmenu, const QString& imgbasmenu,
                    int16_t allvisible);

private:
    enum class Variante { Dynamique, Statique, Apercu };

    struct Parametres
    {
        bool horizontal = false;
        QString TypeMenu;
        int32_t courante = 0;
        bool centre = false;
        int32_t decalage = 0;
        int32_t hauteur = 0;
        bool menugroupe = false;
        QString imghautmenu;
        QString imgbasmenu;
        bool allvisible = false;
    };

    // One category row as an entry of the menu.
    struct Entree
    {
        int32_t num = 0;
        QString titre;    // the label, escaped
        QString lien;     // Lien of the cell generators
        QString typelien; // typelien of the cell generators
        bool selectionnee = false;
    };

    QString generer(Variante variante, const Parametres& p);
    QString genererVertical(Variante variante, const Parametres& p, Recordset& categories);
    QString genererHorizontal(Variante variante, const Parametres& p, Recordset& categories);

    // False when an exported entry has no home page (the category then gets no entry).
    bool lireEntree(Variante variante, const Parametres& p, const Recordset& categorie, Entree& entree);
    QString cellule(Variante variante, const Parametres& p, const Entree& entree) const;
    QString separateur(Variante variante) const;
    bool porteMarqueur(Variante variante, const Parametres& p, const Entree& entree) const;
    QString lignesImage(Variante variante, const QString& parametre, const Recordset& categorie,
                        const char* colonne, const char* prefixeExport) const;

    Connexion& m_connexion;
    QString m_classeLien;    // the categories style's CSS class (exported menus)
    QString m_extensionPage; // ".php", ".html" or ".shtml"
    QString m_dossierImages; // the project's data folder (preview)
};
