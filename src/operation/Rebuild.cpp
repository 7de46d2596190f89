#include "operation/Rebuild.hpp"

#include "operation/TileEdit.hpp"
#include "operation/TileObjects.hpp"

#include <map>

namespace {

/// The progress through the tiles that are linked with one of the two wall flags.
struct SideCount {
    std::size_t total = 0; ///< links, readable or not
    std::size_t met = 0;
    std::size_t faceLimit = 0; ///< 0 until the side is known to have faces

    bool IsSurplus() const { return faceLimit != 0 && met > faceLimit; }
};

/// The parameters that the host has stored for the tile, or null. The caller owns them.
GSHandle ReadStoredParameters(const API_Guid& tile)
{
    API_OpenedParameters opened;
    HostApi_Goodies_OpenParams({tile, 0, ElementType::Object});
    HostApi_Goodies_GetParams(&opened);
    HostApi_Goodies_CloseParams();
    return opened.parameters;
}

/// Commits a side's last tile and gives each further face a copy of it, which keeps what the user has set on that tile.
void CommitAndAddTiles(const TileEdit& last, const API_Element& wall, const WallSide& side, std::size_t firstBareFace,
                       ElementLinkFlag flag)
{
    const ParameterList parameters(ReadStoredParameters(last.Record().header.guid));
    last.Commit();
    if (parameters.handle == nullptr)
        return;
    side.WriteParameters(parameters.handle);
    for (std::size_t i = firstBareFace; i < side.faces.size(); ++i)
        CreateLinkedTileObject(wall.header.guid, wall.header.story, last.Record(), parameters.handle, side.faces[i],
                               flag);
}

void RebuildWallTile(const LinkedTile& tile, WallSides& sides, SideCount& count)
{
    TileEdit edit(tile.record);
    if (!edit)
        return;

    const WallSide* side = edit.FollowWall(sides);
    const std::size_t faceCount = side != nullptr ? side->faces.size() : 0;
    if (count.faceLimit == 0)
        count.faceLimit = faceCount;
    if (count.met <= faceCount)
        edit.SetOutline(side->faces[count.met - 1]);

    if (count.met == count.total && count.total < faceCount)
        CommitAndAddTiles(edit, sides.Wall(), *side, count.total, tile.flags);
    else
        edit.Commit();
}

void RebuildWallTiles(const API_Element& wall, const GS::Array<ElementLink>& links,
                      const std::vector<LinkedTile>& tiles)
{
    std::map<ElementLinkFlag, SideCount> counts;
    for (const ElementLink& link : links)
        ++counts[link.flags].total;

    WallSides sides(wall);
    GS::Array<API_Guid> surplus;
    for (const LinkedTile& tile : tiles) {
        if (tile.flags != LinkWallTileSide1 && tile.flags != LinkWallTileSide0)
            continue;
        SideCount& count = counts[tile.flags];
        ++count.met;
        if (!count.IsSurplus())
            RebuildWallTile(tile, sides, count);
        // Asked again: when earlier tiles were unreadable, this one is the first to learn the number of faces.
        if (count.IsSurplus())
            surplus.push_back(tile.record.header.guid);
    }
    if (!surplus.empty())
        HostApi_Element_Delete(surplus);
}

void RebuildSlabTiles(const API_Guid& slab, const std::vector<LinkedTile>& tiles)
{
    if (const auto face = ReadSlabFace(slab, kEditedSlabMemoMask))
        EditEachTile(tiles, [&](TileEdit& edit) { edit.FollowSlab(*face); });
}

} // namespace

void RebuildTilesOfElement(API_Guid guid)
{
    const GS::Array<ElementLink> links = ReadLinks(guid);
    const std::vector<LinkedTile> tiles = ReadLinkedTiles(links);
    const auto base = tiles.empty() ? std::nullopt : ReadElement(guid);
    if (!base)
        return;

    if (base->header.type == ElementType::Wall)
        RebuildWallTiles(*base, links, tiles);
    else if (base->header.type == ElementType::Slab)
        RebuildSlabTiles(guid, tiles);
}
