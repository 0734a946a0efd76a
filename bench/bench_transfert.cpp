// The site transfer, in passive mode, to an FTP server of 127.0.0.1 (pyftpdlib), against lftp's
// `mirror -R` of the same files to the same server in the same run. Both sides are whole programs
// timed from their launch to their end, on the cores this bench may run on (`taskset -c 2,3
// bench_transfert` holds both sides, and the server, to those two), in turns, each side first in
// every other turn; each turn prints both times and the processor time each program spent (user
// and system) per file, and each goal is the median of the turns' ratios (at most 1.5): a turn
// pairs two runs that met the same load of the machine. The server's own time is in both.
//  - The whole site: a generated static site of 1,000 pages (made by `bench_generation
//    --execution`), sent by this bench started again as `bench_transfert --envoyer <outbox>
//    <port> <remote folder>` from a copy of the site made beforehand (the copy is not timed, as
//    lftp's source is ready too), into an empty folder each turn.
//  - An update: a project of 1,000 pages (`bench_generation --preparer`) generated and sent whole
//    once by each side, then in each turn 10 of its pages changed and generated again
//    (`bench_generation --generer`), and the change sent. The studio's side, `bench_transfert
//    --mettre-a-jour <project> <port> <remote folder>`, does what the main window does around the
//    transfer: the project's work open in its transaction, the files the site no longer has
//    looked for and taken off the server, the flags cleared and the project saved at the end (it
//    had no unsaved work). lftp mirrors a copy of the whole site into which each turn copies the
//    files whose bytes changed, and finds them by their size and time against the server's.
//    After each turn both remote folders hold the whole site, byte for byte.
// `bench_transfert --site` or `bench_transfert --mise-a-jour` runs one part alone.
// Exit code: 0 when the goals are met, 1 when one is missed, 2 when a run failed or left files in
// the temporary folder.
#include "bench/EnvironnementBench.h"
#include "bench/Objectifs.h"
#include "cells/ObjetsTessera.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "studio/generation/FichiersDesPages.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/MarquageExport.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/JournalEnregistrement.h"
#include "studio/project/SauvegardeObjets.h"
#include "studio/publishing/AffichageTransfert.h"
#include "studio/publishing/HoteTransfert.h"
#include "studio/publishing/TransfertSite.h"
#include "tests/support/ServeurFtpDeTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Essais = 5;
// The update's turns, each a short run: more of them to find the median of.
constexpr int EssaisMiseAJour = 7;
constexpr int Pages = 1000;
constexpr int PagesChangees = 10;

