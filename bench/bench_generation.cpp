// The "Générer" command on a static site of 1,000 pages holding 5,000 text objects (5 lines of
// one text each, 100 pages a category), measured against baselines taken in the same run, each
// figure printed with its goal and whether it is met:
//  - 1,000 pages: under 2 s of processor time in the program's own code (user time), timed inside
//    the generating process, the best of five runs. The clock's time and the kernel's share are
//    printed beside it: on a shared machine the one grows with the other programs' load, and the
//    other is mostly the file system making the 1,011 files, whose cost changes with the disk's
//    state (0.6 s and 1.25 s in two runs one after the other here), neither with the code;
//  - 1,000 pages against Hugo's build of a site of the same shape (Debian's `hugo`; the bench
//    writes its content files), both as whole programs from their launch to their end: the
//    studio's side a child process that opens the project prepared beforehand and generates it.
//    The two run in turns, each first in every other turn, five runs each, every run held by
//    taskset to one core, the first this bench may run on (`taskset -c 3 bench_generation`
//    measures both on core 3): Hugo, which spreads its build over the cores it is given, and the
//    studio's generation, which keeps to one, meet the same single core. Goal: the median of the
//    turns' ratios at most 2. Without Hugo, the generation within 3x a plain copy of the generated
//    files that syncs none of them;
//  - 5,000 pages of the same shape (50 categories of 100 pages): within 5.5x the processor time of
//    1,000, what the generation's code costs whatever the machine's other work takes of the
//    processors. In each of five turns the two run in alternation, each in a process of its own
//    (`bench_generation --en-alternance <pages> <categories>`, which makes its project, then waits
//    to generate it) stopped while the other runs, a few hundredths of a second at a time, so that
//    both meet the same moments of the machine; the goal is on the median of the turns' ratios.
//    The same pages in 10 categories, whose menus grow with the pages, are timed for information;
//  - 2,000 unrelated files in the data folder: the change of the processor time of a generation of
//    1,000 pages, measured in pairs (one run with the files, one without, next to each other, each
//    first in every other pair), for information: on a shared machine the pairs' changes spread
//    from -30 % to +55 % around a median of a few per cent, too wide for a goal of 10 %;
//  - the peak memory of a run: under 300 MB.
// Each generation runs in a child process of its own (`bench_generation --execution <pages>
// <categories> <unrelated files> [folder to keep the site in]`), so that each has its own memory
// peak; it prints its time and its processor time. The whole-program runs use
// `bench_generation --preparer <folder> <pages> <categories>` once, then
// `bench_generation --generer <copy of the folder> <pages> [<fewest files>]` for each run.
// Exit code: 0 when every goal is met, 1 when one is missed, 2 when a run failed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/ObjetsTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/project/InfoProjet.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int PagesParRubrique = 100;
constexpr int LignesParPage = 5;
// Turns of the timed sites: on a shared machine, the best of five meets at least one quiet moment,
// and the median of five is not moved by one busy one.
constexpr int Essais = 5;

class Hote : public HoteGeneration
{
public:
    Connexion* projetCon = nullptr;
    InfoProjet projet;
    bool enCours = false;
    int32_t pages = 0;
    int32_t total = 0;
    Connexion* con() override { return projetCon; }
    Connexion* ConVezuzIde() override { return nullptr; }
    InfoProjet& Projet() override { return projet; }
    QString CheminFichierProjet() const override { return QString(); }
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    void DefinirOptionsGener(const QString&) override {}
    bool sauve() const override { return true; }
    void DefinirSauve(bool) override {}
    void Enregistrer_Click() override { projetCon->CommitTrans(); }
    int32_t NbExport() const override { return total; }
    void Definirnbpage(int32_t n) override { pages = n; }
    int32_t nbpage() const override { return pages; }
    void BarreDefilement(bool, int32_t, int32_t) override {}
    void BarreStatut(bool) override {}
    void Sablier(bool) override {}
    void ArreterMinuterieLigne() override {}
    bool GenerationEnCours() const override { return enCours; }
    void DefinirGenerationEnCours(bool e) override { enCours = e; }
    void Transfert_Click() override {}
    void CocherModeGeneration(const QString&) override {}
    void ActiverAdministrationForum() override {}
};

