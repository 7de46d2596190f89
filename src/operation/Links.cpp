/*
 * Stores and queries the typed links between elements through the host. A query first fetches the
 * targets of a source and then asks for the flags of each pair, so a single failed flag read costs
 * one link and not the whole list. The yes-or-no questions share one search that stops at the
 * first match, while ReadLinks reads the flags of every target.
 */
#include "operation/Links.hpp"

#include "host/HostApi.hpp"

#include <algorithm>

namespace {

// The list is cleared on failure, so that a partly filled one is not taken for the real links.
GS::Array<API_Guid> ReadTargets(API_Guid source)
{
    GS::Array<API_Guid> targets;
    if (HostApi_Element_GetLinks(source, &targets) != NoError)
        targets.clear();
    return targets;
}

/// Reads flags only up to the first match: a long wall can have hundreds of links.
bool AnyLink(API_Guid source, const GS::Array<API_Guid>& targets, bool (*matches)(ElementLinkFlag))
{
    return std::any_of(targets.begin(), targets.end(),
                       [&](const API_Guid& target) { return matches(ReadLinkFlags(source, target)); });
}

bool IsKnown(ElementLinkFlag flags)
{
    return flags != LinkUnknown;
}

} // namespace

GS::Array<ElementLink> ReadLinks(API_Guid source)
{
    GS::Array<ElementLink> links;
    for (const API_Guid& target : ReadTargets(source))
        links.push_back({target, ReadLinkFlags(source, target)});
    return links;
}

ElementLinkFlag ReadLinkFlags(API_Guid source, API_Guid target)
{
    UInt32 flags = 0;
    if (HostApi_Element_GetLinkFlags(source, target, &flags) != NoError)
        return LinkUnknown;
    // The enum is based on UInt32, so a value outside its names survives the cast. It counts as
    // known but not as a tile link.
    return static_cast<ElementLinkFlag>(flags);
}

bool IsTileLink(ElementLinkFlag flags)
{
    return flags == LinkWallTileSide1 || flags == LinkWallTileSide0 || flags == LinkSlabTile;
}

bool HasAnyLink(API_Guid element)
{
    return AnyLink(element, ReadTargets(element), IsKnown);
}

bool CarriesTiles(API_Guid element)
{
    return AnyLink(element, ReadTargets(element), IsTileLink);
}

void DeleteLinkedTiles(API_Guid element)
{
    GS::Array<API_Guid> tiles;
    // The tiles are gathered before the delete, so the links are not being read while their
    // targets disappear.
    for (const ElementLink& link : ReadLinks(element))
        if (IsTileLink(link.flags))
            tiles.push_back(link.target);
    if (!tiles.empty())
        HostApi_Element_Delete(tiles);
}

void LinkDependentElement(API_Guid source, API_Guid target)
{
    const GS::Array<API_Guid> targets = ReadTargets(source);
    // A link with any flag stops this, so an existing tile link is not turned into a dependency.
    if (std::find(targets.begin(), targets.end(), target) != targets.end())
        return;
    // An element gets its observer together with its first link.
    if (!AnyLink(source, targets, IsKnown))
        HostApi_Element_AttachObserver(source, 0);
    HostApi_Element_Link(source, target, LinkDependency);
}
