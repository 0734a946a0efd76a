#pragma once

class Connexion;

// The rows of the design tables that the designer keeps in order by itself.
namespace SchemaConcepteur {

// The nine fixed data types, written again (after emptying the table) when it holds fewer than
// nine rows; a table of nine rows or more is left as it is, whatever its rows say.
void VerifierTypesDonnees(Connexion& con);

// Gives every criterion whose identifier is Null or empty NomSQL of its name.
void CompleterCodesCriteres(Connexion& con);

// The input masks a project starts with, written when the table is empty: a new project and an
// older one brought up to date get the same four.
void SemerTypesControle(Connexion& con);

} // namespace SchemaConcepteur
