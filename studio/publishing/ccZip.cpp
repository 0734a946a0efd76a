/*
 * Reads, writes and unpacks zip archives through libzip, each operation opening the archive named
 * by Name for its own duration. Init lists an existing archive into Col and TexteListage and reads
 * its comment into Comm, which later writes put back. The adding methods all end in ecrire, which
 * registers the sources and lets libzip read them through lireFichier while the archive closes, so
 * that is when a read failure shows. Decompress goes the other way: it checks the names of all the
 * entries first, then where each would land on disk, and only then writes.
 */
#include "studio/publishing/ccZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace {

// Mode 0600: only the owner reads or writes a newly made archive.
constexpr QFileDevice::Permissions Prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An archive opened for one run, discarded unless closed.
class ArchiveOuverte
{
public:
    ArchiveOuverte(const QString& chemin, int mode)
    {
        int erreur = 0;
        m_zip = zip_open(QFile::encodeName(chemin).constData(), mode, &erreur);
    }
    // Discarding drops the pending changes and leaves the file on disk as it was, so an early
    // return in a caller needs no clean-up.
    ~ArchiveOuverte()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ArchiveOuverte(const ArchiveOuverte&) = delete;
    ArchiveOuverte& operator=(const ArchiveOuverte&) = delete;

    zip_t* get() const { return m_zip; }
    // On failure zip_close keeps the archive open, so the pointer stays: the caller may change the
    // archive and close it again, or let the destructor discard it. On success libzip has freed
    // the handle, and clearing the pointer prevents a second release.
    bool fermer()
    {
        if (zip_close(m_zip) != 0)
            return false;
        m_zip = nullptr;
        return true;
    }

private:
    zip_t* m_zip = nullptr;
};

// ZIP_FL_ENC_GUESS makes libzip return the name converted to UTF-8 whatever its stored encoding. A
// name that cannot be had comes back empty, which ListerArchive skips and cheminSur refuses.
QString nomDeLEntree(zip_t* zip, zip_uint64_t index)
{
    const char* nom = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    return nom ? QString::fromUtf8(nom) : QString();
}

// The target-relative path of an entry ("" for the target itself), nothing when the entry would
// land outside the target: names are read with both separators, as archives made on Windows
// write them.
std::optional<QString> cheminSur(const QString& nom)
{
    // An empty name, an absolute path and a drive prefix such as "C:" are refused outright rather
    // than made relative.
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('/')) || nom.startsWith(QLatin1Char('\\'))
        || (nom.size() > 1 && nom.at(1) == QLatin1Char(':')))
        return std::nullopt;
    QStringList parties;
    // Empty and "." parts are dropped, so "img\.\a/b.png" gives "img/a/b.png" and "./" gives "".
    // Any ".." is refused, even one that would stay inside, such as "a/../b".
    for (const QString& partie : nom.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (partie == QLatin1String(".."))
            return std::nullopt;
        if (partie != QLatin1String("."))
            parties << partie;
    }
    return parties.join(QLatin1Char('/'));
}

// Whether a path below the target stays in it once the links already on its way are followed,
// its last part included (a file is written through a link): each part that exists is resolved
// and must lie inside, a link that leads nowhere is refused. The parts that do not exist yet
// will be made inside the last one checked.
bool resteDansLaCible(const QString& racineCanonique, const QString& relatif)
{
    // The closing slash makes the comparison one of whole folders: with the root "/srv/site",
    // "/srv/site2/x" does not pass for a path inside it.
    const QString prefixe = racineCanonique.endsWith(QLatin1Char('/')) ? racineCanonique
                                                                      : racineCanonique + QLatin1Char('/');
    QString chemin = racineCanonique;
    for (const QString& partie : relatif.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QFileInfo info(QDir(chemin).filePath(partie));
        // exists() follows links and is false for a broken one, so isSymLink() is asked too;
        // otherwise a broken link would count as a part still to be made.
        if (!info.exists() && !info.isSymLink())
            return true;
        chemin = info.canonicalFilePath();
        if (chemin.isEmpty() || (chemin != racineCanonique && !chemin.startsWith(prefixe)))
            return false;
    }
    return true;
}

