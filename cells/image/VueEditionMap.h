#pragma once

class Map;

// What the mouse editing of an image map needs of the window that shows it: the redraw of the
// picture, the area panel and list, and the two scroll bars of the picture's viewport.
class VueEditionMap
{
public:
    // One scroll bar as the auto-scroll reads it; lengths and values in picture pixels.
    struct Barre {
        bool Visible = false;
        int Valeur = 0;
        int Maximum = 0;
        int Longueur = 0; // width of the horizontal bar, height of the vertical one
    };

    virtual ~VueEditionMap() = default;

    // The bare picture again, the grid, every area, the selected one with its marks.
    virtual void Redessiner() = 0;
    // One area drawn over what the picture shows.
    virtual void Dessiner(const Map& zone, bool selection) = 0;
    // The selected-area panel filled from the selection (or cleared).
    virtual void AfficherSelection() = 0;
    virtual void RemplirListeMap() = 0;
    // Hides the selected-area panel.
    virtual void MasquerSelection() = 0;

    virtual Barre BarreDefilement(bool horizontale) const = 0;
    // A new value scrolls the picture at once.
    virtual void DefinirDefilement(bool horizontale, int valeur) = 0;
};
