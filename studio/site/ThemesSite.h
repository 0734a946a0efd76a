#pragma once

#include <array>

class Connexion;

// What sets one built-in site theme apart from the others; the values the sixteen share are
// written by InitThemesSite. Texts are UTF-8; colours "#RRGGBB" exactly as stored (some in lower
// case); button models are paths below the program folder, starting with a backslash.
struct ThemeIntegre {
    const char* NomThemeSite;
    const char* CouleurDefaut;
    const char* CouleurBody;
    const char* CouleurFondPage;
    const char* CouleurCaseMenuCategories;
    const char* CouleurCaseMenuPages;
    const char* CouleurFondTitreLigne;
    const char* FontColorStyleR;
    const char* LinkFontColorStyleR;
    const char* FontColorStyleP;
    const char* LinkFontColorStyleP;
    const char* FontColorStyleT;
    const char* FontColorStyleTxt;
    const char* TypBouton;
    const char* TypBoutonDetail;
};

// The built-in themes in numbering order: a site refers to its theme by number, so theme n is
// always entry n - 1 of this table. Each menu text colour (plain and link) reads at 3:1 at least
// on its menu's cell colour, and the line title colour on the title bar: texts that did not were
// darkened just enough, their hue kept.
inline constexpr std::array<ThemeIntegre, 16> ThemesIntegres = {{
    {"Ciel", "#90B0FF", "#DEDEDE", "#EEEEFF", "#E5E9FB", "#6295EA", "#4F84B5",
     "#002B98", "#878764", "#494949", "#4A4A37", "#FFFFFF", "#4F84B5",
     "\\modeles\\Artistiques\\art02.png", "\\modeles\\Themes\\th02.png"},
    {"Forêt", "#CCFFCC", "#DEDEDE", "#EDFFED", "#00DA00", "#DFFBDF", "#99CC99",
     "#666666", "#66664C", "#458D6F", "#B68206", "#666666", "#80C080",
     "\\modeles\\Textures\\t06.png", "\\modeles\\Ovales\\ov05.png"},
    {"Cerise", "#FF9999", "#F1E1E1", "#FFEBEB", "#CC0000", "#FFFFBD", "#AB0000",
     "#FFFFFF", "#FFFFBD", "#BF0808", "#919191", "#FFFFFF", "#BB7070",
     "\\modeles\\Rectangles\\rect05.png", "\\modeles\\Artistiques\\art09.png"},
    {"Méditerranée", "#4D9998", "#F1E1E1", "#FFFBEB", "#FF9933", "#FF9933", "#38706F",
     "#5E5E5E", "#5E5E46", "#346766", "#5E5E5E", "#FFFFFF", "#4E9A99",
     "\\modeles\\Rectangles\\rect14.png", "\\modeles\\Ovales\\ov10.png"},
    {"Sable", "#cccc99", "#F1E1E1", "#FFFFF1", "#CCCC99", "#D9D9BB", "#D9D9BB",
     "#6E6E6E", "#707053", "#7A7A5B", "#787878", "#787878", "#959570",
     "\\modeles\\Rectangles\\rect14.png", "\\modeles\\Rectangles\\rect10.png"},
    {"Médiéval", "#0005BC", "#7B8D9D", "#ffffcc", "#996600", "#DC8C00", "#996600",
     "#FFFFFF", "#FFFFBD", "#0005BC", "#4F4F4F", "#FFFFFF", "#0005BC",
     "\\modeles\\Rectangles\\rect14.png", "\\modeles\\Rectangles\\rect10.png"},
    {"Violette", "#cc66cc", "#cc99cc", "#FFE8FF", "#6C007B", "#ffccff", "#990099",
     "#ffffcc", "#ffffff", "#993399", "#827982", "#ffffcc", "#703355",
     "\\modeles\\Artistiques\\art10.png", "\\modeles\\Artistiques\\art09.png"},
    {"Turquoise", "#33cccc", "#D6F6F6", "#D6F6F6", "#006969", "#FFE7A2", "#FFE7A2",
     "#ffffcc", "#ffffff", "#319393", "#858585", "#238E8E", "#009999",
     "\\modeles\\Ovales\\ov05.png", "\\modeles\\Themes\\th02.png"},
    {"Désert", "#CCCC99", "#F2F2D4", "#EFF0AE", "#E6E6CC", "#F3F3E6", "#F3F3E6",
     "#003366", "#828282", "#639494", "#8C8C8C", "#003366", "#669999",
     "\\modeles\\Artistiques\\art08.png", "\\modeles\\Rectangles\\rect01.png"},
    {"Brique", "#CC0000", "#F2F2D4", "#FCF4F4", "#FFD4DF", "#FFD0A2", "#F3C0C0",
     "#990033", "#7D7D7D", "#B36464", "#7A7A7A", "#A65C5C", "#666666",
     "\\modeles\\Textures\\t05.png", "\\modeles\\Artistiques\\art05.png"},
    {"Prairie", "#8CB28C", "#E6E6C0", "#DEDEBC", "#B3CCB3", "#D9E6D9", "#A0B9A0",
     "#5B735B", "#6B6B6B", "#81816C", "#808080", "#003366", "#FFFFCC",
     "\\modeles\\Rectangles\\rect17.png", "\\modeles\\Ovales\\ov12.png"},
    {"Gris", "#666666", "#DFDFDF", "#D7D7D7", "#BABABA", "#D9D9D9", "#8C8C8C",
     "#000000", "#636363", "#7A7A7A", "#7A7A7A", "#FFFFFF", "#000000",
     "\\modeles\\Textures\\t01.png", "\\modeles\\Artistiques\\art11.png"},
    {"DarkOrange", "#000000", "#FFE7CF", "#EEEEEE", "#FF9900", "#FF9933", "#8C8C8C",
     "#7F5446", "#705A38", "#5E5E5E", "#665C53", "#5E3900", "#FF9900",
     "\\modeles\\Ovales\\ov13.png", "\\modeles\\Rectangles\\rect08.png"},
    {"Océan", "#3366CC", "#F9F9F9", "#EEEEEE", "#003399", "#99B3E6", "#003399",
     "#FBF7CF", "#FFFFFF", "#5E5E5E", "#695E34", "#FFFFFF", "#003399",
     "\\modeles\\Rectangles\\rect01.png", "\\modeles\\Ovales\\ov03.png"},
    {"Arlequin", "#FFB3F5", "#FFFFCC", "#FFFFCC", "#FFDEBD", "#66CC66", "#00A6A0",
     "#85836E", "#828282", "#616161", "#6B6136", "#FFFFFF", "#003399",
     "\\modeles\\Artistiques\\art10.png", "\\modeles\\Ovales\\ov03.png"},
    {"Cajou", "#E6E699", "#F3F3CC", "#A2C2C2", "#E6E699", "#88B0B0", "#660066",
     "#83806C", "#808080", "#575757", "#615731", "#F3D9E6", "#F3F3CC",
     "\\modeles\\Rectangles\\rect10.png", "\\modeles\\Ovales\\ov11.png"},
}};

// Empties ThemeSite, whatever it held, and writes the sixteen built-in themes in their order,
// so that they are numbered 1 to 16. Catches nothing: a database failure ends the work there and
// passes to the caller, the rows written so far staying, as does the command time-out of 15
// seconds that the work sets (30 once it is done).
void InitThemesSite(Connexion& connect);
