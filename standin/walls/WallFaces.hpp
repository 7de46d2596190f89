#pragma once

#include "walls/WallGrid.hpp"

#include <vector>

namespace standin {

/// The planes in which a piece of wall has faces, by where they look. A square end looks back or ahead, as a jamb does.
enum class Facing { Left, Right, Up, Down, Ahead, Back, ObliqueBegin, ObliqueEnd };

struct GridFace {
    Facing facing = Facing::Left;
    /// The outline, counter-clockwise from outside, then the holes. They are open and list every grid point they pass.
    std::vector<std::vector<GridPoint>> contours;
};

/// The faces of each connected part of the grid.
std::vector<std::vector<GridFace>> TraceFaces(const WallGrid& grid);

} // namespace standin
