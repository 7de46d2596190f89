#pragma once

#include "api/Element.hpp"

#include <vector>

/// Adds the angles at which the tiles of a wall side end: one or two for each joined wall, and a right angle for each
/// free end. Every joined wall becomes a dependency of the wall. An unreadable wall leaves the list as it is.
void CollectWallJunctionAngles(API_Guid wall, std::vector<double>& angles, const API_Sector& sideLine);
