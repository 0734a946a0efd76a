#pragma once

#include "cells/codelibre/CollectionPointeurs.h"
#include "cells/codelibre/Fichiers.h"

#include <QString>
#include <cstdint>

// The files attached to a free code, in the order of the editor's grid.
class ListFichiers : public CollectionPointeurs<Fichiers>
{
public:
    // Position of the file selected in the editor, -1 for none; not stored.
    int32_t IdSelected = -1;

    // Appends a file (under key sKey when it is not empty) and returns it.
    Fichiers& Add(const QString& nom, const QString& chemin, const QString& numrepdest, int32_t Numfichier,
                  const QString& sKey = QString());

    // The 1-based position of the file numbered `numfichier`, 0 when none.
    int Position(int32_t numfichier) const;
    // The largest Numfichier of the list, 0 when empty.
    int32_t PlusGrandNumero() const;
};
