#pragma once

#include <QString>
#include <functional>

class Connexion;

// Makes one unit of a commit of the project database and the working copies of donnees/temp,
// which hold the data files as they were at the last save. Killed at any moment, the studio
// reopens the project with both as they were or both as committed:
//  - before the commit, a journal file (Database/enregistrement.jnl) names a new stamp, and the
//    same stamp goes into the transaction (the database header's application number);
//  - after the commit, the working copies are dropped, then the journal.
// At the next opening a journal left behind is read against the database: when the database
// carries its stamp the commit was made, and the copies are dropped as the save would have;
// otherwise the commit never happened, and the copies are put back over the data files.
class JournalEnregistrement
{
public:
    explicit JournalEnregistrement(const QString& dossierProjet);

    // Before the commit: flushes the working copies to disk, writes the journal durably, then
    // stamps con's open transaction. Raises Erreur, the journal then removed.
    void Preparer(Connexion& con);
    // After the commit: empties donnees/temp, then removes the journal. Failures are passed over.
    void Terminer();
    // The commit failed: the work and its working copies stay; only the journal goes.
    void Abandonner();

    // At the opening, before anything reads the data files: empties donnees/temp as the state
    // of the database asks (put back unless a journal says its save was committed), then removes
    // the journal. Failures are passed over, file by file.
    static void Reprendre(const QString& dossierProjet, Connexion& con);

    // Told each step of a save by its name (each file emptied is a step), for the tests that
    // kill a studio there; nothing when unset.
    static std::function<void(const char* etape)> Temoin;
    static void Etape(const char* etape);

private:
    QString m_dossierProjet;
    QString m_fichier;
};
