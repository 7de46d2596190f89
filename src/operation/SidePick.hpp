#pragma once

#include "api/Element.hpp"

#include <optional>

struct PickedSide {
    API_Sector line;
    int number = 0; ///< 1 for side line A, 0 for B
};

/// Zooms to the wall and lets the user click one of its sides. Nothing when the user gives up.
std::optional<PickedSide> PickWallSide(const API_Element& wall);

/// The host calls this during the pick for each move of the cursor. It marks the side that a click would choose.
void SideRubberLineCallback(const API_Coord3D* cursor);
