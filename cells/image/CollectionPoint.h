#pragma once

#include "cells/image/PointMap.h"
#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>

// The vertices of one polygon of an image map, numbered from 1. A finished polygon repeats its
// first point as its last one (a closed ring).
class CollectionPoint
{
public:
    // The selected point: 0 in a new list, -1 once the editor has cleared it.
    int32_t IdPointSelected = 0;
    PointMap PointSelected;

    // Appends the point (under `sKey` when not empty) and returns it.
    PointMap& Add(int16_t x, int16_t y, const QString& sKey = QString());
    PointMap& Item(int index) { return m_points.Item(index); }
    const PointMap& Item(int index) const { return m_points.Item(index); }
    PointMap& Item(const QString& key) { return m_points.Item(key); }
    int32_t Count() const { return m_points.Count(); }
    void Remove(int index) { m_points.Remove(index); }
    void Remove(const QString& key) { m_points.Remove(key); }

    auto begin() { return m_points.begin(); }
    auto end() { return m_points.end(); }
    auto begin() const { return m_points.begin(); }
    auto end() const { return m_points.end(); }

    // The stored form: "x,y;" for each point in order ("12,40;88,40;"), empty for no point.
    QString ListePoints() const;

private:
    Collection<PointMap> m_points;
};
