#pragma once

#include <QString>
#include <cstdint>

// One item of a news box: a title and a comment, each with its style, and an optional link (a row
// of Liens). A plain holder: the box numbers, orders and stores its items.
class ColNews
{
public:
    int32_t NumColnews = -1;   // NumChamp of its stored row; -1 for an item added in the editor
    QString Libelle;           // the title (column LibelléChamp)
    QString Commentaire;       // the comment, shown under the title
    int32_t StyleTitre = -1;   // style number of the title, -1 for none
    int32_t StyleTexte = -1;   // style number of the comment, -1 for none
    int32_t numlien = -1;      // NumLien of the item's Liens row, -1 for no link
    int32_t PositionNews = 0;  // 1-based place in the ticker
};
