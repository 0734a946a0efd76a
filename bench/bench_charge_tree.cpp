// Rebuilds the main window's site tree on a project of 1,000 pages with 5 lines each (10
// categories), and runs the rebuild's queries alone through the database layer (the site, the
// intro page, the categories, the pages of each category and the lines of each page, every field
// the rebuild reads), the two in turns (MesureEnTours) by the processor time of the thread that
// runs them (the window's embedded browsers work in threads of their own); prints the median
// times of both and their ratio (goal: at most 3).
// Then opens a project of 5,000 pages with 5 lines each and one picture a line in its data
// folder, through the window as the user opens it, and prints the median processor time of an
// opening, what the opening's code costs whatever the machine's other work takes of the
// processors, beside that of its tree's queries alone (goal: the opening under 0.8 s).
// Last, what the user waits for: the real program (orvanestudio) started on that project on a real
// display of its own (tests/usage/ecran-reel: Xvfb, a window manager), from its launch to its site
// tree painted as the program tells it (MesureDemarrage), in turns with the same for a project of
// 10 pages; prints when each step of the start-up ended (goal: the large project's wait at most
// 1.5 times the small one's).
// Exits 1 when a goal is missed, 2 when a project does not open or the program never paints its
// tree.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/ui/Navigateur.h"
#include "studio/project/DroitsProjet.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/ScriptSchema.h"
#include "studio/site/ChargementArbre.h"
#include "studio/site/GestionTree.h"
#include "studio/site/WebSite.h"
#include "studio/ui/principal/MesureDemarrage.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr int Categories = 10;
constexpr int Pages = 1000;
constexpr int LignesParPage = 5;
constexpr int PagesOuverture = 5000;
constexpr int PagesLancementPetit = 10;
constexpr int Tours = 7;
// A start's wait on a busy machine varies by a third from one launch to the next: the ratio is the
// median of more rounds than the processor times'.
constexpr int ToursLancements = 15;

void projet(Connexion& con, int pages = Pages)
{
    ProjetBench::Remplir(con, {Categories, pages, LignesParPage, [](int p) { return p % 3 == 0; },
                               [&con](int numLigne, int p, int l) {
                                   ProjetBench::Ligne(con, numLigne, p, l, QStringLiteral("Ligne %1").arg(l),
                                                      l == LignesParPage);
                               }});
}

// The project "Projet" of `pages` pages in `dossier`, as the studio leaves it: its data folder
// private, its database at the shipped schema's version, one picture a line in its data folder.
// Gives the project file.
QString grandProjet(const QString& dossier, int pages = PagesOuverture)
{
    const QString bases = dossier + QStringLiteral("/Database");
    QDir().mkpath(bases);
    DroitsProjet::CreerDossier(dossier + QStringLiteral("/donnees"));
    {
        Connexion con;
        ProjetBench::CreerEtOuvrir(con, bases);
        projet(con, pages);
        con.Close();
    }
    for (int i = 1; i <= pages * LignesParPage; ++i) {
        QFile image(dossier + QStringLiteral("/donnees/image%1.jpg").arg(i));
        if (image.open(QIODevice::WriteOnly))
            image.write("\xff\xd8\xff\xd9");
    }
    InfoProjet info;
    info.VersionBase = ScriptSchema::Lire(ProgramFolder::Fichier(QStringLiteral("\\cfg\\OrvaneBase.dat"))).Version;
    const QString fichier = dossier + QStringLiteral("/Projet.ovx");
    EcrireFichierProjet(fichier, info);
    return fichier;
}

// The queries of a rebuild and the fields it reads, nothing else.
int requetes(Connexion& con)
{
    int lus = 0;
    WebSite site;
    site.Ouvrir(con, false);
    Recordset intro;
    intro.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), &con);
    QStringList categories;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Categorie where SystemCategorie=0 order by PositionCategorie"), &con);
    for (; !rs.Eof(); rs.MoveNext()) {
        categories << rs.Texte("LibelleCategorie");
        lus += rs.OuiNon("MenuSiteCategorie", false) + rs.OuiNon("ControleAccesCategorie", false);
    }
    auto pages = [&](const QString& sql, const QString& libelle, bool avecLignes) {
        Recordset p;
        p.Open(sql, &con, Recordset::LectureSeule, {libelle});
        for (; !p.Eof(); p.MoveNext()) {
            lus += p.Texte("NomPage").size() + p.OuiNon("ModifPage", false) + p.OuiNon("VisibleMenuPage", false)
                + p.Entier("AccesPage", 0) + p.Field("LibellePage").isNull();
            if (!avecLignes)
                continue;
            Recordset l;
            l.Open(QStringLiteral("Select * from ligne where numpage = ? order by positionligne"), &con, Recordset::LectureSeule,
                   {p.Entier("NumPage", 0)});
            for (; !l.Eof(); l.MoveNext())
                lus += l.Entier("NumLigne", 0) + l.Texte("NomLigne").size() + l.OuiNon("PageNext", false);
        }
    };
    for (const QString& c : categories)
        pages(QStringLiteral("Select * from page where typepage = ? order by positionpage"), c, true);
    pages(QStringLiteral("Select * from page where typepage = ?"), QStringLiteral("Autres pages"), false);
    return lus;
}

