/*
 * Encrypts, fingerprints and hashes texts with libsodium. Encryption and fingerprints start from
 * one key file, which key() reads or creates at first use and then holds in memory for that path.
 * Chiffrer and Dechiffrer mirror each other around one layout: nonce, authentication tag and
 * cipher text, in base64 behind the prefix. Password hashes do not use the key file, as each
 * carries its own salt and cost.
 */
#include "platform/files/Secrets.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sodium.h>
#include <unistd.h>

namespace {

void initialiseSodium()
{
    // A local static is initialised once even when threads arrive together. sodium_init gives 1
    // when the library was already set up, which counts as ready too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Erreur(51, QStringLiteral("Erreur interne : la bibliothèque de chiffrement ne s'initialise pas"));
}

Erreur keyError(const QString& chemin)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1 (clé de chiffrement illisible)").arg(chemin));
}

QByteArray readKey(const QString& chemin)
{
    QFile file(chemin);
    if (!file.open(QIODevice::ReadOnly))
        throw keyError(chemin);
    const QByteArray key = file.readAll();
    // A damaged key is not replaced: that would make every stored password unreadable.
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw keyError(chemin);
    return key;
}

// Written under a temporary name, private from creation, then linked to its real name: another
// process never sees half a key, and when two make one at once the first key published wins.
QByteArray createKey(const QString& chemin)
{
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    const QString temporary = chemin + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile::remove(temporary); // left by a crashed run of the same process id
    QFile file(temporary);
    // NewOnly makes the open fail on a name that already exists, and fsync puts the bytes on disk
    // before the real name points at them.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        && file.write(key) == key.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    // When the link fails but the key file is there, another process published first: nothing is
    // renamed and its key stays.
    if (written && ::link(QFile::encodeName(temporary).constData(), QFile::encodeName(chemin).constData()) != 0
        && !QFileInfo::exists(chemin))
        QFile::rename(temporary, chemin); // a file system without hard links
    QFile::remove(temporary);
    if (written)
        FichierTexte::SynchroniserDossier(QFileInfo(chemin).absolutePath());
    // Read back rather than returned from memory, so that a process that lost the race uses the
    // winner's key. A failed write with no key in place ends here as the key error.
    return readKey(chemin);
}

QByteArray key()
{
    initialiseSodium();
    const QString chemin = Secrets::FichierCle();
    static QString cachedPath;
    static QByteArray cachedKey;
    // The path is worked out at each call, so a change of configuration folder switches to that
    // folder's key.
    if (chemin != cachedPath || cachedKey.isEmpty()) {
        cachedKey = QFileInfo::exists(chemin) ? readKey(chemin) : createKey(chemin);
        cachedPath = chemin;
    }
    return cachedKey;
}

} // namespace

QString Secrets::FichierCle()
{
    return Chemin::Joindre(ProgramFolder::ConfigPath(), QStringLiteral("secrets.key"));
}

QString Secrets::Empreinte(const QString& texte)
{
    // A subkey of its own, so the encryption key is never used by another primitive.
    const QByteArray k = key();
    unsigned char sousCle[crypto_shorthash_KEYBYTES];
    // The seven letters and their closing zero make the eight bytes of context that libsodium
    // expects. Another context or subkey number would change the fingerprint of a given text.
    crypto_kdf_derive_from_key(sousCle, sizeof sousCle, 1, "ovxempr", reinterpret_cast<const unsigned char*>(k.constData()));
    const QByteArray message = texte.toUtf8();
    unsigned char empreinte[crypto_shorthash_BYTES];
    crypto_shorthash(empreinte, reinterpret_cast<const unsigned char*>(message.constData()),
                     static_cast<unsigned long long>(message.size()), sousCle);
    sodium_memzero(sousCle, sizeof sousCle);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(empreinte), sizeof empreinte).toHex());
}

bool Secrets::EstChiffre(const QString& texte)
{
    return texte.startsWith(QLatin1String(Prefixe));
}

QString Secrets::Chiffrer(const QString& clair)
{
    if (clair.isEmpty())
        return QString();
    const QByteArray k = key();
    const QByteArray message = clair.toUtf8();
    // Nonce and tag add 24 and 16 bytes: a text of 10 bytes is sealed in 50, which base64 writes
    // as 68 characters after the prefix.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // Drawn anew for each call, since a nonce must not serve twice with one key; the same text
    // therefore gets a different stored form each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()),
                          nonce, reinterpret_cast<const unsigned char*>(k.constData()));
    return QLatin1String(Prefixe) + QString::fromLatin1(sealed.toBase64());
}

QString Secrets::Dechiffrer(const QString& texte, bool* ok)
{
    if (ok)
        *ok = true;
    if (!EstChiffre(texte))
        return texte;
    const auto decoded = QByteArray::fromBase64Encoding(texte.mid(qsizetype(strlen(Prefixe))).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray sealed = decoded.decoded;
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Tested before the subtraction below, which would give a negative size for a shorter input.
    // Exactly 40 bytes pass, as the sealed form of an empty message.
    if (!decoded || sealed.size() < overhead) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QByteArray k = key();
    QByteArray message(sealed.size() - overhead, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    // The tag is verified first, so an altered text or another key fails here instead of giving
    // garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(k.constData()))
        != 0) {
        if (ok)
            *ok = false;
        return QString();
    }
    return QString::fromUtf8(message);
}

QString Secrets::HacherMotDePasse(const QString& motDePasse)
{
    initialiseSodium();
    const QByteArray clair = motDePasse.toUtf8();
    char hache[crypto_pwhash_STRBYTES];
    // The memory cost goes in as bytes: 19456 KiB times 1024 is 19922944.
    if (crypto_pwhash_str_alg(hache, clair.constData(), size_t(clair.size()), CoutTempsMotDePasse,
                              size_t(CoutMemoireMotDePasse) * 1024, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Erreur(7, QStringLiteral("Mémoire insuffisante"));
    return QString::fromLatin1(hache);
}

bool Secrets::VerifierMotDePasse(const QString& motDePasse, const QString& hache)
{
    initialiseSodium();
    const QByteArray clair = motDePasse.toUtf8();
    const QByteArray stored = hache.toLatin1();
    // The size limit counts the closing zero, so a text of that length or more cannot be one of
    // these hashes.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(stored.constData(), clair.constData(), size_t(clair.size())) == 0;
}
