#pragma once

#include <QString>
#include <QStringList>

// The cells of a table object as its contents file (<number>.tab in donnees) holds them, lines
// ending with CR LF: the number of columns, the number of rows, an optional widths line
// ("<largeurcolonnes>" then each column's width and a blank: pixels or "*"), then one line per
// cell, row by row, each row from its first column. Every reader of the file goes through Lire;
// the table editor writes it back with Ecrire.
//
// Texts the editor never writes are read without failing: missing cell lines are empty cells,
// surplus widths and lines are ignored, and counts that are not whole numbers (or too large to
// be a table) leave the text invalid, which renders as an empty table element.
class TexteTableau
{
public:
    static const QString BaliseLargeurs; // "<largeurcolonnes>"
    static constexpr const char* LargeurAuto = "*";

    // The contents of a new table: 3 columns, 3 rows, no widths line, nine empty cells (24 bytes).
    static QString ContenuParDefaut();

    static TexteTableau Lire(const QString& texte);

    bool valide = false;   // both counts are whole numbers within bounds
    int colonnes = 0;
    int rangees = 0;
    bool avecLigneLargeurs = false;
    bool pleineLargeur = true; // no widths line, or a "*" among the widths read
    QStringList largeurs;      // one per column, "*" unless the widths line gives one
    QStringList cellules;      // rangees x colonnes texts, row by row

    const QString& Cellule(int rangee, int colonne) const;
    void SetCellule(int rangee, int colonne, const QString& texte);

    // The text as the editor writes it: counts, widths line, cells; the last cell has no line
    // end after it, so an empty last cell adds nothing.
    QString Ecrire() const;
    // "<largeurcolonnes>" followed by each width and a blank.
    static QString LigneLargeurs(const QStringList& largeurs);
};
