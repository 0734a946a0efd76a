/*
 * Finds, rewrites and removes the numbered link placeholders in a text's HTML body, and
 * neutralises server code openings in it. The functions keep no state between calls and work on
 * the body as a string with regular expressions, without parsing the HTML. Those that change
 * something return a new body and leave the argument untouched.
 */
#include "cells/texte/OutilsTexte.h"

#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <QRegularExpression>

namespace OutilsTexte {

QString sansDirectives(const QString& corps)
{
    // The look-ahead matches without consuming: the angle bracket alone is replaced and the
    // characters after it stay.
    static const QRegularExpression ouverture(QStringLiteral("<(?=[?%]|!--#)"));
    return QString(corps).replace(ouverture, QStringLiteral("&lt;"));
}

QString attributLien(int32_t n)
{
    return QStringLiteral("href=\"ovxlink") + QString::number(n) + QLatin1Char('"');
}

namespace {

QRegularExpression marqueLien(int32_t n)
{
    return QRegularExpression(QStringLiteral("ovxlink") + QString::number(n) + QStringLiteral("(?![0-9])"));
}

} // namespace

bool contientLien(const QString& corps, int32_t n)
{
    // The placeholder is looked for anywhere in the body, not just in an href.
    return corps.contains(marqueLien(n));
}

QString deballerLien(const QString& corps, int32_t n)
{
    // An opening a tag holding the placeholder as its href, then its closing tag.
    static const QRegularExpression fermeture(QStringLiteral("</a\\s*>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression ouverture(QStringLiteral("<a\\b[^>]*\\bhref\\s*=\\s*\"ovxlink") + QString::number(n)
                                           + QStringLiteral("\"[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString resultat = corps;
    qsizetype depart = 0;
    // Each turn removes one opening tag, so the loop ends once none with this number is left.
    for (;;) {
        const QRegularExpressionMatch debut = ouverture.match(resultat, depart);
        if (!debut.hasMatch())
            break;
        const QRegularExpressionMatch fin = fermeture.match(resultat, debut.capturedEnd());
        // The closing tag goes first: it stands after the opening one, whose positions therefore
        // remain right for the second removal. Without a closing tag, the opening one is still
        // removed.
        if (fin.hasMatch())
            resultat.remove(fin.capturedStart(), fin.capturedLength());
        resultat.remove(debut.capturedStart(), debut.capturedLength());
        // The search resumes where the opening tag stood, since the text after it has moved back
        // to that place.
        depart = debut.capturedStart();
    }
    // A placeholder outside an anchor's opening tag is taken out as well.
    resultat.replace(QRegularExpression(QStringLiteral("href\\s*=\\s*\"ovxlink") + QString::number(n)
                                        + QStringLiteral("\"")),
                     QString());
    return resultat;
}

// One pass over the original body, so new numbers are not renumbered again: with 1 to 2 and 2 to
// 1, the two links swap, where successive replacements would merge them.
QString renumeroterLiens(const QString& corps, const QMap<int32_t, int32_t>& nouveaux)
{
    static const QRegularExpression marque(QStringLiteral("ovxlink([0-9]+)"));
    QString resultat;
    qsizetype fait = 0;
    QRegularExpressionMatchIterator it = marque.globalMatch(corps);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const int32_t ancien = m.captured(1).toInt(&ok);
        // `fait` does not advance here, so the skipped placeholder is copied unchanged with the
        // next piece. A number too large for an int ends here too.
        if (!ok || !nouveaux.contains(ancien))
            continue;
        resultat += corps.mid(fait, m.capturedStart() - fait);
        resultat += QStringLiteral("ovxlink") + QString::number(nouveaux.value(ancien));
        fait = m.capturedEnd();
    }
    resultat += corps.mid(fait);
    return resultat;
}

QList<int32_t> liensDuCorps(const QString& corps)
{
    static const QRegularExpression marque(QStringLiteral("ovxlink([0-9]+)"));
    QList<int32_t> liens;
    QRegularExpressionMatchIterator it = marque.globalMatch(corps);
    while (it.hasNext()) {
        bool ok = false;
        const int32_t n = it.next().captured(1).toInt(&ok);
        // Numbers come in order of first appearance, without repeats.
        if (ok && !liens.contains(n))
            liens.append(n);
    }
    return liens;
}

bool estImage(const QString& fichier)
{
    // No dot is required and jpeg is not recognised, as its last three letters are "peg".
    const QString fin = fichier.right(3).toLower();
    return fin == QLatin1String("jpg") || fin == QLatin1String("png") || fin == QLatin1String("gif");
}

} // namespace OutilsTexte
