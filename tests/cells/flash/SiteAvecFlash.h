#pragma once

// A generated site (SiteDeTest) whose pages can show Flash objects: a row with its animation
// stored in donnees under a name with capitals, the way the project save leaves it.
#include "cells/flash/webFlash.h"
#include "tests/studio/generation/SiteDeTest.h"

class SiteAvecFlash : public SiteDeTest
{
protected:
    // A line at `position` of page `numPage` showing the animation "Intro" (300 x 200, looped,
    // black background) stored as fla<N>.SWF; returns N.
    int32_t flash(int32_t numPage, int position)
    {
        const int32_t numero = ligne(numPage, position, false, webFlash::Type);
        con.Execute(QStringLiteral("INSERT INTO Flash (NumFlash, NomFlash, ChemFichierFlash, HauteurFlash, LargeurFlash, "
                                   "QualiteFlash, BoucleFlash, CouleurFondFlash, IdentifFlash, ClassIdFlash, "
                                   "MustBeExported) VALUES (?, 'Intro', '', 200, 300, 'Haute', True, 0, ?, "
                                   "'D27CDB6E-AE6D-11cf-96B8-444553540000', True)"),
                    {numero, QStringLiteral("fla%1.SWF").arg(numero)});
        QDir().mkpath(donnees());
        FichierTexte::Ecrire(donnees(QStringLiteral("fla%1.SWF").arg(numero)), QStringLiteral("FWS animation"));
        return numero;
    }

    EnregistrementTemporaire genreFlash{webFlash::Type, [] { return std::make_unique<webFlash>(); }};
};
