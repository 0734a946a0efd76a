#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A number written as text, as the boxes and description files give it: blanks around it are
// ignored and '.' is the decimal point. With `virguleDecimale`, a text that does not read so is
// read again with the French decimal comma ("2,5"). Nothing for an empty text or a text that is
// not a number.
namespace NombreTexte {

std::optional<double> Lire(const QString& texte, bool virguleDecimale = false);

// A file size as people read it, in French: whole kilobytes below a megabyte ("412 Ko"), else
// megabytes to one decimal with the decimal comma ("1,6 Mo"); a size that would read "1024 Ko"
// reads "1,0 Mo".
QString Taille(int64_t octets);

// A count with its noun agreed as French agrees it: singular for 0 and 1, plural from 2 on
// ("1 octet", "0 fichier envoyé", "12 octets").
QString Compte(int64_t nombre, const QString& singulier, const QString& pluriel);

} // namespace NombreTexte
