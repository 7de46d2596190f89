#pragma once

#include "api/Element.hpp"

#include <numbers>

namespace standin {

struct Wall {
    API_Coord begin;
    API_Coord end;
    double thickness = 0;
    double height = 0;
    double side1Distance = 0;
    bool flipped = false;
    double bottom = 0;
    int story = 0;
    /// Slant and arc reach the record only: the solid stays straight.
    std::array<double, 2> slant{std::numbers::pi / 2, std::numbers::pi / 2};
    double arc = 0;
};

/// A rectangular hole through a wall.
struct Opening {
    API_Guid wall;
    double along = 0; ///< from the wall's begin point to the nearer edge
    double width = 0;
    double sill = 0; ///< above the wall's bottom
    double height = 0;
};

} // namespace standin
