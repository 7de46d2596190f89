#pragma once

#include "gs/Guid.hpp"

/// Recomputes the tiles of an element that was itself changed. No tile is created or deleted. Call it only while the
/// host reports that element: a slab's tiles move by the difference to its previous record.
void RegenerateTilesOfElement(API_Guid guid);
