#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

class QSettings;

// While one lives on the current thread, Settings reads each settings file once: a run that reads
// the same keys for every page it writes (a generation) does not open the file each time. Writes
// through Settings go to the file at once as always, and are read back.
class MemoireReglages
{
public:
    MemoireReglages();
    ~MemoireReglages();
    MemoireReglages(const MemoireReglages&) = delete;
    MemoireReglages& operator=(const MemoireReglages&) = delete;

    // The file as read at its first use in the scope.
    QSettings& Fichier(const QString& chemin);
    // The user's settings folder, found again only when the variables that name it change.
    const QString& DossierConfiguration();
    static MemoireReglages* Courante();

private:
    std::map<QString, std::unique_ptr<QSettings>> m_fichiers;
    QString m_dossierConfiguration;
    QByteArray m_variablesConfiguration;
    MemoireReglages* m_precedente;
};
