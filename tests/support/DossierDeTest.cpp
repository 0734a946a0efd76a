/*
 * Fills a temporary folder with the files a test needs, creating missing parent folders first and
 * reporting failure by returning false.
 */
#include "tests/support/DossierDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DossierDeTest::DossierDeTest(const char* variable) : m_variable(variable, m_dossier.path())
{
}

bool DossierDeTest::Ecrire(const QString& relatif, const QByteArray& octets) const
{
    const QString chemin = filePath(relatif);
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        return false;
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) && fichier.write(octets) == octets.size();
}

bool DossierDeTest::Copier(const QString& source, const QString& relatif) const
{
    const QString chemin = filePath(relatif);
    // QFile::copy does not overwrite: a file already at that path gives false, whereas Ecrire
    // replaces it.
    return QDir().mkpath(QFileInfo(chemin).absolutePath()) && QFile::copy(source, chemin);
}
