#pragma once

#include "walls/PlacedWall.hpp"

#include <vector>

namespace standin {

/// What a wall's neighbours make of it.
struct WallJoints {
    /// In the order of API_WallRelation.
    std::array<std::vector<API_Guid>, 5> connections;
    /// The wall between its mitred, butted or square ends.
    WallPiece whole;
    /// What the crossings leave of the whole, from begin to end.
    std::vector<WallPiece> pieces;
};

/// `nearby` holds at least every other wall of the story that touches this one, earliest first.
WallJoints FindJoints(const PlacedWall& wall, const std::vector<const PlacedWall*>& nearby);

} // namespace standin
