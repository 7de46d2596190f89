/*
 * Lays tiles by selecting an element and pressing a palette button, then reads them back through
 * the host's links. LinkedTiles picks a base element's tiles by link flags; RingsOf decodes their
 * outlines, on which the areas and world points build. Expected placements come from
 * ExpectedFrame, and IsPlaced compares them for both StandsOn and SameTile.
 */
#include "support/Tiles.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The order of these values matters: TilesOf without a side asks for the range 2 to 4, which takes
// in both wall sides and slabs.
constexpr UInt32 kSide1Link = 2;
constexpr UInt32 kSide0Link = 3;
constexpr UInt32 kSlabLink = 4;

// The tolerance is absolute and serves lengths and angles alike. NaN is near nothing, not even
// itself.
bool Near(double a, double b)
{
    return std::abs(a - b) <= kTileTolerance;
}

// Both ends of the flag range are included. The tiles keep the order of the links, and a link
// whose target is not found as an object is passed over.
std::vector<Tile> LinkedTiles(const standin::Host& host, const API_Guid& base, UInt32 firstFlags, UInt32 lastFlags)
{
    std::vector<Tile> tiles;
    for (const standin::Link& link : host.LinksFrom(base)) {
        const Tile* tile = host.FindObject(link.target);
        if (tile != nullptr && link.flags >= firstFlags && link.flags <= lastFlags)
            tiles.push_back(*tile);
    }
    return tiles;
}

std::vector<Tile> Lay(standin::Host& host, const API_Guid& base, const std::string& button, standin::StepPlan plan)
{
    // New tiles are told from earlier ones by position alone, so their links must come after the
    // existing ones. With 2 tiles before and 5 after, the last 3 are returned.
    const auto earlier = std::ssize(TilesOf(host, base));
    host.BeginStep();
    host.Select({base});
    // The plan comes with a second step, begun after the selection, so that the press runs under
    // it.
    host.BeginStep(std::move(plan));
    host.Press(button);
    const std::vector<Tile> tiles = TilesOf(host, base);
    // The minimum keeps the start within the list when the press left fewer tiles than before; the
    // result is then empty.
    return {tiles.begin() + std::min(earlier, std::ssize(tiles)), tiles.end()};
}

testing::AssertionResult IsPlaced(const Tile& tile, const SideFrame& frame, double level, int story)
{
    const API_ObjectType& is = tile.fields;
    // The remainder brings the difference into the range from -pi to pi, so angles a full turn
    // apart are equal. This matters at pi and -pi, which are the same direction and can both come
    // out of atan2.
    if (Near(is.position.x, frame.origin.x) && Near(is.position.y, frame.origin.y) &&
        Near(std::remainder(is.angle - frame.angle, 2 * std::numbers::pi), 0) && Near(is.level, level) &&
        tile.header.story == story)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "tile " << tile.serial << " has x, y, angle, level, story "
           << testing::PrintToString(std::tuple(is.position.x, is.position.y, is.angle, is.level, tile.header.story))
           << " instead of "
           << testing::PrintToString(std::tuple(frame.origin.x, frame.origin.y, frame.angle, level, story));
}

bool SameParameter(const standin::Parameter& a, const standin::Parameter& b)
{
    // With both ends given, std::equal also compares the lengths, so it never reads past the
    // shorter array.
    return a.name == b.name && Near(a.real, b.real) && a.text == b.text && a.rows == b.rows && a.columns == b.columns &&
           std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end(), Near);
}

std::string Describe(const standin::Parameter& parameter)
{
    return parameter.name + " = " +
           (parameter.kind == ParameterKind::RealArray ? testing::PrintToString(parameter.values)
                                                       : testing::PrintToString(parameter.real));
}

} // namespace

SideFrame ExpectedFrame(const standin::Wall& wall, int side)
{
    // Side 1 is the left face unless the wall is flipped, and side 0 is the other one.
    const bool left = (side == 1) != wall.flipped;
    const API_Coord from = left ? wall.begin : wall.end;
    const API_Coord to = left ? wall.end : wall.begin;
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    const double distance = side == 1 ? wall.side1Distance : wall.thickness - wall.side1Distance;
    // (-sin, cos) points to the left of the direction. The right face runs from end to begin, so
    // its left is outwards too, and one formula serves both. A wall from (0, 0) to (10, 0), 0.3
    // thick with a side 1 distance of 0.1, gives (0, 0.1) at angle 0 for side 1 and (10, -0.2) at
    // angle pi for side 0.
    return {{from.x - std::sin(angle) * distance, from.y + std::cos(angle) * distance}, angle};
}

API_Coord ClickOn(const standin::Wall& wall, int side)
{
    constexpr double kInFront = 0.05;
    const auto [origin, angle] = ExpectedFrame(wall, side);
    // Half the length of the reference line leads to the middle. On side 0 of the wall in the
    // example above, the click lands at (5, -0.25).
    const double along = std::hypot(wall.end.x - wall.begin.x, wall.end.y - wall.begin.y) / 2;
    return {origin.x + std::cos(angle) * along - std::sin(angle) * kInFront,
            origin.y + std::sin(angle) * along + std::cos(angle) * kInFront};
}

std::vector<Tile> TileWall(standin::Host& host, const API_Guid& wall, int side)
{
    // The wall is looked up at the time of the call, so the click follows earlier edits. The guid
    // must name a drawn wall.
    return Lay(host, wall, "Wall", {.clicks = {ClickOn(std::get<standin::Wall>(*host.FindDrawn(wall)), side)}});
}

