/*
 * Converts between world coordinates and a wall's own frame. The constructor derives a unit
 * direction, the vector methods rotate by it, and the point methods also shift by an end point.
 */
#include "walls/PlacedWall.hpp"

#include <cmath>

namespace standin {

// The direction needs the length, which is declared and so initialised before it. Begin and end
// must differ, or this divides by zero.
PlacedWall::PlacedWall(const API_Guid& identity, std::size_t order, const Wall& dimensions)
    : guid(identity), serial(order), wall(dimensions),
      length(std::hypot(wall.end.x - wall.begin.x, wall.end.y - wall.begin.y)),
      direction{(wall.end.x - wall.begin.x) / length, (wall.end.y - wall.begin.y) / length}
{
    // With thickness 0.3 and side 1 at 0.1, the flanks lie at 0.1 and -0.2, or at 0.2 and -0.1
    // when flipped.
    const double side0Distance = wall.thickness - wall.side1Distance;
    flankY[kLeft] = wall.flipped ? side0Distance : wall.side1Distance;
    flankY[kRight] = -(wall.flipped ? wall.side1Distance : side0Distance);
}

API_Coord PlacedWall::ToLocal(const API_Coord& world) const
{
    return VectorToLocal({world.x - wall.begin.x, world.y - wall.begin.y});
}

API_Coord PlacedWall::ToWorld(const API_Coord& local) const
{
    // Measuring from the nearer end gives both end points back without a rounding error.
    const bool nearEnd = local.x > length / 2;
    const API_Coord& anchor = nearEnd ? wall.end : wall.begin;
    const API_Coord offset = VectorToWorld({nearEnd ? local.x - length : local.x, local.y});
    return {anchor.x + offset.x, anchor.y + offset.y};
}

// The inverse of VectorToWorld, as the direction has length 1.
API_Coord PlacedWall::VectorToLocal(const API_Coord& world) const
{
    return {direction.x * world.x + direction.y * world.y, direction.x * world.y - direction.y * world.x};
}

API_Coord PlacedWall::VectorToWorld(const API_Coord& local) const
{
    return {direction.x * local.x - direction.y * local.y, direction.y * local.x + direction.x * local.y};
}

} // namespace standin
