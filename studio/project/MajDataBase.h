#pragma once

#include <QString>
#include <cstdint>

struct InfoProjet;

// Brings the database at `cheminBase` to the schema script `script` of the program folder when
// the script's version line differs from projet.VersionBase. Projects older than "3.16" first get
// five numeric columns widened to 32 bits. Everything runs in one transaction: when any step
// fails, the failure is shown, the database is left exactly as it was, no version is recorded and
// an Erreur is raised. Otherwise the version goes into the settings and, for a database other
// than VezuzIde, into projet.VersionBase, and the result is false ("upgraded"); it is true when
// the versions were equal and after an upgrade of VezuzIde.
// A missing script raises 53 and a missing database 3024, with the record unchanged.
bool MajBase(const QString& cheminBase, const QString& nom, const QString& script, InfoProjet& projet);

// Makes a numeric column a 32-bit integer column keeping its values, its indexes, rule, default
// and place, when its field size differs from `taille` (always 4 in the program). Shows its own
// failure ("number", CR LF, description, CR LF, "Change Field Size Routine") and leaves the
// database as it was.
void ChangerTailleChamp(const QString& cheminBase, const QString& table, const QString& colonne, int16_t taille);
