/*
 * Builds a button request from the site record and hands it to the current CreateurBoutons, which
 * makes the pictures and gives back a height. The shared part (fonts, folders, connection) comes
 * from demande(), which gives nothing without a data folder; categories() and pages() then add the
 * sizes, colours and button model of their menu. The entry points differ in what follows success:
 * the height is only kept in the caller's record, or saved through a record opened here, with or
 * without export marks in the database. Without a maker or a button model no request is made.
 */
#include "studio/generation/BoutonsMenus.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Connexion.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/CreateurBoutons.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/pages/webpage.h"
#include "studio/site/WebSite.h"
#include "style/WebStyle.h"

namespace {

// A request with everything but its sizes and menu values: fonts, folders, connection.
std::optional<CreateurBoutons::Demande> demande(const WebSite& site, const QString& numeroStyle)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return std::nullopt;
    CreateurBoutons::Demande d;
    WebStyle style;
    const int32_t num = FeuilleStylesMenus::NumeroStyle(numeroStyle);
    // A style number of zero or less opens no record: the font name and size are then set by hand,
    // and the text colours stay as the WebStyle constructor left them.
    if (num > 0) {
        style.Ouvrir(num, site.ConSite);
    } else {
        style.FontNameStyle = WebStyle::PoliceParDefaut;
        style.FontSizeStyle = WebStyle::TailleParDefaut;
    }
    d.ft = style.StyleToFont(false);
    d.ft2 = style.StyleToFont(true);
    d.FontColorStyle = style.FontColorStyle;
    d.LinkFontColorStyle = style.LinkFontColorStyle;
    d.con = site.ConSite;
    d.sfichbouton = donnees + QLatin1Char('/');
    d.chemin = ProgramFolder::Path();
    return d;
}

FeuilleStylesMenus::Taille taillePages(const WebSite& site)
{
    // The page cells are sized from the category cells, so those are worked out first. A grouped
    // menu passes 0 as its page count and skips the MaxPagesMenu call.
    const int32_t n = FeuilleStylesMenus::NombreCategoriesMenu(site);
    const auto categories = FeuilleStylesMenus::TailleCategories(site, n);
    return FeuilleStylesMenus::TaillePages(site, categories, n, site.menugroupe ? 0 : FeuilleStylesMenus::MaxPagesMenu(site));
}

void pages(CreateurBoutons::Demande& d, const WebSite& site)
{
    const auto taille = taillePages(site);
    d.Comp = site.CompPages;
    d.lgmax = taille.largeur;
    d.htmax = taille.hauteur;
    d.TypBouton = site.TypBoutonDetail;
    d.CouleurCaseMenu = site.CouleurCaseMenuPages;
    d.CouleurMenu = site.CouleurMenuPages;
    d.HautPlus = site.HautPlusPages;
    d.HauteurCourant = site.HauteurCourantPages;
    d.LongPlus = site.LongPlusPages;
    d.PositionTexte = site.PositionBoutonPages;
    d.CouleurCaseMenuSel = site.CouleurCaseMenuPagessel;
}

// The category buttons: their height, nothing when no button could be made.
std::optional<int32_t> categories(WebSite& site)
{
    CreateurBoutons* createur = CreateurBoutons::Courant();
    if (!createur || site.TypBouton.isEmpty())
        return std::nullopt;
    const int32_t n = FeuilleStylesMenus::NombreCategoriesMenu(site);
    // Zero categories stops only the row at position 0; at other positions the request goes on
    // with n = 0.
    if (n == 0 && site.PositionMenuCategories == 0)
        return std::nullopt;
    auto d = demande(site, site.StyleCategories);
    if (!d)
        return std::nullopt;
    const auto taille = FeuilleStylesMenus::TailleCategories(site, n);
    d->typegen = QStringLiteral("Categ");
    d->Comp = site.CompCateg;
    d->lgmax = taille.largeur;
    d->htmax = taille.hauteur;
    d->TypBouton = site.TypBouton;
    d->CouleurCaseMenu = site.CouleurCaseMenuCategories;
    d->CouleurMenu = site.CouleurMenuCategories;
    d->HautPlus = site.HautPlusCateg;
    d->HauteurCourant = site.HauteurCourantCateg;
    d->LongPlus = site.LongPlusCateg;
    d->PositionTexte = site.PositionBoutonCategories;
    d->CouleurCaseMenuSel = site.CouleurCaseMenuCategoriessel;
    const auto hauteur = createur->CreerBoutons(*d);
    // The test is on whether a height came back, not on its value, so a failure keeps the height
    // the record already had.
    if (hauteur)
        site.HauteurCourantCateg = *hauteur;
    return hauteur;
}

} // namespace

void BoutonsMenus::GenererSite(WebSite& site, const QString& quoi)
{
    if (quoi == QLatin1String("Categ")) {
        // The update has no where clause and reaches the database at once, while the new height
        // waits in the record until the caller saves it.
        if (categories(site))
            site.ConSite->Execute(QStringLiteral("update Categorie set ExportBouton=True"));
    } else if (quoi == QLatin1String("Detail")) {
        CreateurBoutons* createur = CreateurBoutons::Courant();
        if (!createur || site.TypBoutonDetail.isEmpty())
            return;
        auto d = demande(site, site.StylePages);
        if (!d)
            return;
        d->typegen = QStringLiteral("Pages");
        pages(*d, site);
        if (const auto hauteur = createur->CreerBoutons(*d)) {
            site.HauteurCourantPages = *hauteur;
            site.ConSite->Execute(QStringLiteral("update Page set ExportBouton=True"));
        }
    }
}

void BoutonsMenus::GenererPage(webpage& page)
{
    // Set ahead of the checks, so the page object is marked even when no button gets made.
    page.ExportBouton = true;
    CreateurBoutons* createur = CreateurBoutons::Courant();
    WebSite site;
    // The order of the tests matters: the connection pointer is checked before it is dereferenced,
    // and the record is opened before its button model is read.
    if (!createur || !page.ConnexionPage || !site.Ouvrir(*page.ConnexionPage, false) || site.TypBoutonDetail.isEmpty())
        return;
    auto d = demande(site, site.StylePages);
    if (!d)
        return;
    d->typegen = QStringLiteral("UnePage");
    pages(*d, site);
    d->numpage = page.numpage;
    d->libellepage = page.LibellePage;
    if (const auto hauteur = createur->CreerBoutonsUnePage(*d)) {
        site.HauteurCourantPages = *hauteur;
        // The record saved is the one opened above; a WebSite object the caller already holds does
        // not see the new height.
        site.Enregistrer();
    }
}

void BoutonsMenus::GenererCategories(Connexion& con)
{
    WebSite site;
    if (!site.Ouvrir(con, false))
        return;
    if (categories(site))
        site.Enregistrer();
}
