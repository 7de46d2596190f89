#pragma once

#include "api/Interaction.hpp"
#include "gs/Array.hpp"

/// Lays tiles on the selected walls and slabs, asking for the side of each wall. Call it inside an undoable command.
/// It reports its own failures, and lays nothing unless every element passed its checks.
void TileCurrentSelection();

/// The GUID of a wall or slab; the null GUID for anything that cannot be tiled.
API_Guid GetSelectedElementGuid(const API_Neig& item, ElementType type);

/// Checks the walls, has their sides picked, and only then lays the tiles of all the walls and slabs.
void TileSelectedElements(const GS::Array<API_Guid>& guids);
