/*
 * Builds an image gallery at the end of a page. Creer lists the folder's pictures through Images,
 * then saves for each one an image object and a cell that refers to it, starting another line when
 * the current one is full. PNG conversions and thumbnails go into the data folder under names from
 * NomLibre, written through FichiersTemporairesObjet::Ecrire. The order matters: a cell needs the
 * number of its line and the number of its image, so both are created before it.
 */
#include "studio/site/CreationGalerie.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/image/WebImage.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/AjusterImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A new gallery line at the end of the page, in the line object used for every line.
void nouvelleLigne(WebLigne& ligne, Connexion& con, int32_t numPage)
{
    // The same object is initialised again for each line, so ligne.numligne then designates the
    // newest line and the cells created next attach to it.
    ligne.Initialiser(numPage, &con, &con, false, -1, -1, 16777215);
    ligne.SpacePrec = 40;
    ligne.Enregistrer();
}

} // namespace

bool CreationGalerie::EstImage(const QString& nom)
{
    // Only the text after the last dot counts: "photo.old.JPG" is a picture, while a name without
    // a dot is not.
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return false;
    const QString extension = nom.mid(point + 1).toLower();
    return extension == QLatin1String("jpg") || extension == QLatin1String("gif") || extension == QLatin1String("png")
        || extension == QLatin1String("bmp") || extension == QLatin1String("jpeg");
}

QStringList CreationGalerie::Images(const QString& dossier)
{
    QStringList images;
    if (dossier.isEmpty())
        return images;
    const QDir d(Chemin::Normaliser(dossier));
    if (!d.exists())
        return images;
    // The entries are bare names, so callers must put the folder in front again; sub-folders are
    // not entered.
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (EstImage(nom))
            images << nom;
    }
    return images;
}

int CreationGalerie::CompterImages(const QString& dossier)
{
    return int(Images(dossier).size());
}

int16_t CreationGalerie::LargeurCellule(int parLigne)
{
    switch (parLigne) {
    case 2: return 50;
    case 3: return 30;
    case 4: return 25;
    default: return 100;
    }
}

QString CreationGalerie::NomLibre(const QString& dossier, const QString& nom)
{
    // This only looks at what exists now and reserves nothing, so the file has to be written
    // before the next name is asked for.
    const auto pris = [&dossier](const QString& candidat) {
        return QFileInfo::exists(Chemin::Resoudre(dossier, candidat));
    };
    if (!pris(nom))
        return nom;
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    // The suffix goes before the last dot: if "photo.jpg" is taken, "photo_2.jpg" is tried, then
    // "photo_3.jpg". Without a dot it goes at the end.
    const QString base = point < 0 ? nom : nom.left(point);
    const QString extension = point < 0 ? QString() : nom.mid(point);
    for (int n = 2;; ++n) {
        const QString candidat = base + QLatin1Char('_') + QString::number(n) + extension;
        if (!pris(candidat))
            return candidat;
    }
}

void CreationGalerie::Creer(Connexion& con, int32_t numPage, const Options& options)
{
    // An empty donnees means there is nowhere to write, and the conversion and thumbnail steps
    // below are then skipped.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (!donnees.isEmpty())
        QDir().mkpath(Chemin::Resoudre(donnees, QStringLiteral("temp")));

    WebLigne ligne;
    nouvelleLigne(ligne, con, numPage);

    const QString dossier = Chemin::Normaliser(options.dossier);
    if (options.dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return;
    const QDir d(dossier);
    if (Debut)
        Debut(int(d.entryList(QDir::Files | QDir::Hidden).size()));

    const int n = options.parLigne;
    // Counts the cells already on the current line. With two a line, five pictures fill lines of
    // 2, 2 and 1.
    int i = 0;
    for (const QString& nom : Images(dossier)) {
        if (n > i) {
            ++i;
        } else {
            nouvelleLigne(ligne, con, numPage);
            i = 1;
        }
        const QString chemin = d.filePath(nom);
        const int point = nom.lastIndexOf(QLatin1Char('.'));
        const QString extension = nom.mid(point + 1).toLower();

        WebImage image;
        // The number k ties the parts together: it names the image and its PNG file, and the cell
        // stores it in NumObjetCase.
        const int32_t k = image.Initialiser(&con);
        image.identifiantimage = QStringLiteral("Image_") + QString::number(k);
        image.cheminimage = chemin;

        // A BMP picture is shown from its PNG conversion in donnees.
        if (extension == QLatin1String("bmp") && !donnees.isEmpty()) {
            const QString png = NomLibre(donnees, QStringLiteral("img") + QString::number(k) + QStringLiteral(".png"));
            const QString cheminPng = Chemin::Joindre(donnees, png);
            // Each file the gallery makes in donnees goes again when the work is not saved.
            try {
                // An Erreur from the conversion is caught here, so one BMP that cannot be
                // converted does not stop the pictures after it.
                FichiersTemporairesObjet::Ecrire(cheminPng, [&] {
                    OrvaneImageLib::OvxRedimFromFile(chemin, cheminPng, OrvaneImageLib::TypeAutre,
                                                     OrvaneImageLib::TypePng, 100);
                    return true;
                });
            } catch (const Erreur&) {
            }
            image.nomimage = png;
            image.cheminimage = QStringLiteral("");
        }

        // For a BMP this step replaces the nomimage and cheminimage set just above, since the
        // thumbnail is made from the original picture.
        if (options.vignette && !donnees.isEmpty()) {
            const QString vignette =
                NomLibre(donnees, nom.left(point) + QStringLiteral("_vi.") + extension);
            QString cheminVignette = Chemin::Joindre(donnees, vignette);
            FichiersTemporairesObjet::Ecrire(cheminVignette, [&] {
                // The resizing works on this copy, so the original keeps its full size for the
                // enlarged view that CheminGrandeImage points to.
                if (!FichierTexte::CopierSur(chemin, cheminVignette))
                    return false;
                // Owner write permission is added before the resizing, which could not rewrite a
                // read-only copy.
                QFile::setPermissions(cheminVignette, QFile::permissions(cheminVignette) | QFile::WriteOwner);
                AjusterImage(cheminVignette, 3, options.largeur, options.hauteur);
                return true;
            });
            image.autrelien = QStringLiteral("agrandie");
            image.numlienimage = -1;
            image.nomimage = vignette;
            image.cheminimage = cheminVignette;
            image.CheminGrandeImage = chemin;
        }
        image.Enregistrer(false, true);

        Tessera cellule;
        cellule.Initialiser(ligne.numligne, &con, &con, false, -1);
        cellule.TypeObjetCase = QStringLiteral("Image");
        cellule.NumObjetCase = k;
        // With 0 a line, the cell keeps the width that Initialiser gave it.
        if (n >= 1 && n <= 4)
            cellule.LargeurCase = LargeurCellule(n);
        cellule.Enregistrer(false, false);
        if (Pas)
            Pas();
    }
}
