#pragma once

#include <cstdint>

// One point of an image map, in whole pixels of the picture at its natural size.
struct PointMap
{
    int16_t y = 0;
    int16_t x = 0;

    bool operator==(const PointMap&) const = default;
};
