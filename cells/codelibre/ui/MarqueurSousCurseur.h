#pragma once

#include <QString>
#include <optional>

// What lies under the caret of the free-code box: a "<...>" stretch around it, and whether it
// is the marker of an attached file ("<fi" + number + ">").
struct MarqueurSousCurseur
{
    // The stretch from its "<" to its ">" inclusive (0-based start).
    qsizetype debut = 0;
    qsizetype longueur = 0;
    bool estMarqueur = false;       // the stretch begins with "<fi"
    std::optional<int32_t> numero;  // the file number a marker holds, when it is a number

    // `curseur` is the number of characters before the caret. Nothing when the caret does not
    // lie strictly inside a "<" ... ">" stretch.
    static std::optional<MarqueurSousCurseur> Trouver(const QString& texte, qsizetype curseur);
};
