/*
 * Escapes text for HTML in a single pass, so the "&" of a reference just written is not escaped
 * again. Echapper chooses the characters by variant, and for generated pages passes the rest to
 * ajouter, which ReferencesHorsPage uses alone.
 */
#include "webutils/TexteHtml.h"

#include "platform/files/FichierTexte.h"

namespace {

// One character or surrogate pair, written as a reference when the code page lacks it.
void ajouter(QString& resultat, const QString& texte, qsizetype& i)
{
    const QChar c = texte.at(i);
    if (c.unicode() < 0x80) {
        resultat += c;
        return;
    }
    if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
        resultat += QStringLiteral("&#") + QString::number(QChar::surrogateToUcs4(c, texte.at(i + 1))) + QLatin1Char(';');
        // Steps over the low surrogate; the caller's loop then moves past the high one.
        ++i;
        return;
    }
    // A real "?" is ASCII and has already returned above, so "?" here means that the character
    // could not be encoded.
    if (FichierTexte::Encoder(QString(c)) == "?")
        resultat += QStringLiteral("&#") + QString::number(c.unicode()) + QLatin1Char(';');
    else
        resultat += c;
}

} // namespace

QString TexteHtml::Echapper(const QString& texte, Echappement echappement)
{
    const bool page = echappement == PageGeneree;
    const bool esperluette = echappement != Adresse;
    const bool chevrons = echappement != AvecMarqueurs;
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == u'&' && esperluette)
            resultat += QStringLiteral("&amp;");
        else if (c == u'<' && chevrons)
            resultat += QStringLiteral("&lt;");
        else if (c == u'>' && chevrons)
            resultat += QStringLiteral("&gt;");
        else if (c == u'"')
            resultat += QStringLiteral("&quot;");
        else if (c == u'\'' && page)
            resultat += QStringLiteral("&#39;");
        else if (page)
            ajouter(resultat, texte, i);
        else
            resultat += c;
    }
    return resultat;
}

QString TexteHtml::ReferencesHorsPage(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    // Markup is ASCII, which ajouter copies unchanged, so tags and existing references survive.
    for (qsizetype i = 0; i < texte.size(); ++i)
        ajouter(resultat, texte, i);
    return resultat;
}

QString TexteHtml::ChaineScript(const QString& valeur)
{
    QString texte = valeur;
    // Backslashes go first: in the other order, the one added before an apostrophe would be
    // doubled and the apostrophe would end the string.
    texte.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    texte.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return texte;
}
