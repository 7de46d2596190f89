#pragma once

#include "host/Host.hpp"

#include <gtest/gtest.h>

// Laying tiles as a user does, and reading them as the object library does. Nothing here uses the add-on's own code.
// A side is the host's side 1 or side 0 of a wall. Tiles are copies, so they outlive later edits.

using Tile = standin::Object;
using TileRing = std::vector<API_Coord>;

/// Outlines are cut to micrometres.
constexpr double kTileTolerance = 1e-5;

/// Where a wall side's tiles belong, from the wall's dimensions alone: the face left of the reference line runs from
/// begin to end, the other one back.
struct SideFrame {
    API_Coord origin;
    double angle = 0;
};
SideFrame ExpectedFrame(const standin::Wall& wall, int side);

/// A point just in front of the middle of a side.
API_Coord ClickOn(const standin::Wall& wall, int side);

/// Both need the palette (menu item 1), start a new step and return the tiles that they made.
std::vector<Tile> TileWall(standin::Host& host, const API_Guid& wall, int side);
std::vector<Tile> TileSlab(standin::Host& host, const API_Guid& slab);

/// In link order.
std::vector<Tile> TilesOf(const standin::Host& host, const API_Guid& base);
std::vector<Tile> TilesOf(const standin::Host& host, const API_Guid& wall, int side);
std::vector<API_Guid> GuidsOf(const std::vector<Tile>& tiles);

/// The flags of the link from source to target; 0 when there is none.
UInt32 FlagsBetween(const standin::Host& host, const API_Guid& source, const API_Guid& target);

/// Throws std::out_of_range when the tile has no such parameter.
const standin::Parameter& ParameterOf(const Tile& tile, std::string_view name);

/// The outline and then the holes of "mm_coords", without the rows that repeat a ring's first point at its end.
std::vector<TileRing> RingsOf(const Tile& tile);
/// Positive for a counter-clockwise ring.
double RingArea(const TileRing& ring);
/// The outline less the holes.
double AreaOf(const Tile& tile);
std::vector<double> AreasOf(const std::vector<Tile>& tiles);

/// The rings where position, angle and level put them; z counts from the home story. Wall tiles stand, slab tiles lie.
std::vector<std::vector<API_Coord3D>> WorldRings(const Tile& tile);

/// Equal in part, story, placement and every parameter; identity does not count.
testing::AssertionResult SameTile(const Tile& actual, const Tile& expected);
testing::AssertionResult SameTiles(const std::vector<Tile>& actual, const std::vector<Tile>& expected);

/// Position, angle, level and story are those of this wall side.
testing::AssertionResult StandsOn(const Tile& tile, const standin::Wall& wall, int side);
