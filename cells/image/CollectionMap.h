#pragma once

#include "cells/image/Map.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class Connexion;

// The image map of one image: its areas (rows of MapImg) in memory, loaded in NumMap order,
// saved back, and written as an HTML map block for the site and for the preview.
//   CollectionMap carte;
//   carte.Ouvrir(numimage, &con, QString(), false);
//   QString html = carte.Exporter(true, mustBeExported);
class CollectionMap
{
public:
    Connexion* ConMap = nullptr;
    int32_t numimage = 0;
    int32_t IdMapSelected = -1; // 1-based position of the selected area, -1 for none
    Map* MapSelected = nullptr;
    QString cheminimage;        // the picture the map editor shows

    // Builds an area and appends it. A page link whose page is gone becomes an address.
    Map& Add(int32_t NumMap, int32_t Ox, int32_t Oy, int32_t Largeur, int32_t Hauteur, const QString& Libelle,
             const QString& LienHREF, int32_t Couleur, const QString& TypeMap, bool Sel, bool Fige,
             const QString& typelien, int32_t numpage, int32_t numligne, int32_t numimage, bool LinkWindows,
             const QString& sKey = QString());
    // Raises Erreur 9 for a position outside the collection.
    Map& Item(int index);
    int32_t Count() const { return int32_t(m_maps.size()); }
    // Takes the area out of the collection; its row goes at the next Enregistrer.
    void Remove(int index);

    auto begin() const { return m_maps.begin(); }
    auto end() const { return m_maps.end(); }

    // Loads the areas of image `numimg`; those labelled `Sel` are marked selected, the last one
    // read becomes MapSelected. With `visu`, runs the map editor and saves when it is confirmed:
    // true then, false otherwise. Errors reach the caller.
    bool Ouvrir(int32_t numimg, Connexion* con, const QString& Sel, bool visu);
    // Marks the area at `position` (1-based) as the only selected one; -1 clears the selection.
    void Selectionner(int position);
    // Runs the map editor on the areas as they are and saves them when it is confirmed: true
    // then; false when it is cancelled or no editor is installed.
    bool Editer();
    // Writes the areas to MapImg: rows of areas no longer held are deleted (their linked files
    // put aside when nothing else names them), new areas inserted, the others updated.
    void Enregistrer();

    // The map block of a generated page; copies linked files into the site's autres folder when
    // the image's stored MustBeExported (read into `MustBeExported`) is true.
    QString Exporter(bool Statique, bool& MustBeExported);
    // The map block of the studio's preview.
    QString Previsu();

    // The points of a polygon as stored ("x,y;x,y;"); Erreur 13 or 6 on a malformed list.
    static void LireListePoints(Map& zone, QString texte);

private:
    QString BaliseZone(const Map& zone) const;
    std::vector<std::unique_ptr<Map>> m_maps;
};
