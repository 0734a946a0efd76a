#include "platform/files/FichierTexte.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/FichierProvisoire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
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

// How far a replacing file is flushed before it is renamed over its target.
enum class Flush {
    Aucun, // below a deferred run's folder, which flushes all its files at its end
    Contenu, // the bytes only, as a copy is
    Complet, // the bytes, then the folder once the name is taken
};

// Replaces `cible` with a file that `remplir` fills through its descriptor: the file is made
// beside the target under a temporary name (FichierProvisoire), given `mode` (none: the umask's,
// as for any new file), filled, flushed as asked and renamed over the target, which holds its
// former file or the new one, whole, at every moment. False when a step failed, the temporary
// file then removed; Erreur 75 with the folder when the folder's flush fails.
bool remplacerPar(const QByteArray& cible, std::optional<mode_t> mode, Flush flush, const std::function<bool(int)>& remplir)
{
    QByteArray temporaire;
    int descripteur = -1;
    for (int essai = 0; essai < 100 && descripteur < 0; ++essai) {
        temporaire = FichierProvisoire::NomPour(cible);
        descripteur = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0666);
        if (descripteur < 0 && errno != EEXIST)
            break;
    }
    if (descripteur < 0)
        return false;
    // Narrowed or widened before anything is written, so the content is never readable by more
    // than the target allows.
    bool ok = (!mode || *mode == 0600 || ::fchmod(descripteur, *mode) == 0) && remplir(descripteur);
    if (ok && flush != Flush::Aucun)
        ok = (flush == Flush::Complet ? ::fsync(descripteur) : ::fdatasync(descripteur)) == 0;
    ok = ::close(descripteur) == 0 && ok;
    if (ok && FichierTexte::TemoinAvantRenommage)
        FichierTexte::TemoinAvantRenommage(QFile::decodeName(temporaire));
    ok = ok && ::rename(temporaire.constData(), cible.constData()) == 0;
    if (!ok) {
        ::unlink(temporaire.constData());
        return false;
    }
    if (flush == Flush::Complet)
        FichierTexte::SynchroniserDossier(QFileInfo(QFile::decodeName(cible)).absolutePath());
    return true;
}

bool ecrireTout(int descripteur, const char* octets, qsizetype taille)
{
    for (qsizetype ecrits = 0; ecrits < taille;) {
        const ssize_t n = ::write(descripteur, octets + ecrits, size_t(taille - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += n;
    }
    return true;
}

// The rest of one file copied into another, in the kernel where the file systems allow it.
bool copierContenu(int source, int destination)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(source, nullptr, destination, nullptr, size_t(1) << 30, 0);
        if (n == 0)
            return true;
        if (n > 0 || errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        break;
    }
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(source, tampon.data(), size_t(tampon.size()));
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || !ecrireTout(destination, tampon.constData(), n))
            return false;
    }
}

// The file that a write of `chemin` replaces: a link is replaced where it points, through a
// chain of links and up to a missing file, as QSaveFile did; `etat` is then that file's.
QByteArray cibleFinale(const QString& chemin, struct stat& etat, bool& existe)
{
    QByteArray cible = QFile::encodeName(chemin);
    existe = ::lstat(cible.constData(), &etat) == 0;
    if (!existe || !S_ISLNK(etat.st_mode))
        return cible;
    QFileInfo info(chemin);
    for (int profondeur = 0; profondeur < 128 && info.isSymLink(); ++profondeur)
        info.setFile(info.symLinkTarget());
    if (!info.isSymLink())
        cible = QFile::encodeName(info.filePath());
    existe = ::lstat(cible.constData(), &etat) == 0;
    return cible;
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

FichierTexte::Etat etatDe(const struct stat& etat)
{
    return {qint64(etat.st_size), qint64(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec,
            quint64(etat.st_ino)};
}

// The bytes of a regular file read with the system's own calls, which cost less than a QFile
// for the many small files of a generation; none when the file does not open so. `lu`, when
// given, takes the file's state when the bytes read are the whole file of that state.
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
    struct stat etat {};
    bool existe = false;
    const QByteArray cible = cibleFinale(chemin, etat, existe);
    if (existe && !S_ISREG(etat.st_mode))
        throw accessError(chemin);
    // A file keeps its own permissions, a new one takes the umask's; a private one is the
    // user's alone from its creation.
    std::optional<mode_t> mode;
    if (acces == Acces::Prive)
        mode = 0600;
    else if (existe)
        mode = etat.st_mode & 0777;
    const Flush flush = EcritureDifferee::Pour(QFile::decodeName(cible)) ? Flush::Aucun : Flush::Complet;
    if (!remplacerPar(cible, mode, flush, [&](int descripteur) { return ecrireTout(descripteur, octets.constData(), octets.size()); }))
        throw accessError(chemin);
}

bool FichierTexte::CopierSur(const QString& source, const QString& destination)
{
    const QString depuis = Chemin::Normaliser(source);
    if (QFileInfo(depuis).absoluteFilePath() == QFileInfo(destination).absoluteFilePath())
        return QFileInfo(depuis).isFile();
    const int lecture = ::open(QFile::encodeName(depuis).constData(), O_RDONLY | O_CLOEXEC);
    if (lecture < 0)
        return false;
    // The destination's own name is replaced, a read-only file or a link as any other; the copy
    // takes the source's permissions. Below a deferred run's folder it is not flushed on its own.
    struct stat etat {};
    bool copie = false;
    try {
        copie = ::fstat(lecture, &etat) == 0
                && remplacerPar(QFile::encodeName(destination), mode_t(etat.st_mode & 0777),
                                EcritureDifferee::Pour(destination) ? Flush::Aucun : Flush::Contenu,
                                [&](int ecriture) { return copierContenu(lecture, ecriture); });
    } catch (...) {
        ::close(lecture);
        throw;
    }
    ::close(lecture);
    return copie;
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
