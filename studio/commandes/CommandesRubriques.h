#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;
class webpage;

// The database work of the site tree's category commands, without any window.
class CommandesRubriques
{
public:
    // Gives every administrator group a right on every category that it lacks.
    static void DroitsAdministrateurs(Connexion& con);
    // The hidden home page "$" + label of a category, made when missing; true when made.
    static bool CreerPageAccueil(Connexion& con, webpage& page, const QString& libelle);
    // Removes the category's rights rows: its number is given again to the next category made.
    static void SupprimerDroits(Connexion& con, int32_t numCategorie);
    // The number of the category of that label, -1 when there is none.
    static int32_t NumeroCategorie(Connexion& con, const QString& libelle);
    // Every page of the site is to be generated again.
    static void MarquerToutesPages(Connexion& con);
    // The labels of the categories granted to the group of studio user `numUtilisateur`.
    static QStringList CategoriesPermises(Connexion& con, int32_t numUtilisateur);
};
