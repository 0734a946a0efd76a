#pragma once

#include <QString>
#include <cstdint>

// Field n (1 to 4) of a node key whose fields are separated by "_"; "" for a missing field and
// for any other n.
QString ChampCleNoeud(const QString& cle, int n);

// The keys of the object trees. The same object has the same key in every tree, so a node met in
// one tree is found in another by its key.
namespace ClesNoeud {

inline const QString Autres = QStringLiteral("autres");
inline const QString ChAutres = QStringLiteral("chautres");
inline const QString Catal = QStringLiteral("catal");
inline const QString ChCatal = QStringLiteral("chcatal");

QString Page(int32_t numpage);
// Placeholder of a page node until its cells are read.
QString ChPage(int32_t numpage);
// The object of cell numcase (0: an object that no cell shows).
QString Case(int32_t numcase, const QString& genreCle, int32_t numero);
// An object inside container `conteneur`, `cellule` being field 2 of the container's key.
QString Contenu(int32_t conteneur, const QString& cellule, const QString& genreCle, int32_t numero);
// Placeholders of a table and of an advanced table until their contents are read.
QString ChTableau(int32_t numero, const QString& cellule);
QString ChTableauAvance(int32_t numero, const QString& cellule);

// The number that ends a page key ("page_12" gives 12), -1 for another key.
int32_t NumeroPage(const QString& cle);
// True for a placeholder key.
bool EstAttente(const QString& cle);

} // namespace ClesNoeud
