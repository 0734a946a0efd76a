#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

// The SHA-256 of the files of the site as sent (SiteEnvoye), each remembered with the state the
// file system gives of the file then (inode, size, modification and change times to the
// nanosecond): a kept file in that state still holds those bytes and is not read again, however
// large the site. Any other is read. Kept beside the generation folder, "_OrvaneTrans" giving
// "_OrvaneTrans_envoye_sha256.txt", one line a file: "<sha256> <inode> <size> <modification>
// <change> <path>". It is only a memory: lost or damaged, it costs reads, never a wrong print.
class EmpreintesSiteEnvoye
{
public:
    static QString Chemin(const QString& dossierGeneration);

    // Reads the memory of the copy kept beside `dossierGeneration`.
    explicit EmpreintesSiteEnvoye(const QString& dossierGeneration);

    // The print of the kept file `relatif` (a path under the site's folder); empty when it cannot
    // be read.
    QByteArray Empreinte(const QString& relatif);
    // The kept file `relatif` holds the bytes of print `empreinte` (EmpreinteFichier): remembered
    // with its state now; forgotten when it is not kept.
    void Noter(const QString& relatif, const QByteArray& empreinte);
    // Forgets every file but `relatifs`, those the kept copy holds.
    void Restreindre(const QStringList& relatifs);
    // Writes the memory when it changed. A failure passes: the next transfer reads those files.
    void Ecrire();

private:
    struct Etat {
        int64_t inode = -1;
        int64_t taille = -1;
        int64_t modification = -1;
        int64_t changement = -1;
        bool operator==(const Etat&) const = default;
    };
    struct Connue {
        QByteArray empreinte;
        Etat etat;
    };
    // The state of the kept file `relatif`; none when it is no plain file.
    bool LireEtat(const QString& relatif, Etat& etat) const;

    QString m_dossier; // the kept copy
    QString m_chemin;
    QHash<QString, Connue> m_connues;
    bool m_modifiee = false;
};