constexpr const char* Lancements = "--lancements";
constexpr const char* ArbrePeint = "arbre-peint";
// The steps the program tells as it starts, in their order.
const char* const EtapesDemarrage[] = {"main", "application", "fenetres", "fenetre-peinte", "chargement", ArbrePeint};

// When each step of one start of the real program ended, in milliseconds from its launch.
using Etapes = std::map<QString, double>;

double maintenantMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The real program started on `projet` with its start-up told (MesureDemarrage), read until its
// tree is painted, then ended: its end is no part of the wait. Empty when it never says so.
Etapes demarrer(const QString& projet, const QString& dossierRun)
{
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // A folder of the launch's own for the studio's one-per-user lock.
    QDir().mkpath(dossierRun);
    QFile::setPermissions(dossierRun, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossierRun);
    // Its temporary files in a folder of the launch's own, removed after it: a program ended from
    // outside leaves them.
    const QString temporaire = dossierRun + QStringLiteral("/tmp");
    QDir().mkpath(temporaire);
    environnement.insert(QStringLiteral("TMPDIR"), temporaire);
    environnement.insert(QString::fromLatin1(MesureDemarrage::Variable), QStringLiteral("1"));
    programme.setProcessEnvironment(environnement);
    const double lancement = maintenantMs();
    programme.start(QStringLiteral(ORVANESTUDIO), {projet});
    Etapes etapes;
    // A guard against a program that hangs, not a limit of the measure.
    while (!etapes.count(QString::fromLatin1(ArbrePeint))
           && (programme.canReadLine() || programme.waitForReadyRead(300000))) {
        while (programme.canReadLine()) {
            const QStringList mots = QString::fromUtf8(programme.readLine()).trimmed().split(u' ');
            if (mots.size() == 3 && mots[0] == QLatin1String("demarrage"))
                etapes[mots[1]] = mots[2].toDouble() - lancement;
        }
    }
    programme.terminate();
    if (!programme.waitForFinished(30000)) {
        programme.kill();
        programme.waitForFinished(30000);
    }
    QDir(temporaire).removeRecursively();
    // What it said on its error output only when it failed: the browser's set-up fills it.
    if (!etapes.count(QString::fromLatin1(ArbrePeint))) {
        const QByteArray erreurs = programme.readAllStandardError();
        std::fwrite(erreurs.constData(), 1, size_t(erreurs.size()), stderr);
        return {};
    }
    return etapes;
}

// On the display ecran-reel gives: the program started on the small and on the large project in
// turns, each round beginning with the other one, after a round that is not counted (the system's
// caches); prints when each step ended and checks the large project's wait against the small one's,
// round by round.
int lancements(const QString& petit, const QString& grand, const QString& dossierRun)
{
    std::vector<Etapes> petits, grands;
    for (int tour = 0; tour <= ToursLancements; ++tour) {
        const bool petitDAbord = tour % 2 == 0;
        Etapes unPetit, unGrand;
        for (int i = 0; i < 2; ++i) {
            const bool lePetit = (i == 0) == petitDAbord;
            Etapes etapes = demarrer(lePetit ? petit : grand, dossierRun + QStringLiteral("/%1-%2").arg(tour).arg(i));
            if (etapes.empty()) {
                std::printf("the program started on the project of %d pages did not paint its tree\n",
                            lePetit ? PagesLancementPetit : PagesOuverture);
                return Objectifs::EchecDeLaMesure;
            }
            (lePetit ? unPetit : unGrand) = std::move(etapes);
        }
        if (tour > 0) {
            petits.push_back(std::move(unPetit));
            grands.push_back(std::move(unGrand));
        }
    }
    auto mediane = [](const std::vector<Etapes>& demarrages, const char* etape) {
        std::vector<double> fins;
        for (const Etapes& e : demarrages)
            fins.push_back(e.count(QString::fromLatin1(etape)) ? e.at(QString::fromLatin1(etape)) : -1);
        return MesureEnTours::Mediane(fins);
    };
    std::printf("the real program on a display, from its launch to the end of each start-up step (median of %d, "
                "launches interleaved)\n", ToursLancements);
    std::printf("  %-16s %12s %12s\n", "step", "10 pages", "5000 pages");
    for (const char* etape : EtapesDemarrage)
        std::printf("  %-16s %9.1f ms %9.1f ms\n", etape, mediane(petits, etape), mediane(grands, etape));
    std::vector<double> rapports;
    for (size_t i = 0; i < petits.size(); ++i)
        rapports.push_back(grands[i].at(QString::fromLatin1(ArbrePeint)) / petits[i].at(QString::fromLatin1(ArbrePeint)));
    Objectifs objectifs;
    objectifs.AuPlus("launch to tree painted, 5000 pages / 10 pages (median of the rounds)", MesureEnTours::Mediane(rapports), 1.5);
    return objectifs.CodeDeSortie();
}

