// The site transfer, in passive mode, of a generated static site of 1,000 pages (made by
// `bench_generation --execution`) to an FTP server of 127.0.0.1 (pyftpdlib), against lftp's
// `mirror -R` of the same files to the same server in the same run, in five rounds that take
// turns at going first; prints each round's times and the median of the rounds' ratios, with its
// goal (at most 1.5): a round pairs two runs that met the same load of the machine.
// Exit code: 0 when the goal is met, 1 when it is missed, 2 when a run failed.
#include "bench/Objectifs.h"
#include "platform/files/Settings.h"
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

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Essais = 5;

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

// lftp's mirror of the site into the server's folder `distant`, in passive mode; the time in
// seconds, none when it failed.
std::optional<double> lftp(const QString& site, int port, const QString& distant, const QString& maison)
{
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("HOME"), maison); // its history and settings stay there
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.setStandardOutputFile(QProcess::nullDevice());
    const QString commandes = QStringLiteral("set ftp:passive-mode on; set ftp:ssl-allow no; set net:max-retries 1; "
                                             "mirror -R %1 /%2; quit")
                                  .arg(site, distant);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(QStringLiteral("lftp"), {QStringLiteral("-u"),
                                             ServeurFtpDeTest::Utilisateur + QLatin1Char(',') + ServeurFtpDeTest::MotDePasse,
                                             QStringLiteral("-p"), QString::number(port), QStringLiteral("-e"), commandes,
                                             QStringLiteral("127.0.0.1")});
    if (!processus.waitForFinished(-1) || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
        std::fprintf(stderr, "lftp: %s\n", qPrintable(processus.errorString()));
        return std::nullopt;
    }
    return chrono.nsecsElapsed() / 1e9;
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
    const int fichiers = nombreFichiers(site);
    const QString maison = dossier.filePath(QStringLiteral("maison"));
    QDir().mkpath(maison);
    // In turns, so that both meet the same state of the machine.
    std::vector<double> ratios;
    for (int i = 0; i < Essais; ++i) {
        QDir(racine).removeRecursively();
        QDir().mkpath(racine);
        // Each goes first in turn: the server's state is the same for both.
        std::optional<double> l, t;
        if (i % 2 == 0)
            l = lftp(site, serveur.Port(), QStringLiteral("lftp"), maison);
        t = transfert(site, serveur.Port(), QStringLiteral("studio"));
        if (i % 2 == 1)
            l = lftp(site, serveur.Port(), QStringLiteral("lftp"), maison);
        if (!l || !t || nombreFichiers(racine + QStringLiteral("/lftp")) != fichiers
            || nombreFichiers(racine + QStringLiteral("/studio")) != fichiers) {
            std::printf("an upload failed\n");
            return Objectifs::EchecDeLaMesure;
        }
        std::printf("round %d: lftp mirror -R %.3f s, the studio's transfer %.3f s, ratio %.2f\n", i + 1, *l, *t,
                    *t / *l);
        ratios.push_back(*t / *l);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("passive transfer of a static site of 1000 pages: %d files, %d rounds\n", fichiers, Essais);
    Objectifs objectifs;
    objectifs.AuPlus("studio's passive transfer / lftp mirror -R (median)", ratios[ratios.size() / 2], 1.5);
    return objectifs.CodeDeSortie();
}
