/*
 * Reads the site's text font from the database and builds the RTF around a text set in it. A whole
 * document is OuvertureRtf, a body passed through Echapper, then FermetureRtf, in that order. The
 * closing switches off the marks the opening set and ends its outermost group.
 */
#include "webutils/PoliceTexteSite.h"

#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

PoliceTexteSite PoliceTexteSite::Lire(Connexion& con)
{
    PoliceTexteSite police;
    {
        Recordset site;
        site.Open(QStringLiteral("select StyleTexte from Site"), &con);
        police.NumStyle = site.Eof() ? 0 : site.Entier("StyleTexte", 0);
    }
    if (police.NumStyle < 1) {
        police.NumStyle = 0;
        return police;
    }
    WebStyle style;
    style.Ouvrir(police.NumStyle, &con);
    police.Nom = style.FontNameStyle;
    police.Taille = style.FontSizeStyle;
    police.Gras = style.FontBoldStyle;
    police.Italique = style.FontItalicStyle;
    police.Souligne = style.FontUnderlineStyle;
    police.Couleur = style.FontColorStyle;
    return police;
}

QString PoliceTexteSite::OuvertureRtf() const
{
    const WebUtils outils;
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ") + Echapper(Nom)
                  + QStringLiteral(";}}") + Crlf;
    // The empty entry before the first ";" is colour 0, so the site's colour is entry 1, the one
    // \cf1 selects.
    rtf += QStringLiteral("{\\colortbl ;\\red%1\\green%2\\blue%3;}")
               .arg(outils.ColorToRed(Couleur))
               .arg(outils.ColorToGreen(Couleur))
               .arg(outils.ColorToBlue(Couleur))
           + Crlf;
    rtf += QStringLiteral("\\viewkind4\\uc1\\pard\\cf1\\lang1036");
    if (Souligne)
        rtf += QStringLiteral("\\ul");
    if (Italique)
        rtf += QStringLiteral("\\i");
    if (Gras)
        rtf += QStringLiteral("\\b");
    // \fs counts half points, so size 10 gives \fs20. The final space ends the control word;
    // without it a body starting with a digit would change the size.
    return rtf + QStringLiteral("\\f0\\fs%1 ").arg(2 * int32_t(Taille));
}

QString PoliceTexteSite::FermetureRtf(int32_t tailleFinale) const
{
    QString rtf;
    if (Souligne)
        rtf += QStringLiteral("\\ulnone");
    if (Italique)
        rtf += QStringLiteral("\\i0");
    if (Gras)
        rtf += QStringLiteral("\\b0");
    return rtf + QStringLiteral("\\fs%1").arg(tailleFinale) + Crlf + QStringLiteral("\\par }");
}

QString PoliceTexteSite::Echapper(const QString& texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            sortie += QLatin1Char('\\');
            sortie += c;
        } else if (u > 127 && u < 256) {
            sortie += QStringLiteral("\\'%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (u >= 256) {
            sortie += QStringLiteral("\\u%1?").arg(int(int16_t(u)));
        } else {
            sortie += c;
        }
    }
    return sortie;
}
