/*
 * Keeps values in order in one vector and their folded keys in a second, so that an item and its
 * key share one offset. Access by number or key goes through positionOf, which turns it into a
 * zero-based offset or throws before anything is changed. Keys are searched from the front, so a
 * lookup by key costs time in proportion to the count.
 */
#pragma once

#include "platform/base/Erreur.h"

#include <QString>
#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

// Basic's Collection: items numbered from 1, each with an optional text key compared without
// regard to case. A duplicate key raises Erreur 457, a missing key Erreur 5, an index out of
// range Erreur 9.
template<typename T>
class Collection
{
public:
    // Where Add places an item: before or after an existing item given by index or key.
    using Position = std::variant<std::monostate, int, QString>;

    int Count() const { return int(m_items.size()); }

    // The key check and the resolving of the place both come before the first insertion, so a
    // refused call leaves the collection as it was.
    void Add(T item, const QString& key = QString(), const Position& before = {}, const Position& after = {})
    {
        if (!std::holds_alternative<std::monostate>(before) && !std::holds_alternative<std::monostate>(after))
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
        const QString folded = fold(key);
        if (!folded.isEmpty() && find(folded) >= 0)
            throw Erreur(Erreur::CleDejaAssociee,
                         QStringLiteral("Cette clé est déjà associée à un élément de cette collection"));
        // Without a place the item goes last. With three items, before 1 gives offset 0 and after
        // 3 gives offset 3, the end.
        std::size_t at = m_items.size();
        if (!std::holds_alternative<std::monostate>(before))
            at = positionOf(before);
        else if (!std::holds_alternative<std::monostate>(after))
            at = positionOf(after) + 1;
        m_items.insert(m_items.begin() + std::ptrdiff_t(at), std::move(item));
        m_keys.insert(m_keys.begin() + std::ptrdiff_t(at), folded);
    }

    // The reference points into the vector: a later Add, Remove or Clear can leave it dangling.
    T& Item(int index) { return m_items[positionOf(index)]; }
    const T& Item(int index) const { return m_items[positionOf(index)]; }
    T& Item(const QString& key) { return m_items[positionOf(key)]; }
    const T& Item(const QString& key) const { return m_items[positionOf(key)]; }
    T& operator[](int index) { return Item(index); }
    T& operator[](const QString& key) { return Item(key); }

    bool Exists(const QString& key) const { return find(fold(key)) >= 0; }

    // Items behind the removed one move down by one number, so a loop that removes by index should
    // run from the last to the first.
    void Remove(int index) { erase(positionOf(index)); }
    void Remove(const QString& key) { erase(positionOf(key)); }
    void Clear()
    {
        m_items.clear();
        m_keys.clear();
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static QString fold(const QString& key) { return key.toCaseFolded(); }

    // Items without a key are stored with an empty one; the early return keeps an empty search
    // from matching them.
    std::ptrdiff_t find(const QString& folded) const
    {
        if (folded.isEmpty())
            return -1;
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == folded)
                return std::ptrdiff_t(i);
        return -1;
    }

    std::size_t positionOf(int index) const
    {
        if (index < 1 || index > Count())
            throw Erreur::Standard(Erreur::IndiceHorsLimites);
        return std::size_t(index - 1);
    }

    std::size_t positionOf(const QString& key) const
    {
        const std::ptrdiff_t found = find(fold(key));
        if (found < 0)
            throw Erreur::Standard(Erreur::ArgumentIncorrect);
        return std::size_t(found);
    }

    // The position must hold an index or a key: an unset one would raise std::bad_variant_access,
    // which is not an Erreur.
    std::size_t positionOf(const Position& position) const
    {
        if (const int* index = std::get_if<int>(&position))
            return positionOf(*index);
        return positionOf(std::get<QString>(position));
    }

    void erase(std::size_t at)
    {
        m_items.erase(m_items.begin() + std::ptrdiff_t(at));
        m_keys.erase(m_keys.begin() + std::ptrdiff_t(at));
    }

    std::vector<T> m_items;
    std::vector<QString> m_keys; // case-folded; empty for an item without key
};
