// The cost of a slideshow of 500 pictures: a folder of 500 small JPEG files added through the
// editor (each header read, the list rebuilt), the slideshow saved (an image object per slide),
// the project save bringing the pictures into donnees, and the export copying them into the
// site; against a baseline of the same run that only reads the 500 headers and copies the 500
// files, the two in turns (MesureEnTours) by processor time. Goal: at most 3 times slower. Prints
// the measures and whether the goal is met; exits 0 when it is, 1 when it is missed, 2 when the
// slideshow came out empty.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/ObjetsTessera.h"
#include "cells/diaporama/ui/WebDiaporamaCtr.h"
#include "cells/diaporama/webdiaporama.h"
#include "cells/image/WebImage.h"
#include "platform/db/Connexion.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/Settings.h"
#include "studio/project/SauvegardeObjets.h"
#include "webutils/CImageInfo.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Photos = 500;

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication programme(argc, argv);
    EnregistrerObjetsTessera(); // the project save opens its objects by kind
    QTemporaryDir dossier;
    QTemporaryDir photos;
    QTemporaryDir site;
    QTemporaryDir copies;
    ProjetBench::DossierProjet(dossier.path());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), site.path());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());

    for (int i = 0; i < Photos; ++i) {
        QImage image(32 + i % 7, 24 + i % 5, QImage::Format_RGB32);
        image.fill(QColor(i % 255, 80, 160));
        image.save(photos.filePath(QStringLiteral("photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), "JPG", 80);
    }

    // The studio keeps the project's unsaved work in an open transaction.
    con.BeginTrans();
    qint64 taille = 0;
    double sauvegarde = 0;
    const auto diaporama = [&] {
        webdiaporama d;
        d.Ouvrir(d.Initialiser(&con), &con);
        WebDiaporamaCtr editeur;
        editeur.Ouvrir(&d);
        editeur.AjouterRepertoire(photos.path());
        d.Enregistrer();
        // The project save brings every new picture into donnees.
        const double debut = MesureEnTours::TempsProcesseur();
        SauvegardeObjets::Sauvegarder(con);
        sauvegarde = MesureEnTours::TempsProcesseur() - debut;
        // As the generation exports: what it writes reaches the disk at its end.
        EcritureDifferee ecriture(site.path());
        taille = d.Exporter().size();
        ecriture.Terminer();
    };
    // Each run is undone in the database, so that every run saves a slideshow into the same project.
    const auto annuler = [&] {
        con.RollbackTrans();
        QDir(site.filePath(QStringLiteral("img"))).removeRecursively();
    };
    const auto brut = [&] {
        CImageInfo info;
        for (const QFileInfo& f : QDir(photos.path()).entryInfoList(QDir::Files)) {
            info.ReadImageInfo(f.absoluteFilePath());
            QFile::copy(f.absoluteFilePath(), copies.filePath(f.fileName()));
        }
    };
    const auto viderCopies = [&] {
        QDir(copies.path()).removeRecursively();
        QDir().mkpath(copies.path());
    };
    // Timed by the processor: the time either side waits for a disk that other programs share
    // changes from one turn to the next by more than the work itself (a turn's ratio went from 1
    // to 7 by the wall clock on a loaded machine), and is not the code's.
    const MesureEnTours::Resultat mesure =
        MesureEnTours::Comparer({diaporama, [&] { con.BeginTrans(); }, annuler}, {brut, {}, viderCopies});
    con.RollbackTrans();

    std::printf("%d pictures: a block of %lld characters\n", Photos, static_cast<long long>(taille));
    MesureEnTours::Afficher("editor + save + project save + export against the headers read and files copied", mesure);
    Objectifs objectifs;
    objectifs.AuPlus("slideshow / headers read and files copied", mesure.rapport, 3);
    // The image objects' own save copies each picture twice, durably (synced), which the
    // baseline's plain copies do not: shown apart so that the slideshow's share can be read.
    std::printf("of which the image objects' project save (last run): %.1f ms of processor\n", sauvegarde * 1e3);
    return taille > 0 ? objectifs.CodeDeSortie() : Objectifs::EchecDeLaMesure;
}
