#pragma once

#include <string>
#include <vector>

class Connexion;
struct sqlite3;

// SQLite as it is, under the program's database layer: for tests that check what a database
// file really holds (declared types, defaults, stored values), where Connexion would translate.

// The rows of a SQLite query, each as its values joined by '|' (NULL for Null); a query that
// SQLite refuses fails the test.
std::vector<std::string> LignesSqlite(sqlite3* db, const std::string& sql);
std::vector<std::string> LignesSqlite(Connexion& connexion, const std::string& sql);

// Runs SQLite text as it is; a refusal fails the test with SQLite's message.
void ExecuterSqlite(sqlite3* db, const std::string& sql);
void ExecuterSqlite(Connexion& connexion, const std::string& sql);
