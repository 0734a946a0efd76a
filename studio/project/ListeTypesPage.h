#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The page-type list of the program folder (cfg/TypePage.sps): one coded line per entry
// (CodageTexte, the program's key). Decoded, line 1 is the standard page type "Standard", line 2
// the first object type "Produits", and the lines after them further object-type codes.
class ListeTypesPage
{
public:
    static QString Fichier(); // the list's path in the program folder

    // Every line decoded, in file order; nothing when the file is missing or unreadable.
    static std::optional<QStringList> Lire();

    // The check made when a project opens: lines 1 and 2 must decode to "Standard" and
    // "Produits" (reading stops at the first line that does not). A missing or altered list is
    // reported with a warning; the opening goes on either way. True when the list is sound.
    static bool Verifier();

    static const QString MessageManquant;
    static const QString MessageAltere;
};
