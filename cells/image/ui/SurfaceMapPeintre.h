#pragma once

#include "cells/image/SurfaceMap.h"

class QPainter;

// The map editor's picture as a surface for the areas: solid one-pixel lines in plain copy
// mode, on the painter given.
class SurfaceMapPeintre : public SurfaceMap
{
public:
    explicit SurfaceMapPeintre(QPainter& peintre) : m_peintre(peintre) {}

    void Ligne(int x1, int y1, int x2, int y2, int32_t couleur) override;
    void Boite(int x1, int y1, int x2, int y2, int32_t couleur) override;
    void BoitePleine(int x1, int y1, int x2, int y2, int32_t couleur) override;
    void Cercle(int x, int y, int rayon, int32_t couleur) override;

private:
    QPainter& m_peintre;
};
