/*
 * Applies the choices made in the two menu position lists to the site record. Each choice is
 * tested in a fixed order: an exchange with the other menu, then a menu that is switched off, then
 * a template's refusal, and only then is the position stored and the background placed on the grid
 * again. The Issue returned tells the dialog which of these happened.
 */
#include "studio/site/PositionsMenus.h"

#include "studio/site/GrillePositionFond.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/WebSite.h"

#include <utility>

namespace {

bool deCote(int32_t position)
{
    return position == 1 || position == 2;
}

// Turns the stored background words into a column and a row, then hands them to the grid, so
// BackgroundPosition must be up to date before the call.
void placerSurLaGrille(const WebSite& site, GrillePositionFond& grille, WebSite& cible)
{
    int32_t colonne = 0;
    int32_t ligne = 0;
    GrillePositionFond::CalculCoordPos(site.BackgroundPosition, colonne, ligne);
    grille.PositionneImageFond(colonne, ligne, cible);
}

} // namespace

// Only a menu now at the top can be refused: with the page menu on the left (2), sending the
// category menu from 0 to 1 is refused, while a menu already on a side passes.
bool PositionsMenus::RefusModele(const WebSite& site, int32_t actuelle, int32_t autreMenu, int32_t choisie)
{
    return !site.ModeleSite.isEmpty() && actuelle == 0
        && ((autreMenu == 2 && choisie == 1) || (autreMenu == 1 && choisie == 2));
}

PositionsMenus::Issue PositionsMenus::ChoisirPositionCategories(WebSite& site, int32_t choisie, int32_t autre,
                                                                MarquesApparenceSite& marques,
                                                                GrillePositionFond& grille)
{
    // Tested before the refusal, so an exchange is never refused. A page menu that is switched off
    // holds no position, so its list index does not count.
    if (choisie == autre && site.PositionMenuPages != -1) {
        InverserMenus(site, marques);
        return Issue::Echangee;
    }
    const int32_t actuelle = site.PositionMenuCategories;
    if (actuelle == -1 || actuelle == choisie)
        return Issue::Inchangee;
    if (RefusModele(site, actuelle, site.PositionMenuPages, choisie))
        return Issue::Refusee;
    site.PositionMenuCategories = choisie;
    // Computed from the new category position, then read back by placerSurLaGrille.
    site.BackgroundPosition = PositionFondPourMenus(choisie, site.PositionMenuPages);
    placerSurLaGrille(site, grille, site);
    return Issue::Deplacee;
}

PositionsMenus::Issue PositionsMenus::ChoisirPositionPages(WebSite& site, int32_t choisie, int32_t autre,
                                                           MarquesApparenceSite& marques, GrillePositionFond& grille)
{
    if (choisie == autre && site.PositionMenuCategories != -1) {
        InverserMenus(site, marques);
        return Issue::Echangee;
    }
    const int32_t actuelle = site.PositionMenuPages;
    if (actuelle == -1)
        return Issue::Inchangee;
    if (RefusModele(site, actuelle, site.PositionMenuCategories, choisie))
        return Issue::Refusee;
    site.PositionMenuPages = choisie;
    placerSurLaGrille(site, grille, site);
    return Issue::Deplacee;
}

void PositionsMenus::InverserMenus(WebSite& site, MarquesApparenceSite& marques)
{
    std::swap(site.PositionMenuCategories, site.PositionMenuPages);
    // Without a template each colour stays with its menu although the positions change.
    if (!site.ModeleSite.isEmpty())
        std::swap(site.CouleurMenuCategories, site.CouleurMenuPages);
    std::swap(site.TailleMenuCategories, site.TailleMenuPages);

    const bool categorie = !site.ImageFondCateg.isEmpty();
    const bool pages = !site.ImageFondPages.isEmpty();
    if (categorie && pages) {
        std::swap(site.ImageFondCateg, site.ImageFondPages);
        // Toggled rather than set: a second exchange brings the names back, and the files must
        // then stay where they are.
        marques.EchangeFondsMenus = !marques.EchangeFondsMenus;
    } else if (categorie) {
        site.ImageFondCateg.clear();
    } else if (pages) {
        site.ImageFondPages.clear();
    }
}

// Takes the grouping as a parameter instead of reading site.menugroupe. A menu at the top or
// switched off gives false.
PositionsMenus::Cotes PositionsMenus::Activation(const WebSite& site, bool menugroupe)
{
    Cotes cotes;
    cotes.categories = deCote(site.PositionMenuCategories);
    cotes.pages = menugroupe ? cotes.categories : deCote(site.PositionMenuPages);
    return cotes;
}

PositionsMenus::Cotes PositionsMenus::Grouper(WebSite& site, bool groupe)
{
    site.menugroupe = groupe;
    // Ticking the box again does not bring the picture names back, since they are erased here.
    if (!groupe) {
        site.allvisible = false;
        site.imghautmenu.clear();
        site.imgbasmenu.clear();
    }
    return Activation(site, groupe);
}

// Both orders of the pair count: (1,0) and (0,1) give "right top", while (1,2) or (1,-1) gives
// "top left".
QString PositionsMenus::PositionFondPourMenus(int32_t categories, int32_t pages)
{
    const bool droiteEtHaut = (categories == 1 && pages == 0) || (categories == 0 && pages == 1);
    return droiteEtHaut ? QStringLiteral("right top") : QStringLiteral("top left");
}
