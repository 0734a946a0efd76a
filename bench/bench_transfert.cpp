// The site transfer of a generated static site of 1,000 pages (made by `bench_generation
// --execution`) to an FTP server of 127.0.0.1 (pyftpdlib), against plain libcurl uploads of the
// same files on one connection in the same run, each the best of four; prints both and their
// ratio, with its goal (at most 1.5).
// Exit code: 0 when the goal is met, 1 when it is missed, 2 when a run failed.
#include "bench/Objectifs.h"
#include "platform/files/Settings.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/InfoProjet.h"
#include "studio/publishing/AffichageTransfert.h"
#include "studio/publishing/HoteTransfert.h"
#include "studio/publishing/TransfertSite.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <curl/curl.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int Essais = 4;

class Hote : public HoteTransfert
{
public:
    InfoProjet projet;
    Connexion* con() override { return nullptr; }
    Connexion* ConVezuzIde() override { return nullptr; }
    InfoProjet& InfosProjet() override { return projet; }
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    bool ModeStatiqueCoche() const override { return true; }
    bool ModeDynamiqueCoche() const override { return false; }
    void MarquerNonSauve() override {}
    void Activer(bool) override {}
    void EffacerExportObjets() override {}
    void RetirerMarquesArbre() override {}
    void DefinirEtatModem(bool, bool) override {}
};

class Affichage : public AffichageTransfert
{
public:
    void Montrer() override {}
    void Masquer() override {}
    void Encours(const QString&, bool) override {}
    void Total(const QString&) override {}
    void BarreTotale(int64_t, int64_t) override {}
    void BarreFichier(int64_t, int64_t) override {}
    void MasquerBarreFichier() override {}
};

void copier(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString destination = cible + QLatin1Char('/') + QDir(source).relativeFilePath(chemin);
        QDir().mkpath(QFileInfo(destination).path());
        QFile::copy(chemin, destination);
    }
}

size_t lire(char* tampon, size_t taille, size_t nombre, void* fichier)
{
    const qint64 lu = static_cast<QFile*>(fichier)->read(tampon, static_cast<qint64>(taille * nombre));
    return lu < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(lu);
}

// Every file of the site uploaded on one libcurl handle (one connection, folders made as needed);
// the time in seconds, none when an upload failed.
std::optional<double> curlSeul(const QString& site, int port, const QString& distant)
{
    QStringList fichiers;
    QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << QDir(site).relativeFilePath(it.next());
    CURL* curl = curl_easy_init();
    QElapsedTimer chrono;
    chrono.start();
    bool ok = true;
    for (const QString& relatif : fichiers) {
        QFile fichier(site + QLatin1Char('/') + relatif);
        if (!fichier.open(QIODevice::ReadOnly)) {
            ok = false;
            break;
        }
        const QByteArray url = QStringLiteral("ftp://127.0.0.1:%1/%2/%3")
                                   .arg(port)
                                   .arg(distant, QString::fromLatin1(QUrl::toPercentEncoding(relatif, "/")))
                                   .toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, ServeurFtpDeTest::Utilisateur.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, ServeurFtpDeTest::MotDePasse.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, lire);
        curl_easy_setopt(curl, CURLOPT_READDATA, &fichier);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(fichier.size()));
        if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
            std::fprintf(stderr, "libcurl : %s : %s\n", url.constData(), curl_easy_strerror(code));
            ok = false;
            break;
        }
        // The server's log is read meanwhile, or its pipe fills and the server waits.
        QCoreApplication::processEvents();
    }
    const double temps = chrono.nsecsElapsed() / 1e9;
    curl_easy_cleanup(curl);
    if (!ok)
        return std::nullopt;
    return temps;
}

// The studio's transfer of a copy of the site; the time in seconds, none when files stayed.
std::optional<double> transfert(const QString& site, int port, const QString& distant)
{
    QTemporaryDir sortie;
    copier(site, sortie.path());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), sortie.path());
    Hote hote;
    hote.projet.FtpServeur = QStringLiteral("127.0.0.1");
    hote.projet.FtpLogin = ServeurFtpDeTest::Utilisateur;
    hote.projet.FtpPassword = ServeurFtpDeTest::MotDePasse;
    hote.projet.FtpPort = QString::number(port);
    hote.projet.FtpPassif = QStringLiteral("TRUE");
    hote.projet.RepDistant = distant;
    Affichage affichage;
    TransfertSite transfert(hote, affichage);
    int32_t nbexp = 0;
    QElapsedTimer chrono;
    chrono.start();
    transfert.transferer(nbexp);
    const double temps = chrono.nsecsElapsed() / 1e9;
    if (hote.projet.Transfere != QLatin1String("oui") || !QDir(sortie.path()).isEmpty()) {
        std::fprintf(stderr, "transfer incomplete: %s\n",
                     qPrintable(QDir(sortie.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
        return std::nullopt;
    }
    return temps;
}

int nombreFichiers(const QString& dossier)
{
    int nombre = 0;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++nombre;
    }
    return nombre;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    const QString site = dossier.filePath(QStringLiteral("site"));
    QProcess generation;
    generation.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generation.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_generation"),
                     {QStringLiteral("--execution"), QStringLiteral("1000"), QStringLiteral("10"), QStringLiteral("0"), site});
    if (!generation.waitForFinished(-1) || generation.exitCode() != 0) {
        std::printf("the generation of the site failed\n");
        return Objectifs::EchecDeLaMesure;
    }

    const QString racine = dossier.filePath(QStringLiteral("serveur"));
    QDir().mkpath(racine);
    ServeurFtpDeTest serveur(racine);
    if (!serveur.Demarre()) {
        std::printf("%s\n", qPrintable(serveur.Erreur()));
        return Objectifs::EchecDeLaMesure;
    }
    // In turns, so that both meet the same state of the machine.
    std::optional<double> curl, studio;
    for (int i = 0; i < Essais; ++i) {
        QDir(racine).removeRecursively();
        QDir().mkpath(racine);
        // Each goes first in turn: the server's state is the same for both.
        std::optional<double> c, t;
        if (i % 2 == 0)
            c = curlSeul(site, serveur.Port(), QStringLiteral("curl"));
        t = transfert(site, serveur.Port(), QStringLiteral("studio"));
        if (i % 2 == 1)
            c = curlSeul(site, serveur.Port(), QStringLiteral("curl"));
        if (!c || !t) {
            std::printf("an upload failed\n");
            return Objectifs::EchecDeLaMesure;
        }
        if (!curl || *c < *curl)
            curl = c;
        if (!studio || *t < *studio)
            studio = t;
    }
    std::printf("transfer of a static site of 1000 pages: %d files (best of %d)\n", nombreFichiers(site), Essais);
    std::printf("plain libcurl, one connection: %.3f s\n", *curl);
    std::printf("the studio's transfer: %.3f s\n", *studio);
    Objectifs objectifs;
    objectifs.AuPlus("studio's transfer / plain libcurl", *studio / *curl, 1.5);
    return objectifs.CodeDeSortie();
}
