#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class webpage;

// The bare preview of one page for the page commands of the site tree: the page's lines one
// after the other, with their title styles, on the page's background colour, in "temp.html" of
// the program's private temporary folder.
class ApercuPage
{
public:
    // Writes the file (Windows-1252, one line) and returns its path. The page is left open in
    // `pageCourante`. Database and file errors reach the caller.
    static QString GenererApercuPage(int32_t& page, Connexion& con, Connexion* conVezuzIde, webpage& pageCourante);
};