// The window that starts the transfer. With a project's connection, what the main window does
// around it: the flags cleared, the files of pages gone looked for, the save.
class Hote : public HoteTransfert
{
public:
    InfoProjet projet;
    Connexion* projetCon = nullptr;
    QString dossierProjet;
    bool sauve = true;
    Connexion* con() override { return projetCon; }
    Connexion* ConVezuzIde() override { return nullptr; }
    InfoProjet& InfosProjet() override { return projet; }
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    bool ModeStatiqueCoche() const override { return true; }
    bool ModeDynamiqueCoche() const override { return false; }
    bool Sauve() override { return sauve; }
    void MarquerNonSauve() override { sauve = false; }
    // The main window's save, but its display: the journal that makes it one unit, the project
    // file, the objects' pass, the commit.
    void Enregistrer() override
    {
        if (!projetCon)
            return;
        JournalEnregistrement journal(dossierProjet);
        journal.Commencer(*projetCon);
        EcrireFichierProjet(QDir(dossierProjet).filePath(QStringLiteral("Projet.prj")), projet);
        SauvegardeObjets::Sauvegarder(*projetCon);
        journal.Preparer(*projetCon);
        while (projetCon->NiveauTransaction() > 0)
            projetCon->CommitTrans();
        journal.Terminer();
        projetCon->BeginTrans();
        sauve = true;
    }
    void Activer(bool) override {}
    void EffacerExportObjets() override { MarquerObjetsExport(projetCon, false); }
    void RetirerMarquesArbre() override {}
    void DefinirEtatModem(bool, bool) override {}
    QStringList FichiersRetires(const QString& dossierGeneration, const QStringList& envoyes) override
    {
        return projetCon ? FichiersDesPages::Retires(dossierGeneration, envoyes) : QStringList();
    }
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

// The setting of Parametres as the studio holds it once set: written only when it changes, as the
// studio does not write it at each transfer.
void reglage(const QString& cle, const QString& valeur)
{
    if (Settings::GetSetting(QStringLiteral("Parametres"), cle) != valeur)
        Settings::SaveSetting(QStringLiteral("Parametres"), cle, valeur);
}

// The studio's transfer of the outbox `sortie` into the server's folder `distant`, as the transfer
// window runs it; 0 when every file went, else 2.
int transferer(Hote& hote, const QString& sortie, int port, const QString& distant)
{
    reglage(QStringLiteral("stockage"), sortie);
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

// `--envoyer`: the outbox alone, with no project.
int envoyer(const QString& sortie, int port, const QString& distant)
{
    Hote hote;
    return transferer(hote, sortie, port, distant);
}

// `--mettre-a-jour`: the generated site of the project `dossier` (bench_generation's), its work
// open in a transaction as the open project's is; 0 when every file went, the flags were cleared
// and the project saved, else 2.
int mettreAJour(const QString& dossier, int port, const QString& distant)
{
    // The project's folder the user's, with its settings inside it, as bench_generation left them.
    qputenv("XDG_CONFIG_HOME", QDir(dossier).filePath(QStringLiteral("config")).toUtf8());
    reglage(QStringLiteral("sauvegarde"), dossier);
    EnregistrerObjetsTessera();
    QDir(dossier).mkpath(QStringLiteral("Database"));
    Connexion con;
    con.Open(QDir(dossier).filePath(QStringLiteral("Projet.mdb")));
    con.BeginTrans();
    Hote hote;
    hote.projetCon = &con;
    hote.dossierProjet = dossier;
    hote.projet.RepExport = QDir(dossier).filePath(QStringLiteral("export"));
    if (const int code = transferer(hote, GenerationSite::DossierGeneration(hote.projet), port, distant))
        return code;
    Recordset marquees;
    marquees.Open(QStringLiteral("SELECT count(*) AS nb FROM Page WHERE modifpage <> 0"), &con, Recordset::LectureSeule);
    if (!hote.sauve || marquees.Entier("nb", -1) != 0) {
        std::fprintf(stderr, "the transfer left the project unsaved or its flags set\n");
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

// Every file below a folder, by its path under it, with its bytes.
QMap<QString, QByteArray> contenu(const QString& dossier)
{
    QMap<QString, QByteArray> fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile fichier(it.next());
        if (fichier.open(QIODevice::ReadOnly))
            fichiers.insert(QDir(dossier).relativeFilePath(fichier.fileName()), fichier.readAll());
    }
    return fichiers;
}

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// The whole site sent by each side into an empty folder, in turns; the median of the turns'
// ratios, none when a run failed.
std::optional<double> toutLeSite(const QString& dossier, const QString& racine, int port, const QString& maison)
{
    const QString site = QDir(dossier).filePath(QStringLiteral("site"));
    QProcess generation;
    generation.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generation.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_generation"),
                     {QStringLiteral("--execution"), QString::number(Pages), QStringLiteral("10"), QStringLiteral("0"), site});
    if (!generation.waitForFinished(-1) || generation.exitCode() != 0) {
        std::printf("the generation of the site failed\n");
        return std::nullopt;
    }
    const int fichiers = nombreFichiers(site);
    std::vector<double> ratios;
    for (int i = 0; i < Essais; ++i) {
        QDir(racine + QStringLiteral("/lftp")).removeRecursively();
        QDir(racine + QStringLiteral("/studio")).removeRecursively();
        // A fresh outbox each round, its registers beside it: nothing is taken as already sent.
        const QString tour = QDir(dossier).filePath(QStringLiteral("tour-%1").arg(i + 1));
        const QString sortie = tour + QStringLiteral("/_OrvaneTrans");
        copier(site, sortie);
        // Each goes first in turn: the server's state is the same for both.
        std::optional<Run> l, t;
        if (i % 2 == 0)
            l = lftp(site, port, QStringLiteral("lftp"), maison);
        t = studio(sortie, port, QStringLiteral("studio"));
        if (i % 2 == 1)
            l = lftp(site, port, QStringLiteral("lftp"), maison);
        if (!l || !t || nombreFichiers(racine + QStringLiteral("/lftp")) != fichiers
            || nombreFichiers(racine + QStringLiteral("/studio")) != fichiers) {
            std::printf("an upload failed\n");
            return std::nullopt;
        }
        QDir(tour).removeRecursively();
        std::printf("round %d: lftp mirror -R %.3f s (%.2f ms of processor a file), the studio's transfer %.3f s "
                    "(%.2f ms a file), ratio %.2f\n",
                    i + 1, l->temps, 1000 * l->processeur / fichiers, t->temps, 1000 * t->processeur / fichiers,
                    t->temps / l->temps);
        std::fflush(stdout);
        ratios.push_back(t->temps / l->temps);
    }
    std::printf("passive transfer of a static site of %d pages: %d files, %d rounds, whole programs\n", Pages,
                fichiers, Essais);
    return mediane(ratios);
}

// bench_generation run with `arguments`, its output thrown away; false when it fails.
bool etapeGeneration(const QStringList& arguments)
{
    QProcess generation;
    generation.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generation.setStandardOutputFile(QProcess::nullDevice());
    generation.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_generation"), arguments);
    return generation.waitForFinished(-1) && generation.exitStatus() == QProcess::NormalExit
        && generation.exitCode() == 0;
}

// Turn `tour`'s change of the project `projet`: the first paragraph of 10 pages spread over the
// categories written anew, in its row and in its body in donnees as the editor stores them, and
// the pages marked for generation. bench_generation gives each page 5 lines of one text, the
// lines and texts numbered from 1 in the pages' order.
void changer(const QString& projet, int tour)
{
    Connexion con;
    con.Open(QDir(projet).filePath(QStringLiteral("Projet.mdb")));
    con.BeginTrans();
    for (int k = 0; k < PagesChangees; ++k) {
        const int page = (tour * PagesChangees + k * 101) % Pages;
        const int texte = page * 5 + 1;
        const QString paragraphe =
            QStringLiteral("<p>Texte %1 de la page %2, revu au tour %3.</p>").arg(texte).arg(page).arg(tour);
        QFile corps(QDir(projet).filePath(QStringLiteral("donnees/%1.html").arg(texte)));
        if (corps.open(QIODevice::WriteOnly))
            corps.write((paragraphe + QStringLiteral("\r\n")).toLatin1());
        con.Execute(QStringLiteral("UPDATE Texte SET TexteBrut = ?, ContenuRTFTexte = ?, MustBeExported = True "
                                   "WHERE NumTexte = ?"),
                    {paragraphe, paragraphe, texte});
        con.Execute(QStringLiteral("UPDATE Page SET modifpage = True WHERE NumPage = ?"), {page});
    }
    con.CommitTrans();
}

// Copies into `site` each file of `sortie` whose bytes it does not hold, so that lftp's copy of the
// site changes as the site did and its other files keep their times; gives how many.
int recouvrir(const QString& sortie, const QString& site)
{
    int changes = 0;
    const QMap<QString, QByteArray> genere = contenu(sortie);
    for (auto fichier = genere.cbegin(); fichier != genere.cend(); ++fichier) {
        const QString chemin = QDir(site).filePath(fichier.key());
        QFile actuel(chemin);
        if (actuel.open(QIODevice::ReadOnly) && actuel.readAll() == fichier.value())
            continue;
        actuel.close();
        QDir().mkpath(QFileInfo(chemin).path());
        QFile nouveau(chemin);
        if (nouveau.open(QIODevice::WriteOnly | QIODevice::Truncate))
            nouveau.write(fichier.value());
        ++changes;
    }
    return changes;
}

// The studio's transfer of the project's generated site with the main window's work around it
// (this bench's `--mettre-a-jour`).
std::optional<Run> studioProjet(const QString& projet, int port, const QString& distant)
{
    QProcess processus;
    return lancer(processus, QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--mettre-a-jour"), projet, QString::number(port), distant});
}

// The update of 10 pages sent by each side, in turns, after each side sent the whole site once;
// the median of the turns' ratios, none when a run failed or a side's folder on the server is not
// the site.
std::optional<double> miseAJour(const QString& dossier, const QString& racine, int port, const QString& maison)
{
    const QString projet = QDir(dossier).filePath(QStringLiteral("projet"));
    InfoProjet info;
    info.RepExport = QDir(projet).filePath(QStringLiteral("export"));
    const QString boite = GenerationSite::DossierGeneration(info);
    const QString site = QDir(dossier).filePath(QStringLiteral("site-lftp"));
    if (!etapeGeneration({QStringLiteral("--preparer"), projet, QString::number(Pages), QStringLiteral("10")})
        || !etapeGeneration({QStringLiteral("--generer"), projet, QString::number(Pages)})) {
        std::printf("the generation of the project failed\n");
        return std::nullopt;
    }
    copier(boite, site);
    const int fichiers = nombreFichiers(site);
    const QString distantStudio = racine + QStringLiteral("/maj-studio");
    const QString distantLftp = racine + QStringLiteral("/maj-lftp");
    const auto identiques = [&] {
        const QMap<QString, QByteArray> attendu = contenu(site);
        return contenu(distantStudio) == attendu && contenu(distantLftp) == attendu;
    };
    const std::optional<Run> premierStudio = studioProjet(projet, port, QStringLiteral("maj-studio"));
    const std::optional<Run> premierLftp = lftp(site, port, QStringLiteral("maj-lftp"), maison);
    if (!premierStudio || !premierLftp || !identiques()) {
        std::printf("the first upload of the project's site failed\n");
        return std::nullopt;
    }
    std::printf("the project's site sent whole (%d files): lftp mirror -R %.3f s, the studio's transfer %.3f s\n",
                fichiers, premierLftp->temps, premierStudio->temps);

    std::vector<double> ratios, tempsLftp, tempsStudio;
    for (int i = 0; i < EssaisMiseAJour; ++i) {
        changer(projet, i + 1);
        if (!etapeGeneration({QStringLiteral("--generer"), projet, QString::number(Pages), QStringLiteral("1")})) {
            std::printf("the generation of the change failed\n");
            return std::nullopt;
        }
        const int generes = nombreFichiers(boite);
        const int changes = recouvrir(boite, site);
        std::optional<Run> l, t;
        if (i % 2 == 0)
            l = lftp(site, port, QStringLiteral("maj-lftp"), maison);
        t = studioProjet(projet, port, QStringLiteral("maj-studio"));
        if (i % 2 == 1)
            l = lftp(site, port, QStringLiteral("maj-lftp"), maison);
        if (!l || !t || !identiques()) {
            std::printf("an update failed\n");
            return std::nullopt;
        }
        std::printf("round %d: %d files generated, %d changed: lftp mirror -R %.3f s (%.0f ms of processor), the "
                    "studio's transfer %.3f s (%.0f ms), ratio %.2f\n",
                    i + 1, generes, changes, l->temps, 1000 * l->processeur, t->temps, 1000 * t->processeur,
                    t->temps / l->temps);
        std::fflush(stdout);
        ratios.push_back(t->temps / l->temps);
        tempsLftp.push_back(l->temps);
        tempsStudio.push_back(t->temps);
    }
    std::printf("update of %d pages of a static site of %d pages: %d rounds, whole programs, medians lftp %.3f s, "
                "the studio %.3f s\n",
                PagesChangees, Pages, EssaisMiseAJour, mediane(tempsLftp), mediane(tempsStudio));
    return mediane(ratios);
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--envoyer"))
        return envoyer(arguments[2], arguments[3].toInt(), arguments[4]);
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--mettre-a-jour"))
        return mettreAJour(arguments[2], arguments[3].toInt(), arguments[4]);
    // `--site` or `--mise-a-jour` runs one part alone.
    const bool site = arguments.size() < 2 || arguments[1] != QLatin1String("--mise-a-jour");
    const bool maj = arguments.size() < 2 || arguments[1] != QLatin1String("--site");

    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    const QString racine = dossier.filePath(QStringLiteral("serveur"));
    QDir().mkpath(racine);
    ServeurFtpDeTest serveur(racine);
    if (!serveur.Demarre()) {
        std::printf("%s\n", qPrintable(serveur.Erreur()));
        return Objectifs::EchecDeLaMesure;
    }
    const QString maison = dossier.filePath(QStringLiteral("maison"));
    QDir().mkpath(maison);

    Objectifs objectifs;
    if (site) {
        const std::optional<double> ratio = toutLeSite(dossier.path(), racine, serveur.Port(), maison);
        if (!ratio)
            return Objectifs::EchecDeLaMesure;
        objectifs.AuPlus("studio's passive transfer / lftp mirror -R (median)", *ratio, 1.5);
    }
    if (maj) {
        const std::optional<double> ratio = miseAJour(dossier.path(), racine, serveur.Port(), maison);
        if (!ratio)
            return Objectifs::EchecDeLaMesure;
        objectifs.AuPlus("studio's update of 10 pages / lftp mirror -R (median)", *ratio, 1.5);
    }
    return objectifs.CodeDeSortie();
}
