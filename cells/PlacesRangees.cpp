/*
 * Renumbers ordered rows from 1, leaving one place free.
 */
#include "cells/PlacesRangees.h"

#include "platform/db/Recordset.h"

namespace PlacesRangees {

void Renumeroter(Recordset& autres, const QString& colonne, int32_t gardee)
{
    int32_t position = 1;
    for (; !autres.Eof(); autres.MoveNext()) {
        // With gardee 2, three rows take 1, 3, 4; gardee 0 skips nothing.
        if (position == gardee)
            ++position;
        autres[colonne] = position;
        autres.Update();
        ++position;
    }
}

} // namespace PlacesRangees
