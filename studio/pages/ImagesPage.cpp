/*
 * Brings a picture chosen for a page into a form the page can use and guards the files of the data
 * folder before they change. A choice that is not a BMP passes straight through; a BMP is
 * converted into the data folder under a name built from the picture's code and the page number.
 * Both the conversion and the retouching guard go through FichiersTemporairesObjet before a file
 * there is rewritten.
 */
#include "studio/pages/ImagesPage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/image/OrvaneImageLib.h"

#include <QDir>
#include <QFileInfo>

QString ImagesPage::Code(Genre genre)
{
    switch (genre) {
    case Fond:
        return QStringLiteral("imgfond");
    case Precedente:
        return QStringLiteral("imgprec");
    case Suivante:
        break;
    }
    return QStringLiteral("imgsuiv");
}

bool ImagesPage::EstBmp(const QString& chemin)
{
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name leaves a separator in what follows it: no extension then.
    return point >= 0 && chemin.mid(point + 1).compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

QString ImagesPage::Preparer(const QString& choisi, Genre genre, int32_t numpage)
{
    if (!EstBmp(choisi))
        return choisi;
    // Page 12's background always becomes "temp_imgfond_12.png", so choosing another BMP for it
    // overwrites the earlier conversion.
    const QString nom = QStringLiteral("temp_") + Code(genre) + QLatin1Char('_') + QString::number(numpage)
                        + QStringLiteral(".png");
    const QString destination = ConvertirEnPng(choisi, nom);
    // ConvertirEnPng returns the path whether or not a file was made, so the disk is checked here.
    if (!QFileInfo(destination).isFile())
        throw Erreur::Standard(Erreur::FichierIntrouvable, destination);
    return destination;
}

QString ImagesPage::ConvertirEnPng(const QString& choisi, const QString& nom)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    const QString destination = Chemin::Joindre(donnees, nom);
    // The work's result is whether the PNG exists afterwards, not a status from the image library.
    FichiersTemporairesObjet::Ecrire(destination, [&] {
        OrvaneImageLib::OvxRedimFromFile(choisi, destination, OrvaneImageLib::TypeAutre, OrvaneImageLib::TypePng, 100);
        return QFileInfo(destination).isFile();
    });
    return destination;
}

QString ImagesPage::Fichier(const QString& valeur)
{
    if (Chemin::ContientSeparateur(valeur))
        return Chemin::Normaliser(valeur);
    return Chemin::Joindre(FichiersTemporairesObjet::DossierDonnees(), valeur);
}

void ImagesPage::ProtegerAvantRetouche(const QString& chemin)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    const QFileInfo fichier(chemin);
    if (donnees.isEmpty() || !fichier.isFile())
        return;
    // Canonical paths make links and ".." compare equal. Only files directly in the folder match,
    // not those in its subfolders.
    if (QFileInfo(fichier.absolutePath()).canonicalFilePath() != QFileInfo(donnees).canonicalFilePath())
        return;
    FichiersTemporairesObjet::Proteger(fichier.absoluteFilePath(), true, false);
}
