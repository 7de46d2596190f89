#pragma once

#include "operation/TileFace.hpp"

/// All that the tiles of one wall side share, and their faces. Placing, regenerating and rebuilding all take it from
/// here, so a recomputed tile equals a freshly placed one.
struct WallSide {
    int side = 0;     ///< 0 or 1, as the wall model counts
    API_Coord origin; ///< on the face, where the outlines have x = 0
    double angle = 0; ///< of the outlines' x axis in the plan
    double length = 0;
    double height = 0;
    std::vector<double> junctionAngles;
    std::vector<TileFace> faces;

    /// Writes every "mm_" parameter but the outline.
    void WriteParameters(GSHandle parameters) const;
};

/// Describes the side that a picked side line (SideLines::Pick) lies on, and makes the joined walls dependencies of the
/// wall. Throws when the wall can no longer be read.
WallSide DescribeWallSide(const API_Element& wall, const API_Sector& sideLine);

/// The side, 0 or 1, that a tile with these parameters was made for.
int ReadTileSide(GSHandle parameters);
