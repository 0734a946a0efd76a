// The site templates at work, on a new project made by the creation code:
//  - each shipped template applied to the site as the chooser's OK applies it (the template
//    picture cut and tinted into the site's pictures, the site's colours, styles and buttons,
//    saved), each apply reading its template picture anew as GraphicsMagick does, beside
//    GraphicsMagick reading the template picture, cropping the same slices and writing them as
//    PNG, in the same run (goal: at most 1.5);
//  - a user's own 4000 × 3000 page picture cut along its menus, as the appearance dialog and the
//    graphic wizard cut it, beside GraphicsMagick cropping and writing the same four JPEG slices
//    (goal: at most 1.5);
//  - the chooser's strip repainted (the two thumbnails tinted over the theme's page colour),
//    beside a plain draw of the same two thumbnails read from their files (goal: at most 3).
// Prints the median of each and their ratios, the two sides taken in turns in the same run by
// processor time (MesureEnTours); exits 1 when a goal is missed, 2 when the project or the
// templates cannot be had.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/PhotoBench.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/ComposeursModele.h"
#include "platform/ui/Navigateur.h"
#include "studio/commandes/ApplicationModeleSite.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/site/ChargementModelesSite.h"
#include "studio/site/DecoupeImageModele.h"
#include "studio/site/WebSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cListeThemeSite.h"
#include "studio/ui/site/frmModeleSite.h"
#include "webutils/WebUtils.h"

#include <Magick++.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <cstdio>
#include <vector>

namespace {

// GraphicsMagick's own work for the same slices: the picture read, each slice cropped and written
// as a colour picture.
void decouperAvecMagick(const QString& source, const std::vector<QRect>& tranches, const QString& dossier,
                        const char* format)
{
    Magick::Image image;
    image.read(source.toStdString());
    int n = 0;
    for (const QRect& r : tranches) {
        Magick::Image tranche = image;
        tranche.crop(Magick::Geometry(unsigned(r.width()), unsigned(r.height()), r.x(), r.y()));
        // Written in colour, as the tinted slices are: PNG24, not the grey its pixels would allow.
        tranche.magick(qstrcmp(format, "PNG") == 0 ? "PNG24" : format);
        tranche.write(Chemin::Joindre(dossier, QStringLiteral("gm_%1.%2").arg(n++).arg(QString::fromLatin1(format).toLower()))
                          .toStdString());
    }
}

// The size of each slice written, read back.
std::vector<QRect> tranchesEcrites(const QStringList& chemins)
{
    std::vector<QRect> tranches;
    for (const QString& chemin : chemins) {
        const QImage image(chemin);
        if (!image.isNull())
            tranches.emplace_back(0, 0, image.width(), image.height());
    }
    return tranches;
}

// A copy of the folder `dossier` (its files) as `copie`, a template's folder named with a final
// separator.
void copierDossier(const QString& dossier, const QString& copie)
{
    const QDir source(dossier);
    QDir().mkpath(copie);
    for (const QString& fichier : source.entryList(QDir::Files))
        QFile::copy(source.filePath(fichier), copie + fichier);
}

void benchmarkPasOptimise(const QImage& image)
{
    static volatile int garde = 0;
    garde = garde + image.width();
}

} // namespace

