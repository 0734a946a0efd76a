/*
 * Copies the rows of a stepped SQLite statement into blocks that stay in place. Cells fill one
 * list of blocks, text and blob bytes another, and a cell points at its bytes. Definir must set
 * the column count before Ajouter, which lays the cells out by it. Vider frees the blocks, so
 * pointers taken earlier end there.
 */
#include "platform/db/StockageLignes.h"

#include <cstring>
#include <sqlite3.h>

void StockageLignes::Definir(int colonnes)
{
    Vider();
    m_colonnes = colonnes;
}

void StockageLignes::Vider()
{
    m_lignes = 0;
    m_total = 0;
    m_cellules.clear();
    m_octets.clear();
    m_libreDansBloc = 0;
    m_curseur = nullptr;
}

const char* StockageLignes::copier(const char* p, size_t n)
{
    // The limit is 32768 / 4 = 8192 bytes, so a short text that opens a new block leaves fewer
    // than 8192 bytes unused in the old one.
    if (n > OctetsParBloc / 4) {
        // A long text gets a block of its own; the current block stays open for short ones.
        m_octets.push_back(std::make_unique<char[]>(n));
        std::memcpy(m_octets.back().get(), p, n);
        return m_octets.back().get();
    }
    if (n > m_libreDansBloc) {
        m_octets.push_back(std::make_unique<char[]>(OctetsParBloc));
        m_curseur = m_octets.back().get();
        m_libreDansBloc = OctetsParBloc;
    }
    char* out = m_curseur;
    std::memcpy(out, p, n);
    m_curseur += n;
    m_libreDansBloc -= n;
    return out;
}

void StockageLignes::Ajouter(sqlite3_stmt* stmt)
{
    for (int c = 0; c < m_colonnes; ++c, ++m_total) {
        // Cells are numbered across rows, so a row may span two blocks: with 3 columns, cell 2048
        // is column 2 of row 682.
        if (m_total % CellulesParBloc == 0)
            m_cellules.push_back(std::make_unique<Cellule[]>(CellulesParBloc));
        Cellule& cell = m_cellules.back()[m_total % CellulesParBloc];
        cell.type = sqlite3_column_type(stmt, c);
        cell.longueur = 0;
        switch (cell.type) {
        case SQLITE_INTEGER:
            cell.entier = sqlite3_column_int64(stmt, c);
            break;
        case SQLITE_FLOAT:
            cell.reel = sqlite3_column_double(stmt, c);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* p = cell.type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))
                                                     : static_cast<const char*>(sqlite3_column_blob(stmt, c));
            // Asked after the text, whose fetch may convert it to UTF-8 and change its length.
            const int n = sqlite3_column_bytes(stmt, c);
            cell.longueur = uint32_t(n);
            cell.octets = n > 0 ? copier(p, size_t(n)) : "";
            break;
        }
        default:
            cell.entier = 0;
            break;
        }
    }
    ++m_lignes;
}
