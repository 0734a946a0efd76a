#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// Moving one cell, with the object it shows, to another line of the same page: the lines that
// may receive it and the move itself, without any window.
class DeplacementCase
{
public:
    struct Destination {
        int32_t numligne = -1;
        QString texte; // "Titre ( 2 objets )"
    };

    // The lines of page `numpage` other than `numligne` that hold at most 3 cells, in their
    // order on the page, each named without a leading "$" and followed by its count of cells.
    static QVector<Destination> Destinations(Connexion& con, int32_t numpage, int32_t numligne);

    // The text of a line in the list.
    static QString Texte(const QString& nomLigne, int32_t cases);

    // Puts cell `numcase` last on line `destination`. The line it leaves numbers its cells
    // 1, 2, ... again, and the pages of both lines are marked for generation. False when the
    // cell has no row: nothing is written then.
    static bool Deplacer(Connexion& con, int32_t numcase, int32_t destination);

    // Numbers the cells of a line 1, 2, ... in their present order.
    static void Renumeroter(Connexion& con, int32_t numligne);
};
