#pragma once

#include <QString>

class Connexion;

// The text style sheet of the generated site (styletxt.css): every named style of table Style
// (with its link and selected-link forms), the plain default style "normal", every per-text
// style that is its own reference ("s_" and its number), and the links inside texts. The text
// begins and ends with CRLF; writing it is the caller's. Query failures reach the caller.
QString GenererCssStyles(Connexion& con);
