#include "studio/publishing/SauvegardeProjet.h"

#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Secrets.h"
#include "studio/publishing/GardeDossier.h"
#include "studio/publishing/Mod_MySQL.h"
#include "studio/publishing/SiteEnvoye.h"
#include "studio/publishing/SuiviArchive.h"
#include "studio/publishing/ccZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

bool estJournal(const QString& nom)
{
    return nom.endsWith(QLatin1String("-journal"), Qt::CaseInsensitive)
        || nom.endsWith(QLatin1String("-wal"), Qt::CaseInsensitive)
        || nom.endsWith(QLatin1String("-shm"), Qt::CaseInsensitive);
}

// The plain files directly inside a folder, by name; hidden files and links left out.
QFileInfoList fichiersDe(const QString& dossier)
{
    QFileInfoList fichiers;
    for (const QFileInfo& info : QDir(dossier).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (!estJournal(info.fileName()))
            fichiers << info;
    return fichiers;
}

bool estBaseSqlite(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) && fichier.read(16) == QByteArray("SQLite format 3", 16);
}

// A consistent copy of a database, written into the given file; false when SQLite cannot read
// it. The copy is left in rollback-journal mode, so it opens alone, without a WAL file.
bool instantane(const QString& source, const QString& copie)
{
    sqlite3* depart = nullptr;
    sqlite3* arrivee = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(source).constData(), &depart, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open_v2(QFile::encodeName(copie).constData(), &arrivee, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copieEnCours = sqlite3_backup_init(arrivee, "main", depart, "main");
        ok = copieEnCours != nullptr;
        if (ok) {
            int rc = SQLITE_OK;
            // A writer holding the database makes a step wait: a few tries, then the file is
            // left out.
            for (int essai = 0; essai < 100; ++essai) {
                rc = sqlite3_backup_step(copieEnCours, -1);
                if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                    break;
                sqlite3_sleep(50);
            }
            ok = sqlite3_backup_finish(copieEnCours) == SQLITE_OK && rc == SQLITE_DONE;
        }
    }
    sqlite3_close(arrivee);
    sqlite3_close(depart);
    // Opened afresh, the copy takes the source's journal mode from its header; it is set back.
    arrivee = nullptr;
    ok = ok && sqlite3_open_v2(QFile::encodeName(copie).constData(), &arrivee, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(arrivee, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(arrivee);
    return ok;
}

// The zip folder of the outbox, emptied: a link in its place is removed, never followed.
bool preparerDossierZip(const QString& dossierZip)
{
    const QFileInfo info(dossierZip);
    if (info.isSymLink() || info.isFile())
        QFile::remove(dossierZip);
    else if (info.isDir())
        QDir(dossierZip).removeRecursively();
    return QDir().mkdir(dossierZip) || QFileInfo(dossierZip).isDir();
}

} // namespace

QString SauvegardeProjet::NomArchive(const QString& titreSite, const QString& dossierProjet)
{
    QString titre = titreSite;
    for (QChar& c : titre)
        if (c == QLatin1Char(' ') || c.unicode() < 0x20 || c.unicode() == 0x7F
            || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    const QString dossier = QDir::cleanPath(QFileInfo(dossierProjet).absoluteFilePath());
    return titre + QLatin1Char('_') + Secrets::Empreinte(dossier) + QStringLiteral(".zip");
}

QString SauvegardeProjet::NomImprevisible(const QString& nomArchive)
{
    return ProjetDe(nomArchive) + QLatin1Char('_') + Mod_MySQL::NouveauJeton().left(32) + QStringLiteral(".zip");
}

QString SauvegardeProjet::ProjetDe(const QString& nom)
{
    static const QRegularExpression tirage(QStringLiteral("_[0-9a-f]{32}$"));
    QString projet = nom;
    if (projet.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        projet.chop(4);
    return projet.remove(tirage);
}

bool SauvegardeProjet::EstSauvegardeDe(const QString& nom, const QString& projet)
{
    static const QRegularExpression sauvegarde(QStringLiteral("^(.+_[0-9a-f]{16})(?:_[0-9a-f]{32})?\\.zip$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch forme = sauvegarde.match(nom);
    return forme.hasMatch() && forme.captured(1) == projet;
}

QString SauvegardeProjet::Legende(int nombreFichiers)
{
    return QStringLiteral("Génération du fichier zip : ") + QString::number(nombreFichiers)
        + QStringLiteral(" fichiers à compresser");
}

int SauvegardeProjet::GenererArchive(const QString& dossierProjet, const QString& boiteEnvoi, const QString& titreSite,
                                     SuiviArchive* suivi)
{
    // The outbox is made in the export root, never in a folder the path would imply (an empty
    // or relative root would land in the working folder).
    const QFileInfo boite(boiteEnvoi);
    if (boiteEnvoi.isEmpty() || boite.isRelative() || !QFileInfo(boite.absolutePath()).isDir())
        return 0;
    if (!boite.isDir() && !QDir().mkdir(boiteEnvoi))
        return 0;
    const QString dossierZip = QDir(boiteEnvoi).filePath(QStringLiteral("zip"));
    if (!preparerDossierZip(dossierZip))
        return 0;
    if (dossierProjet.isEmpty() || !QFileInfo(dossierProjet).isDir())
        return 0;

    try {
        // Sent with the archive into the site's zip folder, before it.
        GardeDossier::Ecrire(dossierZip);
    } catch (const Erreur&) {
        return 0; // without them, a host that lists folders would show the archive
    }

    const QString projet = QDir::cleanPath(QFileInfo(dossierProjet).absoluteFilePath());
    // The outbox and the site as sent beside it are the generated site, not the project.
    const QStringList generes{boite.canonicalFilePath(), QFileInfo(SiteEnvoye::Dossier(boiteEnvoi)).canonicalFilePath()};
    ccZip zip;
    zip.Init(QDir(dossierZip).filePath(NomArchive(titreSite, projet)));
    const QString prefixe = QFileInfo(projet).fileName() + QLatin1Char('/');

    QFileInfoList fichiers;
    for (const QFileInfo& dossier : QDir(projet).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        if (!generes.contains(dossier.canonicalFilePath()))
            fichiers << fichiersDe(dossier.absoluteFilePath());
    double total = 0;
    for (const QFileInfo& fichier : fichiers)
        total += double(fichier.size()) / 1024;

    const double maximum = total;
    double valeur = 0;
    if (suivi) {
        suivi->DefinirMaximum(maximum);
        suivi->DefinirValeur(0);
        suivi->DefinirLegende(Legende(int(fichiers.size()) + 1));
    }
    QCoreApplication::processEvents();

    // The archive is written once, with every file; the snapshots of the databases stay until then.
    std::vector<ccZip::Fichier> entrees;
    std::vector<std::unique_ptr<QTemporaryFile>> instantanes;
    for (const QFileInfo& fichier : fichiers) {
        const QString nom = prefixe + QDir(projet).relativeFilePath(fichier.absoluteFilePath());
        if (estBaseSqlite(fichier.absoluteFilePath())) {
            auto copie = std::make_unique<QTemporaryFile>(
                QDir(ProgramFolder::TempPath()).filePath(QStringLiteral("instantane-XXXXXX.db")));
            const bool pris = copie->open() && instantane(fichier.absoluteFilePath(), copie->fileName());
            copie->close();
            // A database SQLite cannot read has no source: left out of the archive.
            entrees.push_back({pris ? copie->fileName() : QString(), nom});
            instantanes.push_back(std::move(copie));
        } else {
            entrees.push_back({fichier.absoluteFilePath(), nom});
        }
        QCoreApplication::processEvents();
    }
    for (const QFileInfo& fichier : fichiersDe(projet))
        if (fichier.fileName().right(3).toLower() == QLatin1String("ovx"))
            entrees.push_back({fichier.absoluteFilePath(), prefixe + fichier.fileName()});

    // The bar moves as each file of the folders goes into the archive.
    zip.AjouterFichiers(entrees, [&](size_t position) {
        if (position < size_t(fichiers.size()) && maximum > valeur) {
            valeur += double(fichiers.at(qsizetype(position)).size()) / 1024;
            if (suivi)
                suivi->DefinirValeur(valeur);
        }
        QCoreApplication::processEvents();
    });

    if (QFileInfo::exists(zip.Name))
        QFile::setPermissions(zip.Name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return 1;
}
