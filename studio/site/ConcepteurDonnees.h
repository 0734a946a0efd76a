#pragma once

#include "platform/base/Raccord.h"

#include <QString>

class Connexion;

// The data-table designer's window, as the main window's data command opens it: modal on the
// two connections, with the project file's name and the project's MySQL values; returns when
// the user closes it, true when it was validated (the design then applied to the project
// database). None installed: the command is disabled.
class ConcepteurDonnees : public Raccord<ConcepteurDonnees>
{
public:
    virtual ~ConcepteurDonnees() = default;

    virtual bool Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& fichierProjet, const QString& serveur,
                        const QString& base, const QString& login, const QString& motDePasse) = 0;
};
