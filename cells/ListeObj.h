#pragma once

#include "platform/base/Collection.h"
#include "cells/StructObjet.h"

#include <QString>
#include <cstdint>
#include <memory>

// The objects of the line on the editor's canvas, numbered from 1 in the order of addition,
// each with an optional key (case-blind). Removing one renumbers those after it. References
// returned stay valid until their object is removed. Item and Remove raise Erreur 9 for an index
// outside the list, 5 for an unknown key; Add raises 457 for a key already used.
class ListeObj
{
public:
    StructObjet& Add(int32_t IndexObj, int32_t IndexObjGlobale, const QString& TypeObj, int32_t numobj,
                     int32_t CouleurFond, int32_t Largeur, const QString& AlignCase,
                     const QString& AlignObjCase, const QString& AlignObjVertical, int32_t Position,
                     const QString& sKey = QString());

    StructObjet& Item(int index) { return *m_items.Item(index); }
    StructObjet& Item(const QString& key) { return *m_items.Item(key); }
    const StructObjet& Item(int index) const { return *m_items.Item(index); }
    int32_t Count() const { return m_items.Count(); }
    void Remove(int index) { m_items.Remove(index); }
    void Remove(const QString& key) { m_items.Remove(key); }

    // A walk over the objects in order (the NewEnum of the list).
    class Iterateur
    {
    public:
        using Base = std::vector<std::unique_ptr<StructObjet>>::const_iterator;
        explicit Iterateur(Base it) : m_it(it) {}
        StructObjet& operator*() const { return **m_it; }
        Iterateur& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const Iterateur& other) const { return m_it != other.m_it; }

    private:
        Base m_it;
    };
    Iterateur begin() const { return Iterateur(m_items.begin()); }
    Iterateur end() const { return Iterateur(m_items.end()); }

private:
    Collection<std::unique_ptr<StructObjet>> m_items;
};
