/*
 * Passes the fields of a Demande to the OrvanePcls button generator, for a whole menu or for one
 * page. Both calls go through sansArret, which turns an Erreur into a message and an empty result.
 */
#include "studio/ui/generation/CreateurBoutonsStudio.h"

#include "paint/ui/OrvanePcls.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"

namespace {

// A model that cannot be read ends the buttons, not the generation: the user is told and the
// menu keeps the buttons it had.
template<typename Travail>
std::optional<int32_t> sansArret(Travail travail)
{
    // Only Erreur is handled here; any other exception goes on to the caller. The empty optional
    // stays distinct from every number the generator can return.
    try {
        return travail();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return std::nullopt;
    }
}

} // namespace

std::optional<int32_t> CreateurBoutonsStudio::CreerBoutons(const Demande& d)
{
    // Capturing by reference is enough, since sansArret runs the lambda before it returns.
    return sansArret([&d] {
        return OrvanePcls().OuvrirFormCreationBouton(d.typegen, d.con, d.Comp, d.lgmax, d.htmax, d.TypBouton,
                                                     d.sfichbouton, d.chemin, d.CouleurCaseMenu, d.CouleurMenu, d.ft,
                                                     d.ft2, d.FontColorStyle, d.LinkFontColorStyle, d.HautPlus,
                                                     d.HauteurCourant, d.LongPlus, d.PositionTexte,
                                                     d.CouleurCaseMenuSel);
    });
}

std::optional<int32_t> CreateurBoutonsStudio::CreerBoutonsUnePage(const Demande& d)
{
    return sansArret([&d] {
        // The arguments are positional: numpage and libellepage come between HauteurCourant and
        // LongPlus, unlike in the call for the whole menu.
        return OrvanePcls().OuvrirFormCreationBoutonUnePage(
            d.typegen, d.con, d.Comp, d.lgmax, d.htmax, d.TypBouton, d.sfichbouton, d.chemin, d.CouleurCaseMenu,
            d.CouleurMenu, d.ft, d.ft2, d.FontColorStyle, d.LinkFontColorStyle, d.HautPlus, d.HauteurCourant,
            d.numpage, d.libellepage, d.LongPlus, d.PositionTexte, d.CouleurCaseMenuSel);
    });
}
