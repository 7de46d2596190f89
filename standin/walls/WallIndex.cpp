/*
 * Files walls in one quadtree per story and collects the candidates around a given wall. Insert
 * and Erase walk down through the quarters that the wall touches until a square is small enough
 * for it, while Collect goes on through all existing touched quarters, since shorter walls are
 * filed deeper. Both walks derive the squares afresh from the wall's geometry, so a wall must be
 * erased with the same geometry with which it was inserted.
 */
#include "walls/WallIndex.hpp"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double kWorldHalfSize = 1 << 25; // well beyond the largest coordinate of a scene
// Ends the descent for very short, thin walls, which would otherwise be filed ever deeper.
constexpr double kSmallestHalfSize = 0.25;
constexpr double kHalfSizesPerLength = 4;
// Widens both tests in Touches, so a wall that only just misses a square still counts as touching
// it.
constexpr double kMargin = 2 * kSamePoint;

} // namespace

struct WallIndex::Square {
    API_Coord centre;
    double halfSize = kWorldHalfSize;

    Square Quarter(std::size_t index) const
    {
        const double half = halfSize / 2;
        return {{centre.x + (index % 2 == 0 ? -half : half), centre.y + (index < 2 ? -half : half)}, half};
    }

    bool IsSizedFor(const PlacedWall& placed) const
    {
        // A wall 4 long and 0.3 thick allows max(0.25, 1, 0.3) = 1, so it is filed in squares with
        // a half size of 1.
        return halfSize <= std::max({kSmallestHalfSize, placed.length / kHalfSizesPerLength, placed.wall.thickness});
    }

    /// Two rectangles are apart only if they are apart along an axis of one of them.
    bool Touches(const PlacedWall& placed) const
    {
        const Wall& wall = placed.wall;
        // A cheap test along the world axes comes first and rejects most distant squares without a
        // change of frame. The second test uses the wall's own axes, where the square's reach
        // depends on the wall's direction: it is halfSize along a world axis and about 1.41 times
        // that at 45 degrees.
        const double worldReach = halfSize + wall.thickness + kMargin;
        if (centre.x + worldReach < std::min(wall.begin.x, wall.end.x) ||
            centre.x - worldReach > std::max(wall.begin.x, wall.end.x) ||
            centre.y + worldReach < std::min(wall.begin.y, wall.end.y) ||
            centre.y - worldReach > std::max(wall.begin.y, wall.end.y))
            return false;
        const API_Coord local = placed.ToLocal(centre);
        const double reach = halfSize * (std::abs(placed.direction.x) + std::abs(placed.direction.y)) + kMargin;
        return local.x + reach >= 0 && local.x - reach <= placed.length && local.y + reach >= placed.flankY[kRight] &&
               local.y - reach <= placed.flankY[kLeft];
    }
};

void WallIndex::Node::Insert(const Square& square, const PlacedWall& wall)
{
    if (square.IsSizedFor(wall)) {
        walls.push_back(&wall);
        return;
    }
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        if (!square.Quarter(i).Touches(wall))
            continue;
        if (!quarters[i])
            quarters[i] = std::make_unique<Node>();
        quarters[i]->Insert(square.Quarter(i), wall);
    }
}

void WallIndex::Node::Erase(const Square& square, const PlacedWall& wall)
{
    if (square.IsSizedFor(wall)) {
        std::erase(walls, &wall);
        return;
    }
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        if (!quarters[i] || !square.Quarter(i).Touches(wall))
            continue;
        quarters[i]->Erase(square.Quarter(i), wall);
        // Dropping empty nodes on the way back up lets the parent become empty in turn. The
        // story's root stays in the map.
        if (quarters[i]->IsEmpty())
            quarters[i].reset();
    }
}

void WallIndex::Node::Collect(const Square& square, const PlacedWall& wall, std::vector<const PlacedWall*>& found) const
{
    found.insert(found.end(), walls.begin(), walls.end());
    for (std::size_t i = 0; i < quarters.size(); ++i)
        if (quarters[i] && square.Quarter(i).Touches(wall))
            quarters[i]->Collect(square.Quarter(i), wall, found);
}

bool WallIndex::Node::IsEmpty() const
{
    return walls.empty() && std::all_of(quarters.begin(), quarters.end(), [](const auto& node) { return !node; });
}

void WallIndex::Insert(const PlacedWall& wall)
{
    stories[wall.wall.story].Insert({}, wall);
}

void WallIndex::Erase(const PlacedWall& wall)
{
    stories.at(wall.wall.story).Erase({}, wall);
}

std::vector<const PlacedWall*> WallIndex::Near(const PlacedWall& wall) const
{
    std::vector<const PlacedWall*> found;
    // The story must have had a wall inserted, or at() throws.
    stories.at(wall.wall.story).Collect({}, wall, found);
    std::erase(found, &wall);
    // A wall filed in several squares is found several times. Serials are unique to a wall, so
    // sorting by them puts the repeats side by side for unique.
    std::sort(found.begin(), found.end(),
              [](const PlacedWall* a, const PlacedWall* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace standin
