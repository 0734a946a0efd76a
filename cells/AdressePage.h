#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The address of a page of the generated site as a link written in a page of the pages folder
// reaches it: a page file beside it, the home page one level up. Every page object that links to
// a page builds its href here; each kind keeps its own rules for the record suffix and for a
// target page that is missing.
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
};