// Answers No to the transfer question and counts the other messages.
class Messages : public MessageService
{
public:
    int autres = 0;
    int MsgBox(const QString& texte, int, const QString&) override
    {
        if (!texte.startsWith(QLatin1String("Voulez-vous")))
            ++autres;
        return vbNo;
    }
    QString ChoisirFichierOuvrir(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirFichierEnregistrer(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirDossier(const QString&, const QString&) override { return {}; }
    int32_t ChoisirCouleur(int32_t) override { return -1; }
    QString InputBox(const QString&, const QString&, const QString& defaut) override { return defaut; }
};

QString texteLigne(int numLigne, int p, int pages)
{
    return QStringLiteral("<p>Texte %1 de la page %2, <b>quelques mots</b> et un <a href=\"%3.html\">lien</a>.</p>")
        .arg(numLigne)
        .arg(p)
        .arg((p + 1) % pages);
}

// Each line's text: its row, and its body in the donnees folder as the editor stores it, so that
// every page writes the same paragraphs that Hugo's side renders.
void projet(Connexion& con, const QString& donnees, int pages, int rubriques)
{
    const auto ligne = [&con, &donnees, pages](int numLigne, int p, int l) {
        QFile corps(QDir(donnees).filePath(QStringLiteral("%1.html").arg(numLigne)));
        if (corps.open(QIODevice::WriteOnly))
            corps.write((texteLigne(numLigne, p, pages) + QStringLiteral("\r\n")).toLatin1());
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, ContenuRTFTexte, MustBeExported) "
                                   "VALUES (?, 't', ?, ?, True)"),
                    {numLigne, QStringLiteral("Texte %1").arg(numLigne), texteLigne(numLigne, p, pages)});
        ProjetBench::Ligne(con, numLigne, p, l, QStringLiteral("Ligne"), false);
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                   "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase) "
                                   "VALUES (?, 'c', 1, 'Texte', ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {numLigne, numLigne});
    };
    ProjetBench::Remplir(con, {rubriques, pages, LignesParPage, [](int) { return true; }, ligne});
}

// Copies every file of `source` into `cible` with plain reads and writes, none of them synced.
void copieSimple(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString destination = cible + QLatin1Char('/') + QDir(source).relativeFilePath(chemin);
        QDir().mkpath(QFileInfo(destination).path());
        QFile entree(chemin);
        if (!entree.open(QIODevice::ReadOnly))
            continue;
        const QByteArray octets = entree.readAll();
        const int sortie = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (sortie < 0)
            continue;
        if (::write(sortie, octets.constData(), size_t(octets.size())) != octets.size())
            std::fprintf(stderr, "copie incomplete : %s\n", qPrintable(destination));
        ::close(sortie);
    }
}

// The project folder `dossier` made the user's, with its settings kept inside it.
void dossierDuProjet(const QString& dossier)
{
    qputenv("XDG_CONFIG_HOME", QDir(dossier).filePath(QStringLiteral("config")).toUtf8());
    EnregistrerObjetsTessera();
    QDir().mkpath(QDir(dossier).filePath(QStringLiteral("donnees")));
    QDir().mkpath(QDir(dossier).filePath(QStringLiteral("export")));
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier);
}

// The project of `pages` pages in `dossier`, its database filled and closed.
void preparer(const QString& dossier, int pages, int rubriques)
{
    dossierDuProjet(dossier);
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier);
    projet(con, QDir(dossier).filePath(QStringLiteral("donnees")), pages, rubriques);
}

// The "Générer" command on the open project; its time in this process, in seconds.
double generer(Connexion& con, const QString& dossier, int pages, int& autres)
{
    con.BeginTrans();

    Hote hote;
    hote.projetCon = &con;
    hote.total = pages;
    hote.projet.RepExport = QDir(dossier).filePath(QStringLiteral("export"));
    HoteGeneration::Portee porteeHote(hote);
    Messages messages;
    MessageService::Portee porteeMessages(messages);

    QElapsedTimer chrono;
    chrono.start();
    GenerationSite::Exporter_Click();
    autres = messages.autres;
    return chrono.nsecsElapsed() / 1e9;
}

