#pragma once

#include "platform/db/Connexion.h"
#include "studio/project/GestionUtilisateurs.h"
#include "tests/support/ProjetStudioDeTest.h"

// A project with studio users: categories Accueil (0) and Produits (1); group 1 "Rédacteurs"
// granted Accueil, group 2 "Administrateur" (administrators) granted Produits, group 3 granted
// only a category that no longer exists. Users: 1 Jean / "secret" (group 1), 2 O'Brien / "l'été"
// (group 1), 3 Chef / "patron" (group 2), 4 Ancien with the clear code "motdepasse" of an older
// project (group 1), 5 Perdu / "x" (group 3).
inline void CreerUtilisateursDeTest(ProjetStudioDeTest& projet)
{
    Connexion& con = projet.Con();
    con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie) VALUES (0, 'Accueil'), (1, 'Produits')"));
    con.Execute(QStringLiteral("INSERT INTO Groupe (numGroupe, NomGroupe, admingroupe) VALUES "
                               "(1, 'Rédacteurs', 0), (2, 'Administrateur', -1), (3, 'Orphelins', 0)"));
    con.Execute(QStringLiteral("INSERT INTO GroupeCateg (numGroupe, numCateg) VALUES (1, 0), (2, 1), (3, 9)"));
    GestionUtilisateurs::CreerUtilisateur(con, 1, QStringLiteral("Jean"), QStringLiteral("secret"));
    GestionUtilisateurs::CreerUtilisateur(con, 1, QStringLiteral("O'Brien"), QStringLiteral("l'été"));
    GestionUtilisateurs::CreerUtilisateur(con, 2, QStringLiteral("Chef"), QStringLiteral("patron"));
    con.Execute(QStringLiteral("INSERT INTO Utilisateur (numUtilisateur, Nomutilisateur, CodeAcces, numGroupe) "
                               "VALUES (4, 'Ancien', 'motdepasse', 1)"));
    GestionUtilisateurs::CreerUtilisateur(con, 3, QStringLiteral("Perdu"), QStringLiteral("x"));
}
