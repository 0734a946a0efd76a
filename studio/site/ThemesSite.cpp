#include "studio/site/ThemesSite.h"

#include "platform/db/Connexion.h"
#include "studio/site/themesite.h"

namespace {

// The values every built-in theme shares.
themesite themeCommun()
{
    themesite theme;
    theme.Separateur = QStringLiteral("|");
    theme.BordureCouleurSite = QStringLiteral("#808080");
    // CouleurMenuPages and CouleurMenuCategories stay empty texts (never Null).
    for (QString* police : {&theme.FontNameStyleR, &theme.FontNameStyleP, &theme.FontNameStyleT,
                            &theme.FontNameStyleTxt})
        *police = QStringLiteral("Arial");
    theme.FontSizeStyleR = 10;
    theme.FontSizeStyleP = 10;
    theme.FontSizeStyleTxt = 10;
    theme.FontSizeStyleT = 12;
    theme.FontBoldStyleR = true;
    theme.FontBoldStyleP = true;
    theme.FontBoldStyleT = true;
    theme.FontBoldStyleTxt = false;
    // Italic and underline, plain and under the pointer, stay false as a new record has them.
    theme.IsModele = true;
    return theme;
}

void appliquer(themesite& theme, const ThemeIntegre& valeurs)
{
    theme.NomThemeSite = QString::fromUtf8(valeurs.NomThemeSite);
    theme.CouleurDefaut = QString::fromUtf8(valeurs.CouleurDefaut);
    theme.CouleurBody = QString::fromUtf8(valeurs.CouleurBody);
    theme.CouleurFondPage = QString::fromUtf8(valeurs.CouleurFondPage);
    theme.CouleurCaseMenuCategories = QString::fromUtf8(valeurs.CouleurCaseMenuCategories);
    theme.CouleurCaseMenuPages = QString::fromUtf8(valeurs.CouleurCaseMenuPages);
    theme.CouleurFondTitreLigne = QString::fromUtf8(valeurs.CouleurFondTitreLigne);
    theme.FontColorStyleR = QString::fromUtf8(valeurs.FontColorStyleR);
    theme.LinkFontColorStyleR = QString::fromUtf8(valeurs.LinkFontColorStyleR);
    theme.FontColorStyleP = QString::fromUtf8(valeurs.FontColorStyleP);
    theme.LinkFontColorStyleP = QString::fromUtf8(valeurs.LinkFontColorStyleP);
    theme.FontColorStyleT = QString::fromUtf8(valeurs.FontColorStyleT);
    theme.FontColorStyleTxt = QString::fromUtf8(valeurs.FontColorStyleTxt);
    theme.TypBouton = QString::fromUtf8(valeurs.TypBouton);
    theme.TypBoutonDetail = QString::fromUtf8(valeurs.TypBoutonDetail);
}

} // namespace

void InitThemesSite(Connexion& connect)
{
    connect.SetCommandTimeout(15);
    connect.Execute(QStringLiteral("delete * from ThemeSite"));

    // The table is empty, so each save takes the next number: theme n gets NumThemeSite n.
    themesite theme = themeCommun();
    for (const ThemeIntegre& valeurs : ThemesIntegres) {
        appliquer(theme, valeurs);
        theme.Enregistrer(connect);
    }
    connect.SetCommandTimeout(30);
}
