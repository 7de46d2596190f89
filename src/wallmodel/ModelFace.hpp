#pragma once

#include "geometry/Point.hpp"

#include <cstdint>
#include <vector>

constexpr std::uint16_t kContourGoesOn = 1;
constexpr std::uint16_t kContourEnds = 0xFFFF;

/// One face of a wall side. Seen from in front of it, x grows to the left from the right-hand end of the wall's
/// reference line, and y is the height above the wall's bottom.
struct ModelFace {
    /// The outline, then the holes; each contour ends with its first point again.
    std::vector<Geometry::Point2<double>> points;
    /// One for each point: kContourEnds at the last point of a contour, otherwise kContourGoesOn.
    std::vector<std::uint16_t> pointFlags;
};
