#pragma once

#include "cells/image/CollectionPoint.h"
#include "cells/image/PointMap.h"
#include "cells/image/SurfaceMap.h"

#include <QString>
#include <cstdint>
#include <optional>

// One clickable area of an image map (a row of MapImg): its shape, geometry and link, and what
// the map editor asks of it: drawing itself, placing the editor's outline and rubber-band
// lines, editing a polygon point by point, moving it, and telling what lies under the pointer.
//
// TypeMap is "cercle", "rectangle" or "polygone", compared exactly; any other value makes the
// area inert. Coordinates are 16-bit: a result outside that range raises Erreur 6.
class Map
{
public:
    // Codes of DetectMousePosition besides corners (1-4), edges (11-14) and polygon points.
    static constexpr int16_t Rien = -1;
    static constexpr int16_t Corps = -99;

    bool LinkWindows = false;
    QString typelien;      // "" address, "IMG" enlarged picture, "FICH" file, else the page's category
    int32_t numpage = -1;
    int32_t numligne = -1; // column numLienLigne
    int32_t numimage = 0;
    int32_t NumMap = -1;   // -1 until the area is first saved
    int32_t Rayon = 0;
    PointMap Origine;      // circle: centre; rectangle and polygon: top-left corner
    std::optional<CollectionPoint> Polygone; // polygons only
    bool Fige = false;
    QString TypeMap;
    int32_t Couleur = 0;
    bool Sel = false;
    QString LienHREF;
    QString Libelle;
    int32_t Hauteur = 0;
    int32_t Largeur = 0;

    // Sel false: the outline; Sel true: the selection marks only.
    void Draw(SurfaceMap& pic, bool Sel) const;
    void SetSel(FormeSelection& shp) const;
    void InsertPoint();
    void AddPoint();
    void ClosePolygone();
    void SetLineSel(LigneMap& l) const;
    void SetLineMove(LigneMap& l1, LigneMap& l2) const;
    void SetLastPoint(int16_t x, int16_t y);
    void SetVirtualDim();
    void Deplace(int16_t newox, int16_t newoy);
    void DeplaceOf(int16_t dx, int16_t dy);
    int16_t DetectMousePosition(int16_t xabs, int16_t yabs) const;
    void supprimer() {}

    // The point list of a polygon; raises Erreur 91 when the area has none.
    CollectionPoint& Points();
    const CollectionPoint& Points() const;

private:
    bool EstPolygone() const { return TypeMap == QLatin1String("polygone"); }
    struct Boite {
        int x0, y0, x1, y1;
    };
    Boite BoitePoints() const;
    static bool IsNear(int v, int ref);
    static bool IsAtLeast(int v, int ref);
    static bool IsAtMost(int v, int ref);
    static bool Entre(int v, int a, int b) { return IsAtLeast(v, a) && IsAtMost(v, b); }
    static void Poignee(SurfaceMap& pic, int x, int y, int32_t couleur);
    static void Crochets(SurfaceMap& pic, const Boite& boite, int32_t couleur);
};
