#pragma once

#include <QString>

// Creates the database file `dossier`/`nom`.mdb and builds in it the schema script `script`
// of the program folder ("\cfg\OrvaneBase.dat"); `dossier` may be written with '\'.
// The whole script runs in one transaction: when a statement fails, the failure is shown (the
// script's file, the line, the cause), nothing is kept, the file is removed and an Erreur
// (InterpreteurSchema::ErreurScript) is raised. A database that exists already raises 3204, a
// missing folder 76 and a missing script 53, before any file is made. A name that is not a bare
// file name (empty, ".", "..", or holding a path separator) raises 5, whatever the caller checked.
void CreerBase(const QString& nom, const QString& dossier, const QString& script);
