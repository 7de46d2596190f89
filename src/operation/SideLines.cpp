#include "operation/SideLines.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "host/Owners.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSameDirectionTolerance = 0.002;
/// A stretch shorter than this, in metres, has no direction to speak of.
constexpr double kShortestStretch = 1e-6;
/// Four corners and the closing point.
constexpr Int32 kClosedQuadrilateral = 5;

API_Coord Direction(const API_Sector& segment)
{
    return Vector2DFromPoints(segment.c1, segment.c2);
}

double DistanceToLine(const API_Sector& line, const API_Coord& point)
{
    return PointLineDistance2D(line.c1.x, line.c1.y, line.c2.x, line.c2.y, point.x, point.y);
}

} // namespace

API_Sector OffsetSideLine(API_Sector& segment, double distance)
{
    const API_Coord direction = Direction(segment);
    const double angle = std::atan2(direction.y, direction.x);
    for (API_Coord* point : {&segment.c1, &segment.c2}) {
        point->x -= std::sin(angle) * distance;
        point->y += std::cos(angle) * distance;
    }
    return segment;
}

bool IsLeftSide(const API_WallType& wall, int side)
{
    return (side == 0) == wall.flipped;
}

API_Sector FaceLine(const API_WallType& wall, int side)
{
    const double distance = side == 0 ? wall.thickness - wall.side1Distance : wall.side1Distance;
    API_Sector line{wall.begin, wall.end};
    return OffsetSideLine(line, IsLeftSide(wall, side) ? distance : -distance);
}

bool SideLines::IsNearerToA(const API_Coord& point) const
{
    return DistanceToLine(b, point) > DistanceToLine(a, point);
}

bool SideLines::IsALeft() const
{
    // Asked of the other line and not of the reference line, which may lie on either of them.
    return SignedArea2D(b.c1, b.c2, a.c1) > 0;
}

API_Sector SideLines::Pick(bool lineA) const
{
    const API_Sector& line = lineA ? a : b;
    API_Sector stretch = ClampSegmentToLine(line, lineA ? b : a);
    // Between slanting ends the sides of a short wall may not face each other at all. The stretch then comes out empty
    // or backwards, and its direction would name the wrong side.
    if (Dot2D(Direction(stretch), Normalize2D(Direction(line))) < kShortestStretch)
        stretch = line;
    return lineA == IsALeft() ? stretch : SwapSegmentEnds(stretch);
}

std::optional<SideLines> ReadSideLines(const API_Element& wall)
{
    const WallRelations relations(wall.header.guid);
    const auto corners = GS::HandleItems<const API_Coord>(relations.Get().outline);
    const auto contourEnds = GS::HandleItems<const Int32>(relations.Get().contourEnds);
    if (!relations || contourEnds.size() < 2 || contourEnds[1] != kClosedQuadrilateral ||
        corners.size() < kClosedQuadrilateral)
        return std::nullopt;

    const API_Coord along = Vector2DFromPoints(wall.wall.begin, wall.wall.end);
    const double angle = AngleBetweenVectors2D(along, Vector2DFromPoints(corners[1], corners[2]));
    const bool firstEdgeIsLong =
        angle < kSameDirectionTolerance || std::abs(angle - std::numbers::pi) < kSameDirectionTolerance;
    const SideLines lines = firstEdgeIsLong ? SideLines{{corners[1], corners[2]}, {corners[4], corners[3]}}
                                            : SideLines{{corners[1], corners[4]}, {corners[2], corners[3]}};

    // The host may start the outline at any corner.
    if (Dot2D(Direction(lines.a), along) < 0)
        return SideLines{SwapSegmentEnds(lines.a), SwapSegmentEnds(lines.b)};
    return lines;
}
