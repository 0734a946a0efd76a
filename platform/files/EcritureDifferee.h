#pragma once

#include <QSet>
#include <QString>

// A run that writes many files it can write again (a generated site) lets them reach the disk
// together: while one lives on the current thread, the files FichierTexte writes below its folder
// are still replaced whole through a temporary file renamed over them, but without a flush each.
// Terminer flushes them all at once; a run reports success only after it. Writes outside the
// folder (project files, settings, databases) keep their flush each.
class EcritureDifferee
{
public:
    explicit EcritureDifferee(const QString& dossier);
    ~EcritureDifferee();
    EcritureDifferee(const EcritureDifferee&) = delete;
    EcritureDifferee& operator=(const EcritureDifferee&) = delete;

    // Flushes the file systems of the folders written since the start: the files, their names and
    // the folders made. Raises Erreur 75 with the folder when the disk reports a failure. Writes
    // made after it are flushed each again.
    void Terminer();

    // The run that takes the write of `chemin`, after noting its folder; none when the file is to
    // be flushed on its own.
    static EcritureDifferee* Pour(const QString& chemin);

private:
    QString m_racine; // absolute, ending with '/'
    QSet<QString> m_dossiers;
    bool m_terminee = false;
    EcritureDifferee* m_precedente;
};
