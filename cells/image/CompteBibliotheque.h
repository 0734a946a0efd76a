#pragma once

#include <QString>
#include <cstdint>

// The image library's FTP account, kept in the settings section "BibliothequeImages": serveur
// (empty until the user or the installer sets it), port, utilisateur and motdepasse, the
// password encrypted with the user's key. Read at each use.
struct CompteBibliotheque {
    QString serveur;
    int32_t port = 21;
    QString utilisateur;
    QString motdepasse; // in clear

    static CompteBibliotheque Lire();
    void Enregistrer() const;
};
