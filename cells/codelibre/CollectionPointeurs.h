#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <memory>

// An ordered collection numbered from 1 whose items keep their address while others are added
// or removed (the editor holds on to the selected one). Keys are optional and compared without
// regard to case, as Collection does.
template<typename T>
class CollectionPointeurs
{
public:
    int Count() const { return m_items.Count(); }

    T& Item(int index) { return *m_items.Item(index); }
    const T& Item(int index) const { return *m_items.Item(index); }
    T& Item(const QString& key) { return *m_items.Item(key); }
    const T& Item(const QString& key) const { return *m_items.Item(key); }
    T& operator[](int index) { return Item(index); }
    const T& operator[](int index) const { return Item(index); }

    bool Exists(const QString& key) const { return m_items.Exists(key); }
    void Remove(int index) { m_items.Remove(index); }
    void Remove(const QString& key) { m_items.Remove(key); }
    void Clear() { m_items.Clear(); }

    // Iteration over the items themselves (for (auto& f : liste)).
    template<typename Base>
    class Iterateur
    {
    public:
        explicit Iterateur(Base it) : m_it(it) {}
        auto& operator*() const { return **m_it; }
        auto* operator->() const { return m_it->get(); }
        Iterateur& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const Iterateur& autre) const { return m_it != autre.m_it; }
        bool operator==(const Iterateur& autre) const { return m_it == autre.m_it; }

    private:
        Base m_it;
    };

    auto begin() { return Iterateur<decltype(m_items.begin())>(m_items.begin()); }
    auto end() { return Iterateur<decltype(m_items.end())>(m_items.end()); }
    auto begin() const { return Iterateur<decltype(m_items.begin())>(m_items.begin()); }
    auto end() const { return Iterateur<decltype(m_items.end())>(m_items.end()); }

protected:
    T& Ajouter(std::unique_ptr<T> item, const QString& key)
    {
        T& ref = *item;
        m_items.Add(std::move(item), key);
        return ref;
    }

private:
    Collection<std::unique_ptr<T>> m_items;
};
