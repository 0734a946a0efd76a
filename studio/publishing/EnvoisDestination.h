#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

// What the transfer sent to one destination (FTP host, port, account and site folder): for each
// file, by its path under the site's folder, the SHA-256 of the bytes sent. The generation
// rewrites some files with the same bytes each time; the transfer sends a file again only when
// its bytes differ from those it last sent there.
// Kept beside the generation folder, so that it outlives the folder's emptying: one file for each
// destination, "_OrvaneTrans" giving "_OrvaneTrans_deja_<16 hex>.txt", the hex digits a keyed
// hash of the destination. Each line "<sha256> <path>", the last line of a path counting: a
// transfer cut off keeps what it had sent. A file taken off the server leaves the register only
// once it is gone from there. One object at a time stands for a register: each writes it afresh
// when it opens it holding more superseded lines than others.
class EnvoisDestination
{
public:
    static QString Chemin(const QString& dossierGeneration, const QString& destination);
    // "<host>:<port>:<account>:<site folder>"
    static QString Destination(const QString& hote, int port, const QString& compte, const QString& dossierSite);

    // Whether a register beside `dossierGeneration` names a file: something was sent from it,
    // and a destination may still be owed its removals or files.
    static bool EnvoisFaits(const QString& dossierGeneration);

    // Reads the file, made afresh (private to its owner) when it holds damaged lines, more
    // superseded lines than others, or others may read it; a missing or unreadable one is empty.
    static EnvoisDestination Ouvrir(const QString& chemin);

    // Whether the bytes of SHA-256 `empreinte` (EmpreinteFichier) are the last sent as `relatif`.
    bool DejaEnvoye(const QString& relatif, const QByteArray& empreinte) const;
    // The bytes of SHA-256 `empreinte` were sent as `relatif`; noted at once. Raises Erreur when
    // they cannot be.
    void Noter(const QString& relatif, const QByteArray& empreinte);

    // The paths of the files sent there, sorted.
    QStringList Chemins() const;
    // The file `relatif` is no longer on the server: the register is written again without it.
    // Raises Erreur when it cannot be.
    void Oublier(const QString& relatif);

private:
    // The register written afresh, one line a file; raises Erreur when it cannot be.
    void Reecrire() const;

    QString m_chemin;
    QHash<QString, QByteArray> m_empreintes;
    // The register kept open for the lines a transfer adds, one write each; closed when the
    // register is written afresh, which puts another file in its place.
    mutable std::unique_ptr<QFile> m_ajout;
};
