/*
 * Recomputes a templated site's menu colours when its page background colour changes.
 * ChangerCouleurFondPage drives the work: it stores the choice, loads the template and its
 * description, and passes both to Recolorer, which writes one colour of the pair from Calculer
 * into each menu concerned. Recolorer reads the new colour from the site itself, so
 * CouleurFondSite must be set before it runs.
 */
#include "studio/site/CouleursMenusModele.h"

#include "platform/base/Basic.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/WebSite.h"
#include "studio/site/cModeleSite.h"

namespace {

int32_t composante(int32_t couleur, int decalage)
{
    return (couleur >> decalage) & 0xFF;
}

} // namespace

int32_t CouleursMenusModele::Composante(int32_t modele, int32_t nouvelle, int32_t facteur, int32_t poids)
{
    // With modele 200, facteur 128, nouvelle 50 and poids 51, t is 100 and the result is (2550 +
    // 20400) / 255 = 90.
    const int32_t t = Basic::CLng(double(modele) * facteur / 255.0);
    return Basic::CLng((double(poids) * nouvelle + double(255 - poids) * t) / 255.0);
}

CouleursMenusModele::Couleurs CouleursMenusModele::Calculer(const cModeleSite& modele, int32_t couleurModele,
                                                            int32_t nouvelle)
{
    Couleurs c;
    // Each byte is mixed apart and put back at its own shift; facteur and poids must stay within 0
    // to 255, or a result could spill into the next byte.
    for (int decalage : {0, 8, 16}) {
        const int32_t m = composante(couleurModele, decalage);
        const int32_t n = composante(nouvelle, decalage);
        c.haut |= Composante(m, n, modele.BT_Haut, modele.BtMask_Haut) << decalage;
        c.cote |= Composante(m, n, modele.BT_Gauche, modele.BtMask_gauche) << decalage;
    }
    return c;
}

void CouleursMenusModele::Recolorer(WebSite& site, const cModeleSite& modele)
{
    const Couleurs c = Calculer(modele, site.CouleurPerso, site.CouleurFondSite);
    if (!modele.ImageFondCateg.isEmpty())
        site.CouleurMenuCategories = modele.PositionMenuCategories != 0 ? c.cote : c.haut;
    if (!modele.ImageFondPages.isEmpty())
        site.CouleurMenuPages = modele.PositionMenuPages != 0 ? c.cote : c.haut;
}

bool CouleursMenusModele::ChangerCouleurFondPage(WebSite& site, MarquesApparenceSite& marques, int32_t choisie)
{
    if (choisie == -1 || choisie == site.CouleurFondSite)
        return false;
    marques.MenuRubriquesModifie = true;
    marques.MenuPagesModifie = true;
    site.CouleurFondSite = choisie;
    // Without a template or a connection the new colour still counts as a change, but the menus
    // keep theirs.
    if (site.ModeleSite.isEmpty() || !site.ConSite)
        return true;

    cModeleSite modele;
    modele.Ouvrir(*site.ConSite, site.ModeleSite);
    if (modele.NomModeleSite.isEmpty())
        return true; // a template no longer listed gives no colours
    modele.CheminModele = ProgramFolder::Fichier(QStringLiteral("\\ModSite\\") + modele.NomModeleSite);
    ChargeModeleSite(modele, modele.CheminModele + QLatin1Char('/'), QStringLiteral("desc.mod"));
    Recolorer(site, modele);
    return true;
}
