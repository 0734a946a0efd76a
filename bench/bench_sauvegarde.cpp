// The online backup of a project of 800, then 3,200 files of 20 KB (text, in folders of 100, and
// the project file), each the best of five runs; prints both times, and how many times
// the processor time four times the files take (goal: at most 4.5, as a backup that writes its
// archive once).
// Exit code: 0 when the goal is met, 1 when it is not, 2 when an archive was not made whole.
#include "bench/EnvironnementBench.h"
#include "bench/Objectifs.h"
#include "studio/publishing/SauvegardeProjet.h"
#include "studio/publishing/ccZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Essais = 5;
constexpr int TailleFichier = 20 * 1024;
constexpr int FichiersParDossier = 100;

// Text that deflates as pages and data files do: words drawn from a small vocabulary.
QByteArray texte(QRandomGenerator& hasard)
{
    static const char* const mots[] = {"page", "ligne", "cellule", "image", "texte", "menu", "site", "lien",
                                       "tableau", "donnee", "<td>", "</td>", "<p>", "</p>", "style", "couleur"};
    QByteArray octets;
    octets.reserve(TailleFichier + 16);
    while (octets.size() < TailleFichier) {
        octets += mots[hasard.bounded(int(std::size(mots)))];
        octets += hasard.bounded(8) == 0 ? '\n' : ' ';
    }
    octets.truncate(TailleFichier);
    return octets;
}

bool projet(const QString& dossier, int fichiers)
{
    QRandomGenerator hasard(fichiers);
    for (int i = 0; i < fichiers; ++i) {
        const QString sousDossier = dossier + QStringLiteral("/donnees%1").arg(i / FichiersParDossier);
        QDir().mkpath(sousDossier);
        QFile fichier(sousDossier + QStringLiteral("/fichier%1.txt").arg(i));
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte(hasard)) != TailleFichier)
            return false;
    }
    QFile ovx(dossier + QStringLiteral("/Projet.ovx"));
    return ovx.open(QIODevice::WriteOnly) && ovx.write("projet") == 6;
}

struct Temps {
    double horloge = -1; // wall-clock seconds
    double calcul = -1;  // the process's processor seconds, steadier on a busy machine
    void garder(double h, double c)
    {
        horloge = horloge < 0 ? h : std::min(horloge, h);
        calcul = calcul < 0 ? c : std::min(calcul, c);
    }
};

double tempsProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// One backup of the project of that many files, timed; false when its archive lacks a file.
bool sauvegarde(const QString& racine, int fichiers, Temps& temps)
{
    const QString dossier = racine + QStringLiteral("/projet%1").arg(fichiers);
    const QString boite = racine + QStringLiteral("/export%1/_OrvaneTrans").arg(fichiers);
    QElapsedTimer chrono;
    chrono.start();
    const double debut = tempsProcesseur();
    const int resultat = SauvegardeProjet::GenererArchive(dossier, boite, QStringLiteral("Bench"));
    temps.garder(chrono.nsecsElapsed() / 1e9, tempsProcesseur() - debut);
    ccZip archive;
    archive.Init(boite + QStringLiteral("/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("Bench"), dossier));
    if (resultat == 1 && archive.count() == fichiers + 1)
        return true;
    std::printf("the archive of %d files holds %d entries\n", fichiers, archive.count());
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());

    constexpr int Petit = 800;
    constexpr int Grand = 4 * Petit;
    for (int fichiers : {Petit, Grand})
        if (!QDir().mkpath(dossier.filePath(QStringLiteral("export%1/_OrvaneTrans").arg(fichiers)))
            || !projet(dossier.filePath(QStringLiteral("projet%1").arg(fichiers)), fichiers))
            return Objectifs::EchecDeLaMesure;
    Temps petit;
    Temps grand;
    for (int essai = 0; essai < Essais; ++essai)
        if (!sauvegarde(dossier.path(), Petit, petit))
            return Objectifs::EchecDeLaMesure;
    for (int essai = 0; essai < Essais; ++essai)
        if (!sauvegarde(dossier.path(), Grand, grand))
            return Objectifs::EchecDeLaMesure;
    std::printf("online backup of %d files of 20 KB: %.3f s, %.3f s of processor (best of %d)\n", Petit,
                petit.horloge, petit.calcul, Essais);
    std::printf("online backup of %d files of 20 KB: %.3f s, %.3f s of processor\n", Grand, grand.horloge,
                grand.calcul);
    Objectifs objectifs;
    objectifs.AuPlus("processor time for 4 times the files", grand.calcul / petit.calcul, 4.5);
    return objectifs.CodeDeSortie();
}
