#pragma once

class Connexion;

// Sets the export flag (MustBeExported) of every object of every kind of page object. Nothing
// without a connection. A table that fails (missing from an old project) does not stop the
// others; the first failure is raised after.
void MarquerObjetsExport(Connexion* con, bool valeur);
