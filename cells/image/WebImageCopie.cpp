// The image as a whole: project save of its outside files, used files, deletion, change check
// and copies.
#include "cells/DossiersProjet.h"
#include "cells/image/WebImage.h"
#include "platform/files/FichierTexte.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/OutilsImage.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Number 12 with suffix a and extension pdf gives img12a.pdf; without an extension there is no
// trailing dot. The number keeps images apart, the suffix keeps an image's second file from
// replacing its picture.
QString nomNumerote(int32_t numero, const QString& suffixe, const QString& ext)
{
    return QStringLiteral("img") + QString::number(numero) + suffixe + (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
}

// Accepts an empty path, so results of FichierDonnees can be passed unchecked; a folder does not
// count as present.
bool present(const QString& chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

// Protects nothing by itself: a caller about to overwrite a project file has to call
// ProtegerRemplacement first, as Sauvegarder does.
void copierOuErreur(const QString& source, const QString& destination)
{
    if (destination.isEmpty())
        return;
    if (!FichierTexte::CopierSur(source, destination))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
}

// Puts `source` into the data folder as `nom`; the file it replaces comes back, or the one it
// creates goes, if the work is not saved.
void copierDansDonnees(const QString& source, const QString& nom)
{
    const QString destination = DossiersProjet::FichierDonnees(nom);
    if (destination.isEmpty())
        return;
    if (!FichiersTemporairesObjet::Copier(source, destination))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
}

// The name of copy `n`'s picture, its file put into the data folder: the chosen picture while one
// is pending, else the stored one, found by `stockee` (empty: none).
template <class Stockee>
QString copierPhoto(const WebImage& image, int32_t n, Stockee stockee)
{
    // Copy 31 of an image whose pending picture is chat.png gets img31.png. The name is returned
    // even when the source file is absent; only an image without a picture gives an empty one.
    if (!image.cheminimage.isEmpty()) {
        const QString nom = nomNumerote(n, QString(), Chemin::Extension(image.cheminimage));
        const QString source = Chemin::Normaliser(image.cheminimage);
        if (present(source))
            copierDansDonnees(source, nom);
        return nom;
    }
    if (image.nomimage.isEmpty())
        return QString();
    const QString nom = nomNumerote(n, QString(), Chemin::Extension(image.nomimage));
    // The lookup runs only here, so a pending or absent picture never needs the source's data
    // folder.
    const QString source = stockee();
    if (present(source))
        copierDansDonnees(source, nom);
    return nom;
}

// What every copy keeps of the image as it is.
void copierPresentation(const WebImage& image, WebImage& copie)
{
    // The second file goes over by name alone, so original and copy point at the same file. For
    // that reason supprimer must ask FichierPartage before setting one aside. cheminimage is not
    // taken over, since copierPhoto gives the copy a picture of its own in the data folder.
    copie.CheminGrandeImage = image.CheminGrandeImage;
    copie.descriptifimage = image.descriptifimage;
    copie.GrandeImage = image.GrandeImage;
    copie.hauteurimage = image.hauteurimage;
    copie.IdentifiantLien = image.IdentifiantLien;
    copie.largeurimage = image.largeurimage;
    copie.Modif = image.Modif;
    copie.Modifie = image.Modifie;
    copie.LinkWindows = image.LinkWindows;
    copie.AfficheDescriptif = image.AfficheDescriptif;
    copie.MustBeExported = true;
}

// Callers compare the answer with vbRetry; any other answer means giving up for this save.
int reponseCheminIntrouvable(const QString& chemin, const QString& objet)
{
    return MsgBox(QStringLiteral("Chemin d'accès introuvable :\r\n") + chemin + QStringLiteral("\r\n pour l'objet ") + objet,
                  vbRetryCancel | vbCritical, QStringLiteral("Enregistrement"));
}

} // namespace

// Brings in the picture, then the second file. The loop serves Retry: each round starts again from
// the members, and as cheminimage is emptied once the picture is in, a Retry for the second file
// does not copy the picture again.
void WebImage::Sauvegarder()
{
    for (;;) {
        if (!cheminimage.isEmpty()) {
            const QString source = Chemin::Normaliser(cheminimage);
            // A chosen picture that is gone keeps the image pending: the user may bring the
            // file back (Retry) or leave it for the next save.
            if (!present(source)) {
                if (reponseCheminIntrouvable(cheminimage, identifiantimage) == vbRetry)
                    continue;
                // Giving up on the picture also leaves the second file for the next save.
                return;
            }
            const QString ext = Chemin::Extension(source);
            const QString ancienNom = nomimage;
            const bool bmp = ext == QLatin1String("bmp");
            // A bmp is stored as jpg, so the name needs its new extension before the destination
            // is worked out: for image 7, scan.bmp becomes img7.jpg and scan.png becomes img7.png.
            const QString nouveauNom = nomNumerote(numimage, QString(), bmp ? QStringLiteral("jpg") : ext);
            const QString destination = DossiersProjet::FichierDonnees(nouveauNom);
            if (destination.isEmpty())
                return;
            try {
                // The picture saved under that name comes back if this save is not committed.
                if (destination != source)
                    FichiersTemporairesObjet::ProtegerRemplacement(destination);
                if (bmp)
                    OrvaneImageLib::OvxRedimFromFile(source, destination, 0, OrvaneImageLib::TypeJpeg, 100);
                else
                    copierOuErreur(source, destination);
            } catch (const Erreur&) {
                return; // tried again at the next save
            }
            // The file on disk decides, not the absence of an exception. cheminimage is emptied
            // only after this test, so a failed attempt stays pending.
            if (!present(destination)) {
                nomimage = ancienNom;
                return;
            }
            nomimage = nouveauNom;
            cheminimage.clear();
            // Written at once, so that the row names the new picture even if the second file below
            // fails or is given up.
            Enregistrer(false, false);
        }
        // Only these two kinds have a second file to bring in, and only when no page link or
        // return link is set.
        if ((autrelien == QLatin1String("agrandie") || autrelien == QLatin1String("file")) && numlienimage == -1
            && !CheminGrandeImage.isEmpty()) {
            const QString source = Chemin::Normaliser(CheminGrandeImage);
            if (present(source)) {
                const QString nom = nomNumerote(numimage, QStringLiteral("a"), Chemin::Extension(source));
                const QString destination = DossiersProjet::FichierDonnees(nom);
                if (!destination.isEmpty() && destination != source)
                    FichiersTemporairesObjet::ProtegerRemplacement(destination);
                copierOuErreur(source, destination);
                GrandeImage = nom;
                CheminGrandeImage.clear();
                Enregistrer(false, false);
                return;
            }
            if (reponseCheminIntrouvable(CheminGrandeImage, identifiantimage) == vbRetry)
                continue;
        }
        return;
    }
}

// One lower-case name per line, the second file before the picture. An address is not a file and a
// pending second file is not yet in the project, so neither is listed.
QString WebImage::ObjUsed()
{
    QString liste;
    if (!autrelien.isEmpty() && autrelien != QLatin1String("adresse") && CheminGrandeImage.isEmpty())
        liste += GrandeImage.toLower() + QStringLiteral("\r\n");
    if (!nomimage.isEmpty())
        liste += nomimage.toLower() + QStringLiteral("\r\n");
    return liste;
}

// Files are set aside first, then the map, the row and the page cells go. The caller gets no sign
// of a step that failed.
void WebImage::supprimer(int32_t numcase)
{
    // Each step runs even when an earlier one failed.
    QString temp;
    try {
        temp = DossiersProjet::DossierTempCree();
    } catch (const Erreur&) {
    }
    try {
        // An empty temp, left by a failure above, skips the picture. A file of the same name
        // already in the temp folder is not replaced, and a picture reported as shared stays where
        // it is.
        if (!temp.isEmpty() && present(DossiersProjet::FichierDonnees(nomimage))
            && !QFileInfo::exists(Chemin::Joindre(temp, nomimage))
            && !OutilsImage::FichierPartage(*ConnexionImage, nomimage, numimage, -1, false))
            OutilsImage::MettreDeCote(nomimage);
    } catch (const Erreur&) {
    }
    try {
        if (autrelien == QLatin1String("agrandie")) {
            // While a second file is pending, its path leads to the user's own file outside the
            // data folder, and GrandeImage is then left alone.
            if (CheminGrandeImage.isEmpty() && present(DossiersProjet::FichierDonnees(GrandeImage))
                && !OutilsImage::FichierPartage(*ConnexionImage, GrandeImage, numimage, -1, false))
                OutilsImage::MettreDeCote(GrandeImage);
        } else if (autrelien == QLatin1String("map")) {
            ConnexionImage->Execute(QStringLiteral("delete from MapImg where NumImage = ?"), {numimage});
        }
    } catch (const Erreur&) {
    }
    try {
        // numimage is 0 until a row is added or loaded, and then there is nothing to delete.
        if (numimage > 0)
            ConnexionImage->Execute(QStringLiteral("delete from Image where numimage = ?"), {numimage});
    } catch (const Erreur&) {
    }
    try {
        NomsObjets::SupprimerCasesObjet(*ConnexionImage, QStringLiteral("Image"), numimage, numcase);
    } catch (const Erreur&) {
    }
}

// True means the row still matches the object; false means that a compared value differs or that
// the row is gone.
bool WebImage::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Image where NumImage = ?"), ConnexionImage, Recordset::LectureSeule, {numimage});
    if (rs.Eof())
        return false;
    // A null column counts as different even from 0. Without the null test, toLongLong would turn
    // it into 0 and hide the difference; the text comparison below does the same for null and
    // empty.
    const auto nombre = [&](const char* colonne, qint64 valeur) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toLongLong() == valeur;
    };
    const auto texte = [&](const char* colonne, const QString& valeur) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toString() == valeur;
    };
    const QVariant fenetre = rs.Field("LinkWindows");
    return nombre("numLienLigne", numLienLigne) && texte("nomimage", identifiantimage) && texte("fichierimage", nomimage)
           && nombre("NumLienPage", numlienimage) && texte("descriptifimage", descriptifimage)
           && nombre("hauteurimage", hauteurimage) && nombre("largeurimage", largeurimage)
           && texte("autrelien", autrelien) && texte("cheminimage", cheminimage) && texte("GrandeImage", GrandeImage)
           && texte("CheminGrandeImage", CheminGrandeImage) && !Basic::IsNull(fenetre)
           && Basic::CBool(fenetre) == LinkWindows;
}

