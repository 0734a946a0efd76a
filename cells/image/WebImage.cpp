/*
 * Moves one image between its row in table Image, the object's members and its files. A new image
 * gets its row first, because the database's number then serves in file names; loading fills the
 * members from the row and looks up the linked page, and saving writes the members back to that
 * same row. Loading and saving both check that a second file still exists before they keep its
 * name or path. ConnexionImage is shared by all of this and has to be set, as Initialiser and
 * Ouvrir do, before Enregistrer is called. Export copies files and leaves the row alone.
 */
#include "cells/image/WebImage.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/RegistreObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::IsNull;
using Basic::Nz;

const QString WebImage::Type = QStringLiteral("Image");

namespace {

// A null column reads as an empty string here; callers that must tell the two apart test IsNull
// themselves.
QString texte(const Recordset& rs, const char* colonne)
{
    return rs.Field(colonne).toString();
}

// Copies a data-folder file into the working folder as "copie_" + name, once since the last save.
void garderCopie(const QString& nom)
{
    const QString fichier = DossiersProjet::FichierDonnees(nom);
    if (!fichier.isEmpty() && QFileInfo(fichier).isFile())
        FichiersTemporairesObjet::Proteger(fichier, true, false);
}

Erreur erreurCopie(const QString& chemin)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

// A missing source is reported with its own path before anything is written, a failed copy with
// the destination's. ExporterFichier lets both escape, so a failure on the picture also stops the
// second file.
void copier(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile())
        throw Erreur::Standard(Erreur::FichierIntrouvable, source);
    if (!FichierTexte::CopierSur(source, destination))
        throw erreurCopie(destination);
}

// The columns every write of an image's row sets, the row linked to page `numLienPage`.
void ecrireImage(Recordset& rs, const WebImage& image, int32_t numLienPage)
{
    // numLienLigne and the two second-file columns are left out on purpose of this common part:
    // Enregistrer and EnregistrerSous each handle them differently.
    rs["nomimage"] = image.identifiantimage;
    rs["fichierimage"] = image.nomimage;
    rs["NumLienPage"] = numLienPage;
    rs["descriptifimage"] = image.descriptifimage;
    rs["hauteurimage"] = image.hauteurimage;
    rs["largeurimage"] = image.largeurimage;
    rs["autrelien"] = image.autrelien;
    rs["cheminimage"] = image.cheminimage;
    // Any write marks the row for export again, whatever the object's own MustBeExported says.
    rs["MustBeExported"] = true;
    rs["LinkWindows"] = image.LinkWindows;
    rs["AfficheDescriptif"] = image.AfficheDescriptif;
    rs["StyleDescriptif"] = image.StyleDescriptif;
}

} // namespace

int32_t WebImage::Initialiser(Connexion* cone, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionImage = cone;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Image where numimage = -1"), ConnexionImage, Recordset::MiseAJour);
    rs.AddNew();
    rs["nomimage"] = QStringLiteral("Nouveau");
    rs["fichierimage"] = QString();
    rs["NumLienPage"] = -1;
    rs["numLienLigne"] = -1;
    rs["descriptifimage"] = QString();
    rs["hauteurimage"] = 0;
    rs["largeurimage"] = 0;
    rs["autrelien"] = QString();
    rs["MustBeExported"] = true;
    rs["LinkWindows"] = false;
    rs.Update();
    identifiantimage = texte(rs, "nomimage");
    // Read back after Update, once the row has its number, and before Close, while it is still the
    // current record.
    numimage = CLng(rs["numimage"]);
    rs.Close();
    Modif = true;
    // The object starts as its row does: no page link.
    numlienimage = -1;
    numLienLigne = -1;
    // The row added above was not given these two values; they reach it with the first
    // Enregistrer.
    AfficheDescriptif = true;
    StyleDescriptif = -1;
    return numimage;
}

// Initialiser has to run first, as the picture's name needs the row's number: number 12 gives
// ModObjet_12.gif. That name is set on the object only, and the row keeps an empty fichierimage
// until Enregistrer.
int32_t WebImage::InitialiserModele(Connexion* connect, Connexion* conweb)
{
    const int32_t numero = Initialiser(connect, conweb);
    nomimage = QStringLiteral("ModObjet_%1.gif").arg(numero);
    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\bmp\\new_img.gif"));
    const QString destination = DossiersProjet::FichierDonnees(nomimage);
    if (destination.isEmpty())
        return numero;
    // A missing template is passed over; only a copy that was tried and failed is an error, and
    // the new row exists by then.
    if (QFileInfo(modele).isFile() && !FichiersTemporairesObjet::Copier(modele, destination))
        throw erreurCopie(destination);
    return numero;
}

