/*
 * Builds a small HTML page from a theme's title and text fonts and colours, then writes it to
 * disk. Html turns each of the two fonts into a CSS rule through styleCss, puts both rules in one
 * STYLE block and adds sample text that uses them by class name. Ecrire calls Html and hands the
 * result to FichierTexte. Nothing is kept between calls: the theme is read afresh each time and is
 * not changed.
 */
#include "studio/site/ApercuTheme.h"

#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "style/WebStyle.h"
#include "studio/site/themesite.h"
#include "webutils/WebUtils.h"

namespace {

QString styleCss(const QString& nom, const QString& police, int32_t taille, const QString& couleur, bool gras,
                 bool italique, bool souligne)
{
    const WebUtils wu;
    // A fresh WebStyle for each call, so no setting of the title style carries over to the text
    // style.
    WebStyle style;
    style.IsLink = false;
    style.StyleName = nom;
    style.FontNameStyle = police;
    style.FontColorStyle = wu.HexaToLong(couleur);
    style.FontBoldStyle = gras;
    style.FontItalicStyle = italique;
    style.FontUnderlineStyle = souligne;
    style.FontSizeStyle = int16_t(taille);
    return style.GenererStyle(false);
}

} // namespace

QString ApercuTheme::Html(const themesite* theme)
{
    // With no theme these three stay empty and the frame below still makes a page, without style
    // block, page colour or sample.
    QString styles, fond, lignes;
    if (theme) {
        const WebUtils wu;
        styles = QStringLiteral("<STYLE>")
                 + styleCss(QStringLiteral("StyleTitre"), theme->FontNameStyleT, theme->FontSizeStyleT,
                            theme->FontColorStyleT, theme->FontBoldStyleT, theme->FontItalicStyleT,
                            theme->FontUnderlineStyleT)
                 + styleCss(QStringLiteral("StyleTexte"), theme->FontNameStyleTxt, theme->FontSizeStyleTxt,
                            theme->FontColorStyleTxt, theme->FontBoldStyleTxt, theme->FontItalicStyleTxt,
                            theme->FontUnderlineStyleTxt)
                 + QStringLiteral("</style>");
        fond = QStringLiteral("bgcolor=\"") + theme->CouleurFondPage + QLatin1Char('"');
        // The class names used in the sample must match the style names given above, or the text
        // would lose the theme's look.
        lignes = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"50%\"><tr>"
                                "<td align=\"left\" bgcolor=\"")
                 + theme->CouleurFondTitreLigne + QStringLiteral("\" width=\"100%\"><font class=\"StyleTitre\">")
                 + wu.ConvertSpaceHtml(QStringLiteral("Titre de la ligne"))
                 + QStringLiteral("</font></td></tr></table></td></tr>"
                                  "<tr><td height=\"20\">&nbsp;</td></tr><tr><td><font class=\"StyleTexte\">"
                                  "Orvane Studio est un logiciel évolutif, simple et complet de création et de "
                                  "maintenance de site Web dynamique. Il convient tout aussi bien à la réalisation "
                                  "d'une simple vitrine de vos activités que dans la mise en place d'un véritable "
                                  "outil de gestion de contenu dynamique et interactif.</font></td></tr>");
    }
    return QStringLiteral("<html>") + styles
           + QStringLiteral("<body leftmargin=\"0\" rightmargin=\"0\" topmargin=\"0\" bottommargin=\"0\">"
                            "<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" height=\"100%\" width=\"100%\" ")
           + fond + QStringLiteral("><tr><td><table>") + lignes
           + QStringLiteral("<tr><td height=\"100%\"></td></tr></table></body></html>");
}

void ApercuTheme::Ecrire(const QString& chemin, const themesite* theme)
{
    // Html runs inside the try too, so an Erreur from building the page is dropped like one from
    // writing it. Other exception types still reach the caller.
    try {
        FichierTexte::Ecrire(chemin, Html(theme) + QStringLiteral("\r\n"));
    } catch (const Erreur&) {
    }
}
