#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

class Connexion;
struct InfoProjet;

// What each page of the generated site shows besides its own lines, hence which pages a change
// marks for the next generation (Page.ModifPage): the one place that knows it. Every page shows
// the site frame and the category menu; a page of a category shows that category's page menu,
// and with grouped menus (Site.menugroupe) every page shows every category's page menu; a
// sitemap lists the categories and the pages. Database failures reach the caller.
namespace PagesAGenerer {

// The page menu of a category: a page shown in it or taken out, renamed in it, moved, added or
// removed.
void MenuDeRubrique(Connexion& con, const QString& rubrique);
// The category menu: a category's name, visibility, place, buttons or link.
void MenuDesRubriques(Connexion& con);
// A page taken out of the site: its category's page menu and the sitemaps showed it, and when
// it was its category's home page ("$" and the label), which the category's entry links to, the
// category menu of every page too.
void PageRetiree(Connexion& con, const QString& rubrique, const QString& nomPage);
// What every page shows: the site's appearance or template, the generation mode.
void ToutLeSite(Connexion& con);
// The pages that hold a sitemap, which lists the categories and pages.
void PlansDuSite(Connexion& con);

// The pages that show the designed tables' records or design: those holding a data-table object
// (catalogue, forms, search and its results) or a text bound to a table, and the details pages.
// A design applied or a record changed marks them.
void DonneesDesTables(Connexion& con);

// The site record's or a category's columns as stored (their export flags left out), to tell
// afterwards whether a change was saved.
QVariantList ReleveSite(Connexion& con);
QVariantList ReleveRubrique(Connexion& con, int32_t numCategorie);
// Every page when the site record, or the category, is no longer what `avant` read; true then.
bool SiteModifie(Connexion& con, const QVariantList& avant);
// Every page when a project setting that the generated files show changed between `avant` and
// `apres`: the site's address, reply address and copyright, which every page's head shows and
// the e-mail forms' files (include/formulaire_<n>.php) send from or to; true then.
bool ProjetModifie(Connexion& con, const InfoProjet& avant, const InfoProjet& apres);
bool RubriqueModifiee(Connexion& con, int32_t numCategorie, const QVariantList& avant);

// Whether a page's change alters its category's page menu: the values that the menus show of
// a page, as stored and as saved.
struct EntreeMenu
{
    QString rubrique;
    QString libelle;
    int32_t position = 0;
    bool visible = true;
    bool popup = false;

    bool operator==(const EntreeMenu&) const = default;
};
// A page saved: its category's page menu when what the menus show of it changed (both
// categories' when it went to another one).
void PageEnregistree(Connexion& con, const EntreeMenu& avant, const EntreeMenu& apres);

} // namespace PagesAGenerer
