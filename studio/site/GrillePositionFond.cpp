/*
 * Converts between grid cells, background-position words and pointer coordinates, with one table
 * of words serving both directions. The cell under the pointer is tracked apart from the
 * thumbnail's cell, so a drag may leave the grid and come back.
 */
#include "studio/site/GrillePositionFond.h"

#include "studio/site/WebSite.h"

#include <array>
#include <cmath>

namespace {

const std::array<std::array<const char*, 3>, 3> Mots = {{
    {"top left", "top", "right top"},
    {"left", "center", "right"},
    {"bottom left", "bottom", "bottom right"},
}};

bool dansLaGrille(int32_t v)
{
    return v >= 0 && v <= 2;
}

} // namespace

QString GrillePositionFond::MotsDeCellule(int32_t colonne, int32_t ligne)
{
    if (!dansLaGrille(colonne) || !dansLaGrille(ligne))
        return QString();
    return QString::fromLatin1(Mots[ligne][colonne]);
}

void GrillePositionFond::CalculCoordPos(const QString& mots, int32_t& colonne, int32_t& ligne)
{
    for (int32_t l = 0; l < 3; ++l)
        for (int32_t c = 0; c < 3; ++c)
            if (mots == QLatin1String(Mots[l][c])) {
                colonne = c;
                ligne = l;
                return;
            }
}

int32_t GrillePositionFond::CelluleSous(double coordonnee, double tailleCellule)
{
    // Rounds down rather than towards zero: -10 / 330 must give -1, outside the grid, where a
    // plain cast would give cell 0.
    return int32_t(std::floor(coordonnee / tailleCellule));
}

bool GrillePositionFond::PositionneImageFond(int32_t colonne, int32_t ligne, WebSite& site)
{
    if (colonne == ColonneFond && ligne == LigneFond)
        return false;
    // Each axis moves on its own: from cell (1, 1) to (3, 2) the thumbnail takes row 2 and keeps
    // column 1, and no words are stored.
    if (colonne != ColonneFond) {
        ColonneFond = colonne;
        if (dansLaGrille(colonne))
            ColonneVignette = colonne;
    }
    if (ligne != LigneFond) {
        LigneFond = ligne;
        if (dansLaGrille(ligne))
            LigneVignette = ligne;
    }
    if (!dansLaGrille(ColonneFond) || !dansLaGrille(LigneFond))
        return false;
    site.BackgroundPosition = MotsDeCellule(ColonneFond, LigneFond);
    return true;
}

void GrillePositionFond::RelacherVignette()
{
    ColonneFond = 0;
    LigneFond = 0;
}
