/*
 * Fills a site model from a text description made of KEY:value lines, then works out from the
 * numbers which backgrounds it has. The lines are all read first, because the bands, the site
 * background and the button checks depend on the final values. A field whose key is absent keeps
 * what the caller's model held, and that value takes part in the later tests too.
 */
#include "platform/base/NombreTexte.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/cModeleSite.h"

#include <cmath>

namespace {

// A number of the description: rounded to the nearest, a half to the even neighbour (OX: its
// whole part); what is not a number reads 0.
int32_t nombre(const QString& valeur, bool partieEntiere = false)
{
    const std::optional<double> v = NombreTexte::Lire(valeur);
    // The bound is tested before the cast, since converting a double outside the int32_t range is
    // undefined. Below, floor goes downwards, so -2.5 gives -3, while nearbyint by default gives 2
    // for 2.5 and 4 for 3.5.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 2147483647.0)
        return 0;
    return int32_t(partieEntiere ? std::floor(*v) : std::nearbyint(*v));
}

// A button model the program folder does not hold is no model.
void verifierBouton(QString& modele)
{
    if (!modele.isEmpty() && !Chemin::FichierExiste(ProgramFolder::Fichier(modele)))
        modele.clear();
}

} // namespace

void ChargeModeleSite(cModeleSite& modele, const QString& dossier, const QString& fichier)
{
    // Joined without a separator, so dossier must already end with one. When the file is missing,
    // the model is left untouched.
    const QString chemin = dossier + fichier;
    if (!Chemin::FichierExiste(chemin))
        return;
    for (const QString& brute : FichierTexte::LireLignes(Chemin::Normaliser(chemin))) {
        const QString ligne = brute.trimmed();
        // Split at the first colon, so a value may itself hold colons. The value is not trimmed on
        // its left, unknown keys are passed over, and a repeated key takes its last value.
        const int deuxPoints = ligne.indexOf(QLatin1Char(':'));
        if (deuxPoints < 0)
            continue;
        const QString cle = ligne.left(deuxPoints);
        const QString valeur = ligne.mid(deuxPoints + 1);
        if (cle == QLatin1String("OX"))
            modele.Ox = nombre(valeur, true);
        else if (cle == QLatin1String("OY"))
            modele.Oy = nombre(valeur);
        else if (cle == QLatin1String("DX"))
            modele.Dx = nombre(valeur);
        else if (cle == QLatin1String("DY"))
            modele.dy = nombre(valeur);
        else if (cle == QLatin1String("HAUTEUR"))
            modele.hauteur = nombre(valeur);
        else if (cle == QLatin1String("LARGEUR"))
            modele.Largeur = nombre(valeur);
        else if (cle == QLatin1String("PAGES"))
            modele.PositionMenuPages = valeur == QLatin1String("HAUT") ? 0 : 2;
        else if (cle == QLatin1String("CATEG"))
            modele.PositionMenuCategories = valeur == QLatin1String("HAUT") ? 0 : 2;
        else if (cle == QLatin1String("BT_PAGES"))
            modele.TypeBoutonDetail = valeur;
        else if (cle == QLatin1String("BT_CATEG"))
            modele.TypeBouton = valeur;
        else if (cle == QLatin1String("BT_HAUT"))
            modele.BT_Haut = nombre(valeur);
        else if (cle == QLatin1String("BT_GAUCHE"))
            modele.BT_Gauche = nombre(valeur);
        else if (cle == QLatin1String("BTMASK_HAUT"))
            modele.BtMask_Haut = nombre(valeur);
        else if (cle == QLatin1String("BTMASK_GAUCHE"))
            modele.BtMask_gauche = nombre(valeur);
    }

    modele.CheminModele = dossier;
    // Position 0 needs a height above 0 and position 2 a width above 0; another position has no
    // band. With LARGEUR:150 and PAGES at 2, HauteurPage becomes 150.
    const auto bande = [&modele](int32_t position) {
        return (position == 0 && modele.hauteur > 0) || (position == 2 && modele.Largeur > 0);
    };
    if (bande(modele.PositionMenuPages)) {
        modele.ImageFondPages = dossier;
        modele.HauteurPage = modele.PositionMenuPages != 0 ? modele.Largeur : modele.hauteur;
    }
    if (bande(modele.PositionMenuCategories)) {
        modele.ImageFondCateg = dossier;
        modele.HauteurRubrique = modele.PositionMenuCategories != 0 ? modele.Largeur : modele.hauteur;
    }
    // The area must extend past its origin on both axes: DX 800 with OX 150 leaves 650 and passes,
    // DX 150 with OX 150 leaves 0 and does not.
    if (modele.dy > 0 && modele.Dx > 0 && modele.Dx - modele.Ox > 0 && modele.dy - modele.Oy > 0)
        modele.ImageFondSite = dossier;
    // Run whether or not the file named a button, so a model the caller had already set is checked
    // as well.
    verifierBouton(modele.TypeBouton);
    verifierBouton(modele.TypeBoutonDetail);
}
