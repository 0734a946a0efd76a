/*
 * Turns a picture key into an icon from the program folder and remembers the answer, a missing
 * file included, so that later requests for the key skip the disk.
 */
#include "cells/ui/IconesObjets.h"

#include "platform/files/ProgramFolder.h"

#include <QFile>

QIcon IconesObjets::Icone(const QString& cle)
{
    auto it = m_icones.constFind(cle);
    if (it != m_icones.constEnd())
        return *it;
    const QString chemin = ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + cle + QStringLiteral(".png"));
    const QIcon image = QFile::exists(chemin) ? QIcon(chemin) : QIcon();
    m_icones.insert(cle, image);
    return image;
}
