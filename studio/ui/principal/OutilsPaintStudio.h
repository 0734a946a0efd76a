#pragma once

#include "cells/image/OutilsPaint.h"

// The image editor library (OrvanePcls) as the image object's editor, its button dialog and the
// page panel reach it: retouching or scanning a picture, choosing a button model, drawing one
// button picture.
class OutilsPaintStudio final : public OutilsPaint
{
public:
    // The one the program installs.
    static OutilsPaint* Raccordement();

    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion* con, bool decoupage, int32_t& t_categ,
                           int32_t& t_pages, int32_t p_categ, int32_t p_pages) override;
    QString ChoixBouton(int32_t& Coul, int32_t r, int32_t g, int32_t b, int32_t R_fond, int32_t G_fond, int32_t B_fond,
                        const QString& chem, Connexion* con, const QString& boutonsel) override;
    QString OuvrirUnBouton(const QString& nom, Connexion* con, int32_t Comp, int32_t lgmax, int32_t htmax,
                           const QString& TypBouton, const QString& sfichbouton, const QString& chemin,
                           int32_t CouleurCaseMenu, int32_t CouleurMenu, const QFont& ft, int32_t FontColorStyle,
                           int32_t HautCourant, int32_t PositionTexte, int32_t numimage) override;
};
