/*
 * Builds, recognises and clears temporary names from one shared set of constants, so a change to
 * the mark, the digit count or the suffix alters all three together. NomPour composes a name and
 * creates nothing on disk. Retirer gathers candidates by their last bytes, then lets Est decide on
 * the whole name before anything is deleted.
 */
#include "platform/files/FichierProvisoire.h"

#include "platform/files/MemoireListes.h"
#include "platform/files/NomsDossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>

namespace {

constexpr QLatin1StringView Marque(".~");
constexpr QLatin1StringView Suffixe(".ovxtmp");
constexpr qsizetype Chiffres = 16;
// A file name's limit on the file systems the program writes to, in bytes.
constexpr qsizetype LongueurMaximale = 255;

bool estChiffreMinuscule(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace

QByteArray FichierProvisoire::NomPour(const QByteArray& cible)
{
    const qsizetype barre = cible.lastIndexOf('/');
    QByteArray nom = cible.mid(barre + 1);
    // 255 - 2 - 16 - 7 leaves 230 bytes for the target's own name.
    const qsizetype place = LongueurMaximale - Marque.size() - Chiffres - Suffixe.size();
    if (nom.size() > place) {
        // Cut before a character, never inside one (the encoding is UTF-8).
        qsizetype fin = place;
        // The byte at `fin` is the first one dropped: if a two-byte character fills bytes 229 and
        // 230, the cut moves back to 229.
        while (fin > 0 && (static_cast<unsigned char>(nom.at(fin)) & 0xC0) == 0x80)
            --fin;
        nom.truncate(fin);
    }
    // The number comes without leading zeros, so 0x2a is padded to "000000000000002a"; Est accepts
    // exactly 16 digits.
    const QByteArray hasard = QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                  .rightJustified(Chiffres, '0');
    return cible.left(barre + 1) + nom + QByteArray(Marque.data(), Marque.size()) + hasard
           + QByteArray(Suffixe.data(), Suffixe.size());
}

bool FichierProvisoire::Est(const QString& nom)
{
    const qsizetype debut = nom.size() - Suffixe.size() - Chiffres - Marque.size();
    // At least one character must precede the mark; this test comes first, so the positions used
    // below are never negative.
    if (debut < 1 || !nom.endsWith(Suffixe) || QStringView(nom).mid(debut, Marque.size()) != Marque)
        return false;
    for (qsizetype i = debut + Marque.size(); i < debut + Marque.size() + Chiffres; ++i)
        if (!estChiffreMinuscule(nom.at(i)))
            return false;
    return true;
}

bool FichierProvisoire::Retirer(const QString& dossier)
{
    // The folder may hold thousands of files (the data folder): a name is decoded only when its
    // bytes end as a temporary file's.
    QStringList noms;
    const auto retenir = [&](const char* octets, size_t longueur, bool) {
        if (longueur > size_t(Suffixe.size())
            && std::memcmp(octets + longueur - size_t(Suffixe.size()), Suffixe.data(), size_t(Suffixe.size())) == 0)
            noms.append(QFile::decodeName(QByteArray::fromRawData(octets, qsizetype(longueur))));
    };
    if (MemoireListes* memoire = MemoireListes::Courante())
        ParcourirNoms(memoire->Noms(dossier), retenir);
    else
        ParcourirNomsDossier(dossier, retenir);
    const QDir repertoire(dossier);
    bool complet = true;
    // The removal stands before `complet`, so one failure does not stop the remaining files from
    // being tried.
    for (const QString& nom : noms)
        if (Est(nom) && QFileInfo(repertoire.filePath(nom)).isFile())
            complet = QFile::remove(repertoire.filePath(nom)) && complet;
    return complet;
}
