#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class Connexion;

// Brings the widths of a line's cells back to 100 % after a cell was added or given a new
// object. WebLigne::VerifLargeurCases calls it with the line's connection and number.
namespace CorrectionLargeurCases {

// Asks the user how to correct: 1 scale every cell, 2 every cell but the kept one, 3 nothing.
// TypeObj ends the second choice's caption ("ajouté" or "modifié").
using Choix = std::function<int16_t(const QString& TypeObj)>;

// The window frmLargeurCase, over the active window.
int16_t ChoixParFenetre(const QString& TypeObj);

// Does nothing when numcasecour is -1 or the widths add up to 100 or less. Two cells of 100,
// three cells starting 50, 50 and four starting 33, 33, 33 become equal halves, thirds and
// quarters without a question; otherwise `choix` (the window when empty) decides. Database
// errors reach the caller.
void VerifLargeurCases(Connexion& connexion, int32_t numligne, const QString& TypeObj,
                       int32_t numcasecour = -1, const Choix& choix = {});

} // namespace CorrectionLargeurCases
