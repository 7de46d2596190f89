#pragma once

#include "operation/Links.hpp"
#include "operation/TilePolygon.hpp"

// Both functions write into the caller's parameter list, and the caller still owns it afterwards.

/// Makes one tile for each face of a wall's picked side, or the one tile of a slab, which needs no side. The side
/// number is 1 for side line A and 0 for B. Tiles that the base already has stay.
void PlaceTilesOnElementSide(API_Guid base, const API_Element& tileTemplate, GSHandle parameters,
                             const API_Sector& sideLine, int sideNumber);

/// Creates a copy of the template with the polygon as its outline, and links it with its base both ways.
void CreateLinkedTileObject(API_Guid base, std::int16_t story, const API_Element& tileTemplate, GSHandle parameters,
                            const TilePolygon& polygon, ElementLinkFlag flag);
