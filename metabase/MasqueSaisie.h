#pragma once

#include <QString>

// The input masks that guard the text fields of the record-entry window: one mask character per
// character of the value. "#" takes a digit, "?" a letter, "!" a letter or a digit, "*" anything,
// any other character itself (case counts). Letters are the 26 unaccented Latin letters only.
namespace MasqueSaisie {

// True when `valeur` matches `masque`; false for an empty value, an empty mask or lengths that
// differ.
bool VerifieMasque(const QString& valeur, const QString& masque);

// The character tests of the masks. Each is false unless the argument is one character, which
// it leaves in lower case.
bool EstLettre(QString& valeur);
bool EstChiffre(QString& valeur);
bool EstLettreOuChiffre(QString& valeur);

} // namespace MasqueSaisie
