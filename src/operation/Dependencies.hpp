#pragma once

#include "gs/Array.hpp"
#include "gs/Guid.hpp"

/// The elements whose tiles the element shapes: a wall's connected walls that carry tiles (once for each connection),
/// or an opening's owner. `carriesTiles` tells whether it has tiles of its own.
GS::Array<API_Guid> CollectAffectedTiledElements(API_Guid guid, bool& carriesTiles);

/// Ends the element's dependencies on all that it no longer affects, rebuilding their tiles one last time, and
/// returns those elements.
GS::Array<API_Guid> RebuildDependentTiles(API_Guid guid, const GS::Array<API_Guid>& stillAffected);

/// Rebuilds those of the wall's connected walls that have a tile whose outline is no longer a face. The others are left
/// alone, because a rebuild would delete a second set and bring back tiles that the user deleted.
void RebuildStaleJoinedWalls(API_Guid wall);

/// Once a base has lost its last tile, its connected walls stop being its dependencies.
void RefreshLinksAfterTileDelete(API_Guid base);
