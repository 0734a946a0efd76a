#pragma once

#include "cells/image/SurfaceMap.h"

#include <cstdint>

class CollectionMap;
class Map;
class VueEditionMap;

// The mouse on the map editor's picture: presses, moves and releases that create, select, move
// and resize the areas of the map in place, build polygons point by point, snap to the grid and
// scroll the view near its edges. It keeps the feedback shown over the picture (the blinking
// selection outline and the rubber-band lines) and the pointer shape for the view to show.
//   EditionSourisMap souris(vue);
//   souris.Ouvrir(carte, largeur, hauteur);
//   souris.Creer(EditionSourisMap::Rectangle);
//   souris.Appuyer(EditionSourisMap::Gauche, 27, 33);
class EditionSourisMap
{
public:
    enum Bouton : int16_t { Gauche = 1, Droit = 2, Milieu = 4 };
    enum Creation : int16_t { Rectangle = 1, Cercle = 2, Polygone = 3 };
    enum Pointeur {
        Fleche,
        Croix,
        DiagonaleNOSE,
        DiagonaleNESO,
        HorizontalOE,
        VerticalNS,
        FlecheHaut,
        TailleTout,
        Interdit
    };
    // ModeSouris besides creation (0) and the handle codes of the selected area.
    static constexpr int16_t Repos = -1;
    static constexpr int16_t Deplacement = -99;
    static constexpr int16_t DeplacementPoint = -100;
    // Border styles of the selection outline.
    static constexpr int16_t TraitPlein = 1;
    static constexpr int16_t TraitPointille = 3;

    explicit EditionSourisMap(VueEditionMap& vue) : m_vue(vue) {}

    // Idle, nothing being edited, grid off at a step of 20, the feedback hidden, over a picture of
    // that many pixels.
    void Ouvrir(CollectionMap& carte, int largeur, int hauteur);

    // The "&Créer" command: the next press makes an area of that kind; nothing stays selected.
    void Creer(int16_t type);
    // Ends the action under way (a polygon being built is closed as a right press closes it), so
    // that a command changing the selection leaves nothing half edited.
    void TerminerAction();

    void Appuyer(int16_t bouton, double x, double y);
    void Deplacer(double x, double y);
    void Relacher(double x, double y);
    // The window's timer: allows one scroll step and makes the selection outline blink.
    void Tic();

    // floor(v / pas) x pas: the grid line at or before the value.
    static int16_t AlignerGrille(int v, int pas);

    int16_t ModeSouris = Repos;
    bool EditionSouris = false;
    int16_t TypeCreation = Rectangle;
    bool GrilleActive = false;
    int32_t PasGrille = 20;
    bool DefilementPermis = false;
    int LargeurPic = 0;
    int HauteurPic = 0;
    Pointeur PointeurSouris = Fleche;

    // Feedback over the picture, never drawn into it.
    FormeSelection ShapeSel;
    bool ShapeSelVisible = false;
    int16_t ShapeSelBordure = TraitPointille;
    LigneMap LineSel;
    bool LineSelVisible = false;
    LigneMap LineMove1;
    LigneMap LineMove2;
    bool LineMoveVisible = false;

    // Where the action started: the snapped press, and the area's origin (a polygon's first
    // point) and size (a circle's radius) at that press.
    int XDepart = 0;
    int YDepart = 0;
    int OrigineXDepart = 0;
    int OrigineYDepart = 0;
    int32_t LargeurDepart = 0;
    int32_t HauteurDepart = 0;

private:
    Map* selection() const;
    int aligner(double v) const;
    void creerZone(int x, int y);
    void appuyerSurSelection(Map& zone, int x, int y);
    void choisirZone(int xa, int ya, int x, int y);
    void defiler(int x, int y);
    void modifier(Map& zone, int x, int y, bool relache);
    void modifierRectangle(Map& zone, int dx, int dy, bool relache);
    void modifierCercle(Map& zone, int dx, int dy, bool relache);
    void modifierPolygone(Map& zone, int x, int y, int dx, int dy);
    void pointeurAuDessus(const Map& zone, int xa, int ya);

    VueEditionMap& m_vue;
    CollectionMap* m_carte = nullptr;
};
