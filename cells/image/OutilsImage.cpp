/*
 * Prepares addresses and script text, resolves and sets aside project files, and builds folders
 * and popup pages for the generated site. Stored file names pass through FichierDonnees, and an
 * empty path means that no usable folder or name exists, which callers must test before touching
 * the disk. MettreDeCote does not ask whether other rows use the file; a caller that must keep
 * shared files has to consult FichierPartage first.
 */
#include "cells/image/OutilsImage.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/FichierTexte.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace OutilsImage {

QString NormaliserAdresse(const QString& adresse)
{
    // The "://" is required, so a host followed by a port is not mistaken for a scheme. This test
    // precedes the "@" one, which keeps a full address containing a user name from becoming a
    // mailto.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*://"));
    if (adresse.isEmpty() || schema.match(adresse).hasMatch()
        || adresse.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
        || adresse.startsWith(QLatin1String("//")))
        return adresse;
    if (adresse.indexOf(QLatin1Char('@')) >= 1)
        return QStringLiteral("mailto:") + adresse;
    return QStringLiteral("http://") + adresse;
}

QString ChaineScript(const QString& valeur)
{
    QString texte = valeur;
    // Backslashes go first: done after the quotes, this would double the backslash just added and
    // the quote would end the string again.
    texte.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    texte.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return texte;
}

QString DossierDonnees()
{
    return FichiersTemporairesObjet::DossierDonnees();
}

QString FichierDonnees(const QString& nom)
{
    // "." and ".." hold no separator yet name folders, hence their own tests.
    const QString donnees = DossierDonnees();
    // A stored name is a bare file name: one that names another folder ("../x", "a/b") is no
    // file of the project, so nothing is read, copied, set aside or deleted through it.
    if (donnees.isEmpty() || nom.isEmpty() || Chemin::ContientSeparateur(nom) || nom == QLatin1String(".")
        || nom == QLatin1String(".."))
        return QString();
    return Chemin::Resoudre(donnees, nom);
}

QString DossierTempCree()
{
    const QString donnees = DossierDonnees();
    if (donnees.isEmpty())
        return QString();
    const QString temp = Chemin::Resoudre(donnees, QStringLiteral("temp"));
    QDir().mkpath(temp);
    return temp;
}

int32_t TypeParExtension(const QString& chemin)
{
    // The type comes from the name alone, whatever its case; the file is not opened.
    const QString extension = Chemin::Extension(chemin).toLower();
    if (extension == QLatin1String("gif"))
        return 1;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return 2;
    if (extension == QLatin1String("png"))
        return 3;
    return 0;
}

bool FichierPartage(Connexion& con, const QString& nom, int32_t sauf_image, int32_t sauf_map, bool avec_zones_image)
{
    if (nom.isEmpty())
        return false;
    Recordset images;
    // GrandeImage counts as a file name only under these two values of autrelien, just as LienHREF
    // does below only for IMG and FICH.
    images.Open(QStringLiteral("select count(*) as n from Image where numimage <> ? and "
                               "(fichierimage = ? or (autrelien in ('agrandie', 'file') and GrandeImage = ?))"),
                &con, Recordset::LectureSeule, {sauf_image, nom, nom});
    if (images.Field("n").toInt() > 0)
        return true;
    Recordset zones;
    // The lone parameter switches the last condition off: -1 makes it true for all areas, while 0
    // leaves numimage to decide, so with sauf_image 7 the areas of image 7 are skipped.
    zones.Open(QStringLiteral("select count(*) as n from MapImg where NumMap <> ? and typelien in ('IMG', 'FICH') "
                              "and LienHREF = ? and (? or numimage <> ?)"),
               &con, Recordset::LectureSeule, {sauf_map, nom, avec_zones_image ? -1 : 0, sauf_image});
    return zones.Field("n").toInt() > 0;
}

bool MettreDeCote(const QString& nom)
{
    const QString fichier = FichierDonnees(nom);
    const QString temp = DossierTempCree();
    if (fichier.isEmpty() || temp.isEmpty() || !QFileInfo(fichier).isFile())
        return false;
    // The copy comes before the removal, so a failed copy leaves the original in place.
    if (!FichierTexte::CopierSur(fichier, Chemin::Joindre(temp, nom)))
        return false;
    // Windows refuses to delete a read-only file, so write permission is given first. If the
    // removal still fails, the result is false and the copy remains in temp beside the original.
    QFile(fichier).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return QFile::remove(fichier);
}

} // namespace OutilsImage

#include "platform/files/Settings.h"

namespace OutilsImage {

QString DossierSite(const QString& sousDossier)
{
    const QString site = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    if (site.isEmpty())
        return QString();
    // The setting is normalised before the sub-folder is resolved against it, and mkpath creates
    // missing parents as well.
    const QString dossier = Chemin::Resoudre(Chemin::Normaliser(site), sousDossier);
    QDir().mkpath(dossier);
    return dossier;
}

// The tag goes into the page unchanged, so it must be finished markup. For an 800 by 600 picture
// the script asks for 850 by 680; on a screen of 800 by 600 it reduces that to 750 by 550 and
// moves the window to 25, 25.
QString PagePopupSite(const QString& balise, int32_t largeur, int32_t hauteur)
{
    return QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>") + balise
           + QStringLiteral("<script language=\"javascript\">function redimform(f, w, h)   {if (w>screen.width-50) "
                            "w=screen.width-50; if (h>screen.height-50) h=screen.height-50; "
                            "f.resizeTo(w,h);f.moveTo((screen.width-w)/2,(screen.height-h)/2);}redimform(this,")
           + QString::number(largeur + 50) + QLatin1Char(',') + QString::number(hauteur + 80)
           + QStringLiteral(");</script></body></html>");
}

} // namespace OutilsImage
