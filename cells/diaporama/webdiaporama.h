#pragma once

#include "cells/ObjetGenre.h"
#include "cells/diaporama/ColImages.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;
class ObjetImage;

// The slideshow: pictures shown one at a time in a cell, by its previous and next buttons
// (manual mode, TempsAffichage 0) or every TempsAffichage seconds. One row of table Diaporama,
// one row of Imagesdiapo per slide, each slide's picture an image object (table Image) that the
// slideshow creates, copies and deletes itself.
class webdiaporama : public ObjetGenre<webdiaporama>
{
public:
    static const QString Type; // "Diaporama"

    int32_t TempsAffichage = 0;
    QString labelsuiv;
    QString labelprec;
    ColImages Images;
    int32_t Modifie = 0; // -1 after Ouvrir
    QString NomDiaporama;
    int32_t numdiaporama = 0;
    Connexion* ConnexionDiaporama = nullptr;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webdiaporama> Membres{
        &webdiaporama::numdiaporama, &webdiaporama::NomDiaporama, &webdiaporama::ConnexionDiaporama};

    // Adds a row "Nouveau" with the default captions, manual mode, under the highest number plus
    // one, and returns that number. Errors reach the caller.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads row `num` (Null columns read as the defaults) and replaces the slides with the stored
    // ones in the order they were stored. A number with no row keeps the properties.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the row (MustBeExported set), deletes the slides marked for removal and those whose
    // image object is gone, and stores each new slide with an image object of its own. The
    // slides deleted leave the list. Errors reach the caller.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // False when the row differs, a slide is new, or a stored slide is marked for removal; false
    // on any error as well.
    bool VerifModif() override;
    // Deletes the row, the slides with their image objects and the cells showing the slideshow
    // (all but `numcase` when it is not -1).
    void supprimer(int32_t numcase = -1) override;

    // --- HTML -----------------------------------------------------------------------------------
    // The block made from the program folder's Scripts/diaporama.src, empty without it. The
    // preview addresses the pictures as local files; the export as ../img/<name>, copying them
    // into the site's img folder.
    QString Previsu(const ParametresPrevisu& parametres) override
    {
        (void)parametres;
        return Previsu();
    }
    QString Exporter(const ParametresExport& parametres) override
    {
        (void)parametres;
        return Exporter();
    }
    QString Previsu();
    QString Exporter();
    // Sets the export flag of every slide's image object and saves it.
    void ExportFile(bool Valeur);
    void MarquerFichiersExport(bool Valeur) override { ExportFile(Valeur); }
    // The length of the preview block.
    int32_t TailleObjet() override { return int32_t(Previsu().size()); }

    // The template's file in the program folder.
    static QString FichierModele();
    // A picture side the image row cannot hold (16 bits) is stored as 0.
    static constexpr int32_t CoteMaximum = 32767;

private:
    friend class ObjetGenre<webdiaporama>;
    // The captions and timing, and each slide with a copy of its picture object of its own.
    void CopierContenu(webdiaporama& copie, const DestinationCopie& vers);

    // The slide's own image object, or null when its row is gone.
    std::unique_ptr<ObjetImage> ouvrirImage(const ImageDiapo& diapo) const;
    bool imageExiste(int32_t numimage) const;
    void stockerNouvelleDiapo(ImageDiapo& diapo, int position);
    void supprimerDiapo(const ImageDiapo& diapo);
    QString bloc(bool exporter);
};