// Files written into the generated site's folder of the project `dossier`.
int fichiersGeneres(const QString& dossier)
{
    int fichiers = 0;
    QDirIterator it(QDir(dossier).filePath(QStringLiteral("export/_OrvaneTrans")), QDir::Files,
                    QDirIterator::Subdirectories);
    for (; it.hasNext(); it.next())
        ++fichiers;
    return fichiers;
}

// A whole process of its own: the generation of the project prepared in `dossier`, from the
// opening of its database to the last file written, as the studio's "Générer" does it. It writes
// the pages marked for generation, all of them in a project just prepared: more files than
// `pages`, or at least `fichiers` when given (a project whose changed pages only are marked).
int generationSeule(const QString& dossier, int pages, int fichiers = -1)
{
    dossierDuProjet(dossier);
    Connexion con;
    con.Open(QDir(dossier).filePath(QStringLiteral("Projet.mdb")));
    int autres = 0;
    generer(con, dossier, pages, autres);
    return fichiersGeneres(dossier) >= (fichiers < 0 ? pages + 1 : fichiers) && autres == 0 ? 0 : 1;
}

// The processor time, user and system, that this process spent so far, in seconds.
double processeurDuProcessus()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The part of it spent in the program's own code, out of the kernel, in seconds.
double utilisateurDuProcessus()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6;
}

// One generation in this process; prints "temps processeur copie fichiers octets memoire autres
// utilisateur", the processor time (user and system) and its user part the generation's own. With
// a folder, the generated site is copied there too (to compare the output of two builds). With
// `surSignal`, the project made, it prints "pret" and waits for a line on its standard input
// before it generates.
int execution(int pages, int rubriques, int sansRapport, const QString& garder, bool surSignal = false)
{
    QTemporaryDir dossier;
    preparer(dossier.path(), pages, rubriques);
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    for (int i = 0; i < sansRapport; ++i) {
        QFile fichier(QDir(donnees).filePath(QStringLiteral("Document_%1.dat").arg(i)));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write("sans rapport\n");
    }
    // What was just written reaches the disk before the clock starts: the generation's own flush
    // of the file system would otherwise write the files made here, a cost of making them, not of
    // their being there. Done whatever the count, so that every run starts alike.
    const int systeme = ::open(QFile::encodeName(donnees).constData(), O_RDONLY | O_DIRECTORY);
    if (systeme >= 0) {
        ::syncfs(systeme);
        ::close(systeme);
    }
    Connexion con;
    con.Open(dossier.filePath(QStringLiteral("Projet.mdb")));
    if (surSignal) {
        std::printf("pret\n");
        std::fflush(stdout);
        char ligne[16];
        if (!std::fgets(ligne, sizeof ligne, stdin))
            return 1;
    }
    int autres = 0;
    const double processeurAvant = processeurDuProcessus();
    const double utilisateurAvant = utilisateurDuProcessus();
    const double generation = generer(con, dossier.path(), pages, autres);
    const double processeur = processeurDuProcessus() - processeurAvant;
    const double utilisateur = utilisateurDuProcessus() - utilisateurAvant;

    const QString source = dossier.filePath(QStringLiteral("export/_OrvaneTrans"));
    if (!garder.isEmpty())
        copieSimple(source, garder);
    QElapsedTimer chrono;
    chrono.start();
    copieSimple(source, dossier.filePath(QStringLiteral("copie")));
    const double copie = chrono.nsecsElapsed() / 1e9;

    int fichiers = 0;
    qint64 octets = 0;
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        octets += QFileInfo(it.next()).size();
        ++fichiers;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %.6f %.6f %d %lld %.1f %d %.6f\n", generation, processeur, copie, fichiers,
                static_cast<long long>(octets), usage.ru_maxrss / 1024.0, autres, utilisateur);
    return fichiers > pages ? 0 : 1;
}

struct Mesure {
    double temps = 0;
    double processeur = 0;
    double copie = 0;
    int fichiers = 0;
    double octets = 0;
    double memoire = 0;
    int autres = 0;
    double utilisateur = 0;
};

