#pragma once

#include "operation/TilePolygon.hpp"

#include <optional>

/// A slab's outline as its tile carries it: the first vertex at the origin, the first edge along the x axis.
struct SlabFace {
    API_Coord origin;
    double angle = 0;
    TilePolygon polygon;
};

/// Nothing when the slab's polygon cannot be read.
std::optional<SlabFace> ReadSlabFace(API_Guid slab, UInt32 memoMask);

/// The height of the slab's top above its home story.
double SlabLevel(const API_SlabType& slab);
