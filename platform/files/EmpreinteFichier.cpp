#include "platform/files/EmpreinteFichier.h"

#include <QCryptographicHash>
#include <QFile>

QByteArray EmpreinteFichier::Sha256(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hachage(QCryptographicHash::Sha256);
    if (!hachage.addData(&fichier))
        return QByteArray();
    return hachage.result().toHex();
}
