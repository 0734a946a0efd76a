/*
 * Runs SQL straight on the sqlite3 handle, to read rows as text or just to execute. The Connexion
 * overloads only pass on their handle.
 */
#include "tests/support/LignesSqlite.h"

#include "platform/db/Connexion.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

std::vector<std::string> LignesSqlite(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> resultat;
    sqlite3_stmt* instruction = nullptr;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A
    // refused query leaves the statement null, so the loop is skipped and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &instruction, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db) << " " << sql;
    while (instruction && sqlite3_step(instruction) == SQLITE_ROW) {
        std::string ligne;
        for (int i = 0; i < sqlite3_column_count(instruction); ++i) {
            if (i)
                ligne += '|';
            // The text belongs to the statement and may go at the next step, so it is copied at
            // once. A null pointer is SQL NULL; an empty string is not null.
            const unsigned char* texte = sqlite3_column_text(instruction, i);
            ligne += texte ? reinterpret_cast<const char*>(texte) : "NULL";
        }
        resultat.push_back(ligne);
    }
    sqlite3_finalize(instruction);
    return resultat;
}

void ExecuterSqlite(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copied and freed before the assertion, which returns early when it fails.
    const std::string texte = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << texte << "\n" << sql;
}

std::vector<std::string> LignesSqlite(Connexion& connexion, const std::string& sql)
{
    return LignesSqlite(connexion.Handle(), sql);
}

void ExecuterSqlite(Connexion& connexion, const std::string& sql)
{
    ExecuterSqlite(connexion.Handle(), sql);
}
