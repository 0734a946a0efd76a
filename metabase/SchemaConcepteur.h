#pragma once

#include "cells/TablesDonnees.h"

#include <QString>
#include <QVariantList>
#include <cstdint>

class Connexion;

// The rows of the design tables that the designer keeps in order by itself, and the rules that
// every part of the designer reads them by.
namespace SchemaConcepteur {

// The physical table of designed table `numTable`: "Table" followed by the number (Table12).
using TablesDonnees::NomTable;

// The number of the one object kind "Produits" that groupings, tables and criteria belong to;
// 0 when the row is missing.
int32_t NumeroObjetProduits(Connexion& con);

// The first column of the first row of a query as a number; `defaut` with no row or a Null.
int32_t PremierEntier(Connexion& con, const QString& sql, const QVariantList& valeurs = {}, int32_t defaut = 0);

// The nine fixed data types, written again (after emptying the table) when it holds fewer than
// nine rows; a table of nine rows or more is left as it is, whatever its rows say.
void VerifierTypesDonnees(Connexion& con);

// Gives every criterion whose identifier is Null or empty NomSQL of its name.
void CompleterCodesCriteres(Connexion& con);

// The input masks a project starts with, written when the table is empty: a new project and an
// older one brought up to date get the same four.
void SemerTypesControle(Connexion& con);

} // namespace SchemaConcepteur
