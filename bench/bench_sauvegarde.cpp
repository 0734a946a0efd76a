// The online backup of a project of 800, and of 3,200 files of 20 KB (text, in folders of 100, and
// the project file), the two in turns by processor time (MesureEnTours); prints both times, and
// how many times the processor time four times the files take (goal: at most 4.5, as a backup
// that writes its archive once).
// Exit code: 0 when the goal is met, 1 when it is not, 2 when an archive was not made whole.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "studio/publishing/SauvegardeProjet.h"
#include "studio/publishing/ccZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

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

// One backup of the project of that many files, as a work to time; `entier` turns false when an
// archive lacks a file.
MesureEnTours::Travail sauvegarde(const QString& racine, int fichiers, bool& entier)
{
    const QString dossier = racine + QStringLiteral("/projet%1").arg(fichiers);
    const QString boite = racine + QStringLiteral("/export%1/_OrvaneTrans").arg(fichiers);
    auto resultat = std::make_shared<int>(0);
    const auto sauver = [=] { *resultat = SauvegardeProjet::GenererArchive(dossier, boite, QStringLiteral("Bench")); };
    const auto verifier = [=, &entier] {
        ccZip archive;
        archive.Init(boite + QStringLiteral("/zip/") + SauvegardeProjet::NomArchive(QStringLiteral("Bench"), dossier));
        if (*resultat == 1 && archive.count() == fichiers + 1)
            return;
        std::printf("the archive of %d files holds %d entries\n", fichiers, archive.count());
        entier = false;
    };
    return {sauver, {}, verifier};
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
    bool entier = true;
    const MesureEnTours::Resultat mesure = MesureEnTours::Comparer(
        sauvegarde(dossier.path(), Grand, entier), sauvegarde(dossier.path(), Petit, entier), {.tours = 7});
    if (!entier)
        return Objectifs::EchecDeLaMesure;
    MesureEnTours::Afficher("online backup of 3200 files of 20 KB against 800", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("processor time for 4 times the files", mesure.rapport, 4.5);
    return objectifs.CodeDeSortie();
}
