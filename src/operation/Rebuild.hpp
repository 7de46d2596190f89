#pragma once

#include "gs/Guid.hpp"

/// Recomputes the tiles of an element after something next to it or in it came, changed or went. A tiled wall side ends
/// up with one tile for each face; one without any face keeps its tiles.
void RebuildTilesOfElement(API_Guid guid);
