#pragma once

#include <QString>
#include <QVariant>

// The Format function of the language the program's SQL and code come from, with French names
// of days and months: named formats ("Fixed", "Standard", "Percent", "General Number", "Short
// Date", "Long Date", "Long Time", "Short Time", "General Date"), number formats (0 # . , % and
// up to three sections: positive;negative;zero), date formats (y m d h n s q c, AM/PM, A/P),
// > and < for case, quoted and escaped literal text.
namespace FormatAccess {

// A value that does not fit the format (a text where a number or date is asked) is shown as it
// is; an empty format shows the value as text.
QString Formater(const QVariant& valeur, const QString& format);

} // namespace FormatAccess
