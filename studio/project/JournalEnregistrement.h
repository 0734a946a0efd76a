#pragma once

#include <QString>
#include <optional>

class Connexion;

// Makes one unit of a save: the commit of the project database and the data files that the work
// and the save wrote in donnees, whose working copies in donnees/temp hold them as they were at
// the last save. Killed at any moment, the studio reopens the project with both as they were or
// both as committed:
//  - when the save begins, a journal file (Database/enregistrement.jnl) names a new stamp;
//  - before the commit, the same stamp goes into the transaction (the database header's
//    application number);
//  - after the commit, the working copies are dropped, then the journal.
// At the next opening a journal left behind is read against the database: when the database
// carries its stamp the commit was made, and the copies are dropped as the save would have;
// otherwise the commit never happened, and the copies are put back over the data files.
class JournalEnregistrement
{
public:
    // What an opening did of a save left unfinished.
    enum class Reprise {
        Aucune, // no save was under way
        Terminee, // it had committed: its data files are kept
        Annulee, // it had not: the data files are as at the last save
    };

    explicit JournalEnregistrement(const QString& dossierProjet);

    // When the save begins, before it writes anything: writes the journal durably, with a stamp
    // that con's database does not carry. Raises Erreur.
    void Commencer(Connexion& con);
    // Before the commit: flushes the working copies to disk, then stamps con's open transaction
    // (the journal written first when the save did not begin it). Raises Erreur, the journal
    // then removed.
    void Preparer(Connexion& con);
    // After the commit: empties donnees/temp, then removes the journal. Failures are passed over.
    void Terminer();
    // The commit failed: the work and its working copies stay; only the journal goes.
    void Abandonner();

    // At the opening, before anything reads the data files: removes the temporary files that
    // writes killed before their rename left in the folders a save writes (FichierProvisoire),
    // empties donnees/temp as the state of the database asks (put back unless a journal says its
    // save was committed), then removes the journal, and says what became of the save it named.
    // Failures are passed over, file by file; a database that cannot tell leaves the working
    // copies and the journal for the next opening (Aucune).
    static Reprise Reprendre(const QString& dossierProjet, Connexion& con);

private:
    // donnees/temp, found once for the save.
    const QString& dossierTemp();

    QString m_dossierProjet;
    QString m_fichier;
    std::optional<QString> m_dossierTemp;
    qint64 m_marque = 0;
};
