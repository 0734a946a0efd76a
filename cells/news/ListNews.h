#pragma once

#include "cells/news/ColNews.h"
#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

// The items of one news box, numbered from 1 in the order of addition, each optionally under a
// text key. Item returns the stored item itself. A bad index or key raises the collection's
// Erreur (9 or 5), a key already used raises 457; the list is then unchanged.
class ListNews
{
public:
    // The editor's current item, -1 for none.
    int32_t IdSelected = -1;

    // Appends an item holding these values (`comment` becomes its Commentaire) and returns it.
    ColNews& Add(int32_t NumColnews, const QString& Libelle, const QString& comment, int32_t StyleTitre,
                 int32_t StyleTexte, int32_t numlien, int32_t PositionNews, const QString& sKey = QString());
    ColNews& Item(int index) { return *m_items.Item(index); }
    const ColNews& Item(int index) const { return *m_items.Item(index); }
    ColNews& Item(const QString& key) { return *m_items.Item(key); }
    const ColNews& Item(const QString& key) const { return *m_items.Item(key); }
    ColNews& operator[](int index) { return Item(index); }
    int32_t Count() const { return m_items.Count(); }
    void Remove(int index) { m_items.Remove(index); }
    void Remove(const QString& key) { m_items.Remove(key); }
    // Removes every item (a box reloaded into the same object starts empty).
    void Clear() { m_items.Clear(); }

    // In index order; each element is a std::shared_ptr<ColNews>.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Collection<std::shared_ptr<ColNews>> m_items;
};
