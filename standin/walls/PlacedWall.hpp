#pragma once

#include "walls/Wall.hpp"

#include <cstddef>

namespace standin {

/// Points that lie no further apart are the same point.
constexpr double kSamePoint = 1e-4;

/// The long faces of a wall as seen from its begin point, whatever their side numbers. They index pairs of values.
enum Flank : std::size_t { kRight, kLeft };

constexpr Flank Opposite(Flank flank)
{
    return flank == kLeft ? kRight : kLeft;
}

/// A vertical plane through a wall, given by the distance from the begin point at which it meets each flank.
using WallCut = std::array<double, 2>;

/// The part of a wall between two cuts.
struct WallPiece {
    WallCut begin{};
    WallCut end{};
};

/// A wall with its own frame: x runs along the reference line from the begin point, y points to the left.
struct PlacedWall {
    PlacedWall(const API_Guid& identity, std::size_t order, const Wall& dimensions);

    API_Coord ToLocal(const API_Coord& world) const;
    API_Coord ToWorld(const API_Coord& local) const;
    API_Coord VectorToLocal(const API_Coord& world) const;
    API_Coord VectorToWorld(const API_Coord& local) const;

    API_Guid guid;
    std::size_t serial; ///< higher for a wall that was added later
    Wall wall;
    double length;
    API_Coord direction;
    std::array<double, 2> flankY{};
};

} // namespace standin
