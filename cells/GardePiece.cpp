#include "cells/GardePiece.h"

QString GardePiece::Code()
{
    // The file the visitor asked for is the request's first file, or the server's script name
    // where the host prepends a file of its own.
    return QStringLiteral("<?php if (in_array(__FILE__, [get_included_files()[0], "
                          "realpath((string)($_SERVER['SCRIPT_FILENAME'] ?? ''))], true)) { "
                          "http_response_code(403); exit; } ?>");
}

QString GardePiece::NomLigne(int32_t numligne, bool dynamique)
{
    return QString::number(numligne) + (dynamique ? QStringLiteral(".php") : QStringLiteral(".html"));
}

QString GardePiece::InclusionLigne(int32_t numligne)
{
    return QStringLiteral("include './lignes/") + NomLigne(numligne, true) + QStringLiteral("';");
}

QString GardePiece::PourMembres(int32_t numCategorie, const QString& html, const QString& autrement)
{
    return QStringLiteral("<?php if (ovx_membre_autorise(") + QString::number(numCategorie) + QStringLiteral(")) { ?>")
        + html + (autrement.isEmpty() ? QString() : QStringLiteral("<?php } else { ?>") + autrement)
        + QStringLiteral("<?php } ?>");
}
