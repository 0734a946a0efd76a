#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A table cell that holds another page object instead of text: "<type>=" kind " <num>=" number
// " <nom>=" name. One rule for every reader (the table's HTML, its editor, the object trees, the
// search index): a cell holding "<type>=" and "<num>=", in any case, is an object cell; its kind
// runs from "<type>=" to the next blank, its number from "<num>=" to the next blank, its name
// from the first "<nom>=" to the end of the cell (empty when there is none).
struct MarqueurCellule {
    QString type;
    int32_t numero = 0;
    bool numeroValide = false; // the number is a whole number
    QString nom;

    // The object a cell names, nothing for a cell of text.
    static std::optional<MarqueurCellule> Lire(const QString& cellule);
    static bool EstObjet(const QString& cellule) { return Lire(cellule).has_value(); }
    // True when a line of `texte` (a table's text, or its search text) is a cell naming an object
    // of kind `type` (compared exactly), of number `numero` when one is given.
    static bool Nomme(const QString& texte, const QString& type, std::optional<int32_t> numero = std::nullopt);
    // The cell text that names object `numero` of kind `type` under `nom`.
    static QString Ecrire(const QString& type, int32_t numero, const QString& nom);
};
