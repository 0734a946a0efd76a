#include "platform/files/EmpreinteFichier.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>

QByteArray EmpreinteFichier::Sha256(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // OpenSSL's digest runs on the processor's SHA instructions where it has them, ten times as
    // fast as Qt's own: a transfer hashes every file it sends.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!contexte || EVP_DigestInit_ex(contexte.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    char tampon[64 * 1024];
    for (;;) {
        const qint64 lu = fichier.read(tampon, sizeof tampon);
        if (lu < 0)
            return QByteArray();
        if (lu == 0)
            break;
        if (EVP_DigestUpdate(contexte.get(), tampon, size_t(lu)) != 1)
            return QByteArray();
    }
    unsigned char empreinte[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    if (EVP_DigestFinal_ex(contexte.get(), empreinte, &taille) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(empreinte), qsizetype(taille)).toHex();
}
