#pragma once

#include <QString>
#include <QStringList>

// The columns of the site's data tables on its MariaDB server: besides one column per criterion,
// each table holds the columns the site's scripts need. A criterion's column can take neither
// one of those names (MariaDB compares names whatever their case) nor a name longer than the
// server accepts.
namespace ColonnesSite {

// The server's limit for a column's name, in characters.
constexpr int LongueurMaximum = 64;

// The site's own columns, in the order the tables hold them.
const QStringList& Fixes();
bool EstFixe(const QString& nom);
bool EstTropLong(const QString& nom);
// A criterion's column the site's tables can hold.
bool Acceptable(const QString& nom);

} // namespace ColonnesSite
