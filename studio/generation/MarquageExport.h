#pragma once

class Connexion;

// Sets the export flag (MustBeExported) of every object of every kind of page object. Nothing
// without a connection. A table that fails (missing from an old project) does not stop the
// others; the first failure is raised after.
void MarquerObjetsExport(Connexion* con, bool valeur);

// The whole site marked, or cleared, for generation: every page, the menus' buttons, the site's
// backgrounds and every object (MarquerObjetsExport). Raises Erreur as Connexion does.
void MarquerSiteEntier(Connexion& con, bool valeur);
