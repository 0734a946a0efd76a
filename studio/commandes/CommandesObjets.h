#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class WebLigne;
class webpage;

// The database work of the catalogue and data-object commands, without any window: catalogue
// pages and lines, and the deletion and detaching of a data table's record ("product").
class CommandesObjets
{
public:
    // The number of the data object "Produits", -1 when the project has none.
    static int32_t NumeroObjetProduits(Connexion& con);
    // The name of a new catalogue page of a category: "Catalogue 1 (label)" when none of its
    // pages is named "Catalogue..." yet, else "Catalogue n+1 (label)" for n such pages.
    static QString NomPageCatalogue(Connexion& con, const QString& libelle);

    // What a catalogue command made.
    struct Catalogue
    {
        int32_t page = -1;
        int32_t ligne = -1;
        int32_t cellule = -1;
        int32_t objet = -1;
    };
    // A new page at the end of the category (the label "Autre" files it under "Autres pages"),
    // named by NomPageCatalogue, loaded into `page`, with one line (loaded into `ligne`) whose
    // one cell of width 100 shows a new catalogue "Cat " + label. Needs ObjetCatalogue installed;
    // errors reach the caller.
    static Catalogue AjouterPageCatalogue(Connexion& con, Connexion* conVezuzIde, webpage& page, WebLigne& ligne,
                                          const QString& libelle);
    // The page that AjouterPageCatalogue made, taken back whole when its catalogue was left
    // without saving: the catalogue, its cell, its line and the page (`page` holds it).
    static void RetirerPageCatalogue(Connexion& con, Connexion* conVezuzIde, webpage& page, const Catalogue& fait);
    // A new line at the end of page `numPage` with one cell showing a new catalogue named
    // "Cat " + the line's name.
    static Catalogue AjouterLigneCatalogue(Connexion& con, Connexion* conVezuzIde, WebLigne& ligne, int32_t numPage);

    // A product entry's key: "table_record_page_line".
    struct Produit
    {
        QString table;    // the data table, "Table" followed by its number
        int32_t numero = 0; // the record's num
        int32_t page = -1;  // its page, -1 for none
        int32_t ligne = -1; // its line, -1 for none
        static Produit Lire(const QString& cle);
    };
    // Deletes the record, its Produits rows, puts its page back to "Standard" and deletes its
    // line row. Only a data table of the project is touched: false, and nothing changed, for a
    // name that is none.
    static bool SupprimerProduit(Connexion& con, const Produit& produit);
    // Detaches the product's page (or line) from it and puts the page back to "Standard".
    static void DetacherPage(Connexion& con, const Produit& produit);
    // The table of that name when it is a data table of the project ("Table" + a number listed
    // in [Table]), as stored; empty otherwise.
    static QString TableDonnees(Connexion& con, const QString& nom);
};
