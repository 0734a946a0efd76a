#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <limits>

// How the cost of a work grows with its input, with no limit on time: the least time of a few
// runs of `grand` (the larger input) over the least time of as many runs of `petit`. The runs
// are taken in turn, so that the load of the machine weighs on both alike, and the least time of
// each is the one least slowed by it. A test bounds the ratio well above the linear one.
inline double RapportDurees(const std::function<void()>& petit, const std::function<void()>& grand, int essais = 3)
{
    const auto duree = [](const std::function<void()>& travail) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        return std::max<qint64>(chrono.nsecsElapsed(), 1);
    };
    qint64 minPetit = std::numeric_limits<qint64>::max(), minGrand = minPetit;
    for (int i = 0; i < essais; ++i) {
        minPetit = std::min(minPetit, duree(petit));
        minGrand = std::min(minGrand, duree(grand));
    }
    return double(minGrand) / double(minPetit);
}
