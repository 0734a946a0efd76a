#pragma once

#include "cells/ObjetGenre.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The search box: one row of table Recherche. On a page of a dynamic site it shows a one-line
// keyword form posting "MotsCles" to the page's results script (rech<page>.php), and it writes
// that script from the program folder's VezuzIde/RecherchePHP.sps. Its five flags tell the
// site's indexing which contents to index (1 on, 0 off).
class WebRecherche : public ObjetGenre<WebRecherche>
{
public:
    static const QString Type; // "Recherche"
    // The caption a new box's button gets; boxes stored without one keep showing "Envoyer".
    static const QString LibelleBoutonNouveau;

    int32_t Numrecherche = 0;
    QString nomrecherche;
    int16_t OptDescripttxt = 0; // descriptions and link labels of the page objects
    int16_t OptContenutxt = 0;  // contents of the text objects
    int16_t OptImage = 0;       // image objects
    int16_t OptTableau = 0;     // table objects
    int16_t OptTitres = 0;      // titles of pages and lines
    // The page-name link of each result: -1 the page alone, 0 the line's anchor on the page.
    int16_t Reference = 0;
    int32_t StyleLien = 0;   // link style of the results, -1 none
    int32_t CouleurFond = 0; // background of the form's table
    int16_t Epaisseur = 0;   // border of the form's table
    QString TexteBouton;     // caption of the submit button
    int32_t Modifie = 0;     // -1 after a successful Ouvrir
    Connexion* ConnexionRecherche = nullptr;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebRecherche> Membres{
        &WebRecherche::Numrecherche, &WebRecherche::nomrecherche, &WebRecherche::ConnexionRecherche};

    // Adds the row of a new box ("Nouveau", style -1, every content searched, the button
    // "Rechercher") and returns its number.
    int32_t Initialiser(Connexion* cone, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads box `num`; a number without a row leaves the properties as they were. A load error
    // is shown (the database-format message for a missing column) and gives false.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Updates the box's row (nothing without one); MustBeExported is stored true. Returns false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Adds the box as a new row of the database on `conSous`, under the next free number there;
    // the box keeps its own number. Returns false.
    bool EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage = -1);
    bool VerifModif() override;
    void supprimer(int32_t numcase = -1) override;
    int32_t TailleObjet() override { return 300; }
    QString ObjUsed() override { return QString(); }

    // --- HTML and script ------------------------------------------------------------------------
    QString Exporter(const ParametresExport& parametres) override { return Exporter(parametres.numpage); }
    QString Previsu(const ParametresPrevisu& parametres) override;
    // The keyword form of page `numpage`, posting to rech<numpage>.php.
    QString Exporter(int32_t numpage);
    QString Previsu();
    QString ExporterASP(const ParametresExport& parametres) override
    {
        return ExporterASP(parametres.mysql_serveur, parametres.mysql_base, parametres.mysql_login,
                           parametres.mysql_password);
    }
    // The results script: the style block of the result links, then the template with its row
    // markers filled; "" with a message when the template is missing.
    QString ExporterASP(const QString& serveur, const QString& base, const QString& login, const QString& password);

private:
    friend class ObjetGenre<WebRecherche>;
    // The options and colours; into another project, the link style is copied there.
    void CopierContenu(WebRecherche& copie, const DestinationCopie& vers);

    void ouvrirLigne(int32_t num);
};
