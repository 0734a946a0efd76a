#pragma once

#include "cells/TablesDonnees.h"
#include "metabase/DefinitionChamp.h"

#include <QString>
#include <cstdint>

class Connexion;

// The Champs rows of designed tables: the writers the field dialog saves through.
namespace ChampsTable {

// The NumTypeData of each data type a field can take.
using TypeDonnee = TablesDonnees::TypeDonnee;
using enum TablesDonnees::TypeDonnee;

// Adds a Champs row with these columns and returns the number the database gave it.
int32_t AjouteChamp(int32_t NumCritere, int32_t NumTable, int16_t NumTypeData, int32_t numdatapres,
                    int16_t taillechamp, int16_t CheckChamp, int16_t Position, int32_t ControleChamp,
                    int32_t RequisChamp, Connexion& con);

// Deletes a field's Champs row with its Valeur rows, its own Relation row and its ListeDe row.
void SupprimeChampComplet(int32_t NumChamp, Connexion& con);

// True when a display size typed as `texte` reads (its leading number) as a number other than 0;
// `taille` then holds it rounded to a whole number, a half going to the even neighbour.
bool LireTaille(const QString& texte, int16_t& taille);

// Saves a field: a new one (ancienNumChamp -1) is appended after the table's fields; an existing
// one is deleted and written again at its place under a new number, and what other rows hold of
// its former number (relations, relation lists, the label field of "Fichier autre" fields) moves
// to the new one. The rows of its type follow. All or nothing: on an error the database is as
// before and the error passes to the caller. Returns the new NumChamp.
int32_t EnregistreChamp(int32_t ancienNumChamp, const DefinitionChamp& champ, Connexion& con);

} // namespace ChampsTable
