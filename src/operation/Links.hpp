#pragma once

#include "gs/Array.hpp"
#include "gs/Guid.hpp"

// Element links are the add-on's only record of which tile belongs where. Nothing here reports a failure: links that
// cannot be read count as none, flags that cannot be read as LinkUnknown.

enum ElementLinkFlag : UInt32 {
    LinkUnknown = 0,
    LinkDependency = 1, ///< a change or deletion of the source rebuilds the target's tiles
    LinkWallTileSide1 = 2,
    LinkWallTileSide0 = 3,
    LinkSlabTile = 4,
    LinkTileToBase = 5,
};

struct ElementLink {
    API_Guid target;
    ElementLinkFlag flags = LinkUnknown;
};

/// The source's links in the host's order.
GS::Array<ElementLink> ReadLinks(API_Guid source);
ElementLinkFlag ReadLinkFlags(API_Guid source, API_Guid target);

/// Whether such a link leads from a wall or slab to one of its tiles.
bool IsTileLink(ElementLinkFlag flags);

bool HasAnyLink(API_Guid element);
bool CarriesTiles(API_Guid element);

/// Deletes the element's tiles in one host call, and nothing else.
void DeleteLinkedTiles(API_Guid element);

/// Makes the source an observed dependency of the target, unless it already links to it.
void LinkDependentElement(API_Guid source, API_Guid target);