// The figures a run prints, read from its output once it has ended; none when it failed.
std::optional<Mesure> lireMesure(QProcess& enfant)
{
    if (enfant.state() != QProcess::NotRunning)
        enfant.waitForFinished(-1);
    const QString sortie = QString::fromLatin1(enfant.readAllStandardOutput()).trimmed();
    const QStringList champs = sortie.split(QLatin1Char(' '));
    if (enfant.state() != QProcess::NotRunning || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0
        || champs.size() != 8) {
        std::fprintf(stderr, "%s %s: exit %d (%s), output \"%s\"\n", qPrintable(enfant.program()),
                     qPrintable(enfant.arguments().join(QLatin1Char(' '))), enfant.exitCode(),
                     enfant.exitStatus() == QProcess::NormalExit ? "normal" : "crash", qPrintable(sortie));
        return std::nullopt;
    }
    return Mesure{champs[0].toDouble(), champs[1].toDouble(), champs[2].toDouble(), champs[3].toInt(),
                  champs[4].toDouble(), champs[5].toDouble(), champs[6].toInt(), champs[7].toDouble()};
}

// The best of `essais` runs in child processes; none when a run failed.
std::optional<Mesure> mesurer(int pages, int rubriques, int sansRapport, int essais)
{
    std::optional<Mesure> meilleure;
    double memoire = 0;
    for (int i = 0; i < essais; ++i) {
        QProcess enfant;
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--execution"), QString::number(pages), QString::number(rubriques),
                      QString::number(sansRapport)});
        const std::optional<Mesure> m = lireMesure(enfant);
        if (!m)
            return std::nullopt;
        memoire = std::max(memoire, m->memoire);
        if (!meilleure || m->temps < meilleure->temps)
            meilleure = m;
    }
    meilleure->memoire = memoire;
    return meilleure;
}

// Two generations, each in a child process of its own that makes its project first, then run in
// alternation, a few hundredths of a second each at a time, each stopped while the other runs,
// the larger for as much longer as it has more pages: the two meet the same moments of the
// machine, and their processor times compare what the code costs for each site. None when a
// run failed.
std::optional<std::pair<Mesure, Mesure>> enAlternance(int petit, int grand)
{
    QProcess enfants[2];
    const int pages[2] = {petit, grand};
    for (int i = 0; i < 2; ++i) {
        enfants[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfants[i].start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--en-alternance"), QString::number(pages[i]),
                          QString::number(pages[i] / PagesParRubrique)});
    }
    // Each made its project and waits.
    for (QProcess& enfant : enfants) {
        while (!enfant.canReadLine() && enfant.waitForReadyRead(-1)) {
        }
        const QByteArray ligne = enfant.readLine().trimmed();
        if (ligne != "pret") {
            std::fprintf(stderr, "%s %s: \"%s\" instead of ready\n", qPrintable(enfant.program()),
                         qPrintable(enfant.arguments().join(QLatin1Char(' '))), ligne.constData());
            return std::nullopt;
        }
    }
    const pid_t pid[2] = {pid_t(enfants[0].processId()), pid_t(enfants[1].processId())};
    ::kill(pid[1], SIGSTOP);
    for (QProcess& enfant : enfants) {
        enfant.write("go\n");
        enfant.waitForBytesWritten(-1);
    }
    constexpr int Part = 10; // milliseconds of the smaller site a turn
    bool fini[2] = {false, false};
    for (int i = 0; !fini[0] || !fini[1]; i = 1 - i) {
        if (fini[i])
            continue;
        ::kill(pid[i], SIGCONT);
        fini[i] = enfants[i].waitForFinished(Part * pages[i] / pages[0]);
        if (!fini[i])
            ::kill(pid[i], SIGSTOP);
    }
    const std::optional<Mesure> a = lireMesure(enfants[0]);
    const std::optional<Mesure> b = lireMesure(enfants[1]);
    if (!a || !b)
        return std::nullopt;
    return std::pair{*a, *b};
}