std::vector<Tile> TileSlab(standin::Host& host, const API_Guid& slab)
{
    return Lay(host, slab, "Slab", {});
}

std::vector<Tile> TilesOf(const standin::Host& host, const API_Guid& base)
{
    return LinkedTiles(host, base, kSide1Link, kSlabLink);
}

std::vector<Tile> TilesOf(const standin::Host& host, const API_Guid& wall, int side)
{
    const UInt32 flags = side == 1 ? kSide1Link : kSide0Link;
    return LinkedTiles(host, wall, flags, flags);
}

std::vector<API_Guid> GuidsOf(const std::vector<Tile>& tiles)
{
    std::vector<API_Guid> guids(tiles.size());
    std::transform(tiles.begin(), tiles.end(), guids.begin(), [](const Tile& tile) { return tile.header.guid; });
    return guids;
}

UInt32 FlagsBetween(const standin::Host& host, const API_Guid& source, const API_Guid& target)
{
    for (const standin::Link& link : host.LinksFrom(source))
        if (link.target == target)
            return link.flags;
    return 0;
}

const standin::Parameter& ParameterOf(const Tile& tile, std::string_view name)
{
    // The result refers into the tile, so the tile must outlive it.
    for (const standin::Parameter& parameter : tile.parameters)
        if (parameter.name == name)
            return parameter;
    throw std::out_of_range("the tile has no parameter " + std::string(name));
}

std::vector<TileRing> RingsOf(const Tile& tile)
{
    // Each row holds three numbers, the last two being x and y. A negative first number closes the
    // ring, and that row adds no point.
    const std::vector<double>& values = ParameterOf(tile, "mm_coords").values;
    std::vector<TileRing> rings;
    TileRing ring;
    for (std::size_t row = 0; row + 2 < values.size(); row += 3) {
        if (values[row] >= 0) {
            ring.push_back({values[row + 1], values[row + 2]});
            continue;
        }
        // The size check keeps back() away from an empty ring and spares a single point, which
        // would equal itself.
        if (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        rings.push_back(ring);
        ring.clear();
    }
    return rings;
}

double RingArea(const TileRing& ring)
{
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const API_Coord& next = ring[(i + 1) % ring.size()];
        // Shoelace formula, with the modulo joining the last point to the first. A ring (0, 0),
        // (4, 0), (4, 3), (0, 3) sums to 24 and so has the area 12.
        twice += ring[i].x * next.y - ring[i].y * next.x;
    }
    return twice / 2;
}

double AreaOf(const Tile& tile)
{
    const std::vector<TileRing> rings = RingsOf(tile);
    double area = 0;
    // The absolute value makes the winding irrelevant: an outline of 12 with a hole of 1 gives 11
    // either way round.
    for (std::size_t i = 0; i < rings.size(); ++i)
        area += (i == 0 ? 1 : -1) * std::abs(RingArea(rings[i]));
    return area;
}

std::vector<double> AreasOf(const std::vector<Tile>& tiles)
{
    std::vector<double> areas(tiles.size());
    std::transform(tiles.begin(), tiles.end(), areas.begin(), AreaOf);
    return areas;
}

std::vector<std::vector<API_Coord3D>> WorldRings(const Tile& tile)
{
    const API_ObjectType& place = tile.fields;
    const double cosine = std::cos(place.angle);
    const double sine = std::sin(place.angle);
    const bool stands = tile.partName == "wall";
    std::vector<std::vector<API_Coord3D>> rings;
    for (const TileRing& ring : RingsOf(tile)) {
        rings.emplace_back();
        for (const API_Coord& point : ring) {
            // A standing tile's y is a height, so it goes into z instead of the plan. At (10,
            // -0.2), angle pi and level 0, the point (2, 1) becomes (8, -0.2, 1) on a wall and (8,
            // -1.2, 0) on a slab.
            const double across = stands ? 0 : point.y;
            rings.back().push_back({place.position.x + cosine * point.x - sine * across,
                                    place.position.y + sine * point.x + cosine * across,
                                    place.level + (stands ? point.y : 0)});
        }
    }
    return rings;
}

testing::AssertionResult SameTile(const Tile& actual, const Tile& expected)
{
    if (actual.partName != expected.partName || actual.parameters.size() != expected.parameters.size())
        return testing::AssertionFailure() << "a " << actual.partName << " tile with " << actual.parameters.size()
                                           << " parameters differs from a " << expected.partName << " tile";
    // Parameters are compared by index, so their order counts as well. The equal counts checked
    // above keep the index valid for both tiles.
    for (std::size_t i = 0; i < actual.parameters.size(); ++i)
        if (!SameParameter(actual.parameters[i], expected.parameters[i]))
            return testing::AssertionFailure() << "tile " << actual.serial << " has " << Describe(actual.parameters[i])
                                               << " instead of " << Describe(expected.parameters[i]);
    return IsPlaced(actual, {expected.fields.position, expected.fields.angle}, expected.fields.level,
                    expected.header.story);
}

testing::AssertionResult SameTiles(const std::vector<Tile>& actual, const std::vector<Tile>& expected)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " tiles instead of " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (testing::AssertionResult same = SameTile(actual[i], expected[i]); !same)
            return same;
    return testing::AssertionSuccess();
}

testing::AssertionResult StandsOn(const Tile& tile, const standin::Wall& wall, int side)
{
    return IsPlaced(tile, ExpectedFrame(wall, side), wall.bottom, wall.story);
}
