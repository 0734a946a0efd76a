#pragma once

// A real project for the Flash object's tests (made by the project creation, with its donnees
// and generation folders), with helpers to make Flash rows and animation files.

#include "cells/flash/webFlash.h"
#include "tests/cells/texte/ProjetTexte.h"

class ProjetFlash : public ProjetTexte
{
protected:
    // A saved object shaped by `regler`; returns its number.
    template <class F>
    int32_t Nouveau(F regler)
    {
        webFlash flash;
        flash.Ouvrir(flash.Initialiser(con()), con());
        regler(flash);
        flash.Enregistrer();
        return flash.NumFlash;
    }

    QStringList Ligne(int32_t numero)
    {
        return projet->Lignes(QStringLiteral("SELECT NomFlash, ChemFichierFlash, HauteurFlash, LargeurFlash, "
                                             "QualiteFlash, BoucleFlash, CouleurFondFlash, IdentifFlash, ClassIdFlash, "
                                             "MustBeExported FROM Flash WHERE NumFlash = ?"),
                              {numero});
    }

    QString Site(const QString& relatif) const { return stockage.filePath(relatif); }
};
