#pragma once

#include <QList>
#include <cstdint>

class Connexion;

// The tables that an object's page code handles: the data object's tables that its options
// choose, in the order the design database gives them, each once; a chosen number that the data
// object lacks is left out.
namespace TablesChoisies {

QList<int32_t> DuDesign(int32_t numobjet, const QList<int32_t>& choisies, Connexion* con);

} // namespace TablesChoisies
