#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

// What a connection needs so that the translated SQL behaves as the program expects:
// - the collation ACCESS (text columns are declared COLLATE ACCESS, and the translator gives it
//   to the results of the text functions): without regard to case, with regard to accents (see
//   TexteAccess);
// - LIKE compared the same way;
// - the functions of the SQL the program writes, under the names acc_<name> (acc_iif, acc_mid,
//   acc_format, ...), which the translator gives to their calls, and acc_concat for the &
//   operator (Null-safe concatenation).
// Dates are held as text "yyyy-MM-dd HH:mm:ss"; the date functions read and return that form.
namespace FonctionsAccess {

// Raises Erreur when SQLite refuses one of the registrations.
void Enregistrer(sqlite3* db);

// A moment in the form dates are stored in: "yyyy-MM-dd HH:mm:ss".
QString TexteDate(const QDateTime& moment);

} // namespace FonctionsAccess
