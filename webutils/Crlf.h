#pragma once

#include <QString>

// The line end of every text written for a site or its server (HTML, CSS, scripts, PHP, mail
// bodies): CR LF, whatever the system the studio runs on.
inline const QString Crlf = QStringLiteral("\r\n");
