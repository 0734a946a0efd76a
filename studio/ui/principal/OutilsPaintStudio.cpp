/*
 * Forwards the three picture operations declared by OutilsPaint to the OrvanePcls library. Each
 * call builds a temporary OrvanePcls, hands it the arguments and returns its answer, so this class
 * keeps no state between calls.
 */
#include "studio/ui/principal/OutilsPaintStudio.h"

#include "paint/ui/OrvanePcls.h"

OutilsPaint* OutilsPaintStudio::Raccordement()
{
    // Built at the first call and kept until the program ends. The caller receives a pointer to
    // this shared object and must not delete it.
    static OutilsPaintStudio outils;
    return &outils;
}

bool OutilsPaintStudio::OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage,
                                          int32_t& t_categ, int32_t& t_pages, int32_t p_categ, int32_t p_pages)
{
    // The two references are passed on as addresses, so what the library writes through them lands
    // directly in the caller's variables.
    return OrvanePcls().OuvrirOrvanePaint(nom, Opti, con, decoupage, &t_categ, &t_pages, p_categ, p_pages);
}

QString OutilsPaintStudio::ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond,
                                       int32_t B_fond, const QString& chem, Connexion* con, const QString& boutonsel)
{
    return OrvanePcls().ChoixBouton(Coul, r, g, b, R_fond, G_fond, B_fond, chem, con, boutonsel);
}

QString OutilsPaintStudio::OuvrirUnBouton(const QString& nom, Connexion* con, int32_t Comp, int32_t lgmax,
                                          int32_t htmax, const QString& TypBouton, const QString& sfichbouton,
                                          const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu,
                                          const QFont& ft, int32_t FontColorStyle, int32_t HautCourant,
                                          int32_t PositionTexte, int32_t numimage)
{
    return OrvanePcls().OuvrirUnBouton(nom, con, Comp, lgmax, htmax, TypBouton, sfichbouton, chemin, CouleurCaseMenu,
                                       CouleurMenu, ft, FontColorStyle, HautCourant, PositionTexte, numimage);
}
