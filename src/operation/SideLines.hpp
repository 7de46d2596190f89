#pragma once

#include "api/Element.hpp"

#include <optional>

/// Moves the segment to its left (to its right for a negative distance) and returns it.
API_Sector OffsetSideLine(API_Sector& segment, double distance);

/// Whether the face of side 0 or 1 lies to the left of the wall's reference line.
bool IsLeftSide(const API_WallType& wall, int side);

/// The reference line moved to the face of side 0 or 1.
API_Sector FaceLine(const API_WallType& wall, int side);

/// The two long sides of a wall. Both run the way of its reference line.
struct SideLines {
    API_Sector a;
    API_Sector b;

    /// A point half-way between the two belongs to B.
    bool IsNearerToA(const API_Coord& point) const;
    bool IsALeft() const;

    /// The stretch of A (or B) that faces the other line, directed so that the wall lies to its right.
    API_Sector Pick(bool lineA) const;
};

/// The long sides of the wall's outline. Nothing when that cannot be read or is not one contour of four corners.
std::optional<SideLines> ReadSideLines(const API_Element& wall);
