// A camera's 6000 × 4000 picture through the studio's picture work, each job as its window runs
// it, offscreen, on a new project made by the creation code:
//  - the menu buttons drawn from it as the user's own button model (the button window's job: the
//    category button and its selected twin, written as PNG);
//  - the button chooser's grid of the user's own models, the picture among two small ones;
//  - the graphic wizard taking it as the site's own picture: cut into the site's backgrounds and
//    shown in the layout preview;
//  - the image editor opening it and drawing its window.
// Each is timed on its own by its processor time, every thread's (median of the runs), against a
// goal of 2 s: the job's cost, a wait at most as long on a machine left to it. Exits 1 when one is
// missed, 2 when a job fails. Decoding the picture alone is printed beside them for scale.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/PhotoBench.h"
#include "cells/FichiersTemporairesObjet.h"
#include "paint/CheminModele.h"
#include "paint/ui/OrvanePcls.h"
#include "paint/ui/frmPrinc.h"
#include "platform/files/Chemin.h"
#include "platform/image/OperationsBoutons.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/site/ImageModeleAssistant.h"
#include "studio/site/WebSite.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Largeur = 6000;
constexpr int Hauteur = 4000;
constexpr double LimiteMs = 2000;

int essais()
{
    const int n = qEnvironmentVariableIntValue("ESSAIS");
    return n > 0 ? n : 3;
}

// The median processor time of the runs (every thread's), in milliseconds, after one run that
// warms the caches: what the job costs, whatever the machine's other work takes of the processors.
double mesurer(const std::function<void()>& travail)
{
    return MesureEnTours::MedianeDe({travail}, {.tours = essais(), .dureeTour = 0});
}

// The wizard's controls as its picture work sees them, holding what it is told.
class ControlesDeBanc : public ControlesAssistantGraphique
{
public:
    QString Texte(Champ champ) const override { return textes.value(champ); }
    void DefinirTexte(Champ champ, const QString& texte) override { textes[champ] = texte; }
    void ActiverChampImage(bool) override {}
    void ActiverRetouche(bool) override {}
    void MontrerAvertissement(bool) override {}
    void AfficherApercu(const QImage& image) override { apercu = image; }
    void MontrerApercu(bool) override {}
    int32_t PositionListeCategories() const override { return 2; }
    int32_t PositionListePages() const override { return 0; }
    void DefinirPositionListeCategories(int32_t) override {}
    void DefinirPositionListePages(int32_t) override {}
    void LaisserPasserEvenements() override { QCoreApplication::processEvents(); }
    void Sablier(bool) override {}

