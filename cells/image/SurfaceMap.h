#pragma once

#include <cstdint>

// What the map editor's picture offers an area that draws itself on it: four primitives in
// picture pixels, each in a colour 0x00BBGGRR. The pen (width, style, mode) is the surface's own.
class SurfaceMap
{
public:
    virtual ~SurfaceMap() = default;
    virtual void Ligne(int x1, int y1, int x2, int y2, int32_t couleur) = 0;
    virtual void Boite(int x1, int y1, int x2, int y2, int32_t couleur) = 0;
    virtual void BoitePleine(int x1, int y1, int x2, int y2, int32_t couleur) = 0;
    virtual void Cercle(int x, int y, int rayon, int32_t couleur) = 0;
};

// The editor's dotted selection outline, as an area places it.
struct FormeSelection
{
    enum Forme : int16_t { Rectangle = 0, Ovale = 2 };
    int16_t Shape = Rectangle;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const FormeSelection&) const = default;
};

// One of the editor's rubber-band lines.
struct LigneMap
{
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    bool operator==(const LigneMap&) const = default;
};
