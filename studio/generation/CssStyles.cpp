/*
 * Builds the sheet in one string by reusing a single WebStyle: the rows of Style come first, then
 * the default style, then the texts' own styles, and last a fixed link rule. Each pass reloads or
 * overwrites the fields that the previous one left, so the order of assignments and calls matters.
 */
#include "platform/db/Recordset.h"
#include "studio/generation/CssStyles.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

namespace {

} // namespace

QString GenererCssStyles(Connexion& con)
{
    QString texte;
    const auto ajouter = [&texte](const QString& regle) { texte += Crlf + regle; };

    // One style object for every rule: a number without a row keeps the class name before it.
    WebStyle style;
    Recordset styles;
    styles.Open(QStringLiteral("Select * from Style"), &con);
    for (; !styles.Eof(); styles.MoveNext()) {
        style.Ouvrir(styles.Entier("numstyle", 0), &con);
        ajouter(style.GenererStyle(false));
        // A link style named "titre" yields four rules: "titre" as a link, "titre" as plain text,
        // then "titre2" in the same two forms with GenererStyle(true). IsLink and StyleName must
        // be set before each call, which reads them from the object.
        if (style.IsLink) {
            const QString nom = style.StyleName;
            style.IsLink = false;
            ajouter(style.GenererStyle(false));
            style.IsLink = true;
            style.StyleName = nom + QLatin1Char('2');
            ajouter(style.GenererStyle(true));
            style.IsLink = false;
            ajouter(style.GenererStyle(true));
        }
    }

    // The default style is plain whatever the last row was.
    style.IsLink = false;
    style.StyleName = QStringLiteral("normal");
    style.StyleLabel = QStringLiteral("normal");
    style.FontNameStyle = WebStyle::PoliceParDefaut;
    style.FontSizeStyle = WebStyle::TailleParDefaut;
    style.FontColorStyle = 0;
    style.FontBoldStyle = false;
    style.FontItalicStyle = false;
    style.FontUnderlineStyle = false;
    ajouter(style.GenererStyle(false));

    Recordset parTexte;
    parTexte.Open(QStringLiteral("Select * from StyleTexte Where NumStyle = NumStyleRef"), &con);
    for (; !parTexte.Eof(); parTexte.MoveNext()) {
        style.T_Ouvrir(parTexte.Entier("numstyle", 0), &con);
        // Cleared after the opening, so that no link flag left on the object reaches the rule.
        style.IsLink = false;
        ajouter(style.GenererStyle(false));
    }

    ajouter(QStringLiteral("a.LienTexte { text-decoration:none;} a.LienTexte:hover {text-decoration:none;}"));
    // An empty rule adds just its leading CRLF, which ends the text.
    ajouter(QString());
    return texte;
}
