#pragma once

#include <QString>

// Basic's "Input #": reads the items of a list one at a time.
//  - Items are separated by commas or line ends (CR LF, LF or CR).
//  - An item in double quotes may hold commas and line ends; it ends at its closing quote, and
//    whatever follows up to the next comma or line end is skipped. Without a closing quote it
//    runs to the end of the text.
//  - An unquoted item is trimmed of blanks (spaces and tabs); nothing between two commas is an
//    empty item.
//  - A comma followed by a line end separates once ("a,<CR LF>b" holds "a" and "b"), and a line
//    holding nothing but blanks holds no item.
// Eof() is true when only blanks and line ends remain.
class LecteurSequentiel
{
public:
    explicit LecteurSequentiel(const QString& texte);
    // The file read as Windows-1252 text; a missing file raises Erreur 53 or 76.
    static LecteurSequentiel DepuisFichier(const QString& chemin);

    bool Eof() const;
    // The next item; past the end raises Erreur 62.
    QString Lire();

private:
    bool atLineEnd() const;
    void skipBlanks();
    void skipLineEnd();
    void skipBlankLines();

    QString m_texte;
    qsizetype m_pos = 0;
};
