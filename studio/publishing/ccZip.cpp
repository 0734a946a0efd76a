#include "studio/publishing/ccZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>
#include <utility>
#include <vector>
#include <zip.h>

namespace {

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
    ~ArchiveOuverte()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    ArchiveOuverte(const ArchiveOuverte&) = delete;
    ArchiveOuverte& operator=(const ArchiveOuverte&) = delete;

    zip_t* get() const { return m_zip; }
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
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('/')) || nom.startsWith(QLatin1Char('\\'))
        || (nom.size() > 1 && nom.at(1) == QLatin1Char(':')))
        return std::nullopt;
    QStringList parties;
    for (const QString& partie : nom.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (partie == QLatin1String(".."))
            return std::nullopt;
        if (partie != QLatin1String("."))
            parties << partie;
    }
    return parties.join(QLatin1Char('/'));
}

bool dansLeDossier(const QString& dossier, const QString& racineCanonique)
{
    const QString canonique = QFileInfo(dossier).canonicalFilePath();
    return !canonique.isEmpty()
        && (canonique == racineCanonique || canonique.startsWith(racineCanonique + QLatin1Char('/'))
            || racineCanonique == QLatin1String("/"));
}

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

} // namespace

ccZip::~ccZip()
{
    ViderListe();
}

void ccZip::ViderListe()
{
    Col.Clear();
}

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

QString ccZip::nomEntree(const QString& chemin, bool sansDossiers) const
{
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    if (sansDossiers)
        return QFileInfo(absolu).fileName();
    if (!DossierBase.isEmpty()) {
        const QString base = QDir::cleanPath(QFileInfo(DossierBase).absoluteFilePath());
        const QString prefixe = base == QLatin1String("/") ? base : base + QLatin1Char('/');
        if (absolu.startsWith(prefixe))
            return absolu.mid(prefixe.size());
    }
    QString nom = absolu;
    while (nom.startsWith(QLatin1Char('/')))
        nom.remove(0, 1);
    return nom;
}

int ccZip::AddFile(const QString& chemin, bool recurse, bool sansDossiers)
{
    const QFileInfo info(chemin);
    if (info.isSymLink() || !info.exists())
        return ErreurEntree;
    if (info.isFile())
        return ecrire({{chemin, nomEntree(chemin, sansDossiers)}}, QString());
    if (!recurse)
        return sansDossiers ? Succes : ecrire({}, nomEntree(chemin, false) + QLatin1Char('/'));
    std::vector<std::pair<QString, QString>> fichiers;
    QDirIterator parcours(chemin, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (parcours.hasNext()) {
        const QString fichier = parcours.next();
        fichiers.emplace_back(fichier, nomEntree(fichier, sansDossiers));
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

int ccZip::ecrire(const std::vector<std::pair<QString, QString>>& fichiers, const QString& dossier)
{
    if (Name.isEmpty())
        return ErreurEntree;
    // A new archive is made private before libzip writes it: libzip keeps the mode of the file
    // it replaces.
    QFile nouveau(Name);
    if (!nouveau.exists() && !nouveau.open(QIODevice::WriteOnly | QIODevice::NewOnly, Prive))
        return ErreurEntree;
    nouveau.close();
    ArchiveOuverte archive(Name, QFileInfo(Name).size() == 0 ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE);
    if (!archive.get())
        return ArchiveIllisible;
    if (!dossier.isEmpty() && zip_dir_add(archive.get(), dossier.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return ErreurEntree;
    for (const auto& [source, nom] : fichiers) {
        zip_source_t* donnees = zip_source_file(archive.get(), QFile::encodeName(source).constData(), 0, -1);
        if (!donnees)
            return ErreurEntree;
        const zip_int64_t index =
            zip_file_add(archive.get(), nom.toUtf8().constData(), donnees, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(donnees);
            return ErreurEntree;
        }
        zip_set_file_compression(archive.get(), zip_uint64_t(index), Level <= 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 zip_uint32_t(qBound(1, Level, 9)));
    }
    if (!Comm.isEmpty()) {
        const QByteArray commentaire = Comm.toUtf8().left(0xFFFF);
        zip_set_archive_comment(archive.get(), commentaire.constData(), zip_uint16_t(commentaire.size()));
    }
    if (!archive.fermer())
        return ErreurEntree;
    for (const auto& [source, nom] : fichiers)
        if (!Col.Exists(nom))
            Col.Add(nom, nom);
    return Succes;
}

QString ccZip::GetFile(int index) const
{
    return index >= 1 && index <= Col.Count() ? Col.Item(index) : QString();
}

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
    const QString racine = QFileInfo(cible).canonicalFilePath();
    int resultat = Succes;
    for (zip_int64_t i = 0; i < nombre; ++i) {
        const QString& relatif = chemins[size_t(i)];
        if (relatif.isEmpty())
            continue;
        const QString destination = QDir(racine).filePath(relatif);
        const bool dossier = nomDeLEntree(archive.get(), zip_uint64_t(i)).endsWith(QLatin1Char('/'));
        const QString parent = dossier ? destination : QFileInfo(destination).absolutePath();
        // A folder already in the target may be a link elsewhere: what it leads to is checked.
        if (!QDir().mkpath(parent) || !dansLeDossier(parent, racine)) {
            resultat = ErreurEntree;
            continue;
        }
        if (!dossier && !extraire(archive.get(), zip_uint64_t(i), destination))
            resultat = ErreurEntree;
    }
    return resultat;
}