int main(int argc, char** argv)
{
    // GraphicsMagick's OpenMP threads spin between its calls unless told to sleep, and would
    // then take the processors from the work measured after them: the run starts again with
    // them sleeping (the library reads the setting when it loads), before it makes its
    // temporary folder, which the first start would leave behind.
    if (!std::getenv("OMP_WAIT_POLICY")) {
        setenv("OMP_WAIT_POLICY", "PASSIVE", 1);
        execv("/proc/self/exe", argv);
    }
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The settings and the project go into folders of the run's own.
    QTemporaryDir maison;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(maison.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(maison.filePath(QStringLiteral("data"))));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Studio"));
    Magick::InitializeMagick(*argv);

    CreationProjet creation;
    QString nom = QStringLiteral("Banc modeles");
    if (!creation.CreerProjet(nom, maison.filePath(QStringLiteral("projets")) + QLatin1Char('/'))) {
        std::fprintf(stderr, "project not made\n");
        return Objectifs::EchecDeLaMesure;
    }
    Connexion& con = creation.Con();
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    const QString programme = ProgramFolder::Path();
    cListeModeleSite modeles;
    cListeThemeSite themes;
    ChargementModelesSite::ChargerModeles(con, programme, QString(), modeles);
    ChargementModelesSite::ChargerThemes(con, themes);
    if (modeles.count() == 0 || themes.count() == 0) {
        std::fprintf(stderr, "no template or no theme in %s\n", qPrintable(programme));
        return Objectifs::EchecDeLaMesure;
    }
    QTemporaryDir sortieMagick;
    const WebUtils wu;

    std::printf("%-28s %10s %10s %8s\n", "work", "ours ms", "GM ms", "ratio");
    double pireModele = 0;
    for (int32_t i = 1; i <= modeles.count(); ++i) {
        const cModeleSite& modele = *modeles.Item(i);
        WebSite site;
        site.Ouvrir(con, false);
        ApplicationModeleSite::Choix choix;
        choix.Modele = modele;
        choix.Theme = *themes.Item(1);
        // Each apply reads its template from a copy of its own, made outside the time, as a user's
        // first apply of a template does: the library keeps the last template picture decoded
        // with its path, while GraphicsMagick decodes the file at each turn. Each apply takes
        // another tint, so that each one does the whole work.
        int essai = 0;
        QString copie;
        const auto copier = [&] {
            copie = maison.filePath(QStringLiteral("copies/%1/").arg(++essai));
            copierDossier(modele.CheminModele, copie);
        };
        const auto appliquer = [&] {
            choix.Modele.CheminModele = copie;
            choix.CouleurPerso = wu.ComposantesToRGB(40 + 10 * (essai % 20), 120, 200);
            ApplicationModeleSite application(con, site, modeles, themes);
            if (application.AppliquerModele(choix) != ApplicationModeleSite::Resultat::Applique)
                std::fprintf(stderr, "%s not applied\n", qPrintable(modele.NomModeleSite));
        };
        const auto effacer = [&] { QDir(copie).removeRecursively(); };
        copier();
        appliquer();
        effacer();
        QStringList ecrites;
        for (const QString& image : {site.ImageFondSite, site.LogoSite, site.ImageFondCateg, site.ImageFondPages})
            if (!image.isEmpty())
                ecrites << Chemin::Joindre(donnees, image);
        const std::vector<QRect> tranches = tranchesEcrites(ecrites);
        const QString source = Chemin::Resoudre(modele.CheminModele, QStringLiteral("modele.png"));
        const MesureEnTours::Resultat mesure = MesureEnTours::Comparer(
            {appliquer, copier, effacer}, {[&] { decouperAvecMagick(source, tranches, sortieMagick.path(), "PNG"); }});
        const double notre = mesure.notre;
        const double magick = mesure.reference;
        const double ratio = mesure.rapport;
        pireModele = std::max(pireModele, ratio);
        std::printf("%-28s %10.1f %10.1f %8.2f%s   (%d slices of %d x %d)\n",
                    qPrintable(QStringLiteral("apply ") + modele.NomModeleSite), notre, magick, ratio,
                    ratio > 1.5 ? "  above goal 1.5" : "", int(tranches.size()), modele.wi, modele.he);
        // The library's part of the apply alone: the template read, tinted, cut and written.
        const auto sortie = [&](const QString& nom) { return sortieMagick.filePath(nom); };
        const bool droiteHaut =
            ApplicationModeleSite::DispositionDroiteHaut(modele.PositionMenuCategories, modele.PositionMenuPages);
        const double composer = MesureEnTours::MedianeDe({[&] {
            OrvaneImageLib::OvxAllInWonder(
                source, Chemin::Resoudre(modele.CheminModele, QStringLiteral("modele_mask.png")), 3, 3, 3, modele.Ox,
                modele.Oy, modele.Dx, modele.dy, modele.PositionMenuCategories, modele.PositionMenuPages, modele.Largeur,
                modele.hauteur, modele.ImageFondSite.isEmpty() ? QString() : sortie(QStringLiteral("f.png")),
                modele.Ox < 1 || modele.Oy < 1 ? QString() : sortie(QStringLiteral("a.png")),
                modele.ImageFondCateg.isEmpty() ? QString() : sortie(QStringLiteral("c.png")),
                modele.ImageFondPages.isEmpty() ? QString() : sortie(QStringLiteral("p.png")), 51, 102, 204, 255, 255,
                255, droiteHaut ? -1 : 0, droiteHaut ? -1 : 0, droiteHaut ? -1 : 0, droiteHaut ? -1 : 0);
        }});
        std::printf("%-28s %10.1f   the template composed and written, without the site's work\n",
                    "  composer alone", composer);
    }

    // The user's own picture: categories on the left 200 wide, pages at the top 120 high.
    const QString propre = Chemin::Joindre(donnees, QStringLiteral("ma_page.jpg"));
    PhotoBench(4000, 3000).save(propre, "JPEG", 90);
    WebSite site;
    site.Ouvrir(con, false);
    site.PositionMenuCategories = 2;
    site.PositionMenuPages = 0;
    site.TailleMenuCategories = 200;
    site.TailleMenuPages = 120;
    const DecoupeImageModele::Arguments arguments =
        DecoupeImageModele::Preparer(site, QStringLiteral("jpg"), donnees + QLatin1Char('/'), propre, true, true, 2, 0);
    const std::vector<QRect> coupes = {QRect(200, 120, 3800, 2880), QRect(0, 0, 200, 120), QRect(0, 120, 200, 2880),
                                       QRect(200, 0, 3800, 120)};
    DecoupeImageModele::Decouper(arguments);
    const std::vector<QRect> ecrites =
        tranchesEcrites({arguments.FondSite, arguments.Angle, arguments.BandeCategories, arguments.BandePages});
    bool memes = ecrites.size() == coupes.size();
    for (size_t i = 0; memes && i < coupes.size(); ++i)
        memes = ecrites[i].size() == coupes[i].size();
    if (!memes)
        std::fprintf(stderr, "the cut's slices differ from GraphicsMagick's\n");
    const MesureEnTours::Resultat mesureCoupe =
        MesureEnTours::Comparer({[&] { DecoupeImageModele::Decouper(arguments); }},
                                {[&] { decouperAvecMagick(propre, coupes, sortieMagick.path(), "JPEG"); }});
    const double coupe = mesureCoupe.notre;
    const double coupeMagick = mesureCoupe.reference;
    const double ratioCoupe = mesureCoupe.rapport;
    std::printf("%-28s %10.1f %10.1f %8.2f%s\n", "cut own 4000 x 3000 JPEG", coupe, coupeMagick, ratioCoupe,
                ratioCoupe > 1.5 ? "  above goal 1.5" : "");

    // The strip: the chooser filled for the site, its first page repainted.
    frmModeleSite fenetre;
    fenetre.Charger(con, programme, -1, -1, 60, 60);
    fenetre.DebutPage = 1;
    QString miniatures[2];
    for (int32_t i = 0; i < std::min<int32_t>(2, modeles.count()); ++i)
        miniatures[i] = Chemin::Resoudre(modeles.Item(i + 1)->CheminModele, QStringLiteral("miniature.png"));
    const QColor page(QRgb(0xFFFFFF));
    QImage simple(619, 240, QImage::Format_RGB32);
    const MesureEnTours::Resultat mesureBande = MesureEnTours::Comparer({[&] { fenetre.DessinerMiniatures(); }}, {[&] {
        simple.fill(page);
        QPainter peintre(&simple);
        peintre.drawImage(5, 14, QImage(miniatures[0]));
        if (!miniatures[1].isEmpty())
            peintre.drawImage(311, 14, QImage(miniatures[1]));
    }});
    // Where the repaint's time goes: the library's own part (files read, tinted, drawn) without
    // the window, and the four files it reads, decoded alone.
    QString masques[2];
    for (int32_t i = 0; i < std::min<int32_t>(2, modeles.count()); ++i)
        masques[i] = Chemin::Resoudre(modeles.Item(i + 1)->CheminModele, QStringLiteral("miniature_mask.png"));
    QImage boite(619, 240, QImage::Format_RGB32);
    const double bibliotheque = MesureEnTours::MedianeDe({[&] {
        OrvaneImageLib::OvxMiniAllInWonder(boite, miniatures[0], miniatures[1], 3, 3, masques[0], masques[1], 3, 3, 5,
                                           14, 311, 14, 51, 102, 204, 255, 255, 255, 2);
    }});
    const double lectures = MesureEnTours::MedianeDe({[&] {
        for (const QString& f : {miniatures[0], miniatures[1], masques[0], masques[1]})
            benchmarkPasOptimise(QImage(f));
    }});
    std::printf("%-28s %10.2f   window-free part of the repaint\n", "  tinted thumbnails", bibliotheque);
    std::printf("%-28s %10.2f   the four files it reads, decoded alone\n", "  four files decoded", lectures);
    const double ratioBande = mesureBande.rapport;
    std::printf("%-28s %10.2f %10.2f %8.2f%s   (against a plain draw)\n", "strip repaint", mesureBande.notre,
                mesureBande.reference, ratioBande,
                ratioBande > 3 ? "  above goal 3" : "");
    Objectifs objectifs;
    objectifs.AuPlus("worst template apply / GraphicsMagick", pireModele, 1.5);
    objectifs.AuPlus("own picture cut / GraphicsMagick", ratioCoupe, 1.5);
    objectifs.AuPlus("strip repaint / plain draw", ratioBande, 3);
    return objectifs.CodeDeSortie();
}