// Writes one entry through QSaveFile, which puts the file in place only at commit: after a failed
// read or write, a file already at the destination keeps its content. zip_fread gives 0 at the end
// and a negative count on error, hence the test on lus.
bool extraire(zip_t* zip, zip_uint64_t index, const QString& destination)
{
    zip_file_t* entree = zip_fopen_index(zip, index, 0);
    if (!entree)
        return false;
    QSaveFile fichier(destination);
    bool ok = fichier.open(QIODevice::WriteOnly);
    char tampon[65536];
    zip_int64_t lus = 0;
    while (ok && (lus = zip_fread(entree, tampon, sizeof tampon)) > 0)
        ok = fichier.write(tampon, lus) == lus;
    zip_fclose(entree);
    return ok && lus == 0 && fichier.commit();
}

// A file that libzip reads only as it writes the archive. Read here rather than by libzip's file
// source, so that a file that cannot be read then is known, and the caller told as each file is in.
struct LectureFichier
{
    QFile fichier;
    struct stat etat = {};
    // Zeroed at once because the destructor calls zip_error_fini even when De gives up before
    // zip_error_init.
    zip_error_t erreur = {};
    zip_uint64_t index = 0;
    bool illisible = false;
    bool retiree = false;
    bool annoncee = false;
    // Must be set before the archive is closed, as lireFichier calls it without testing it.
    std::function<void()> ecrite;

    // Nothing for what is not a plain file (a link, a folder, a missing path).
    static std::unique_ptr<LectureFichier> De(const QString& chemin)
    {
        auto lecture = std::make_unique<LectureFichier>();
        if (chemin.isEmpty() || ::lstat(QFile::encodeName(chemin).constData(), &lecture->etat) != 0
            || !S_ISREG(lecture->etat.st_mode))
            return nullptr;
        lecture->fichier.setFileName(chemin);
        zip_error_init(&lecture->erreur);
        return lecture;
    }
    ~LectureFichier() { zip_error_fini(&erreur); }

    // Marks the file so that ecrire can find which one made the closing fail, and keeps the code
    // that libzip asks for through ZIP_SOURCE_ERROR. Returns the -1 that libzip expects of a
    // failed command.
    zip_int64_t echec(int code)
    {
        illisible = true;
        zip_error_set(&erreur, code, 0);
        return -1;
    }
};

