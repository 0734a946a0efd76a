// The site transfer, in passive mode, of a generated static site of 1,000 pages (made by
// `bench_generation --execution`) to an FTP server of 127.0.0.1 (pyftpdlib), against lftp's
// `mirror -R` of the same files to the same server in the same run. Both sides are whole programs
// timed from their launch to their end: the studio's is this bench started again as
// `bench_transfert --envoyer <outbox> <port> <remote folder>`, which sends a copy of the site made
// beforehand (the copy is not timed, as lftp's source is ready too). Five rounds take turns at
// going first; each prints both times and the processor time each program spent (user and
// system) per file, and the goal is the median of the rounds' ratios (at most 1.5): a round pairs
// two runs that met the same load of the machine. The server's own time is in both.
// Exit code: 0 when the goal is met, 1 when it is missed, 2 when a run failed or left files in
// the temporary folder.
#include "bench/EnvironnementBench.h"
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
#include <sys/resource.h>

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

// A whole program's run: its time from launch to end, and the processor time it spent (user and
// system), in seconds.
struct Run {
    double temps = 0;
    double processeur = 0;
};

double secondes(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

double processeurDesEnfants()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return secondes(usage.ru_utime) + secondes(usage.ru_stime);
}

// Runs the program to its end, its output thrown away; none when it fails. The processor time of
// the children waited for grows by this one's alone: the server, the other child, lives on.
std::optional<Run> lancer(QProcess& processus, const QString& programme, const QStringList& arguments)
{
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.setStandardOutputFile(QProcess::nullDevice());
    const double avant = processeurDesEnfants();
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme, arguments);
    if (!processus.waitForFinished(-1) || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programme), qPrintable(processus.errorString()));
        return std::nullopt;
    }
    const double temps = chrono.nsecsElapsed() / 1e9;
    return Run{temps, processeurDesEnfants() - avant};
}

// lftp's mirror of the site into the server's folder `distant`, in passive mode.
std::optional<Run> lftp(const QString& site, int port, const QString& distant, const QString& maison)
{
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("HOME"), maison); // its history and settings stay there
    processus.setProcessEnvironment(environnement);
    const QString commandes = QStringLiteral("set ftp:passive-mode on; set ftp:ssl-allow no; set net:max-retries 1; "
                                             "mirror -R %1 /%2; quit")
                                  .arg(site, distant);
    return lancer(processus, QStringLiteral("lftp"),
                  {QStringLiteral("-u"), ServeurFtpDeTest::Utilisateur + QLatin1Char(',') + ServeurFtpDeTest::MotDePasse,
                   QStringLiteral("-p"), QString::number(port), QStringLiteral("-e"), commandes,
                   QStringLiteral("127.0.0.1")});
}

// The studio's transfer of the outbox `sortie` as a program of its own (this bench's `--envoyer`).
std::optional<Run> studio(const QString& sortie, int port, const QString& distant)
{
    QProcess processus;
    return lancer(processus, QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--envoyer"), sortie, QString::number(port), distant});
}

// `--envoyer`: the studio's transfer of the outbox into the server's folder `distant`, as the
// transfer window runs it; 0 when every file went, else 2.
int envoyer(const QString& sortie, int port, const QString& distant)
{
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), sortie);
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
    transfert.transferer(nbexp);
    if (hote.projet.Transfere != QLatin1String("oui") || !QDir(sortie).isEmpty()) {
        std::fprintf(stderr, "transfer incomplete: %s\n",
                     qPrintable(QDir(sortie).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
        return Objectifs::EchecDeLaMesure;
    }
    return 0;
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
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--envoyer"))
        return envoyer(arguments[2], arguments[3].toInt(), arguments[4]);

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
    std::vector<double> ratios;
    for (int i = 0; i < Essais; ++i) {
        QDir(racine).removeRecursively();
        QDir().mkpath(racine);
        // A fresh outbox each round, its registers beside it: nothing is taken as already sent.
        const QString tour = dossier.filePath(QStringLiteral("tour-%1").arg(i + 1));
        const QString sortie = tour + QStringLiteral("/_OrvaneTrans");
        copier(site, sortie);
        // Each goes first in turn: the server's state is the same for both.
        std::optional<Run> l, t;
        if (i % 2 == 0)
            l = lftp(site, serveur.Port(), QStringLiteral("lftp"), maison);
        t = studio(sortie, serveur.Port(), QStringLiteral("studio"));
        if (i % 2 == 1)
            l = lftp(site, serveur.Port(), QStringLiteral("lftp"), maison);
        if (!l || !t || nombreFichiers(racine + QStringLiteral("/lftp")) != fichiers
            || nombreFichiers(racine + QStringLiteral("/studio")) != fichiers) {
            std::printf("an upload failed\n");
            return Objectifs::EchecDeLaMesure;
        }
        QDir(tour).removeRecursively();
        std::printf("round %d: lftp mirror -R %.3f s (%.2f ms of processor a file), the studio's transfer %.3f s "
                    "(%.2f ms a file), ratio %.2f\n",
                    i + 1, l->temps, 1000 * l->processeur / fichiers, t->temps, 1000 * t->processeur / fichiers,
                    t->temps / l->temps);
        ratios.push_back(t->temps / l->temps);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("passive transfer of a static site of 1000 pages: %d files, %d rounds, whole programs\n", fichiers,
                Essais);
    Objectifs objectifs;
    objectifs.AuPlus("studio's passive transfer / lftp mirror -R (median)", ratios[ratios.size() / 2], 1.5);
    return objectifs.CodeDeSortie();
}
