#pragma once

#include "operation/TilePolygon.hpp"
#include "wallmodel/ModelFace.hpp"

#include <vector>

/// One face of a wall side: x along the wall, y the height. Unlike a slab's, its rings end with their first point
/// again.
struct TileFace : TilePolygon {};

/// One tile face for each model face, in order. A face's first contour is the outline, the others are holes.
std::vector<TileFace> ModelFacesToTileFaces(const std::vector<ModelFace>& faces);
