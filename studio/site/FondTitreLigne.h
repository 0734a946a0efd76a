#pragma once

#include <cstdint>

class Connexion;

namespace FondTitreLigne {

// The title bar colour a new line takes (0x00BBGGRR): the site theme's (`numTheme`, -1 for
// none) when it gives one, else white or black, whichever reads better under the title text of
// style `styleTitre` (-1 for none: the page's black text).
int32_t NouvelleLigne(Connexion& con, int32_t numTheme, int32_t styleTitre);

} // namespace FondTitreLigne