// The callback libzip drives for one source, `etat` being its LectureFichier. OPEN, READ and CLOSE
// may come round more than once for the same file, since ecrire closes the archive again after
// taking out an unreadable one.
zip_int64_t lireFichier(void* etat, void* donnees, zip_uint64_t longueur, zip_source_cmd_t commande)
{
    auto* lecture = static_cast<LectureFichier*>(etat);
    switch (commande) {
    case ZIP_SOURCE_OPEN:
        return lecture->fichier.open(QIODevice::ReadOnly) ? 0 : lecture->echec(ZIP_ER_OPEN);
    case ZIP_SOURCE_READ: {
        const qint64 lus = lecture->fichier.read(static_cast<char*>(donnees), qint64(longueur));
        return lus < 0 ? lecture->echec(ZIP_ER_READ) : lus;
    }
    case ZIP_SOURCE_CLOSE:
        lecture->fichier.close();
        // Told once only: a second writing of the archive reads this file again, and annoncee
        // keeps its position from being announced twice.
        if (!lecture->illisible && !lecture->annoncee) {
            lecture->annoncee = true;
            lecture->ecrite();
        }
        return 0;
    // The size, date and Unix mode that libzip's own file source gives, read when the file was added.
    case ZIP_SOURCE_STAT: {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, donnees, longueur, &lecture->erreur);
        if (!st)
            return -1;
        zip_stat_init(st);
        st->valid = ZIP_STAT_MTIME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD
            | ZIP_STAT_ENCRYPTION_METHOD;
        st->mtime = lecture->etat.st_mtime;
        st->size = zip_uint64_t(lecture->etat.st_size);
        st->comp_size = st->size;
        st->comp_method = ZIP_CM_STORE;
        st->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        auto* attributs = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, donnees, longueur, &lecture->erreur);
        if (!attributs)
            return -1;
        zip_file_attributes_init(attributs);
        attributs->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        attributs->host_system = ZIP_OPSYS_UNIX;
        const auto mode = zip_uint32_t(lecture->etat.st_mode);
        // The Unix mode goes in the high 16 bits and the DOS read-only flag in bit 0. A file of
        // mode 0100644 gives 0x81A40000; one of mode 0100444, which its owner cannot write, gives
        // 0x81240001.
        attributs->external_file_attributes = (mode << 16) | ((mode & S_IWUSR) ? 0 : 1);
        return sizeof(zip_file_attributes_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&lecture->erreur, donnees, longueur);
    // Nothing to free here: the LectureFichier belongs to ecrire, which outlives the archive's use
    // of it.
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
    default:
        zip_error_set(&lecture->erreur, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

ccZip::~ccZip()
{
    ViderListe();
}

void ccZip::ViderListe()
{
    Col.Clear();
}

// The listing comes before the comment because ListerArchive empties TexteListage, while
// LireCommentaireArchive puts the comment at its head. A path with no file yet simply leaves the
// list empty; the archive is made by the first write.
void ccZip::Init(const QString& chemin)
{
    ViderListe();
    TexteListage.clear();
    Name = chemin;
    if (QFileInfo(chemin).isFile()) {
        ListerArchive();
        LireCommentaireArchive();
    }
    Level = 5;
}

void ccZip::ListerArchive()
{
    TexteListage.clear();
    ArchiveOuverte archive(Name, ZIP_RDONLY);
    if (!archive.get())
        return;
    const zip_int64_t nombre = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const QString nom = nomDeLEntree(archive.get(), zip_uint64_t(i));
        if (nom.isEmpty())
            continue;
        // Col holds a name once, whereas TexteListage receives it for each entry that bears it.
        if (!Col.Exists(nom))
            Col.Add(nom, nom);
        TexteListage += nom;
    }
}

void ccZip::LireCommentaireArchive()
{
    ArchiveOuverte archive(Name, ZIP_RDONLY);
    if (!archive.get())
        return;
    int longueur = 0;
    const char* commentaire = zip_get_archive_comment(archive.get(), &longueur, ZIP_FL_ENC_GUESS);
    Comm = commentaire ? QString::fromUtf8(commentaire, longueur) : QString();
    TexteListage.prepend(Comm);
}

// With DossierBase "/srv/site", "/srv/site/img/a.png" becomes "img/a.png"; without a base, or for
// a file outside it, the whole path is kept less its leading slashes: "srv/site/img/a.png". With
// sansDossiers it is "a.png" in either case.
QString ccZip::nomEntree(const QString& chemin, bool sansDossiers) const
{
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    if (sansDossiers)
        return QFileInfo(absolu).fileName();
    if (!DossierBase.isEmpty()) {
        const QString base = QDir::cleanPath(QFileInfo(DossierBase).absoluteFilePath());
        // The root already ends with its slash; adding another would give "//", which no path here
        // starts with.
        const QString prefixe = base == QLatin1String("/") ? base : base + QLatin1Char('/');
        if (absolu.startsWith(prefixe))
            return absolu.mid(prefixe.size());
    }
    QString nom = absolu;
    while (nom.startsWith(QLatin1Char('/')))
        nom.remove(0, 1);
    return nom;
}

// A link or a missing path is refused. A folder without recurse gives a single entry ending in
// "/", or nothing at all when folders are not wanted. With recurse only the files go in, so an
// empty sub-folder leaves no entry, and with sansDossiers two files of the same name share one
// entry, the later replacing the earlier.
int ccZip::AddFile(const QString& chemin, bool recurse, bool sansDossiers)
{
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.exists())
        return ErreurEntree;
    if (info.isFile())
        return ecrire({{chemin, nomEntree(chemin, sansDossiers)}}, QString());
    if (!recurse)
        return sansDossiers ? Succes : ecrire({}, nomEntree(chemin, false) + QLatin1Char('/'));
    std::vector<Fichier> fichiers;
    QDirIterator parcours(chemin, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (parcours.hasNext()) {
        const QString fichier = parcours.next();
        fichiers.push_back({fichier, nomEntree(fichier, sansDossiers)});
    }
    return ecrire(fichiers, QString());
}

int ccZip::AjouterSous(const QString& source, const QString& nomEntree)
{
    const QFileInfo info(source);
    if (info.isSymLink() || !info.isFile() || nomEntree.isEmpty())
        return ErreurEntree;
    return ecrire({{source, nomEntree}}, QString());
}

// The callback receives positions in `fichiers`, not necessarily in increasing order: files
// refused at once are told before those libzip reads as it closes the archive.
int ccZip::AjouterFichiers(const std::vector<Fichier>& fichiers, const std::function<void(size_t)>& apresFichier)
{
    return ecrire(fichiers, QString(), apresFichier);
}

// A file that cannot be added or read does not stop the others: with three files of which the
// second is missing, the archive is written with two and ErreurEntree is returned. That code
// therefore does not by itself mean that nothing was written.
int ccZip::ecrire(const std::vector<Fichier>& fichiers, const QString& dossier,
                  const std::function<void(size_t)>& apresFichier)
{
    if (Name.isEmpty())
        return ErreurEntree;
    // A new archive is made private before libzip writes it: libzip keeps the mode of the file
    // it replaces.
    QFile nouveau(Name);
    if (!nouveau.exists() && !nouveau.open(QIODevice::WriteOnly | QIODevice::NewOnly, Prive))
        return ErreurEntree;
    nouveau.close();
    const auto annoncer = [&apresFichier](size_t position) {
        if (apresFichier)
            apresFichier(position);
    };
    // Declared before the archive, which reads them until it is closed or discarded.
    std::vector<std::pair<size_t, std::unique_ptr<LectureFichier>>> lectures;
    // An empty file, such as the one just made, is started afresh; one with content is opened with
    // its entries, which stay beside the new ones.
    ArchiveOuverte archive(Name, QFileInfo(Name).size() == 0 ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE);
    if (!archive.get())
        return ArchiveIllisible;
    if (!dossier.isEmpty() && zip_dir_add(archive.get(), dossier.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return ErreurEntree;
    bool incomplet = false;
    for (size_t position = 0; position < fichiers.size(); ++position) {
        std::unique_ptr<LectureFichier> lecture = LectureFichier::De(fichiers[position].source);
        // libzip keeps the bare pointer. It stays valid when the unique_ptr moves into `lectures`
        // and when that vector grows, because the object itself does not move.
        zip_source_t* donnees = lecture ? zip_source_function(archive.get(), lireFichier, lecture.get()) : nullptr;
        const zip_int64_t index = donnees ? zip_file_add(archive.get(), fichiers[position].nom.toUtf8().constData(),
                                                         donnees, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                          : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (donnees)
                zip_source_free(donnees);
            incomplet = true;
            annoncer(position);
            continue;
        }
        // A Level of 0 or less stores without compressing; above that it is held to deflate's 1 to
        // 9, so 12 counts as 9.
        zip_set_file_compression(archive.get(), zip_uint64_t(index), Level <= 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 zip_uint32_t(qBound(1, Level, 9)));
        lecture->index = zip_uint64_t(index);
        lecture->ecrite = [&annoncer, position] { annoncer(position); };
        lectures.emplace_back(position, std::move(lecture));
    }
    if (!Comm.isEmpty()) {
        // The zip format keeps the length of the comment in 16 bits, so at most 65535 bytes go in.
        const QByteArray commentaire = Comm.toUtf8().left(0xFFFF);
        zip_set_archive_comment(archive.get(), commentaire.constData(), zip_uint16_t(commentaire.size()));
    }
    // A file that could not be read as the archive was written is taken out, and the archive
    // written again without it.
    while (!archive.fermer()) {
        const auto illisible = std::find_if(lectures.begin(), lectures.end(),
                                            [](const auto& l) { return l.second->illisible && !l.second->retiree; });
        // With no newly unreadable file to blame, the failure lies elsewhere and another try would
        // not help. Each round otherwise retires one more file, so the loop ends.
        if (illisible == lectures.end() || zip_delete(archive.get(), illisible->second->index) != 0)
            return ErreurEntree;
        illisible->second->retiree = true;
        incomplet = true;
        annoncer(illisible->first);
    }
    // A file added twice under one name went in once, the last time.
    QHash<zip_uint64_t, const LectureFichier*> derniere;
    for (const auto& [position, lecture] : lectures)
        derniere.insert(lecture->index, lecture.get());
    for (const auto& [position, lecture] : lectures) {
        const QString& nom = fichiers[position].nom;
        // Only names really in the archive are listed. If a.txt was given at positions 0 and 2 and
        // the second could not be read, both share one index: position 2 was taken out and
        // position 0 is not the last, so neither adds the name.
        if (derniere.value(lecture->index) == lecture.get() && !lecture->retiree && !Col.Exists(nom))
            Col.Add(nom, nom);
    }
    return incomplet ? ErreurEntree : Succes;
}

// Positions start at 1; any other number outside the list gives an empty string.
QString ccZip::GetFile(int index) const
{
    return index >= 1 && index <= Col.Count() ? Col.Item(index) : QString();
}

// All names are checked before the target is even created, so one refused name means nothing is
// unpacked. After that, an entry that fails is passed over and the rest still go out, with
// ErreurEntree returned at the end.
int ccZip::Decompress(const QString& cible)
{
    if (cible.isEmpty())
        return SansCible;
    ArchiveOuverte archive(Name, ZIP_RDONLY);
    if (!archive.get())
        return ArchiveIllisible;
    const zip_int64_t nombre = zip_get_num_entries(archive.get(), 0);
    std::vector<QString> chemins;
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const std::optional<QString> chemin = cheminSur(nomDeLEntree(archive.get(), zip_uint64_t(i)));
        if (!chemin)
            return EntreeRefusee;
        chemins.push_back(*chemin);
    }
    if (!QDir().mkpath(cible))
        return ErreurEntree;
    // canonicalFilePath is empty for a missing path, so the target has to be made first;
    // resteDansLaCible compares against this resolved root.
    const QString racine = QFileInfo(cible).canonicalFilePath();
    int resultat = Succes;
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const QString& relatif = chemins[size_t(i)];
        if (relatif.isEmpty())
            continue;
        const QString destination = QDir(racine).filePath(relatif);
        // The name is read again because cheminSur dropped the final slash that tells a folder:
        // "img/" was kept as "img".
        const bool dossier = nomDeLEntree(archive.get(), zip_uint64_t(i)).endsWith(QLatin1Char('/'));
        // A file's parent folder is made even when the archive has no entry of its own for it.
        const QString parent = dossier ? destination : QFileInfo(destination).absolutePath();
        // A folder or a file already in the target may be a link elsewhere: where the entry would
        // land is checked before anything is made.
        if (!resteDansLaCible(racine, relatif) || !QDir().mkpath(parent)) {
            resultat = ErreurEntree;
            continue;
        }
        if (!dossier && !extraire(archive.get(), zip_uint64_t(i), destination))
            resultat = ErreurEntree;
    }
    return resultat;
}
