#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>
#include <dirent.h>

// One unsorted pass over the entries of a folder, "." and ".." left out, for the lookups that scan
// large folders: each name comes as the system's bytes, with whether they are all ASCII, so that
// a caller decodes only the names it keeps. Nothing happens for a folder that cannot be read.
template<typename Action>
void ParcourirNomsDossier(const QString& dossier, Action&& action)
{
    DIR* liste = ::opendir(QFile::encodeName(dossier).constData());
    if (!liste)
        return;
    while (const dirent* e = ::readdir(liste)) {
        const char* octets = e->d_name;
        const size_t longueur = std::strlen(octets);
        if ((longueur == 1 && octets[0] == '.') || (longueur == 2 && octets[0] == '.' && octets[1] == '.'))
            continue;
        unsigned char ou = 0;
        for (size_t i = 0; i < longueur; ++i)
            ou |= static_cast<unsigned char>(octets[i]);
        action(octets, longueur, ou < 0x80);
    }
    ::closedir(liste);
}
