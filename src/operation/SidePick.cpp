/*
 * Lets the user pick a wall side by clicking near it. The two side lines are kept in a file-level
 * variable, which must be filled before the host asks for the point, because the rubber-line
 * callback reads it during the pick. Callback and final choice use the same distance test, so the
 * marked side is the one returned.
 */
#include "operation/SidePick.hpp"

#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "operation/SideLines.hpp"

#include <algorithm>

namespace {

constexpr double kZoomMargin = 3.0;
constexpr Int32 kPickCursor = 36;
constexpr Int32 kRubberLineStyle = 2;

/// Of the wall that is being picked. The rubber-line callback is told nothing but the cursor.
SideLines sideLines;

void ZoomTo(const API_WallType& wall)
{
    // A wall may run in any direction, so its ends are sorted first. One from x = 8 to x = 2 gives
    // a view from -1 to 11.
    const auto [xMin, xMax] = std::minmax(wall.begin.x, wall.end.x);
    const auto [yMin, yMax] = std::minmax(wall.begin.y, wall.end.y);
    HostApi_Automate_Zoom({xMin - kZoomMargin, yMin - kZoomMargin, xMax + kZoomMargin, yMax + kZoomMargin}, nullptr,
                          nullptr);
}

} // namespace

std::optional<PickedSide> PickWallSide(const API_Element& wall)
{
    ZoomTo(wall.wall);
    // When the outline is unusable, the computed faces stand in: side 1 as A and side 0 as B,
    // matching the numbers returned below.
    sideLines = ReadSideLines(wall).value_or(SideLines{FaceLine(wall.wall, 1), FaceLine(wall.wall, 0)});

    API_PointRequest request;
    request.prompt = "Click onto a side of the highlighted wall, where you want to place tiles.";
    request.options[1] = true;
    request.cursorForms.fill(kPickCursor);
    if (HostApi_Interface_GetPoint(&request, SideRubberLineCallback) != NoError)
        return std::nullopt;

    const bool lineA = sideLines.IsNearerToA(request.point);
    return PickedSide{sideLines.Pick(lineA), lineA ? 1 : 0};
}

void SideRubberLineCallback(const API_Coord3D* cursor)
{
    if (cursor == nullptr)
        return;
    Guarded([&] {
        const API_Sector& line = sideLines.IsNearerToA({cursor->x, cursor->y}) ? sideLines.a : sideLines.b;
        HostApi_Interface_DrawRubberLine(
            {{line.c1.x, line.c1.y, cursor->z}, {line.c2.x, line.c2.y, cursor->z}, kRubberLineStyle});
    });
}
