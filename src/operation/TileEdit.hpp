#pragma once

#include "host/Owners.hpp"
#include "operation/Links.hpp"
#include "operation/SideLines.hpp"
#include "operation/SlabFace.hpp"
#include "operation/WallSide.hpp"

// The steps that regenerating and rebuilding share.

/// What both ask for when they read a slab's polygon.
constexpr UInt32 kEditedSlabMemoMask = 0xC0000 | kMemoPolygon;

struct LinkedTile {
    API_Element record;
    ElementLinkFlag flags = LinkUnknown;
};

/// Those targets of the links that are readable objects, in order.
std::vector<LinkedTile> ReadLinkedTiles(const GS::Array<ElementLink>& links);

/// The sides of a wall during one pass over its tiles. Each is described once, when its first tile needs it.
class WallSides {
public:
    explicit WallSides(const API_Element& element) : wall(element), lines(ReadSideLines(element)) {}

    const API_Element& Wall() const { return wall; }
    /// Null when the wall has no outline of four corners.
    const WallSide* Side(int side);

private:
    API_Element wall;
    std::optional<SideLines> lines;
    std::array<std::optional<WallSide>, 2> sides;
};

/// Collects the changes to one existing tile. False when its parameters cannot be read: leave such a tile alone.
class TileEdit {
public:
    explicit TileEdit(const API_Element& object) : tile(object), memo(object.header.guid, kMemoParameters) {}
    explicit operator bool() const { return static_cast<bool>(memo); }

    /// Whether the tile's outline is none of its side's faces. False where a rebuild could not give it another: without
    /// a readable outline, or on a side without faces.
    bool IsStale(WallSides& sides) const;

    /// Puts the tile on the side that it was made for, with all parameters but the outline, and returns that side.
    /// Without a side the tile follows in story and level only.
    const WallSide* FollowWall(WallSides& sides);
    /// Takes the slab's outline and place in the plan.
    void FollowSlab(const SlabFace& face);

    void SetOutline(const TilePolygon& polygon);
    void SetStory(std::int16_t story);
    void SetLevel(double level);

    /// Hands the changes to the host. If it refuses, the tile stays as it was.
    void Commit() const;
    const API_Element& Record() const { return tile; }

private:
    void SetPlace(const API_Coord& position, double angle);

    API_Element tile;
    API_ElementMask mask;
    ElementMemo memo;
};

/// Applies the same change to every tile whose parameters can be read.
void EditEachTile(const std::vector<LinkedTile>& tiles, const std::function<void(TileEdit&)>& change);
