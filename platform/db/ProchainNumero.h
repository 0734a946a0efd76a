#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

class Connexion;

// The next free number of a numbered table: the column's largest value plus one among the rows
// that `condition` keeps (an SQL condition whose '?' take `valeurs` in order; empty for every
// row), or `siVide` when no such row holds a value. The table and the column are names of the
// program's own schema, never outside input: anything else than a plain name (optionally in
// brackets) raises Erreur 5 before any SQL is run. A connection missing or closed raises Erreur as
// Recordset::Open does.
int32_t ProchainNumero(Connexion* con, const QString& table, const QString& colonne,
                       const QString& condition = QString(), const QVariantList& valeurs = {},
                       int32_t siVide = 1);
