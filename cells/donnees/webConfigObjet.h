#pragma once

#include "cells/ObjetGenre.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The data-table object: one of four interfaces over the tables designed for a dynamic site (a
// catalogue of records, a search form, a record input form, a record modification list), kept in
// one row of ConfigObjet. Its options string holds what depends on the interface (lines per page,
// the catalogue's restriction, the redirect page, the chosen tables); the generators read it
// afresh at each call and leave what they read on the object.
//
// The object writes code only into dynamic pages: its Exporter gives the page's forms, its
// ExporterASP the PHP page that the forms post to; its Previsu shows the forms in the studio.
//   webConfigObjet objet;
//   objet.Ouvrir(numero, &con, &vezuzide);
//   const QString php = objet.ExporterASP();
class webConfigObjet : public ObjetGenre<webConfigObjet>
{
public:
    static const QString Type; // "ConfigObjet"
    // The four interface kinds (TypeConfigObjet).
    static const QString Catalogue;    // "Catalogue produits"
    static const QString Recherche;    // "Recherche produits"
    static const QString Saisie;       // "Saisie produits"
    static const QString Modification; // "Modifs produits"

    Connexion* ConnexionConfigObjet = nullptr; // the project database, not owned
    Connexion* ConVezuzide = nullptr;          // the site database VezuzIde, not owned
    int32_t NumConfigObjet = 0;                // -1: no row
    QString NomConfigObjet;
    QString TypeConfigObjet;
    int32_t numobjet = 0;        // the designer's data object whose tables are offered; -1 none
    QString OptionsConfigObjet;  // see LireOptions and LitOptionsTables
    int32_t CouleurBordure = 0;  // red in the low byte; -1 none
    int32_t CouleurFondForm = 0; // same encoding
    int32_t StyleTexte = 0;      // style of the labels; -1 none
    int32_t StyleLienResult = 0; // style of the result links; -1 none
    int16_t TailleBordure = 0;
    QString TexteAffiche;
    int32_t NumLigneModele = 0;
    // Read from the options string, not stored in columns of their own.
    int32_t NbLignesPages = 0;
    int32_t StyleLienPagesSuite = 0; // -1 none
    // What the generators hand to the page code: the redirect page of the options ("pa" field,
    // 0 when none) and whether a file field was written (the form then posts multipart data).
    int32_t NumPageRedirection = 0;
    bool UploadFichier = false;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webConfigObjet> Membres{
        &webConfigObjet::NumConfigObjet, &webConfigObjet::NomConfigObjet,
        &webConfigObjet::ConnexionConfigObjet, &webConfigObjet::ConVezuzide};

    // --- Storage --------------------------------------------------------------------------------
    // A new object of kind `typeobjet` over data object `numobjet`, named "Nouveau", stored at
    // once; returns its number.
    int32_t Initialiser(int32_t numobjet, Connexion* con, Connexion* conweb, const QString& typeobjet = QString());
    // The same without kind nor data object (-1), for the callers that create by kind name.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads object `num`; a number without row leaves NumConfigObjet -1 and the rest as it was.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr,
                const QString& chemsrc = QString()) override;
    // Adds the row of a new object (number -1), else rewrites the existing row; a number that
    // has no row writes nothing.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // True when the stored row still holds the name, options, colours, styles and border width.
    bool VerifModif() override;
    // Deletes the row, then the cells that show the object, all but `numcase`.
    void supprimer(int32_t numcase = -1) override;
    // A data-table object offers no transfer into another project.
    std::unique_ptr<ObjetPage> CopieTo(Connexion* concour, const QString& cheminprojet = QString(),
                                       const QString& nomimg = QString()) override
    {
        (void)concour;
        (void)cheminprojet;
        (void)nomimg;
        return nullptr;
    }

    // --- Options --------------------------------------------------------------------------------
    // The catalogue's reading of the options: NbLignesPages and StyleLienPagesSuite (10 and -1
    // for the short forms), then `choix` ("tout" or "rien") with the restriction `table` and the
    // sort `critere`; search and modification: NbLignesPages and StyleLienPagesSuite only;
    // input: nothing. A field that the string lacks leaves its value as passed.
    void LireOptions(QString& choix, int32_t& critere, int32_t& table);
    // The generators' reading: NbLignesPages and StyleLienPagesSuite (when `avecLignes` and the
    // string does not begin with "pa"; 10 and -1 when it does), NumPageRedirection (0 without
    // "pa" field), and the chosen table numbers in the order of the string.
    QList<int32_t> LitOptionsTables(bool avecLignes = true);
    // True when `collection` is given and holds `valeur`.
    static bool EstDansCollection(int32_t valeur, const QList<int32_t>* collection);

    // --- Page code ------------------------------------------------------------------------------
    QString Exporter(const ParametresExport& parametres) override;
    QString Previsu(const ParametresPrevisu& parametres) override;
    QString ExporterASP(const ParametresExport& parametres) override;
    // The forms of a dynamic page, the studio's preview, the PHP page the forms post to.
    QString Exporter();
    QString Previsu();
    QString ExporterASP();

    // --- Generators -----------------------------------------------------------------------------
    // The data-table chooser of the forms: a drop-down list for two tables or more, a hidden
    // input for one, nothing for none. Holds <selectNAME> and <NUMFORM> for the caller.
    QString GenereSelectType(bool PourExport);
    // One block per chosen table holding the fields of the object's form (search, input or
    // modification list); PHP in the site's page when `PourExport`, the preview's HTML else.
    QString GenereFormulaireChamps(bool PourExport);
    // The JavaScript arms that check each chosen table's fields before the form is sent.
    QString GenereVerifForm();
    // The PHP that the object's own page runs on the posted form, per chosen table.
    QString GenereCase();
    // The catalogue of table `numtable` sorted by column `tri`: the PHP that pages through its
    // records and includes each record's line (`PourExport`), or the preview of its first lines.
    QString GenereLignesCatalogue(int32_t numtable, const QString& tri, bool PourExport);
    // The PHP that includes the line of one search result.
    QString GenereLignesResultat();

private:
    friend class ObjetGenre<webConfigObjet>;
    // A copy is a new stored object over the same data object, of the same kind, with the same
    // settings, named "Copie " + name + "_" + its number.
    int32_t InitialiserCopie(webConfigObjet& copie, const DestinationCopie& vers);
    QString NomDeCopie(const DestinationCopie& vers, int32_t numero) const;
    void CopierContenu(webConfigObjet& copie, const DestinationCopie& vers);
};
