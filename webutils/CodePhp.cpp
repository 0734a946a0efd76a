/*
 * Assembles PHP source text by concatenation; Bloc and OuiNon insert their argument unchanged, so
 * it must already be valid PHP.
 */
#include "webutils/CodePhp.h"

#include "webutils/WebUtils.h"

QString CodePhp::Bloc(const QString& code)
{
    return QStringLiteral("<?php ") + code + QStringLiteral(" ?>");
}

QString CodePhp::OuiNon(const QString& poste)
{
    return QStringLiteral("((string)") + poste + QStringLiteral(" === '1' ? '1' : '0')");
}

QString CodePhp::Chaine(const QString& texte)
{
    return WebUtils::LitteralPhp(texte);
}