// A Hugo site of the same shape: the same categories as sections, the same pages with their
// titles and lines, each page showing the category menu and its category's page menu.
void siteHugo(const QString& racine, int pages, int rubriques)
{
    const auto ecrire = [](const QString& chemin, const QString& texte) {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(texte.toUtf8());
    };
    ecrire(racine + QStringLiteral("/config.toml"),
           QStringLiteral("baseURL = \"/\"\ntitle = \"Site\"\n"
                          "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", \"robotsTXT\", \"404\"]\n"));
    const QString menus = QStringLiteral(
        "<table><tr><td>{{ range .Site.Sections }}<a href=\"{{ .RelPermalink }}\">{{ .Title }}</a> {{ end }}</td></tr>"
        "<tr><td>{{ range .CurrentSection.Pages }}<a href=\"{{ .RelPermalink }}\">{{ .Title }}</a><br/>{{ end }}</td>");
    ecrire(racine + QStringLiteral("/layouts/_default/single.html"),
           QStringLiteral("<html><head><title>{{ .Title }}</title></head><body>") + menus
               + QStringLiteral("<td><h1>{{ .Title }}</h1>{{ .Content }}</td></tr></table></body></html>\n"));
    ecrire(racine + QStringLiteral("/layouts/_default/list.html"),
           QStringLiteral("<html><head><title>{{ .Title }}</title></head><body>") + menus
               + QStringLiteral("<td>{{ .Content }}</td></tr></table></body></html>\n"));
    for (int c = 1; c <= rubriques; ++c)
        ecrire(racine + QStringLiteral("/content/rubrique-%1/_index.md").arg(c),
               QStringLiteral("+++\ntitle = \"Rubrique %1\"\nweight = %1\n+++\n").arg(c));
    int numLigne = 0;
    for (int p = 0; p < pages; ++p) {
        QString texte = QStringLiteral("+++\ntitle = \"Titre %1\"\nweight = %2\n+++\n").arg(p).arg(p / rubriques + 1);
        for (int l = 1; l <= LignesParPage; ++l) {
            ++numLigne;
            texte += QStringLiteral("Texte %1 de la page %2, **quelques mots** et un [lien](%3.html).\n\n")
                         .arg(numLigne)
                         .arg(p)
                         .arg((p + 1) % pages);
        }
        ecrire(racine + QStringLiteral("/content/rubrique-%1/page-%2.md").arg(p % rubriques + 1).arg(p), texte);
    }
}

qint64 octetsDuDossier(const QString& dossier)
{
    qint64 octets = 0;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        octets += QFileInfo(it.next()).size();
    return octets;
}

// The first core this process may run on, as taskset names it; empty when the system tells none.
QString premierCoeur()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof permis, &permis) != 0)
        return QString();
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &permis))
            return QString::number(c);
    return QString();
}