// An Erreur thrown while loading becomes a message and false. A number without a row throws
// nothing, so the answer is still true and the members read from the row stay as they were.
bool WebImage::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    ConnexionImage = con;
    try {
        OuvrirLigne(num, chemsrc);
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
    return true;
}

void WebImage::OuvrirLigne(int32_t num, const QString& chemsrc)
{
    const QString dossierVerif = chemsrc.isEmpty() ? DossiersProjet::DossierDonnees()
                                                   : FichiersTemporairesObjet::DossierDonnees(chemsrc);
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Image where numImage = ?"), ConnexionImage, Recordset::LectureSeule, {num});
    if (!rs.Eof()) {
        numimage = CLng(rs["numimage"]);
        // Rows of older projects have no value in the columns added since: read as empty.
        descriptifimage = texte(rs, "descriptifimage");
        hauteurimage = CInt(Nz(rs["hauteurimage"], 0));
        identifiantimage = texte(rs, "nomimage");
        largeurimage = CInt(Nz(rs["largeurimage"], 0));
        nomimage = texte(rs, "fichierimage");
        // Stays 0 if a later read throws; the end of the method sets -1.
        Modifie = 0;
        // Null must become -1 and not 0, since every number from 0 up counts as a page.
        numlienimage = CLng(Nz(rs["NumLienPage"], -1));
        numLienLigne = CLng(Nz(rs["numLienLigne"], -1));
        if (!IsNull(rs["cheminimage"]))
            cheminimage = texte(rs, "cheminimage");
        if (!IsNull(rs["autrelien"]))
            autrelien = texte(rs, "autrelien");
        if (!IsNull(rs["GrandeImage"]))
            GrandeImage = texte(rs, "GrandeImage");
        // For an address GrandeImage is the address itself, so no file check may touch it.
        if (autrelien != QLatin1String("adresse")) {
            // A second file that is gone is forgotten.
            if (!IsNull(rs["GrandeImage"])) {
                const QString colonne = texte(rs, "GrandeImage");
                const bool present = !dossierVerif.isEmpty() && !colonne.isEmpty()
                                     && QFileInfo(Chemin::Resoudre(dossierVerif, colonne)).isFile();
                GrandeImage = present ? colonne : QString();
            }
            // A pending file overrides the check above. A row naming plan.pdf, absent from the
            // data folder, is first emptied, then gets plan.pdf back if the pending path still
            // leads to a file.
            const QString attente = texte(rs, "CheminGrandeImage");
            if (!attente.isEmpty() && QFileInfo(Chemin::Normaliser(attente)).isFile()) {
                CheminGrandeImage = attente;
                GrandeImage = texte(rs, "GrandeImage");
            } else {
                CheminGrandeImage.clear();
            }
        } else {
            CheminGrandeImage.clear();
        }
        MustBeExported = CBool(Nz(rs["MustBeExported"], true));
        LinkWindows = CBool(Nz(rs["LinkWindows"], true));
        AfficheDescriptif = CBool(Nz(rs["AfficheDescriptif"], true));
        StyleDescriptif = CLng(Nz(rs["StyleDescriptif"], -1));
    }
    rs.Close();

    IdentifiantLien.clear();
    TypeLienimage.clear();
    if (numlienimage >= 0) {
        Recordset page;
        page.Open(QStringLiteral("Select * From Page Where NumPage = ?"), ConnexionImage, Recordset::LectureSeule,
                  {numlienimage});
        if (!page.Eof()) {
            IdentifiantLien = texte(page, "nompage");
            TypeLienimage = texte(page, "TypePage");
        }
    }
    Modifie = -1;
}

