#pragma once

#include <QString>

// The addresses typed in the options: the site's public address and the FTP host.
namespace AdresseSite
{
// The site's address made ready for names to be appended: "http://" in front when it has no
// scheme, scheme and host in lower case, the port kept, the path ending with "/", no query or
// fragment. An empty text, or one that is no address, gives an empty text.
QString Formater(const QString& adresse);

// The FTP host typed with or without "ftp://", "ftp:/" or "ftp:" in front.
QString HoteFtp(const QString& adresse);
}
