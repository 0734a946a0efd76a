#pragma once

#include "cells/formulaire/Champ.h"
#include "cells/formulaire/ColValeur.h"
#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

// The ordered fields of one e-mail form, numbered from 1, each optionally under a text key.
// Items are held by shared reference: Item returns the stored field itself. A bad index or key
// raises the collection's Erreur (9 or 5), a key already used raises 457; the list is then
// unchanged. The order is the order of the generated form.
class ColChamp
{
public:
    // The field selected in the editor, -1 for none.
    int32_t IdSelected = -1;

    // Appends a field with these properties and returns it. `valeurs` becomes its value list
    // as it is (no copy; null: a new empty list at its first read). ValOuiNon starts false.
    Champ& Add(int32_t numchamp, const QString& LibelleChamp, int32_t TypeChamp, int32_t NumEmail,
               int16_t PositionChamp, std::shared_ptr<ColValeur> valeurs, bool ChampRequis, bool ChampReply,
               const QString& sKey = QString());
    Champ& Item(int index) { return *m_champs.Item(index); }
    const Champ& Item(int index) const { return *m_champs.Item(index); }
    Champ& Item(const QString& key) { return *m_champs.Item(key); }
    const Champ& Item(const QString& key) const { return *m_champs.Item(key); }
    Champ& operator[](int index) { return Item(index); }
    int32_t Count() const { return m_champs.Count(); }
    void Remove(int index) { m_champs.Remove(index); }
    void Remove(const QString& key) { m_champs.Remove(key); }
    // Removes every field (a form reloaded into the same object starts empty).
    void Clear() { m_champs.Clear(); }

    // In order; each element is a std::shared_ptr<Champ>.
    auto begin() { return m_champs.begin(); }
    auto end() { return m_champs.end(); }
    auto begin() const { return m_champs.begin(); }
    auto end() const { return m_champs.end(); }

private:
    Collection<std::shared_ptr<Champ>> m_champs;
};