// Only updates: an image whose row is gone is not added again. The old names are read before the
// update overwrites them, because copy_file needs them afterwards.
bool WebImage::Enregistrer(bool copy_file, bool new_file)
{
    (void)new_file;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Image where NumImage = ?"), ConnexionImage, Recordset::MiseAJour, {numimage});
    if (rs.Eof())
        return false;
    const QString ancienFichier = texte(rs, "fichierimage");
    const QString ancienSecond = texte(rs, "GrandeImage");
    const QString ancienLien = texte(rs, "autrelien");

    ecrireImage(rs, *this, numlienimage);
    rs["numLienLigne"] = numLienLigne;
    if (!CheminGrandeImage.isEmpty()) {
        rs["CheminGrandeImage"] =
            QFileInfo(Chemin::Normaliser(CheminGrandeImage)).isFile() ? CheminGrandeImage : QString();
        rs["GrandeImage"] = GrandeImage;
    } else {
        rs["CheminGrandeImage"] = QString();
        QString second = GrandeImage;
        // A stored name whose file is gone is written as empty, but only in the row; the member
        // keeps it.
        if (autrelien != QLatin1String("adresse") && !GrandeImage.isEmpty()) {
            const QString fichier = DossiersProjet::FichierDonnees(GrandeImage);
            if (fichier.isEmpty() || !QFileInfo(fichier).isFile())
                second.clear();
        }
        rs["GrandeImage"] = second;
    }
    rs.Update();
    if (copy_file) {
        garderCopie(ancienFichier);
        // The kind of link before this save is what counts, as it tells what the old second file
        // was.
        if (ancienLien == QLatin1String("agrandie"))
            garderCopie(ancienSecond);
    }
    rs.Close();
    return false;
}

bool WebImage::EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Image where numimage = -1"), conSous, Recordset::MiseAJour);
    rs.AddNew();
    ecrireImage(rs, *this, NouveauNumPage);
    rs["GrandeImage"] = GrandeImage;
    rs["CheminGrandeImage"] = CheminGrandeImage;
    rs.Update();
    rs.Close();
    if (autrelien != QLatin1String("map"))
        ConnexionImage->Execute(QStringLiteral("Delete from Mapimg where numimage = ?"), {numimage});
    return false;
}

// Counts the picture alone, pending or stored, without the second file; a missing picture counts
// 0.
int32_t WebImage::TailleObjet()
{
    const QString fichier = cheminimage.isEmpty() ? DossiersProjet::FichierDonnees(nomimage)
                                                  : Chemin::Normaliser(cheminimage);
    const QFileInfo info(fichier);
    return !fichier.isEmpty() && info.isFile() ? int32_t(info.size()) : 0;
}

QString WebImage::GetCheminImage(bool exporter) const
{
    if (exporter)
        return QStringLiteral("../img/") + nomimage.toLower();
    if (!cheminimage.isEmpty())
        return cheminimage;
    return Chemin::Joindre(DossiersProjet::DossierDonnees(), nomimage);
}

// Changes the members only. A non-empty path makes the picture pending until Sauvegarder brings it
// in.
void WebImage::ChoisirImage(const QString& fichier, const QString& chemin, int16_t largeur, int16_t hauteur)
{
    nomimage = fichier;
    cheminimage = chemin;
    largeurimage = largeur;
    hauteurimage = hauteur;
}

void WebImage::ExporterFichier()
{
    const QString autres = DossiersProjet::DossierSite(QStringLiteral("autres"));
    const QString img = DossiersProjet::DossierSite(QStringLiteral("img"));
    if (!MustBeExported || img.isEmpty())
        return;
    if (cheminimage.isEmpty()) {
        const QString source = DossiersProjet::FichierDonnees(nomimage);
        QFile(source).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // The lower-case name is the one the page's tag asks for, which matters on a server that
        // tells upper from lower case.
        copier(source, Chemin::Joindre(img, nomimage.toLower()));
    } else if (const QString choisie = Chemin::Normaliser(cheminimage);
               !nomimage.isEmpty() && QFileInfo(choisie).isFile()) {
        // A picture not yet brought into the project goes from where it is, under the name the
        // page links to: the site does not wait for the project's save. One that is gone is
        // left out, as before, for the save to report.
        copier(choisie, Chemin::Joindre(img, nomimage.toLower()));
    }
    // A second file still pending is not exported. Of the stored ones, a document goes to autres
    // and an enlarged picture to img, while a forum link has nothing to copy.
    if (!autrelien.isEmpty() && autrelien != QLatin1String("map") && autrelien != QLatin1String("adresse")
        && CheminGrandeImage.isEmpty()) {
        const QString source = DossiersProjet::FichierDonnees(GrandeImage);
        if (autrelien == QLatin1String("file"))
            copier(source, Chemin::Joindre(autres, GrandeImage.toLower()));
        else if (autrelien != QLatin1String("forum"))
            copier(source, Chemin::Joindre(img, GrandeImage.toLower()));
    }
}
