#include "platform/files/FichierTexte.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/EcritureDifferee.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <optional>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

Erreur accessError(const QString& chemin)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

// 76 when the folder is missing, 53 when only the file is.
Erreur missingError(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.absoluteDir().exists())
        return Erreur::Standard(Erreur::CheminIntrouvable, chemin);
    return Erreur::Standard(Erreur::FichierIntrouvable, chemin);
}

// Replaces the file as Remplacer does, minus the flushes, which the deferred run makes for all its
// files at its end. The permissions are those QSaveFile gives: a file keeps its own, a new one
// takes the umask's. False for a target that is not a plain file, left to QSaveFile.
bool remplacerSansFlush(const QString& chemin, const QByteArray& octets, FichierTexte::Acces acces)
{
    const QByteArray cible = QFile::encodeName(chemin);
    struct stat etat {};
    const bool existe = ::lstat(cible.constData(), &etat) == 0;
    // A link is replaced where it points: QSaveFile knows how.
    if (existe && !S_ISREG(etat.st_mode))
        return false;
    const bool prive = acces == FichierTexte::Acces::Prive;
    QByteArray temporaire;
    int descripteur = -1;
    for (int essai = 0; essai < 100 && descripteur < 0; ++essai) {
        temporaire = cible + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        descripteur = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             existe || prive ? 0600 : 0666);
        if (descripteur < 0 && errno != EEXIST)
            break;
    }
    if (descripteur < 0)
        throw accessError(chemin);
    // Through Qt, as QSaveFile copies them, so that both ways give the same modes.
    bool ok = prive || !existe
        || QFile::setPermissions(QFile::decodeName(temporaire), QFile::permissions(chemin));
    for (qsizetype ecrits = 0; ok && ecrits < octets.size();) {
        const ssize_t n = ::write(descripteur, octets.constData() + ecrits, size_t(octets.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        ecrits += n > 0 ? n : 0;
    }
    ok = ::close(descripteur) == 0 && ok;
    ok = ok && ::rename(temporaire.constData(), cible.constData()) == 0;
    if (!ok) {
        ::unlink(temporaire.constData());
        throw accessError(chemin);
    }
    return true;
}

} // namespace

QString FichierTexte::Decoder(const QByteArray& octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar* out = texte.data();
    for (const char c : octets) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return texte;
}

QByteArray FichierTexte::Encoder(const QString& texte)
{
    // A text whose characters all have the same byte in Latin-1 (below 0x80, 0xA0 to 0xFF), most
    // pages, is converted whole by Qt's own fast conversion; the test reads the text in one pass
    // without a branch a character.
    const char16_t* debut = reinterpret_cast<const char16_t*>(texte.utf16());
    char16_t autres = 0;
    for (qsizetype i = 0; i < texte.size(); ++i)
        autres |= char16_t(char16_t(debut[i] - 0x80) < 0x20) | char16_t(debut[i] & 0xFF00);
    if (!autres)
        return texte.toLatin1();
    // One byte per character at most: written in place, then cut to what was written.
    QByteArray octets(texte.size(), Qt::Uninitialized);
    char* sortie = octets.data();
    const char16_t* entree = reinterpret_cast<const char16_t*>(texte.utf16());
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const char16_t c = entree[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *sortie++ = static_cast<char>(c);
            continue;
        }
        const auto found = std::find(std::begin(kHighControls), std::end(kHighControls), c);
        if (found != std::end(kHighControls)) {
            *sortie++ = static_cast<char>(0x80 + (found - std::begin(kHighControls)));
            continue;
        }
        // One '?' per character, a surrogate pair being one character.
        if (QChar::isHighSurrogate(c) && i + 1 < taille && QChar::isLowSurrogate(entree[i + 1]))
            ++i;
        *sortie++ = '?';
    }
    octets.truncate(sortie - octets.constData());
    return octets;
}

QStringList FichierTexte::Lignes(const QString& texte)
{
    QStringList lignes;
    qsizetype start = 0;
    const qsizetype size = texte.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = texte.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lignes.append(texte.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && texte.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lignes.append(texte.mid(start));
    return lignes;
}

namespace {

// The bytes of a regular file read with the system's own calls, which cost less than a QFile
// for the many small files of a generation; none when the file does not open so.
FichierTexte::Etat etatDe(const struct stat& etat)
{
    return {qint64(etat.st_size), qint64(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec,
            quint64(etat.st_ino)};
}

// `lu`, when given, takes the file's state when the bytes read are the whole file of that state.
std::optional<QByteArray> lireFichierOrdinaire(const QString& chemin, FichierTexte::Etat* lu = nullptr)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> octets;
    struct stat etat {};
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        QByteArray lus(qsizetype(etat.st_size), Qt::Uninitialized);
        qsizetype total = 0;
        bool echec = false;
        for (;;) {
            if (total == lus.size())
                lus.resize(total + 4096); // the file grew since its size was read
            const ssize_t n = ::read(fd, lus.data() + total, size_t(lus.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                echec = true;
                break;
            }
            if (n == 0)
                break;
            total += n;
        }
        if (!echec) {
            if (lu && total == qsizetype(etat.st_size))
                *lu = etatDe(etat);
            lus.truncate(total);
            octets = std::move(lus);
        }
    }
    ::close(fd);
    return octets;
}

} // namespace

QByteArray FichierTexte::LireOctets(const QString& chemin)
{
    if (std::optional<QByteArray> octets = lireFichierOrdinaire(chemin))
        return *std::move(octets);
    // Opened first: the file system is asked why only when that fails (a folder does not open).
    QFile file(chemin);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (!QFileInfo::exists(chemin))
        throw missingError(chemin);
    throw accessError(chemin);
}

QString FichierTexte::Lire(const QString& chemin)
{
    return Decoder(LireOctets(chemin));
}

QString FichierTexte::Lire(const QString& chemin, Etat& etat)
{
    etat = Etat{};
    if (std::optional<QByteArray> octets = lireFichierOrdinaire(chemin, &etat))
        return Decoder(*octets);
    return Lire(chemin);
}

FichierTexte::Etat FichierTexte::EtatDe(const QString& chemin)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return {};
    return etatDe(etat);
}

