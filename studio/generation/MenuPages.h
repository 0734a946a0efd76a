#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The menu of a category's pages for a generated page: one link per page listed in the menu,
// in the category's order, the current page marked. orientation "HOR" lays it out in a row,
// "VERT" in a column. The fragment keeps "<TAILLEMENUDETAIL>", "<COULEURMENUDETAIL>",
// "<COULEURCASEMENUDETAIL>" and "<SEPARATEUR>" for the caller. Labels are escaped. Database
// failures reach the caller.
QString GenererMenuPagesDynamique(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                                  Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                                  int32_t espacement, int32_t compression);
// The same for the static modes; menuGroupe (the pages are listed in the category menu)
// empties it.
QString GenererMenuPagesStatique(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                                 Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                                 int32_t espacement, int32_t compression, bool menuGroupe);
