#pragma once

#include "cells/codelibre/CollectionPointeurs.h"
#include "cells/codelibre/RepertoireFichier.h"

#include <QList>
#include <QString>
#include <cstdint>

// The folders of a free code, the root first once the object is opened. Folders are found by
// their number, never by their position. The list remembers the largest folder suffix it ever
// held, so that a folder removed during an edit does not hand its number to a new one.
class ListRep : public CollectionPointeurs<RepertoireFichier>
{
public:
    RepertoireFichier& Add(const QString& numrep, const QString& nomrep, const QString& parent,
                           int32_t numobjetlibre, const QString& sKey = QString());
    // Empties the list and forgets the numbers it held.
    void Clear();

    // The folder numbered `numrep`, null when none.
    RepertoireFichier* Trouver(const QString& numrep);
    const RepertoireFichier* Trouver(const QString& numrep) const;
    // The 1-based position of the folder numbered `numrep`, 0 when none.
    int Position(const QString& numrep) const;
    // The number for a new folder of object `numobjlibre`: N + "_" + one more than the largest
    // suffix the list held since it was last emptied, removed folders included (2 at least, 1
    // being the root).
    QString NouveauNumero(int32_t numobjlibre) const;
    // The numbers of the folders below `numrep` (children, grandchildren...), not itself.
    QList<QString> SousRepertoires(const QString& numrep) const;

private:
    int32_t m_plusGrandSuffixe = 1;
};
