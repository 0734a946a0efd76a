#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// An ordered list of records: positions from 1, an optional key per entry, unique in the list and
// compared without regard to case. An entry is the list's own record, shared with whoever takes
// it: a change made through Item is seen by every holder.
// Item and Remove raise Erreur 9 for a position outside 1..count and 5 for a key not in the list;
// Add raises 457 for a key already there and then leaves the list as it was.
template<typename T>
class ListeEnregistrements
{
public:
    using Enregistrement = std::shared_ptr<T>;

    // A new record holding a copy of `valeurs`, appended under `Key` when it is not empty.
    Enregistrement Add(const T& valeurs, const QString& Key = QString())
    {
        auto enregistrement = std::make_shared<T>(valeurs);
        m_elements.Add(enregistrement, Key);
        return enregistrement;
    }

    Enregistrement Item(int32_t position) const { return m_elements.Item(position); }
    Enregistrement Item(const QString& Key) const { return m_elements.Item(Key); }
    int32_t count() const { return m_elements.Count(); }
    void Remove(int32_t position) { m_elements.Remove(position); }
    void Remove(const QString& Key) { m_elements.Remove(Key); }

    // The records in list order, for a for-each walk (the list may change during the walk).
    std::vector<Enregistrement> NewEnum() const { return {m_elements.begin(), m_elements.end()}; }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    Collection<Enregistrement> m_elements;
};