    QMap<Champ, QString> textes;
    QImage apercu;
};

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings, the user's models and the project go into folders of the run's own.
    QTemporaryDir maison;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(maison.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(maison.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));

    CreationProjet creation;
    QString nom = QStringLiteral("Banc grande image");
    if (!creation.CreerProjet(nom, maison.filePath(QStringLiteral("projets")) + QLatin1Char('/'))) {
        std::fprintf(stderr, "project not made\n");
        return Objectifs::EchecDeLaMesure;
    }
    Connexion& con = creation.Con();
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();

    // The picture as a camera gives it, and as the user's own button model (a PNG, with a mask).
    const QImage image = PhotoBench(Largeur, Hauteur);
    const QString jpeg = maison.filePath(QStringLiteral("photo.jpg"));
    const QString personnels = CheminModele::DossierPersonnalises();
    QDir().mkpath(personnels + QStringLiteral("/mask"));
    const QString modele = personnels + QStringLiteral("/photo.png");
    QImage masque(Largeur, Hauteur, QImage::Format_Grayscale8);
    masque.fill(255);
    for (int y = 0; y < 200; ++y)
        std::fill_n(masque.scanLine(y), 200, uchar(0));
    if (!image.save(jpeg, "JPEG", 90) || !image.save(modele, "PNG")
        || !masque.save(OrvaneImageLib::CheminMasque(modele), "PNG")) {
        std::fprintf(stderr, "pictures not written\n");
        return Objectifs::EchecDeLaMesure;
    }
    for (int k = 0; k < 2; ++k)
        PhotoBench(120, 40).save(personnels + QStringLiteral("/petit%1.png").arg(k), "PNG");
    std::printf("a %d x %d picture: %.1f MB as JPEG, %.1f MB as PNG; %d runs each\n", Largeur, Hauteur,
                QFileInfo(jpeg).size() / 1e6, QFileInfo(modele).size() / 1e6, essais());
    std::printf("%-40s %10s\n", "job", "processor ms");
    bool echec = false;

    // The model as a new file at each run: a picture read before is not read again while its
    // file stays the same, and each run must read it.
    int version = 0;
    const auto nouveauModele = [&] {
        const QDateTime date = QDateTime::currentDateTime().addSecs(++version);
        for (const QString& f : {modele, OrvaneImageLib::CheminMasque(modele)}) {
            QFile fichier(f);
            echec |= !fichier.open(QIODevice::ReadWrite) || !fichier.setFileTime(date, QFileDevice::FileModificationTime);
        }
    };

    // The category button and its selected twin, 150 wide, from the user's own model.
    const QString boutons = maison.filePath(QStringLiteral("boutons/"));
    QDir().mkpath(boutons);
    const double bouton = mesurer([&] {
        nouveauModele();
        const std::optional<int32_t> hauteur = OrvanePcls().OuvrirFormCreationBouton(
            QStringLiteral("Categ"), &con, 1, 150, 30, QStringLiteral("\\modeles\\Personnalises\\photo.png"), boutons,
            maison.path(), 0x336699, 0xFFFFFF, QFont(), QFont(), 0, 0, 0, 0, 0, 0, 0x6699CC);
        echec |= !hauteur || QImage(boutons + QStringLiteral("categ_sel.png")).width() != 150;
    });
    std::printf("%-40s %10.1f\n", "buttons from the model", bouton);

    // The chooser's grid of the user's own models, unpainted.
    QImage grille;
    const double choix = mesurer([&] {
        nouveauModele();
        OrvaneImageLib::OvxCreateListBouton(grille, personnels, 3, 3, 3, 51, 102, 153, 255, 255, 255, 0);
    });
    echec |= grille.size() != QSize(305, 60);
    std::printf("%-40s %10.1f\n", "chooser's grid", choix);
    const double recolore = mesurer([&] {
        OrvaneImageLib::OvxCreateListBouton(grille, personnels, 3, 3, 3, 153, 102, 51, 255, 255, 255, 0);
    });
    std::printf("%-40s %10.1f   the same grid in another colour\n", "  grid repainted", recolore);

    // The wizard's own picture: categories on the left, pages at the top.
    const double decoupe = mesurer([&] {
        WebSite site;
        site.Ouvrir(con, false);
        site.PositionMenuCategories = 2;
        site.TailleMenuCategories = 200;
        site.PositionMenuPages = 0;
        site.TailleMenuPages = 120;
        ControlesDeBanc controles;
        bool occupe = false;
        ImageModeleAssistant travail(site, controles, occupe, donnees + QLatin1Char('/'));
        QString choisie = jpeg;
        travail.ChargerImagePerso(choisie);
        echec |= controles.apercu.size() != QSize(ImageModeleAssistant::LargeurApercu, ImageModeleAssistant::HauteurApercu)
                 || QImage(Chemin::Joindre(donnees, site.ImageFondSite)).size() != QSize(Largeur - 200, Hauteur - 120);
    });
    std::printf("%-40s %10.1f\n", "own picture cut and previewed", decoupe);

    // The editor: the picture opened, the window shown and drawn.
    const double editeur = mesurer([&] {
        frmPrinc fenetre;
        echec |= !fenetre.Preparer(jpeg, 1, &con, false, 0, 0, -1, -1);
        fenetre.show();
        echec |= fenetre.grab().isNull() || fenetre.Modele().LargeurReelle() != Largeur;
        fenetre.Modele().AnnulerFenetre();
        fenetre.close();
    });
    std::printf("%-40s %10.1f\n", "editor opening the picture", editeur);

    const double lecture = mesurer([&] { echec |= QImageReader(jpeg).read().isNull(); });
    std::printf("%-40s %10.1f   for scale\n", "  the JPEG decoded alone", lecture);

    if (echec) {
        std::fprintf(stderr, "a job failed or gave a wrong result\n");
        return Objectifs::EchecDeLaMesure;
    }
    Objectifs objectifs;
    objectifs.Sous("buttons from a 6000 x 4000 model", bouton, LimiteMs, " ms", 0);
    objectifs.Sous("chooser's grid with a 6000 x 4000 model", choix, LimiteMs, " ms", 0);
    objectifs.Sous("own 6000 x 4000 picture cut", decoupe, LimiteMs, " ms", 0);
    objectifs.Sous("editor opening a 6000 x 4000 picture", editeur, LimiteMs, " ms", 0);
    return objectifs.CodeDeSortie();
}
