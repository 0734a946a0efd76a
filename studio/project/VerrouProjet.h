#pragma once

#include <QString>

// The project lock, line 12 of the project file: empty when the project is free, else
// "Machine:" + the host name of the computer that holds it + " IP:" + that computer's address.
class VerrouProjet
{
public:
    // This computer's lock text.
    static QString Texte();
    // "Machine:" + this computer's host name.
    static QString Machine();
    // The machine part of a lock: its text before the first " IP:" (found without regard to
    // case), or the whole lock when it has none.
    static QString PartieMachine(const QString& verrou);
    // True when the lock is held by this computer, whatever address it names (case counts).
    static bool EstDeCetteMachine(const QString& verrou);
    // Empties the lock line of a project file, rewriting the file only when the line was not
    // empty; the file keeps its other lines and the generation-mode setting its value.
    // Failures raise Erreur.
    static void Liberer(const QString& fichierProjet);
};
