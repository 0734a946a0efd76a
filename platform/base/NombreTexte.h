#pragma once

#include <QString>
#include <optional>

// A number written as text, as the boxes and description files give it: blanks around it are
// ignored and '.' is the decimal point. With `virguleDecimale`, a text that does not read so is
// read again with the French decimal comma ("2,5"). Nothing for an empty text or a text that is
// not a number.
namespace NombreTexte {

std::optional<double> Lire(const QString& texte, bool virguleDecimale = false);

} // namespace NombreTexte
