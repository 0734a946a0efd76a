/*
 * Builds a choice value from its properties and appends it; the reference returned is to the
 * stored value, not to a copy.
 */
#include "cells/formulaire/ColValeur.h"

valeur& ColValeur::Add(int32_t NumValeur, const QString& ContenuValeur, int32_t numchamp, int16_t PositionValeur,
                       const QString& sKey)
{
    auto nouvelle = std::make_shared<valeur>();
    nouvelle->NumValeur = NumValeur;
    nouvelle->ContenuValeur = ContenuValeur;
    nouvelle->numchamp = numchamp;
    nouvelle->PositionValeur = PositionValeur;
    m_valeurs.Add(nouvelle, sKey);
    return *nouvelle;
}
