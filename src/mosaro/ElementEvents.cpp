#include "mosaro/ElementEvents.hpp"

#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "operation/Dependencies.hpp"
#include "operation/Links.hpp"
#include "operation/Rebuild.hpp"
#include "operation/Regenerate.hpp"

#include <optional>

namespace {

// The three handlers return the elements whose dependency the reported one is, or was until now.

GS::Array<API_Guid> OnCreated(const API_ElementHeader& element)
{
    if (element.type != ElementType::Wall && element.type != ElementType::Opening)
        return {};
    bool carriesTiles = false;
    GS::Array<API_Guid> affectedElements = CollectAffectedTiledElements(element.guid, carriesTiles);
    for (const API_Guid& affected : affectedElements) {
        RebuildTilesOfElement(affected);
        HostApi_Element_Link(element.guid, affected, LinkDependency);
    }
    // Also when it touches no tiles now: it may be moved to some.
    HostApi_Element_AttachObserver(element.guid, 0);
    return affectedElements;
}

GS::Array<API_Guid> OnChanged(const API_Guid& guid)
{
    bool carriesTiles = false;
    const GS::Array<API_Guid> affectedElements = CollectAffectedTiledElements(guid, carriesTiles);
    GS::Array<API_Guid> shaped = RebuildDependentTiles(guid, affectedElements);
    if (carriesTiles)
        RegenerateTilesOfElement(guid);
    for (const API_Guid& affected : affectedElements) {
        RebuildTilesOfElement(affected);
        LinkDependentElement(guid, affected);
        shaped.push_back(affected);
    }
    return shaped;
}

/// The element can no longer be read; its links tell what it was.
GS::Array<API_Guid> OnDeleted(const API_Guid& guid)
{
    GS::Array<API_Guid> shaped;
    bool tilesDeleted = false;
    std::optional<API_Guid> base;
    for (const ElementLink& link : ReadLinks(guid)) {
        if (link.flags == LinkDependency) {
            RebuildTilesOfElement(link.target);
            shaped.push_back(link.target);
        } else if (link.flags == LinkTileToBase) {
            base = link.target;
        } else if (IsTileLink(link.flags) && !tilesDeleted) {
            DeleteLinkedTiles(guid);
            tilesDeleted = true;
        }
    }
    if (base) {
        HostApi_Element_Unlink(*base, guid);
        RefreshLinksAfterTileDelete(*base);
    }
    return shaped;
}

void Dispatch(const API_ElementNotification& notification)
{
    GS::Array<API_Guid> shaped;
    switch (notification.event) {
    case ElementEvent::Created:
    case ElementEvent::Copied:
        shaped = OnCreated(notification.header);
        break;
    case ElementEvent::Changed:
    case ElementEvent::Edited:
        shaped = OnChanged(notification.header.guid);
        break;
    case ElementEvent::Deleted:
        shaped = OnDeleted(notification.header.guid);
        break;
    case ElementEvent::Refreshed:
        RegenerateTilesOfElement(notification.header.guid);
        break;
    }
    // An opening shows on joined walls too: as a reveal that is flush with their side, or a gap in what covers it.
    if (notification.header.type == ElementType::Opening)
        for (const API_Guid& owner : shaped)
            RebuildStaleJoinedWalls(owner);
}

} // namespace

GSErrCode ElementEventHandler(const API_ElementNotification* notification)
{
    if (notification != nullptr)
        Guarded([&] { Dispatch(*notification); });
    return NoError;
}
