#pragma once

#include "platform/db/Connexion.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

// The statements run on a connection while one lives, as SQLite sees them (after translation).
class InstructionsDeTest
{
public:
    explicit InstructionsDeTest(Connexion& con) : m_base(con.Handle())
    {
        sqlite3_trace_v2(m_base, SQLITE_TRACE_STMT, &InstructionsDeTest::noter, this);
    }
    ~InstructionsDeTest() { sqlite3_trace_v2(m_base, 0, nullptr, nullptr); }
    InstructionsDeTest(const InstructionsDeTest&) = delete;
    InstructionsDeTest& operator=(const InstructionsDeTest&) = delete;

    // The statements that name the table (as a whole word, whatever its quoting).
    int Lisant(const QString& table) const
    {
        const QRegularExpression nom(QStringLiteral("(^|[^A-Za-z_])[\\[\"`]?") + table
                                         + QStringLiteral("[\\]\"`]?($|[^A-Za-z_])"),
                                     QRegularExpression::CaseInsensitiveOption);
        return Comptant(nom);
    }
    // The statements the expression finds in.
    int Comptant(const QRegularExpression& expression) const
    {
        return int(std::count_if(m_textes.cbegin(), m_textes.cend(),
                                 [&](const QString& t) { return t.contains(expression); }));
    }
    const QStringList& Textes() const { return m_textes; }

private:
    static int noter(unsigned, void* moi, void* instruction, void*)
    {
        static_cast<InstructionsDeTest*>(moi)->m_textes
            << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(instruction)));
        return 0;
    }

    sqlite3* m_base;
    QStringList m_textes;
};
