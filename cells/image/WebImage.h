#pragma once

#include "cells/ObjetGenre.h"
#include "cells/ObjetImage.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The image page object: one row of table Image and its files in the project's donnees folder,
// the picture (nomimage) and, for some links, a second file (GrandeImage: an enlarged picture or
// a linked document). Property and column names cross: identifiantimage is the column nomimage
// (the object's name), nomimage the column fichierimage (the picture's file name).
//
// The link: numlienimage ≥ 0 links to that page (at line numLienLigne, -1 = top), -2 goes back
// in the browser's history; otherwise autrelien tells the kind: "" none, "agrandie" enlarged
// picture, "file" document, "adresse" web address (in GrandeImage), "map" image map (MapImg),
// "forum".
//
// A picture or second file chosen on disk is pending while cheminimage / CheminGrandeImage holds
// its full path; the project save (Sauvegarder) brings it into donnees.
class WebImage : public ObjetGenre<WebImage, ObjetImage>
{
public:
    static const QString Type; // "Image"

    int32_t StyleDescriptif = 0;    // caption style in previews, -1 none
    bool AfficheDescriptif = false; // show the description under the picture
    bool LinkWindows = false;       // the link opens a new window
    int32_t NumTableCritere = 0;
    int32_t numLienLigne = 0;
    int32_t Modifie = 0;            // load marker; the editor writes the image number into it
    QString CheminGrandeImage;
    QString GrandeImage;
    QString cheminimage;
    QString autrelien;
    Connexion* ConnexionImage = nullptr;
    QString TypeLienimage;          // category label of the linked page, not stored
    QString IdentifiantLien;        // name of the linked page, not stored
    int16_t hauteurimage = 0;
    int16_t largeurimage = 0;
    QString identifiantimage;
    QString descriptifimage;
    int32_t numlienimage = 0;
    QString nomimage;
    int32_t numimage = 0;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebImage> Membres{
        &WebImage::numimage, &WebImage::identifiantimage, &WebImage::ConnexionImage};

    // Adds a row named "Nouveau" and returns its number.
    int32_t Initialiser(Connexion* cone, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // The same, with the program folder's bmp/new_img.gif as picture "ModObjet_<n>.gif".
    int32_t InitialiserModele(Connexion* connect, Connexion* conweb = nullptr);
    // Loads image `num`; `chemsrc`: another project whose donnees holds the second file. A missing
    // column shows the database-format message and returns false; other errors are shown too.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the row; with copy_file the files it replaces keep their "copie_" working copy.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Adds a copy of the row to another database, linked to NouveauNumPage; copies no file.
    bool EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage);
    int32_t TailleObjet() override;
    // The picture's path, or its address in the generated site ("../img/" + lower-case name).
    QString GetCheminImage(bool exporter = false) const override;
    bool VerifLien() const { return false; }
    // Copies the picture and the second file into the site's img and autres folders.
    void ExporterFichier() override;

    // --- ObjetImage -----------------------------------------------------------------------------
    QString FichierImage() const override { return nomimage; }
    int16_t LargeurImage() const override { return largeurimage; }
    int16_t HauteurImage() const override { return hauteurimage; }
    void ChoisirImage(const QString& fichier, const QString& chemin, int16_t largeur, int16_t hauteur) override;

    // --- HTML -----------------------------------------------------------------------------------
    QString Exporter(const ParametresExport& parametres) override
    {
        return Exporter(parametres.Statique, parametres.numligne);
    }
    QString Previsu(const ParametresPrevisu& parametres) override
    {
        return Previsu(parametres.numligne, parametres.numproduit);
    }
    QString Exporter(bool Statique, int32_t numligne = -1);
    // `numproduit`: the record the line is shown for, -1 for none (AdressePage::Enregistrement).
    QString Previsu(int32_t numligne = -1, int32_t numproduit = -1);

    // --- Deletion, change check, project save ---------------------------------------------------
    void Sauvegarder() override;
    QString ObjUsed() override;
    void supprimer(int32_t numcase = -1) override;
    bool VerifModif() override;

private:
    friend class ObjetGenre<WebImage, ObjetImage>;
    // A picture file of the copy's own, the presentation, and the rest by destination: in the
    // project, the link, the map and the name the caller chose (`nomimg`); into another, the
    // caption's style copied there.
    void CopierContenu(WebImage& copie, const DestinationCopie& vers);

    void OuvrirLigne(int32_t num, const QString& chemsrc);
    QString LienPageSite(bool Statique, int32_t numligne, bool description);
    // The query of a link to page numlienimage that hands on a record, or empty: "?NumProdCourant="
    // and the record on the site (`site`), "&NumProdCourant=" and it in the preview.
    QString ProduitCourant(int32_t numligne, bool site);
    void EcrirePopupSite();
    QString LienDescriptionSite(bool Statique, int32_t numligne);
    QString LienPagePrevisu(int32_t numligne, bool description);
    void EcrirePopupPrevisu();
    QString LienDescriptionPrevisu(int32_t numligne);
    bool LienOuvert() const;

    int32_t m_produitPrevisu = -1; // the record the preview in progress shows the line for
};

