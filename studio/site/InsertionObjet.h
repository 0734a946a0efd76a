#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// Adding one cell to a page line, with a new object of a chosen kind or an existing object
// picked in the object manager, without any window: what the insert-object dialog validates.
class InsertionObjet
{
public:
    // One kind the dialog offers, in the order of its options.
    struct Genre {
        QString libelle; // the option's caption
        QString type;    // the kind name written into the cell
        int colonne;     // 0 left, 1 right
        int rangee;      // 1 to 6, from the top
        QString image;   // its picture in bmp/objets
    };
    static constexpr int TableauAvance = 9;

    // The twelve kinds offered (no data-table object), by option index.
    static const QVector<Genre>& Genres();
    // True when the kind's class is registered: an object of it can be made.
    static bool Disponible(int index);

    // A new cell at the end of line `numligne` showing a new object of kind `index`, then the
    // object manager on it (but for the advanced table, named and sized in its own insertion
    // dialog, whose editor the line editor opens once the cell is made). Returns the cell's number, or -1 when nothing was inserted: the object
    // was not made, the user left the object manager without validating, or the manager took
    // the cell's row away; the new cell is removed then.
    static int32_t NouvelObjet(int index, int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable,
                               int32_t numpage);
    // A new cell at the end of line `numligne` on which the object manager opens for the user to
    // pick its object. Returns the cell's number, or -1 when the manager left no row.
    static int32_t ObjetExistant(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable);

private:
    static int32_t Terminer(int32_t resultat, int32_t numcase, const QString& mot, int32_t numligne, Connexion* con,
                            Connexion* conweb);
};
