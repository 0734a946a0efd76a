/*
 * Packs the long argument lists of the button entry points into one Travail record and gives it to
 * a generator window. travailMenu fills the fields that the three generator calls share; each
 * method then adds its own and picks the window method to run. ChoixBouton needs no record and
 * passes its arguments straight to the chooser. Each window is a local object destroyed on return,
 * so no window state carries over to the next call.
 */
#include "paint/ui/OrvanePcls.h"

#include "paint/ui/frmCreerBouton.h"
#include "paint/ui/frmPrincBouton.h"
#include "platform/ui/FenetreOuvrante.h"

namespace {

// Sets just the shared fields: CouleurCaseMenuSel, numpage, libellepage, nom and numimage keep
// what Travail starts with until a caller fills them. Keep the argument order when calling it,
// because neighbouring int32_t values that are swapped still compile.
GenerateurBoutons::Travail travailMenu(const QString& typegen, Connexion* con, int32_t Comp, int32_t lgmax,
                                       int32_t htmax, const QString& TypBouton, const QString& sfichbouton,
                                       const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu,
                                       const QFont& ft, int32_t HautPlus, int32_t LongPlus)
{
    GenerateurBoutons::Travail t;
    t.typegen = typegen;
    t.con = con;
    t.Comp = Comp;
    t.lgmax = lgmax;
    t.htmax = htmax;
    t.TypBouton = TypBouton;
    t.sfichbouton = sfichbouton;
    t.chemin = chemin;
    t.CouleurCaseMenu = CouleurCaseMenu;
    t.CouleurMenu = CouleurMenu;
    t.ft = ft;
    t.HautPlus = HautPlus;
    t.LongPlus = LongPlus;
    return t;
}

} // namespace

// The second font, the text colours, the current height and the label's position do not change
// the pictures: the generated page lays the label over them.
std::optional<int32_t> OrvanePcls::OuvrirFormCreationBouton(
    const QString& typegen, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax, const QString& TypBouton,
    const QString& sfichbouton, const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft,
    const QFont& /*ft2*/, int32_t /*FontColorStyle*/, int32_t /*LinkFontColorStyle*/, int32_t HautPlus,
    int32_t /*HauteurCourant*/, int32_t LongPlus, int32_t /*PositionTexte*/, int32_t CouleurCaseMenuSel)
{
    GenerateurBoutons::Travail t = travailMenu(typegen, con, Comp, lgmax, htmax, TypBouton, sfichbouton, chemin,
                                               CouleurCaseMenu, CouleurMenu, ft, HautPlus, LongPlus);
    // Set outside travailMenu because OuvrirUnBouton uses that helper too and has no selected
    // colour to give.
    t.CouleurCaseMenuSel = CouleurCaseMenuSel;
    // The window and the record are both local, so the work has to be finished when Ouvrir
    // returns.
    OrvanePaint::frmCreerBouton fenetre(FenetreOuvrante());
    return fenetre.Ouvrir(t);
}

QString OrvanePcls::OuvrirUnBouton(const QString& nom, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax,
                                   const QString& TypBouton, const QString& sfichbouton, const QString& chemin,
                                   int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft,
                                   int32_t /*FontColorStyle*/, int32_t /*HautCourant*/, int32_t /*PositionTexte*/,
                                   int32_t numimage)
{
    // The empty text stands for typegen and the two zeros for HautPlus and LongPlus, which this
    // entry point does not receive from its caller.
    GenerateurBoutons::Travail t = travailMenu(QString(), con, Comp, lgmax, htmax, TypBouton, sfichbouton, chemin,
                                               CouleurCaseMenu, CouleurMenu, ft, 0, 0);
    // The menu calls leave nom and numimage unset. As numimage is part of the picture's file name,
    // reusing a number in the same sfichbouton names the same file again.
    t.nom = nom;
    t.numimage = numimage;
    OrvanePaint::frmCreerBouton fenetre(FenetreOuvrante());
    return fenetre.OuvrirUnBouton(t);
}

// The unnamed parameters have no effect here either, so another ft2 or HautCourant gives the same
// pictures. The record carries the full menu settings beside the page's number and label, because
// the shared page buttons may have to be made again.
std::optional<int32_t> OrvanePcls::OuvrirFormCreationBoutonUnePage(
    const QString& typegen, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax, const QString& TypBouton,
    const QString& sfichbouton, const QString& chemin, int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft,
    const QFont& /*ft2*/, int32_t /*FontColorStyle*/, int32_t /*LinkFontColorStyle*/, int32_t HautPlus,
    int32_t /*HautCourant*/, int32_t numpage, const QString& libellepage, int32_t LongPlus,
    int32_t /*PositionTexte*/, int32_t CouleurCaseMenuSel)
{
    GenerateurBoutons::Travail t = travailMenu(typegen, con, Comp, lgmax, htmax, TypBouton, sfichbouton, chemin,
                                               CouleurCaseMenu, CouleurMenu, ft, HautPlus, LongPlus);
    t.CouleurCaseMenuSel = CouleurCaseMenuSel;
    t.numpage = numpage;
    t.libellepage = libellepage;
    OrvanePaint::frmCreerBouton fenetre(FenetreOuvrante());
    return fenetre.OuvrirUnePage(t);
}

QString OrvanePcls::ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond,
                                int32_t B_fond, const QString& chem, Connexion* con, const QString& boutonsel)
{
    frmPrincBouton fenetre(FenetreOuvrante());
    // Coul is passed on by reference, so the chooser writes into the caller's variable directly
    // and must itself leave it alone on a cancel.
    return fenetre.Ouvrir(Coul, r, g, b, R_fond, G_fond, B_fond, chem, con, boutonsel);
}
