#pragma once

#include "webutils/PoliceTexteSite.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Connexion;

// The default catalogue line of a designed table: a line of no page (page -1) holding a picture
// cell, a text cell bound to the table that lists its first fields, and a second picture cell;
// without the program's picture "\bmp\puce.gif" the line holds the text cell alone. The
// table's catalogue row in Produits names the line.
class LigneCatalogue
{
public:
    // The font of the text: the site's text style, "Times New Roman" 10 in black without one.
    using Police = PoliceTexteSite;

    LigneCatalogue(Connexion& con, Connexion* conVezuzIde);

    // A line for every table with no catalogue line model chosen whose catalogue row names no
    // existing line.
    void CreerLignesManquantes();
    // The line of table n; returns its number, or a negative number when none could be made.
    int32_t Creer(int32_t numTable);

    // "Prix: <Prix> " and CR LF: one line per field at positions 0 to 3 of the table.
    QStringList LignesChamps(int32_t numTable) const;
    // The RTF document of the text: the font and its colour, then the field lines.
    static QString CorpsRtf(const Police& police, const QStringList& lignesChamps);

private:
    bool ligneExistante(int32_t numTable) const;

    Connexion& m_con;
    Connexion* m_conVezuzIde;
};
