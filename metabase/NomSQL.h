#pragma once

#include <QString>

// The identifier of a criterion's column or of a table made from its display name: the small
// accented letters lose their accent, blanks and apostrophes become "_"; nothing else changes
// (capitals keep their accent, nothing is trimmed). Never fails; "" gives "".
QString NomSQL(const QString& nom);
