#pragma once

#include <cstdint>

class Connexion;
class QLineEdit;

// A style shown in a read-only field of the object editors.
namespace ChampStyle {

// Writes the label of style `numStyle` into `champ` in the style's font and colour, on black
// when the colour is light and on white otherwise; "(Aucun)" in plain Arial, black on white,
// when the project has no such style. True when the style was found.
bool Montrer(QLineEdit* champ, Connexion* con, int32_t numStyle);

} // namespace ChampStyle
