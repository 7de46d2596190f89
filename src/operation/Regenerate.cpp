#include "operation/Regenerate.hpp"

#include "operation/Links.hpp"
#include "operation/TileEdit.hpp"
#include "operation/WallChecks.hpp"

#include <map>

namespace {

void RegenerateWallTiles(const API_Element& wall, const std::vector<LinkedTile>& tiles)
{
    if (!AcceptWallShape(wall.wall))
        return;

    WallSides sides(wall);
    std::map<ElementLinkFlag, std::size_t> tilesMet;
    for (const LinkedTile& tile : tiles) {
        const std::size_t index = tilesMet[tile.flags]++;
        TileEdit edit(tile.record);
        if (!edit)
            continue;
        // With more tiles than faces, as on a side that was tiled twice, the faces are dealt out again.
        const WallSide* side = edit.FollowWall(sides);
        if (side != nullptr && !side->faces.empty())
            edit.SetOutline(side->faces[index % side->faces.size()]);
        edit.Commit();
    }
}

/// How far the change that is being reported raised the slab; 0 when the host does not tell.
double SlabRise(const API_Element& slab)
{
    API_Element previous;
    if (HostApi_Notify_GetPreviousElement(&previous, nullptr, 0, 0) != NoError ||
        previous.header.guid != slab.header.guid)
        return 0;
    return SlabLevel(slab.slab) - SlabLevel(previous.slab);
}

void RegenerateSlabTiles(const API_Element& slab, const std::vector<LinkedTile>& tiles)
{
    const double rise = SlabRise(slab);
    const auto face = ReadSlabFace(slab.header.guid, kEditedSlabMemoMask);
    if (!face)
        return;

    EditEachTile(tiles, [&](TileEdit& edit) {
        edit.SetStory(slab.header.story);
        // Moved, not set: the user may have given the tile an offset of its own.
        edit.SetLevel(edit.Record().object.level + rise);
        edit.FollowSlab(*face);
    });
}

} // namespace

void RegenerateTilesOfElement(API_Guid guid)
{
    const std::vector<LinkedTile> tiles = ReadLinkedTiles(ReadLinks(guid));
    const auto base = tiles.empty() ? std::nullopt : ReadElement(guid);
    if (!base)
        return;

    if (base->header.type == ElementType::Wall)
        RegenerateWallTiles(*base, tiles);
    else if (base->header.type == ElementType::Slab)
        RegenerateSlabTiles(*base, tiles);
    else
        EditEachTile(tiles, [&](TileEdit& edit) { edit.SetStory(base->header.story); });
}
