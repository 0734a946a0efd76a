#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The address of a page of the generated site as a link written in a page of the pages folder
// reaches it: a page file beside it, the home page one level up. Every page object that links to
// a page builds its href here, and asks here which record the link hands on (Enregistrement);
// each kind keeps its own rules for a target page that is missing.
//
//   AdressePage::Mode mode = AdressePage::ModeGeneration(Statique);
//   AdressePage::Construire(mode, false, 12, 1, 40)        -> "12_1.html#40"
//   AdressePage::Construire(Dynamique, true, 3, 0, -1, "?NumProdCourant=4") -> "../index.php?NumProdCourant=4"
class AdressePage
{
public:
    enum Mode {
        Statique,    // ".html"
        StatiqueSsi, // server-side includes: ".shtml"
        Dynamique,   // ".php"
    };

    // The mode of the generation in progress: the dynamic mode unless `statique`; then the
    // server-side-include mode when the setting Generation/OptionGen reads "Statique_ssl".
    static Mode ModeGeneration(bool statique);
    static QString Extension(Mode mode);

    // `accueil`: the target is the site's home page (`page` then plays no part). `sousPage`: the
    // index of the page's file holding the line, 0 for the page's own file (the home page has
    // one file). `ligne`: the anchor, -1 for none. `suffixe`: the query written in the dynamic
    // mode only, before the anchor.
    static QString Construire(Mode mode, bool accueil, int32_t page, int32_t sousPage, int32_t ligne,
                              const QString& suffixe = QString());

    // The sub-page of page `page` whose file holds line `ligne`; 0 when `ligne` is -1 (no line).
    static int32_t SousPage(int32_t page, int32_t ligne, Connexion& con);

    // The record that a link of line `numligne` to page `page` hands on (NumProdCourant), in the
    // preview and on the dynamic site alike. Only a page that takes its record from its address
    // (a row of Produits on the page with NumTable -1: a table's details page) takes one: the
    // line's own record when a row of Produits ties the line to one, else the record the line is
    // shown for (a table's catalogue line shows each record of the catalogue and of the search
    // results in turn). A link from no line (-1) hands on none.
    struct EnregistrementLie {
        enum Sorte {
            Aucun,  // no record
            Propre, // record `numero`
            Courant // the record the line is shown for: the preview's, or the server script's
        };
        Sorte sorte = Aucun;
        int32_t numero = -1;
    };
    static EnregistrementLie Enregistrement(int32_t page, int32_t numligne, Connexion& con);

    // On the dynamic site, the number of the record a line is shown for, as PHP that writes it:
    // the one the catalogue or the search results set ($NumEnreg) before they include the line,
    // else the page's own address's (NumProdCourant); nothing when neither is a number.
    static QString EnregistrementCourantPhp();
};
