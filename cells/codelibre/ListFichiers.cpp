/*
 * Fills the list of attached files and searches it by number with linear scans, so the first match
 * wins.
 */
#include "cells/codelibre/ListFichiers.h"

#include <algorithm>
#include <memory>

Fichiers& ListFichiers::Add(const QString& nom, const QString& chemin, const QString& numrepdest, int32_t Numfichier,
                            const QString& sKey)
{
    auto fichier = std::make_unique<Fichiers>();
    fichier->nomfichier = nom;
    fichier->chemin = chemin;
    fichier->numrepdest = numrepdest;
    fichier->Numfichier = Numfichier;
    return Ajouter(std::move(fichier), sKey);
}

int ListFichiers::Position(int32_t numfichier) const
{
    for (int i = 1; i <= Count(); ++i)
        if (Item(i).Numfichier == numfichier)
            return i;
    return 0;
}

int32_t ListFichiers::PlusGrandNumero() const
{
    // Starting from 0 ignores the default -1 of an unnumbered file: numbers -1, 4 and 2 give 4.
    int32_t plusGrand = 0;
    for (const Fichiers& f : *this)
        plusGrand = std::max(plusGrand, f.Numfichier);
    return plusGrand;
}
