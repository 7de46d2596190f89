#pragma once

#include "gs/Array.hpp"
#include "gs/Guid.hpp"

/// The elements whose tiles the element shapes: a wall's connected walls that carry tiles (once for each connection),
/// or an opening's owner. `carriesTiles` tells whether it has tiles of its own.
GS::Array<API_Guid> CollectAffectedTiledElements(API_Guid guid, bool& carriesTiles);

/// Ends the element's dependencies on all that it no longer affects, rebuilding their tiles one last time.
void RebuildDependentTiles(API_Guid guid, const GS::Array<API_Guid>& stillAffected);

/// Once a base has lost its last tile, its connected walls stop being its dependencies.
void RefreshLinksAfterTileDelete(API_Guid base);
