#pragma once

#include <cstdint>

class Connexion;
class SessionConcepteur;

// The deletions the designer window runs once the user has confirmed them. Each field that
// goes takes its values, relation and relation list with it; the physical data tables stay, as
// the design's application never drops one.
namespace SuppressionsConcepteur {

// A table with its fields (the places of no other table change) and, on the VezuzIde
// connection, its groups' rights.
void SupprimeTable(Connexion& con, Connexion* conVezuzIde, int32_t numTable);

// A grouping with its tables, their fields and their rights; its criteria stay.
void SupprimeGroupement(Connexion& con, Connexion* conVezuzIde, int32_t numGroupement);

// A criterion and the fields that use it in every table, closing up each table's places; its
// marker leaves the bodies of the texts bound to a table (told first to `session`, when given).
void SupprimeCritere(Connexion& con, int32_t numCritere, SessionConcepteur* session = nullptr);

} // namespace SuppressionsConcepteur
