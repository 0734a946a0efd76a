#pragma once

class Connexion;
class OrvaneUser;

// Gives the open project the object types of the program's page-type list: for every listed
// type but "Standard", an object code in Objet and an object type in Type, each only when the
// project lacks it. The rows go into the project connection's open transaction. Reports a
// missing list; after adding anything reports success and has the site tree rebuilt.
class ConversionProjet
{
public:
    // The File menu's command: for an administrator only. True when a row was added.
    static bool maj_projet_Click(Connexion& con, const OrvaneUser& utilisateur);
    static bool Convertir(Connexion& con);
};