// The window's code keeps to the thread that runs it.
const MesureEnTours::Reglages SurLeFil{Tours, 0.25, MesureEnTours::Horloge::Fil};

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    if (argc == 5 && qstrcmp(argv[1], Lancements) == 0) {
        QCoreApplication application(argc, argv);
        // Figures in the C form, as the other parts print them, in the display's French locale.
        std::setlocale(LC_NUMERIC, "C");
        return lancements(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir dossier;
    QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dossier.path().toUtf8());
    // The main window holds embedded browsers.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());

    frmPrincipal fenetre;
    fenetre.con = std::make_unique<Connexion>();
    ProjetBench::CreerEtOuvrir(*fenetre.con, dossier.path());
    projet(*fenetre.con);
    fenetre.con->BeginTrans();
    Connexion& con = *fenetre.con;

    fenetre.charge_tree(); // warms the statement cache and the pictures
    int noeuds = 0;
    for (QTreeWidgetItemIterator it(fenetre.TreeGeneral); *it; ++it)
        ++noeuds;
    int lus = 0;
    const MesureEnTours::Resultat arbre =
        MesureEnTours::Comparer({[&] { fenetre.charge_tree(); }}, {[&] { lus = requetes(con); }}, SurLeFil);
    const double modele = MesureEnTours::MedianeDe({[&] {
                                                       ChargementArbre chargement;
                                                       ChargementArbre::Demande demande;
                                                       WebSite site;
                                                       GestionTree etats;
                                                       chargement.Charger(con, site, etats, demande);
                                                   }},
                                                   SurLeFil);

    std::printf("charge_tree: %d nodes (%d pages, %d lines), status \"%s\"\n", noeuds, Pages, Pages * LignesParPage,
                qPrintable(fenetre.PanneauStatut1->text()));
    MesureEnTours::Afficher("  rebuild of the window's tree against its queries alone", arbre);
    std::printf("  node list from the database:  %.1f ms of processor (checksum of the queries %d)\n", modele, lus);
    Objectifs objectifs;
    objectifs.AuPlus("window's tree / its queries", arbre.rapport, 3);

    // The large project, opened as the user opens it, then again (each opening the whole of it).
    const QString dossierGrand = dossier.filePath(QStringLiteral("grand"));
    const QString fichierGrand = grandProjet(dossierGrand);
    frmPrincipal studio;
    if (!studio.Form_Load(fichierGrand) || !studio.con) {
        std::printf("the project of %d pages does not open\n", PagesOuverture);
        return Objectifs::EchecDeLaMesure;
    }
    const double ouverture = MesureEnTours::MedianeDe(
        {[&] { studio.OuvrirFich(dossierGrand, QStringLiteral("Projet.ovx")); }}, SurLeFil);
    if (!studio.con || studio.TreeGeneral->topLevelItemCount() == 0) {
        std::printf("the project of %d pages does not open again\n", PagesOuverture);
        return Objectifs::EchecDeLaMesure;
    }
    const double requetesOuverture = MesureEnTours::MedianeDe({[&] { lus = requetes(*studio.con); }}, SurLeFil);
    std::printf("opening of a project of %d pages (%d lines, %d pictures in donnees)\n", PagesOuverture,
                PagesOuverture * LignesParPage, PagesOuverture * LignesParPage);
    std::printf("  the opening:                  %.1f ms of processor (median of %d)\n", ouverture, Tours);
    std::printf("  its tree's queries alone:     %.1f ms of processor (checksum %d)\n", requetesOuverture, lus);
    objectifs.Sous("opening of a project of 5000 pages (processor time)", ouverture, 800, " ms", 0);

    // The first opening, as the user waits for it: the real program started on the project, on a
    // real display of its own.
    const QString fichierPetit = grandProjet(dossier.filePath(QStringLiteral("petit")), PagesLancementPetit);
    QProcess surEcran;
    surEcran.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    surEcran.start(QStringLiteral(ECRAN_REEL), {QCoreApplication::applicationFilePath(), QString::fromLatin1(Lancements),
                                               fichierPetit, fichierGrand, dossier.filePath(QStringLiteral("run"))});
    surEcran.waitForFinished(-1);
    const QByteArray sortie = surEcran.readAllStandardOutput();
    std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stdout);
    // No goal told: the display or the program did not start.
    if (!sortie.contains("goal ") || surEcran.exitCode() == Objectifs::EchecDeLaMesure)
        return Objectifs::EchecDeLaMesure;
    return std::max(objectifs.CodeDeSortie(), surEcran.exitCode());
}
