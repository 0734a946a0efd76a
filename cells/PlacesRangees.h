#pragma once

#include <QString>
#include <cstdint>

class Recordset;

// Places of rows kept in order by a position column (the lines of a page, the cells of a line).
namespace PlacesRangees {

// The rows `autres` holds, opened for update in their order, take 1, 2, 3 ... in `colonne`,
// skipping `gardee`, the place of the row that is not among them. The counter is as wide as the
// positions, so no list is too long for it.
void Renumeroter(Recordset& autres, const QString& colonne, int32_t gardee);

} // namespace PlacesRangees
