#include "operation/Dependencies.hpp"

#include "host/Owners.hpp"
#include "operation/Links.hpp"
#include "operation/Rebuild.hpp"

#include <algorithm>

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

void RebuildDependentTiles(API_Guid guid, const GS::Array<API_Guid>& stillAffected)
{
    for (const ElementLink& link : ReadLinks(guid)) {
        if (link.flags != LinkDependency ||
            std::find(stillAffected.begin(), stillAffected.end(), link.target) != stillAffected.end())
            continue;
        if (CarriesTiles(link.target))
            RebuildTilesOfElement(link.target);
        HostApi_Element_Unlink(guid, link.target);
    }
}

void RefreshLinksAfterTileDelete(API_Guid base)
{
    if (CarriesTiles(base))
        return;
    for (const API_Guid& wall : WallRelations(base).ConnectedWalls())
        if (ReadLinkFlags(wall, base) == LinkDependency)
            HostApi_Element_Unlink(wall, base);
}
