#include "mosaro/ElementEvents.hpp"

#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "operation/Dependencies.hpp"
#include "operation/Links.hpp"
#include "operation/Rebuild.hpp"
#include "operation/Regenerate.hpp"

#include <optional>

namespace {

void OnCreated(const API_ElementHeader& element)
{
    if (element.type != ElementType::Wall && element.type != ElementType::Opening)
        return;
    bool carriesTiles = false;
    for (const API_Guid& affected : CollectAffectedTiledElements(element.guid, carriesTiles)) {
        RebuildTilesOfElement(affected);
        HostApi_Element_Link(element.guid, affected, LinkDependency);
    }
    // Also when it touches no tiles now: it may be moved to some.
    HostApi_Element_AttachObserver(element.guid, 0);
}

void OnChanged(const API_Guid& guid)
{
    bool carriesTiles = false;
    const GS::Array<API_Guid> affectedElements = CollectAffectedTiledElements(guid, carriesTiles);
    RebuildDependentTiles(guid, affectedElements);
    if (carriesTiles)
        RegenerateTilesOfElement(guid);
    for (const API_Guid& affected : affectedElements) {
        RebuildTilesOfElement(affected);
        LinkDependentElement(guid, affected);
    }
}

/// The element can no longer be read; its links tell what it was.
void OnDeleted(const API_Guid& guid)
{
    bool tilesDeleted = false;
    std::optional<API_Guid> base;
    for (const ElementLink& link : ReadLinks(guid)) {
        if (link.flags == LinkDependency) {
            RebuildTilesOfElement(link.target);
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
}

void Dispatch(const API_ElementNotification& notification)
{
    switch (notification.event) {
    case ElementEvent::Created:
    case ElementEvent::Copied:
        OnCreated(notification.header);
        break;
    case ElementEvent::Changed:
    case ElementEvent::Edited:
        OnChanged(notification.header.guid);
        break;
    case ElementEvent::Deleted:
        OnDeleted(notification.header.guid);
        break;
    case ElementEvent::Refreshed:
        RegenerateTilesOfElement(notification.header.guid);
        break;
    }
}

} // namespace

GSErrCode ElementEventHandler(const API_ElementNotification* notification)
{
    if (notification != nullptr)
        Guarded([&] { Dispatch(*notification); });
    return NoError;
}
