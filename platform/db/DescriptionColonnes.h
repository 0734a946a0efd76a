#pragma once

#include "platform/db/TypeChamp.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// What a set knows of the columns of its statement: names, types and the index that finds a
// column by name without regard to case. It depends on the statement only, so a statement kept
// prepared carries it from one opening to the next until SQLite prepares it again.
struct DescriptionColonnes {
    struct Colonne {
        QString name;          // the name the set shows (qualified when two columns share it)
        QString originName;    // the column in its table
        QString originTable;
        TypeChamp type = TypeChamp::Inconnu;
        int length = 0;
        bool counter = false;
    };
    struct EntreeNom {
        uint32_t hash;
        int column;
    };

    std::vector<Colonne> colonnes;
    int colonnesStockees = 0; // columns per stored row (the visible ones plus the row id)
    int colonneRowid = -1;    // position of the hidden row id in the stored rows
    std::vector<EntreeNom> index; // open addressing, on the case-folded name
    std::vector<QString> cles;    // the folded name of each slot

    // The description of no statement (a closed set).
    static const std::shared_ptr<const DescriptionColonnes>& Vide()
    {
        static const std::shared_ptr<const DescriptionColonnes> vide = std::make_shared<DescriptionColonnes>();
        return vide;
    }
};
