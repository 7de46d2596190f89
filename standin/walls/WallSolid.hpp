#pragma once

#include "walls/PlacedWall.hpp"
#include "walls/WallPlan.hpp"

#include <vector>

namespace standin {

/// One body for each connected part that the openings leave of a piece of wall.
std::vector<Body> BuildBodies(const PlacedWall& wall, const WallPiece& piece, const std::vector<Opening>& openings,
                              double storyLevel);

} // namespace standin