// The time of a whole program, from its launch to its end, held by taskset to the cores
// `coeurs`; none when it fails.
std::optional<double> tempsDuProgramme(const QString& coeurs, const QString& programme, const QStringList& arguments)
{
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(QStringLiteral("taskset"), QStringList{QStringLiteral("-c"), coeurs, programme} + arguments);
    if (!processus.waitForFinished(-1) || processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        return std::nullopt;
    return chrono.nsecsElapsed() / 1e9;
}

// The studio's generation and Hugo's build of a site of the same shape, each a whole program of
// its own, taken in turns (studio then Hugo, Hugo then studio...) on the same cores: each run of either
// meets the moments of the machine that the other's run next to it meets. The studio's program
// generates a project prepared once beforehand and copied afresh before each run (the copy is not
// timed, as Hugo's output folder is emptied before each of its runs).
struct Duel {
    std::vector<double> studio;
    std::vector<double> hugo;
    qint64 octetsHugo = 0;
};

std::optional<Duel> duelAvecHugo(const QString& hugo, const QString& coeurs, int pages, int rubriques, int tours)
{
    QTemporaryDir dossier;
    const QString modele = dossier.filePath(QStringLiteral("modele"));
    QProcess preparation;
    preparation.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    preparation.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--preparer"), modele, QString::number(pages), QString::number(rubriques)});
    if (!preparation.waitForFinished(-1) || preparation.exitCode() != 0)
        return std::nullopt;
    siteHugo(dossier.filePath(QStringLiteral("site")), pages, rubriques);

    Duel duel;
    for (int i = 0; i < tours; ++i) {
        const QString projet = dossier.filePath(QStringLiteral("tour"));
        QDir(projet).removeRecursively();
        copieSimple(modele, projet);
        // Each goes first in every other turn: neither always meets the caches the other left.
        std::optional<double> studio, temps;
        const auto lancerStudio = [&] {
            studio = tempsDuProgramme(coeurs, QCoreApplication::applicationFilePath(),
                                      {QStringLiteral("--generer"), projet, QString::number(pages)});
        };
        const auto lancerHugo = [&] {
            QDir(dossier.filePath(QStringLiteral("public"))).removeRecursively();
            temps = tempsDuProgramme(coeurs, hugo,
                                     {QStringLiteral("--quiet"), QStringLiteral("--source"),
                                      dossier.filePath(QStringLiteral("site")), QStringLiteral("--destination"),
                                      dossier.filePath(QStringLiteral("public")), QStringLiteral("--cacheDir"),
                                      dossier.filePath(QStringLiteral("cache"))});
        };
        if (i % 2 == 0) {
            lancerStudio();
            lancerHugo();
        } else {
            lancerHugo();
            lancerStudio();
        }
        if (!studio || fichiersGeneres(projet) <= pages || !temps)
            return std::nullopt;
        duel.studio.push_back(*studio);
        duel.hugo.push_back(*temps);
        duel.octetsHugo = octetsDuDossier(dossier.filePath(QStringLiteral("public")));
    }
    return duel;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 5 && arguments[1] == QLatin1String("--execution"))
        return execution(arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt(), arguments.value(5));
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--en-alternance"))
        return execution(arguments[2].toInt(), arguments[3].toInt(), 0, QString(), true);
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--preparer")) {
        preparer(arguments[2], arguments[3].toInt(), arguments[4].toInt());
        return 0;
    }
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments[1] == QLatin1String("--generer"))
        return generationSeule(arguments[2], arguments[3].toInt(), arguments.value(4, QStringLiteral("-1")).toInt());

    // In each turn the site, alone and with the unrelated files, each first in every other turn,
    // then the site and the site five times as large in alternation. The time of 1,000 pages is
    // the best of the turns, the moment the machine let the run go at its own speed; the ratios
    // are the medians of the turns.
    std::optional<Mesure> mille, encombre, cinqMille;
    std::vector<double> ecarts, rapports, processeurMille, processeurCinqMille;
    for (int i = 0; i < Essais; ++i) {
        std::optional<Mesure> seul, avecFichiers;
        if (i % 2 == 0)
            seul = mesurer(1000, 1000 / PagesParRubrique, 0, 1);
        avecFichiers = mesurer(1000, 1000 / PagesParRubrique, 2000, 1);
        if (i % 2 == 1)
            seul = mesurer(1000, 1000 / PagesParRubrique, 0, 1);
        const std::optional<std::pair<Mesure, Mesure>> duo = enAlternance(1000, 5000);
        if (!seul || !avecFichiers || !duo) {
            mille.reset();
            break;
        }
        const Mesure& grand = duo->second;
        if (!mille || seul->utilisateur < mille->utilisateur)
            mille = Mesure{seul->temps, seul->processeur, seul->copie, seul->fichiers, seul->octets,
                           std::max(seul->memoire, mille ? mille->memoire : 0.0), seul->autres, seul->utilisateur};
        if (!encombre || avecFichiers->temps < encombre->temps)
            encombre = avecFichiers;
        ecarts.push_back((avecFichiers->processeur - seul->processeur) / seul->processeur);
        cinqMille = Mesure{grand.temps, grand.processeur, grand.copie, grand.fichiers, grand.octets,
                           std::max(grand.memoire, cinqMille ? cinqMille->memoire : 0.0), grand.autres};
        rapports.push_back(grand.processeur / duo->first.processeur);
        processeurMille.push_back(duo->first.processeur);
        processeurCinqMille.push_back(grand.processeur);
    }
    // The same 5,000 pages in 10 categories: each page's menu lists 500 pages, the output grows as
    // the square of the pages (for information: no goal).
    const std::optional<Mesure> dixRubriques = mesurer(5000, 10, 0, 1);
    if (!mille || !encombre || !cinqMille || !dixRubriques) {
        std::printf("a generation failed\n");
        return Objectifs::EchecDeLaMesure;
    }
    const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));
    const QString coeurs = premierCoeur();
    std::optional<Duel> duel;
    if (!hugo.isEmpty()) {
        duel = duelAvecHugo(hugo, coeurs, 1000, 1000 / PagesParRubrique, Essais);
        if (!duel) {
            std::printf("a run of the studio's generation or of hugo failed\n");
            return Objectifs::EchecDeLaMesure;
        }
    }

    std::printf("static generation: 1000 pages (%d a category), %d objects, %d files, %.1f MB (best of %d)\n",
                PagesParRubrique, 1000 * LignesParPage, mille->fichiers, mille->octets / 1e6, Essais);
    Objectifs objectifs;
    std::printf("1000 pages, the run of least processor time in the program's code: %.3f s of it, %.3f s of "
                "processor with the kernel's, %.3f s by the clock\n",
                mille->utilisateur, mille->processeur, mille->temps);
    objectifs.Sous("time of 1000 pages (processor time in the program's code, best of the turns)", mille->utilisateur,
                   2, " s", 3);
    const double rapportCopie = mille->temps / mille->copie;
    if (duel) {
        const double studio = MesureEnTours::Mediane(duel->studio);
        const double deHugo = MesureEnTours::Mediane(duel->hugo);
        std::vector<double> parTour;
        for (size_t i = 0; i < duel->studio.size(); ++i)
            parTour.push_back(duel->studio[i] / duel->hugo[i]);
        std::printf("whole programs in turns on cpu %s alone, %d runs each: the studio's generation of 1000 pages (its "
                    "process, from its launch to its end) median %.3f s, hugo on a site of the same shape median "
                    "%.3f s, %.1f MB written (the studio: %.1f MB)\n",
                    qPrintable(coeurs), int(duel->studio.size()), studio, deHugo, duel->octetsHugo / 1e6,
                    mille->octets / 1e6);
        for (size_t i = 0; i < duel->studio.size(); ++i)
            std::printf("  turn %d: studio %.3f s, hugo %.3f s\n", int(i + 1), duel->studio[i], duel->hugo[i]);
        objectifs.AuPlus("1000 pages, whole programs: studio / hugo (median of the turns)",
                         MesureEnTours::Mediane(parTour), 2);
        std::printf("plain copy without syncing: %.3f s, ratio %.1f (for information)\n", mille->copie, rapportCopie);
    } else {
        std::printf("no hugo; plain copy without syncing: %.3f s\n", mille->copie);
        objectifs.AuPlus("1000 pages / plain copy", rapportCopie, 3);
    }
    std::printf("5000 pages (%d a category) in alternation with 1000, %d turns: processor time of the generations, "
                "1000 pages median %.3f s, 5000 pages median %.3f s\n",
                PagesParRubrique, Essais, MesureEnTours::Mediane(processeurMille),
                MesureEnTours::Mediane(processeurCinqMille));
    std::vector<double> tri = rapports;
    std::sort(tri.begin(), tri.end());
    std::printf("  ratios of the turns' processor times: %.2f to %.2f\n", tri.front(), tri.back());
    objectifs.AuPlus("5000 pages / 1000 pages (processor time, median of the turns)", MesureEnTours::Mediane(rapports),
                     5.5);
    std::printf("5000 pages in 10 categories (menus of 500 pages, %.0f MB): %.3f s, %.3f s of processor, %.2f times "
                "1000 pages' (for information)\n",
                dixRubriques->octets / 1e6, dixRubriques->temps, dixRubriques->processeur,
                dixRubriques->processeur / MesureEnTours::Mediane(processeurMille));
    std::sort(ecarts.begin(), ecarts.end());
    const double ecart = ecarts[ecarts.size() / 2];
    std::printf("2000 unrelated files in donnees: %.3f s (best), change of the processor time %+.1f %% (median of "
                "%d pairs, for information)\n",
                encombre->temps, 100 * ecart, int(ecarts.size()));
    for (size_t i = 0; i < ecarts.size(); ++i)
        std::printf("  pair: %+.1f %%\n", 100 * ecarts[i]);
    const double memoire = std::max({mille->memoire, encombre->memoire, cinqMille->memoire, dixRubriques->memoire});
    objectifs.Sous("peak memory of a generation", memoire, 300, " MB", 1);
    std::printf("messages other than the transfer: %d\n",
                mille->autres + encombre->autres + cinqMille->autres + dixRubriques->autres);
    return objectifs.CodeDeSortie();
}
