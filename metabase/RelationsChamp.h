#pragma once

#include <cstdint>

class Connexion;

// The Relation row of a "Relation" field and the ListeDe row of a "Liste de relation" field.
namespace RelationsChamp {

// The field points at a record of table TableArrRelation, described by its field
// ChampArrRelation, shown as AffichageRelation (0 standard list, 1 drop-down, 2 text with link).
void AjouteRelation(int32_t NumChamp, int32_t TableArrRelation, int32_t ChampArrRelation, int32_t AffichageRelation,
                    Connexion& con);

// The field lists the records whose relation Numrelation points at the field's table.
void AjouteListeDe(int32_t NumChamp, int32_t Numrelation, int32_t NumTexteAvance, int32_t NumChampListeDeArr,
                   int32_t NumChampListeDeArrPres, int32_t Modifpossiblelistede, int32_t supppossiblelistede,
                   int32_t StyleFormListeDe, int32_t StylelienListeDe, Connexion& con);

} // namespace RelationsChamp