QStringList FichierTexte::LireLignes(const QString& chemin)
{
    return Lignes(Lire(chemin));
}

void FichierTexte::EcrireOctets(const QString& chemin, const QByteArray& octets, Acces acces)
{
    const QFileInfo info(chemin);
    if (!info.absoluteDir().exists())
        throw Erreur::Standard(Erreur::CheminIntrouvable, chemin);
    // A read-only file stays as it is, although the folder would let it be replaced.
    if (info.isDir() || (info.exists() && !info.isWritable()))
        throw accessError(chemin);
    Remplacer(chemin, octets, acces);
}

void FichierTexte::Remplacer(const QString& chemin, const QByteArray& octets, Acces acces)
{
    if (EcritureDifferee::Pour(chemin) && remplacerSansFlush(chemin, octets, acces))
        return;
    QSaveFile file(chemin);
    if (!file.open(QIODevice::WriteOnly))
        throw accessError(chemin);
    // Narrowed before anything is written, so the content is never readable by others.
    if (acces == Acces::Prive && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw accessError(chemin);
    // commit() syncs too but passes over a failure of the disk: this one is reported.
    if (file.write(octets) != octets.size() || !file.flush() || ::fsync(file.handle()) != 0 || !file.commit())
        throw accessError(chemin);
    SynchroniserDossier(QFileInfo(chemin).absolutePath());
}

bool FichierTexte::CopierSur(const QString& source, const QString& destination)
{
    const QString depuis = Chemin::Normaliser(source);
    if (QFileInfo(depuis).absoluteFilePath() == QFileInfo(destination).absoluteFilePath())
        return QFileInfo(depuis).isFile();
    if (QFileInfo::exists(destination)) {
        QFile::setPermissions(destination, QFile::permissions(destination) | QFile::WriteOwner);
        if (!QFile::remove(destination))
            return false;
    }
    // Below a deferred run's folder the copy is not flushed on its own either (QFile::copy is);
    // like it, the copy takes the source's permissions.
    if (EcritureDifferee::Pour(destination)) {
        QFile source(depuis);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        try {
            if (!remplacerSansFlush(destination, source.readAll(), Acces::Normal))
                return false;
        } catch (const Erreur&) {
            return false;
        }
        return QFile::setPermissions(destination, source.permissions());
    }
    return QFile::copy(depuis, destination);
}

bool FichierTexte::DeplacerSur(const QString& source, const QString& destination)
{
    const QByteArray depuis = QFile::encodeName(source);
    const QByteArray vers = QFile::encodeName(destination);
    if (::rename(depuis.constData(), vers.constData()) == 0)
        return true;
    // Tried first as the folder is there most times: made only when the move says it is not.
    return errno == ENOENT && ::access(depuis.constData(), F_OK) == 0
        && QDir().mkpath(QFileInfo(destination).absolutePath())
        && ::rename(depuis.constData(), vers.constData()) == 0;
}

void FichierTexte::SynchroniserDossier(const QString& dossier)
{
    const int descripteur = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0) {
        // A folder that can be written but not read cannot be opened to be synced.
        if (errno == EACCES)
            return;
        throw accessError(dossier);
    }
    // A file system that cannot sync a folder answers EINVAL: there is nothing more to do there.
    const bool synchronise = ::fsync(descripteur) == 0 || errno == EINVAL;
    ::close(descripteur);
    if (!synchronise)
        throw accessError(dossier);
}

void FichierTexte::Ecrire(const QString& chemin, const QString& texte, Acces acces)
{
    EcrireOctets(chemin, Encoder(texte), acces);
}

void FichierTexte::EcrireSiDifferent(const QString& chemin, const QString& texte)
{
    const QByteArray octets = Encoder(texte);
    const QFileInfo info(chemin);
    QFile actuel(chemin);
    if (info.isFile() && info.isWritable() && info.size() == octets.size() && actuel.open(QIODevice::ReadOnly)
        && actuel.readAll() == octets)
        return;
    EcrireOctets(chemin, octets);
}
