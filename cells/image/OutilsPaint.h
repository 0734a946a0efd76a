#pragma once

#include "platform/base/Raccord.h"

#include <QFont>
#include <QString>
#include <cstdint>

class Connexion;

// The image editor library's entry points (OrvanePcls): retouching or scanning a picture,
// choosing a button model and drawing one button picture.
class OutilsPaint : public Raccord<OutilsPaint>
{
public:
    virtual ~OutilsPaint() = default;

    // Opti 1 edits the file `nom`, any other value scans into it. True when the user saved the
    // picture to `nom`.
    virtual bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t& t_categ,
                                   int32_t& t_pages, int32_t p_categ, int32_t p_pages) = 0;

    // The full path of the chosen model, empty when cancelled; Coul receives the cell colour set
    // in the chooser.
    virtual QString ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond,
                                int32_t B_fond, const QString& chem, Connexion* con, const QString& boutonsel) = 0;

    // Draws `nom` over the model `TypBouton` (relative to `chemin`) and saves it in `sfichbouton`
    // as "genbouton_" + numimage + ".png" (Comp 1) or ".jpg" (Comp 0); the file's full path, or
    // empty when nothing was made.
    virtual QString OuvrirUnBouton(const QString& nom, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax,
                                   const QString& TypBouton, const QString& sfichbouton, const QString& chemin,
                                   int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft,
                                   int32_t FontColorStyle, int32_t HautCourant, int32_t PositionTexte,
                                   int32_t numimage) = 0;
};