// The copy must already have its row: its number names the picture file, and Enregistrer only
// updates a row that exists.
void WebImage::CopierContenu(WebImage& copie, const DestinationCopie& vers)
{
    // In a transfer the stored picture is read from the source project's data folder.
    const QString nomPhoto = copierPhoto(*this, copie.numimage, [&] {
        if (!vers.autreProjet)
            return DossiersProjet::FichierDonnees(nomimage);
        const QString donneesSource = FichiersTemporairesObjet::DossierDonnees(vers.cheminprojet);
        return donneesSource.isEmpty() ? QString() : Chemin::Resoudre(donneesSource, nomimage);
    });
    if (!nomPhoto.isEmpty())
        copie.nomimage = nomPhoto;
    copierPresentation(*this, copie);
    if (vers.autreProjet) {
        // The caption's style goes with the image, so that nothing points back at the source;
        // its link and page link stay behind.
        copie.StyleDescriptif = NomsObjets::CopierStyleVers(*ConnexionImage, StyleDescriptif, *vers.connexion);
        // A page number of this project would mean some other page in the other database.
        copie.numlienimage = -1;
        copie.TypeLienimage.clear();
    } else {
        copie.autrelien = autrelien;
        if (!vers.nomimg.isEmpty())
            copie.identifiantimage = vers.nomimg;
        copie.numlienimage = numlienimage;
        copie.numLienLigne = numLienLigne;
        copie.TypeLienimage = TypeLienimage;
        copie.StyleDescriptif = StyleDescriptif;
    }
    // Comes after both branches so that the row receives the link, name and style they set.
    copie.Enregistrer(false, false);

    // The copy's map names the same stored files as the image's.
    if (!vers.autreProjet && autrelien == QLatin1String("map")) {
        CollectionMap carte;
        carte.Ouvrir(numimage, ConnexionImage, QString(), false);
        carte.numimage = copie.numimage;
        // Item counts from 1. Each area drops its own number and takes the copy's image number, so
        // that the save below does not write over the original's areas.
        for (int i = 1; i <= carte.Count(); ++i) {
            carte.Item(i).NumMap = -1;
            carte.Item(i).numimage = copie.numimage;
        }
        carte.Enregistrer();
    }
}
