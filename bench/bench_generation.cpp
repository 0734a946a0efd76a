// The "Générer" command on a static site of 1,000 pages holding 5,000 text objects (5 lines of
// one text each, 100 pages a category), measured against baselines taken in the same run, each
// figure printed with its goal and whether it is met:
//  - 1,000 pages: under 2 s, and within 2x Hugo's build of a site of the same shape (Debian's
//    `hugo`; the bench writes its content files); without Hugo, within 3x a plain copy of the
//    generated files that syncs none of them;
//  - 5,000 pages of the same shape (50 categories of 100 pages): within 5.5x the time of 1,000;
//    the same pages in 10 categories, whose menus grow with the pages, are timed for information;
//  - 2,000 unrelated files in the data folder: the time of 1,000 pages changes by less than 10 %
//    (the median of the changes measured in each turn);
//  - the peak memory of a run: under 300 MB.
// Each generation runs in a child process of its own (`bench_generation --execution <pages>
// <categories> <unrelated files> [folder to keep the site in]`), so that each has its own memory peak; the
// times of 1,000 and 5,000 pages are the best of five runs.
// Exit code: 0 when every goal is met, 1 when one is missed, 2 when a run failed.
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
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int PagesParRubrique = 100;
constexpr int LignesParPage = 5;
// Runs of each timed site: on a shared machine, the best of five meets at least one quiet moment.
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

// One generation in this process; prints "temps copie fichiers octets memoire autres". With a
// folder, the generated site is copied there too (to compare the output of two builds).
int execution(int pages, int rubriques, int sansRapport, const QString& garder)
{
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    EnregistrerObjetsTessera();
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    QDir().mkpath(dossier.filePath(QStringLiteral("export")));
    for (int i = 0; i < sansRapport; ++i) {
        QFile fichier(QDir(donnees).filePath(QStringLiteral("Document_%1.dat").arg(i)));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write("sans rapport\n");
    }
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    projet(con, donnees, pages, rubriques);
    con.BeginTrans();

    Hote hote;
    hote.projetCon = &con;
    hote.total = pages;
    hote.projet.RepExport = dossier.filePath(QStringLiteral("export"));
    HoteGeneration::Portee porteeHote(hote);
    Messages messages;
    MessageService::Portee porteeMessages(messages);

    QElapsedTimer chrono;
    chrono.start();
    GenerationSite::Exporter_Click();
    const double generation = chrono.nsecsElapsed() / 1e9;

    const QString source = dossier.filePath(QStringLiteral("export/_OrvaneTrans"));
    if (!garder.isEmpty())
        copieSimple(source, garder);
    chrono.restart();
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
    std::printf("%.6f %.6f %d %lld %.1f %d\n", generation, copie, fichiers, static_cast<long long>(octets),
                usage.ru_maxrss / 1024.0, messages.autres);
    return fichiers > pages ? 0 : 1;
}

struct Mesure {
    double temps = 0;
    double copie = 0;
    int fichiers = 0;
    double octets = 0;
    double memoire = 0;
    int autres = 0;
};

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
        if (!enfant.waitForFinished(-1) || enfant.exitCode() != 0)
            return std::nullopt;
        const QStringList champs = QString::fromLatin1(enfant.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (champs.size() != 6)
            return std::nullopt;
        Mesure m{champs[0].toDouble(), champs[1].toDouble(), champs[2].toInt(), champs[3].toDouble(),
                 champs[4].toDouble(), champs[5].toInt()};
        memoire = std::max(memoire, m.memoire);
        if (!meilleure || m.temps < meilleure->temps)
            meilleure = m;
    }
    meilleure->memoire = memoire;
    return meilleure;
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

// Hugo's build of that site: the best time of `essais` and the bytes it writes.
struct MesureHugo {
    double temps = 0;
    qint64 octets = 0;
};

qint64 octetsDuDossier(const QString& dossier)
{
    qint64 octets = 0;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        octets += QFileInfo(it.next()).size();
    return octets;
}

