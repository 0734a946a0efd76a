/*
 * Finds a label's place by trying every pairing of a few candidate abscissas and ordinates, each
 * moved inside the frame. The least overlapped area wins, then the shortest distance to the place
 * asked.
 */
#include "studio/site/PlacementLibelle.h"

#include <algorithm>
#include <limits>

namespace {

// A coordinate moved just enough for the extent to stay between the two limits.
int dansLesBornes(int valeur, int etendue, int debut, int fin)
{
    // Both limits are inclusive, hence the + 1: within 0 to 99, an extent of 30 asked at 80 moves
    // to 70 and covers 70 to 99. An extent larger than the frame starts at debut and overruns the
    // end.
    return std::max(debut, std::min(valeur, fin - etendue + 1));
}

// Where obstacles overlap each other, the common area counts once for each of them.
long long recouvrement(const QRect& r, const QList<QRect>& obstacles)
{
    long long aire = 0;
    for (const QRect& o : obstacles) {
        const QRect commun = r & o;
        if (!commun.isEmpty())
            aire += 1LL * commun.width() * commun.height();
    }
    return aire;
}

} // namespace

QRect PlacementLibelle::Placer(QSize taille, QPoint souhaite, const QRect& cadre, const QList<QRect>& obstacles)
{
    QList<int> xs{souhaite.x()};
    QList<int> ys{souhaite.y()};
    for (const QRect& o : obstacles) {
        // Flush against each side: for an obstacle covering 40 to 59 and a label 30 wide, 10 and
        // 60.
        xs << o.left() - taille.width() << o.right() + 1;
        ys << o.top() - taille.height() << o.bottom() + 1;
    }

    QRect meilleur;
    long long moindreRecouvrement = std::numeric_limits<long long>::max();
    long long moindreDistance = std::numeric_limits<long long>::max();
    for (int x : std::as_const(xs)) {
        for (int y : std::as_const(ys)) {
            const QRect r(QPoint(dansLesBornes(x, taille.width(), cadre.left(), cadre.right()),
                                 dansLesBornes(y, taille.height(), cadre.top(), cadre.bottom())),
                          taille);
            // Measured after the move into the frame, which can push a candidate back onto an
            // obstacle.
            const long long aire = recouvrement(r, obstacles);
            const long long dx = r.left() - souhaite.x();
            const long long dy = r.top() - souhaite.y();
            const long long distance = dx * dx + dy * dy;
            if (aire < moindreRecouvrement || (aire == moindreRecouvrement && distance < moindreDistance)) {
                meilleur = r;
                moindreRecouvrement = aire;
                moindreDistance = distance;
            }
        }
    }
    return meilleur;
}
