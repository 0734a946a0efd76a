// Rebuilds the main window's site tree on a project of 1,000 pages with 5 lines each (10
// categories), and runs the rebuild's queries alone through the database layer (the site, the
// intro page, the categories, the pages of each category and the lines of each page, every field
// the rebuild reads); prints the median times of both and their ratio (goal: at most 3).
// Then opens a project of 5,000 pages with 5 lines each and one picture a line in its data
// folder, through the window as the user opens it, and prints the median time of an opening
// against that of its tree's queries alone (goal: the opening under 0.8 s).
// Last, what the user waits for: the program started on that project, from its launch to its site
// tree painted, beside the same for a project of 10 pages (goal: the large project's wait at most
// 0.8 s longer).
// Exits 1 when a goal is missed, 2 when the large project does not open.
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
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int Categories = 10;
constexpr int Pages = 1000;
constexpr int LignesParPage = 5;
constexpr int PagesOuverture = 5000;
constexpr int Tours = 7;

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

constexpr const char* Lancement = "--lancement";
constexpr const char* Peint = "peint";

// Says on the output that the tree has painted the project's nodes, once the paint is done, and
// ends the program there: its end is no part of the wait.
class FinAuPremierDessin : public QObject
{
public:
    explicit FinAuPremierDessin(QTreeWidget* arbre) : m_arbre(arbre) { arbre->viewport()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && m_arbre->topLevelItemCount() > 0)
            QTimer::singleShot(0, [] {
                std::printf("%s\n", Peint);
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    QTreeWidget* m_arbre;
};

// The child run: the program as main() starts it on `projet`, ended as soon as its site tree has
// painted the project's nodes, once it has said so on its output.
int lancer(int argc, char* argv[], const QString& projet)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    ProgrammeStudio studio(application);
    // Watched from the start: the opening lets events through, and may paint the tree before the
    // event loop runs.
    FinAuPremierDessin fin(studio.Fenetre().TreeGeneral);
    if (!studio.Demarrer(projet))
        return Objectifs::EchecDeLaMesure;
    return application.exec();
}

// Milliseconds from this bench starting the program on `projet` to the program saying that its
// tree is painted (median of Tours launches); a negative figure when a launch failed.
double attenteAuLancement(const QString& projet, const QString& dossierRun)
{
    std::vector<double> temps;
    for (int i = 0; i < Tours; ++i) {
        QProcess programme;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        // A folder of the launch's own for the studio's one-per-user lock.
        QDir().mkpath(dossierRun);
        QFile::setPermissions(dossierRun, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossierRun);
        programme.setProcessEnvironment(environnement);
        programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer chrono;
        chrono.start();
        programme.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Lancement), projet});
        QByteArray sortie;
        while (!sortie.contains(Peint) && programme.waitForReadyRead(120000))
            sortie += programme.readAllStandardOutput();
        const double ms = chrono.nsecsElapsed() / 1e6;
        programme.waitForFinished(30000);
        if (!sortie.contains(Peint))
            return -1;
        temps.push_back(ms);
    }
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

double mediane(const std::function<void()>& action)
{
    std::vector<double> temps;
    for (int i = 0; i < Tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        action();
        temps.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], Lancement) == 0)
        return lancer(argc, argv, QString::fromLocal8Bit(argv[2]));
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
    const double arbre = mediane([&] { fenetre.charge_tree(); });
    const double modele = mediane([&] {
        ChargementArbre chargement;
        ChargementArbre::Demande demande;
        WebSite site;
        GestionTree etats;
        chargement.Charger(con, site, etats, demande);
    });
    int lus = 0;
    const double seules = mediane([&] { lus = requetes(con); });

    std::printf("charge_tree: %d nodes (%d pages, %d lines), status \"%s\"\n", noeuds, Pages, Pages * LignesParPage,
                qPrintable(fenetre.PanneauStatut1->text()));
    std::printf("  rebuild of the window's tree: %.1f ms (median of %d)\n", arbre, Tours);
    std::printf("  node list from the database:  %.1f ms\n", modele);
    std::printf("  the rebuild's queries alone:  %.1f ms (checksum %d)\n", seules, lus);
    Objectifs objectifs;
    objectifs.AuPlus("window's tree / its queries", arbre / seules, 3);

    // The large project, opened as the user opens it, then again (each opening the whole of it).
    const QString dossierGrand = dossier.filePath(QStringLiteral("grand"));
    const QString fichierGrand = grandProjet(dossierGrand);
    frmPrincipal studio;
    if (!studio.Form_Load(fichierGrand) || !studio.con) {
        std::printf("the project of %d pages does not open\n", PagesOuverture);
        return Objectifs::EchecDeLaMesure;
    }
    const double ouverture = mediane([&] { studio.OuvrirFich(dossierGrand, QStringLiteral("Projet.ovx")); });
    if (!studio.con || studio.TreeGeneral->topLevelItemCount() == 0) {
        std::printf("the project of %d pages does not open again\n", PagesOuverture);
        return Objectifs::EchecDeLaMesure;
    }
    const double requetesOuverture = mediane([&] { lus = requetes(*studio.con); });
    std::printf("opening of a project of %d pages (%d lines, %d pictures in donnees)\n", PagesOuverture,
                PagesOuverture * LignesParPage, PagesOuverture * LignesParPage);
    std::printf("  the opening:                  %.1f ms (median of %d)\n", ouverture, Tours);
    std::printf("  its tree's queries alone:     %.1f ms (checksum %d)\n", requetesOuverture, lus);
    objectifs.Sous("opening of a project of 5000 pages", ouverture, 800, " ms", 0);

    // The first opening, as the user waits for it: the program started on the project.
    const QString fichierPetit = grandProjet(dossier.filePath(QStringLiteral("petit")), 10);
    const double attentePetit = attenteAuLancement(fichierPetit, dossier.filePath(QStringLiteral("run")));
    const double attenteGrand = attenteAuLancement(fichierGrand, dossier.filePath(QStringLiteral("run")));
    if (attentePetit < 0 || attenteGrand < 0) {
        std::printf("the program started on a project did not paint its tree\n");
        return Objectifs::EchecDeLaMesure;
    }
    std::printf("from the program's launch to its tree painted (median of %d)\n", Tours);
    std::printf("  project of 10 pages:          %.1f ms\n", attentePetit);
    std::printf("  project of %d pages:        %.1f ms\n", PagesOuverture, attenteGrand);
    objectifs.AuPlus("launch to tree painted, 5000 pages against 10", attenteGrand - attentePetit, 800, " ms", 0);
    return objectifs.CodeDeSortie();
}