// None without Hugo.
std::optional<MesureHugo> tempsHugo(int pages, int rubriques, int essais)
{
    const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));
    if (hugo.isEmpty())
        return std::nullopt;
    QTemporaryDir dossier;
    siteHugo(dossier.filePath(QStringLiteral("site")), pages, rubriques);
    std::optional<MesureHugo> meilleur;
    for (int i = 0; i < essais; ++i) {
        QDir(dossier.filePath(QStringLiteral("public"))).removeRecursively();
        QProcess processus;
        QElapsedTimer chrono;
        chrono.start();
        processus.start(hugo, {QStringLiteral("--quiet"), QStringLiteral("--source"), dossier.filePath(QStringLiteral("site")),
                               QStringLiteral("--destination"), dossier.filePath(QStringLiteral("public"))});
        if (!processus.waitForFinished(-1) || processus.exitCode() != 0) {
            std::fprintf(stderr, "hugo : %s\n", processus.readAllStandardError().constData());
            return std::nullopt;
        }
        const double temps = chrono.nsecsElapsed() / 1e9;
        if (!meilleur || temps < meilleur->temps)
            meilleur = MesureHugo{temps, octetsDuDossier(dossier.filePath(QStringLiteral("public")))};
    }
    return meilleur;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 5 && arguments[1] == QLatin1String("--execution"))
        return execution(arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt(), arguments.value(5));

    // The site with and without the unrelated files, and the site five times as large, run in
    // turns so that all meet the same state of the machine (a first run finds colder caches than
    // the later ones, and a shared machine is busier at some moments than at others).
    std::optional<Mesure> mille, encombre, cinqMille;
    // The change the unrelated files make, taken in each turn between two runs next to each other:
    // their median, which one busy moment does not move.
    std::vector<double> ecarts;
    for (int i = 0; i < Essais; ++i) {
        const std::optional<Mesure> seul = mesurer(1000, 1000 / PagesParRubrique, 0, 1);
        const std::optional<Mesure> avecFichiers = mesurer(1000, 1000 / PagesParRubrique, 2000, 1);
        const std::optional<Mesure> grand = mesurer(5000, 5000 / PagesParRubrique, 0, 1);
        if (!seul || !avecFichiers || !grand) {
            mille.reset();
            break;
        }
        if (!mille || seul->temps < mille->temps)
            mille = Mesure{seul->temps, seul->copie, seul->fichiers, seul->octets,
                           std::max(seul->memoire, mille ? mille->memoire : 0.0), seul->autres};
        if (!encombre || avecFichiers->temps < encombre->temps)
            encombre = avecFichiers;
        ecarts.push_back((avecFichiers->temps - seul->temps) / seul->temps);
        if (!cinqMille || grand->temps < cinqMille->temps)
            cinqMille = Mesure{grand->temps, grand->copie, grand->fichiers, grand->octets,
                               std::max(grand->memoire, cinqMille ? cinqMille->memoire : 0.0), grand->autres};
    }
    // The same 5,000 pages in 10 categories: each page's menu lists 500 pages, the output grows as
    // the square of the pages (for information: no goal).
    const std::optional<Mesure> dixRubriques = mesurer(5000, 10, 0, 1);
    if (!mille || !encombre || !cinqMille || !dixRubriques) {
        std::printf("a generation failed\n");
        return Objectifs::EchecDeLaMesure;
    }
    const std::optional<MesureHugo> hugo = tempsHugo(1000, 1000 / PagesParRubrique, Essais);

    std::printf("static generation: 1000 pages (%d a category), %d objects, %d files, %.1f MB (best of %d)\n",
                PagesParRubrique, 1000 * LignesParPage, mille->fichiers, mille->octets / 1e6, Essais);
    Objectifs objectifs;
    objectifs.Sous("time of 1000 pages", mille->temps, 2, " s", 3);
    const double rapportCopie = mille->temps / mille->copie;
    if (hugo) {
        std::printf("hugo, a site of the same shape: %.3f s, %.1f MB written (the studio: %.1f MB)\n", hugo->temps,
                    hugo->octets / 1e6, mille->octets / 1e6);
        objectifs.AuPlus("1000 pages / hugo", mille->temps / hugo->temps, 2);
        std::printf("plain copy without syncing: %.3f s, ratio %.1f (for information)\n", mille->copie, rapportCopie);
    } else {
        std::printf("no hugo; plain copy without syncing: %.3f s\n", mille->copie);
        objectifs.AuPlus("1000 pages / plain copy", rapportCopie, 3);
    }
    std::printf("5000 pages (%d a category): %.3f s\n", PagesParRubrique, cinqMille->temps);
    objectifs.AuPlus("5000 pages / 1000 pages", cinqMille->temps / mille->temps, 5.5);
    std::printf("5000 pages in 10 categories (menus of 500 pages, %.0f MB): %.3f s, %.2f times 1000 pages "
                "(for information)\n",
                dixRubriques->octets / 1e6, dixRubriques->temps, dixRubriques->temps / mille->temps);
    std::sort(ecarts.begin(), ecarts.end());
    const double ecart = ecarts[ecarts.size() / 2];
    std::printf("2000 unrelated files in donnees: %.3f s (best), change %+.1f %% (median of %d turns)\n",
                encombre->temps, 100 * ecart, int(ecarts.size()));
    objectifs.Sous("change of the time with 2000 unrelated files", 100 * std::abs(ecart), 10, " %", 1);
    const double memoire = std::max({mille->memoire, encombre->memoire, cinqMille->memoire, dixRubriques->memoire});
    objectifs.Sous("peak memory of a generation", memoire, 300, " MB", 1);
    std::printf("messages other than the transfer: %d\n",
                mille->autres + encombre->autres + cinqMille->autres + dixRubriques->autres);
    return objectifs.CodeDeSortie();
}
