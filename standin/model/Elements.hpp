#pragma once

#include "walls/Wall.hpp"

#include <variant>
#include <vector>

namespace standin {

struct SlabPoint {
    double x = 0;
    double y = 0;
    double arc = 0; ///< of the edge that leaves the point
};

struct Slab {
    std::vector<std::vector<SlabPoint>> rings; ///< the outline, then the holes; not closed
    double level = 0;
    double offset = 0;
    int story = 0;
};

struct Roof {};

/// What a user can draw.
using Drawn = std::variant<Wall, Opening, Slab, Roof>;

struct Stories {
    int first = 0;
    std::vector<double> levels{0.0};
};

} // namespace standin
