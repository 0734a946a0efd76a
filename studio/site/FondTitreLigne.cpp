#include "studio/site/FondTitreLigne.h"

#include "platform/base/Essayer.h"
#include "studio/site/themesite.h"
#include "style/WebStyle.h"
#include "webutils/Contraste.h"
#include "webutils/WebUtils.h"

int32_t FondTitreLigne::NouvelleLigne(Connexion& con, int32_t numTheme, int32_t styleTitre)
{
    themesite theme;
    if (numTheme != -1)
        Essayer([&] { theme.Ouvrir(con, numTheme); });
    if (!theme.CouleurFondTitreLigne.isEmpty())
        return WebUtils().HexaToLong(theme.CouleurFondTitreLigne);

    // A site dressed without a theme (its own picture, say) gives no bar colour: the bar must
    // still show its title.
    int32_t texte = Contraste::Noir;
    if (styleTitre != -1) {
        WebStyle style;
        if (style.Ouvrir(styleTitre, &con) && style.FontColorStyle != -1)
            texte = style.FontColorStyle;
    }
    return Contraste::FondLisible(texte);
}
