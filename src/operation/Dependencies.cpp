/*
 * Keeps tiles in step with what lies next to or in their base element. A LinkDependency link runs
 * from the shaping element to the tiled one, and the code reads these links together with the
 * host's wall relations to decide whose tiles need a rebuild. The recomputing itself is left to
 * RebuildTilesOfElement; the links ended here are dependencies, not tile links.
 */
#include "operation/Dependencies.hpp"

#include "host/Owners.hpp"
#include "operation/Links.hpp"
#include "operation/Rebuild.hpp"
#include "operation/TileEdit.hpp"

#include <algorithm>

namespace {

/// Whether a readable tile of the wall has an outline that is none of its side's faces.
bool HasStaleTile(const API_Guid& guid)
{
    GS::Array<ElementLink> links = ReadLinks(guid);
    // Tile links are filtered out first, so a wall without tiles is not read at all.
    std::erase_if(links, [](const ElementLink& link) { return !IsTileLink(link.flags); });
    const auto wall = links.empty() ? std::nullopt : ReadElement(guid);
    if (!wall)
        return false;

    WallSides sides(*wall);
    const std::vector<LinkedTile> tiles = ReadLinkedTiles(links);
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const LinkedTile& tile) { return TileEdit(tile.record).IsStale(sides); });
}

} // namespace

GS::Array<API_Guid> CollectAffectedTiledElements(API_Guid guid, bool& carriesTiles)
{
    carriesTiles = CarriesTiles(guid);
    const auto element = ReadElement(guid);
    if (element && element->header.type == ElementType::Opening)
        return {element->opening.owner};
    if (!element || element->header.type != ElementType::Wall)
        return {};

    GS::Array<API_Guid> walls = WallRelations(guid).ConnectedWalls();
    std::erase_if(walls, [](const API_Guid& wall) { return !CarriesTiles(wall); });
    return walls;
}

GS::Array<API_Guid> RebuildDependentTiles(API_Guid guid, const GS::Array<API_Guid>& stillAffected)
{
    GS::Array<API_Guid> ended;
    // ReadLinks returns a list of its own, so unlinking inside the loop does not disturb the
    // iteration.
    for (const ElementLink& link : ReadLinks(guid)) {
        if (link.flags != LinkDependency ||
            std::find(stillAffected.begin(), stillAffected.end(), link.target) != stillAffected.end())
            continue;
        if (CarriesTiles(link.target))
            RebuildTilesOfElement(link.target);
        // A target without tiles skips the rebuild, but its link still ends and it is still
        // returned.
        HostApi_Element_Unlink(guid, link.target);
        ended.push_back(link.target);
    }
    return ended;
}

void RebuildStaleJoinedWalls(API_Guid wall)
{
    for (const API_Guid& joined : WallRelations(wall).ConnectedWalls())
        if (HasStaleTile(joined))
            RebuildTilesOfElement(joined);
}

void RefreshLinksAfterTileDelete(API_Guid base)
{
    if (CarriesTiles(base))
        return;
    // The dependency runs from the neighbour to the base, so its flag is read in that direction.
    for (const API_Guid& wall : WallRelations(base).ConnectedWalls())
        if (ReadLinkFlags(wall, base) == LinkDependency)
            HostApi_Element_Unlink(wall, base);
}
