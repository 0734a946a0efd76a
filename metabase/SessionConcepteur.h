#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class Connexion;

// One opening of the designer window. What its commands write (design rows on the project
// connection, rights on the VezuzIde one, text bodies that lose a criterion's marker) stays in
// savepoints and a list of former contents until the window closes: validated, the work joins
// the studio's open transaction as unsaved work; cancelled, everything is as it was before the
// opening. A session neither validated nor cancelled is cancelled when it goes.
class SessionConcepteur
{
public:
    SessionConcepteur(Connexion& con, Connexion* conVezuzIde);
    ~SessionConcepteur();
    SessionConcepteur(const SessionConcepteur&) = delete;
    SessionConcepteur& operator=(const SessionConcepteur&) = delete;

    // Called before `fichier` is rewritten: its content before the first rewrite of the
    // session is what cancelling puts back.
    void AvantReecriture(const QString& fichier);

    void Valider();
    // Raises Erreur when a savepoint or a file cannot be put back, the others being put back.
    void Annuler();

private:
    struct Niveau {
        Connexion* con = nullptr;
        int niveau = 0; // the savepoint's level; 0 when none was opened
    };
    static Niveau ouvrir(Connexion* con);
    // The savepoint still stands: nothing above it ended the transaction under the session.
    static bool intact(const Niveau& n);

    Niveau m_projet;
    Niveau m_vezuzIde;
    QHash<QString, QByteArray> m_anciens;
    bool m_termine = false;
};
