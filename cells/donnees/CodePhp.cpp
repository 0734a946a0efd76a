/*
 * Wraps instructions in PHP tags and writes text as a PHP literal or as escaped HTML.
 */
#include "cells/donnees/CodePhp.h"

#include "webutils/WebUtils.h"

QString CodePhp::Bloc(const QString& code)
{
    return QStringLiteral("<?php ") + code + QStringLiteral(" ?>");
}

QString CodePhp::Chaine(const QString& texte)
{
    return WebUtils::LitteralPhp(texte);
}

QString CodePhp::Html(const QString& texte)
{
    // One pass over the source keeps the ampersands it writes from being escaped again: a<b gives
    // a&lt;b. Apostrophes pass unchanged, so an attribute holding the result needs double quotes.
    QString html;
    html.reserve(texte.size());
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '&':
            html += QStringLiteral("&amp;");
            break;
        case '<':
            html += QStringLiteral("&lt;");
            break;
        case '>':
            html += QStringLiteral("&gt;");
            break;
        case '"':
            html += QStringLiteral("&quot;");
            break;
        default:
            html += c;
        }
    }
    return html;
}
