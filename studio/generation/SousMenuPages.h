#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The pages of a category shown under its entry of a grouped category menu, for a generated
// page: a row of cells when the category menu is a row, else a column. The empty text when the
// category shows no page. "<COULEURCASEMENUDETAIL>" is left for the caller.
QString GenererSousMenuPages(int32_t numPageCourante, const QString& libelleCategorie, const QString& orientation,
                             Connexion& con, const QString& typeBouton, bool centrer, int32_t decalage,
                             int32_t espacement, int32_t compression);
