#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3_stmt;

// The rows of a query as SQLite gave them, copied into blocks that never move: growing never
// copies what is stored, and blocks of a size the allocator reuses spare the page faults of one
// large buffer per query.
class StockageLignes
{
public:
    struct Cellule {
        int type; // SQLite storage class
        uint32_t longueur;
        union {
            int64_t entier;
            double reel;
            const char* octets;
        };
    };

    void Definir(int colonnes);
    void Ajouter(sqlite3_stmt* stmt);
    void Vider();

    int Lignes() const { return m_lignes; }
    const Cellule& At(int ligne, int colonne) const
    {
        const size_t i = size_t(ligne) * size_t(m_colonnes) + size_t(colonne);
        return m_cellules[i / CellulesParBloc][i % CellulesParBloc];
    }

private:
    static constexpr size_t CellulesParBloc = 2048;
    static constexpr size_t OctetsParBloc = 32 * 1024;

    const char* copier(const char* p, size_t n);

    int m_colonnes = 0;
    int m_lignes = 0;
    size_t m_total = 0;
    std::vector<std::unique_ptr<Cellule[]>> m_cellules;
    std::vector<std::unique_ptr<char[]>> m_octets;
    size_t m_libreDansBloc = 0;
    char* m_curseur = nullptr;
};
