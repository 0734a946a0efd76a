#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class SessionConcepteur;

// Applies the design held in the design tables to the project database: every designed table
// gets its physical table "Table" + NumTable with `num`, `numUtilisateur` and one text column per
// criterion it uses (a renamed criterion's column is renamed, its data kept; columns no field
// accounts for are dropped), its catalogue row in Produits and, while that row names no existing
// line, a default catalogue line on page -1. The default line no one has edited follows the
// table's first fields; a line the user chose or edited is kept, and when it leaves some of them
// out a box titled "Gestion des données" says so once the design is applied.
//
// Runs inside the connection's open transaction, in a savepoint of its own: nothing is committed,
// so a project closed without saving loses the design's tables with the rest of its work. A
// failure undoes everything done since the savepoint and is shown in a box titled "Erreur".
// `cheminBase` names the database file as the designer builds it; the work is done on `con`.
// `conVezuzIde` goes unchanged to the lines and cells created.
void MiseAJourBase(Connexion& con, Connexion* conVezuzIde, const QString& cheminBase);

// True when table `table` has a column named `nom`, without regard to case. `position` is
// incremented once for every column looked at before the match: started at 0, it ends on the
// match's zero-based place. False for a table that does not exist.
bool ChampExiste(Connexion& con, const QString& table, const QString& nom, int16_t& position);
bool ChampExiste(Connexion& con, const QString& table, const QString& nom);

// True when the database has a table named `nom`, without regard to case.
bool TableExiste(Connexion& con, const QString& nom);

// NumCritere of the first criterion whose AncienCodeCritere is `code`, -1 when there is none.
int32_t ChercheCritereAncienCode(Connexion& con, const QString& code);

// Takes the marker of criterion `numCritere` ("<cri_N>", or "&lt;cri_N&gt;" as a body file may
// hold it) out of the bodies of the texts bound to table `numTable`, or to any table when it is
// -1: the ".html" body in the project's donnees folder and the old ".rtf" one when it exists. A
// missing file is skipped; the marker of another criterion (<cri_70> for 7) stays whole. A file
// rewritten is first told to `session`, when there is one.
void RetireMarqueCritere(int32_t numCritere, Connexion& con, int32_t numTable, SessionConcepteur* session = nullptr);
