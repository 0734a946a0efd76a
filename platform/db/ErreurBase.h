#pragma once

#include "platform/base/Erreur.h"

struct sqlite3;

// Database failures as Erreur, numbered as the original engine numbered them so that callers can
// tell them apart: 3022 duplicate key, 3314 required value missing, 3317 validation rule broken,
// 3201 relation broken, 3078 unknown table, 3061 unknown
// column, 3075 syntax error, 3343 not a database, 3024 file not found, 3260 database locked,
// 3000 anything else. The description is French, followed by SQLite's own words.
namespace ErreurBase {

Erreur DepuisSqlite(sqlite3* db, int code, const QString& sql = QString());

// "BOF ou EOF est égal à True..." — no current record.
Erreur AucunEnregistrement();

// An update through a record set that cannot write (a view, an expression, a read-only open).
Erreur LectureSeule();

// What a loader shows when a column is missing from a table (error 3265): the project's
// database is not of the program's format.
extern const QString MessageFormatIncorrect;

// Shows an error that a loader traps, titled "Erreur" with the critical icon: the message above
// for a missing column, "number: description" otherwise.
void AfficherErreurChargement(const Erreur& erreur);

} // namespace ErreurBase
