#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>
#include <dirent.h>

// Whether a name's bytes are all ASCII.
inline bool NomAscii(const char* octets, size_t longueur)
{
    unsigned char ou = 0;
    for (size_t i = 0; i < longueur; ++i)
        ou |= static_cast<unsigned char>(octets[i]);
    return ou < 0x80;
}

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
        action(octets, longueur, NomAscii(octets, longueur));
    }
    ::closedir(liste);
}

// The names of one such pass kept as their bytes, each followed by a zero: a folder read once for
// several passes.
inline QByteArray LireNomsDossier(const QString& dossier)
{
    QByteArray noms;
    ParcourirNomsDossier(dossier, [&](const char* octets, size_t longueur, bool) {
        noms.append(octets, qsizetype(longueur));
        noms.append('\0');
    });
    return noms;
}

// A pass over names kept by LireNomsDossier, as ParcourirNomsDossier gives them.
template<typename Action>
void ParcourirNoms(const QByteArray& noms, Action&& action)
{
    const char* octets = noms.constData();
    const char* const fin = octets + noms.size();
    while (octets < fin) {
        const size_t longueur = std::strlen(octets);
        action(octets, longueur, NomAscii(octets, longueur));
        octets += longueur + 1;
    }
}

// The first entry (in name order) that matches `nom` without regard to case among the names a
// pass gives (`parcourir(action)`, as ParcourirNomsDossier calls its action), or an empty text.
// An ASCII entry is compared byte by byte with an ASCII name, and decoded only when it matches;
// any other entry or name as Qt compares texts.
template<typename Parcours>
QString PremiereSansCasse(Parcours&& parcourir, const QString& nom)
{
    QString entree;
    const bool nomAscii = std::all_of(nom.cbegin(), nom.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const auto* nom16 = reinterpret_cast<const char16_t*>(nom.utf16());
    const auto egauxSansCasse = [nom16](const char* a, size_t longueur) {
        for (size_t i = 0; i < longueur; ++i) {
            const char16_t x = char16_t(uchar(a[i]));
            const char16_t y = nom16[i];
            if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z'))
                return false;
        }
        return true;
    };
    parcourir([&](const char* octets, size_t longueur, bool ascii) {
        QString entry;
        if (nomAscii && ascii) {
            if (longueur != size_t(nom.size()) || !egauxSansCasse(octets, longueur))
                return;
            entry = QString::fromLatin1(octets, qsizetype(longueur));
        } else {
            entry = QFile::decodeName(QByteArray::fromRawData(octets, qsizetype(longueur)));
            if (entry.compare(nom, Qt::CaseInsensitive) != 0)
                return;
        }
        if (entree.isEmpty() || entry < entree)
            entree = entry;
    });
    return entree;
}
