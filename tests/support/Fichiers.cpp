/*
 * Reads, writes and inspects files by path for tests; no file stays open between calls.
 */
#include "tests/support/Fichiers.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

QByteArray OctetsDe(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

void EcrireOctets(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    // A failed ASSERT returns from this function only, so the calling test still goes on.
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    ASSERT_EQ(fichier.write(octets), octets.size()) << chemin.toStdString();
}

unsigned ModeDe(const QString& chemin)
{
    struct stat info {};
    // The mask drops the file type but keeps the set-ID and sticky bits: 0100644 gives 0644.
    return ::stat(QFile::encodeName(chemin).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}
