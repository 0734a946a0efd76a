#pragma once

#include "cells/ObjetGenre.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The sitemap page object (kind "PlanSite"): the site's menu categories as a table of links,
// optionally with the visible pages of each under it. Its settings are one row of PlanSite; the
// categories and pages are read afresh at each Previsu or Exporter, so the map always shows the
// current menu. Colours are 0x00BBGGRR, -1 for none; style numbers name rows of Style, -1 none.
class webplansite : public ObjetGenre<webplansite>
{
public:
    static const QString Type; // "PlanSite"

    int32_t numPlanSite = 0;
    QString nomPlansite;
    bool optPages = false;       // list the pages of each category under it
    bool optDecal = false;       // indent the page rows
    int32_t DecalPourcent = 0;   // width of the indent, percent of the inner table
    int32_t StyleRubrique = -1;  // link style of the categories
    int32_t StylePage = -1;      // link style of the pages
    int32_t couleurRubrique = -1; // background of the category rows
    int32_t couleurPage = -1;    // kept for the editor; the HTML does not use it
    QString imgRubrique;
    QString imgPage;
    int32_t Modifie = 0; // -1 once Ouvrir has run; nothing reads it
    Connexion* ConnexionPlanSite = nullptr;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webplansite> Membres{
        &webplansite::numPlanSite, &webplansite::nomPlansite, &webplansite::ConnexionPlanSite};

    // Adds the row of a new sitemap (named "Nouveau", pages listed and indented, no styles,
    // black backgrounds) under the highest number plus one and returns that number. Only the
    // number and the name are set in memory: Ouvrir reads the stored defaults.
    int32_t Initialiser(Connexion* cone, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads row `num`. Null columns: the options false, the indent 0, the colours -1 (none),
    // the texts empty, MustBeExported true; a Null style number keeps the property. A number
    // without a row changes nothing but the connection. A failing load is shown and gives false.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes every setting and MustBeExported true into row numPlanSite; nothing when it is gone.
    // Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // True when the row holds the ten settings as they are in memory; a Null column differs.
    bool VerifModif() override;
    // Deletes the row, then the cells showing the sitemap (all but `numcase`), even when the row
    // was already gone.
    void supprimer(int32_t numcase = -1) override;
    // A sitemap uses no file of the project.
    QString ObjUsed() override { return QString(); }
    // The length of the preview's text.
    int32_t TailleObjet() override;

    // --- HTML -----------------------------------------------------------------------------------
    // The studio's preview: links the preview windows intercept ("nomcateg=", "page="). A step
    // that fails is left out; the text built so far is always returned.
    QString Previsu(const ParametresPrevisu& parametres) override;
    QString Previsu();
    // The generated page's fragment: links to the page files beside it, in the extension of the
    // generation mode (.html, .shtml or .php). Errors reach the caller.
    QString Exporter(const ParametresExport& parametres) override { return Exporter(parametres.Statique); }
    QString Exporter(bool Statique);

private:
    friend class ObjetGenre<webplansite>;
    // The settings; into another project, the styles are copied there.
    void CopierContenu(webplansite& copie, const DestinationCopie& vers);

    void lireLigne(int32_t num);
    QString fragment(bool pourExport, bool Statique);
};
