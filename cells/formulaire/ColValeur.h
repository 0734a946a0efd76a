#pragma once

#include "cells/formulaire/valeur.h"
#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

// The ordered choice values of one field, numbered from 1, each optionally under a text key.
// Items are held by shared reference: Item returns the stored value itself, so a change made
// through it changes the member. A bad index or key raises the collection's Erreur (9 or 5), a
// key already used raises 457; the list is then unchanged.
class ColValeur
{
public:
    // The value selected in the editor: 0 in a new list, -1 once the editor cleared it.
    int32_t IdSelected = 0;

    // Appends a value with these properties (under `sKey` when not empty) and returns it.
    valeur& Add(int32_t NumValeur, const QString& ContenuValeur, int32_t numchamp, int16_t PositionValeur,
                const QString& sKey = QString());
    valeur& Item(int index) { return *m_valeurs.Item(index); }
    const valeur& Item(int index) const { return *m_valeurs.Item(index); }
    valeur& Item(const QString& key) { return *m_valeurs.Item(key); }
    const valeur& Item(const QString& key) const { return *m_valeurs.Item(key); }
    valeur& operator[](int index) { return Item(index); }
    int32_t Count() const { return m_valeurs.Count(); }
    void Remove(int index) { m_valeurs.Remove(index); }
    void Remove(const QString& key) { m_valeurs.Remove(key); }

    // In order; each element is a std::shared_ptr<valeur>.
    auto begin() { return m_valeurs.begin(); }
    auto end() { return m_valeurs.end(); }
    auto begin() const { return m_valeurs.begin(); }
    auto end() const { return m_valeurs.end(); }

private:
    Collection<std::shared_ptr<valeur>> m_valeurs;
};
