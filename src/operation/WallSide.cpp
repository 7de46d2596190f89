#include "operation/WallSide.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "operation/JunctionAngles.hpp"
#include "operation/Parameters.hpp"
#include "operation/SideLines.hpp"
#include "wallmodel/WallModel.hpp"

#include <cmath>

/// 1 on the tiles of side 0, 0 on those of side 1.
constexpr std::string_view kSideParameter = "mm_bSameDirection";
constexpr std::size_t kAnglesColumns = 2;

void WallSide::WriteParameters(GSHandle parameters) const
{
    WriteRealParameter(parameters, "mm_wall_length", length);
    WriteRealParameter(parameters, "mm_wall_height", height);
    WriteRealParameter(parameters, "mm_refside", 0.0);
    WriteRealParameter(parameters, kSideParameter, side == 0 ? 1.0 : 0.0);
    if (!junctionAngles.empty())
        WriteArrayParameter(parameters, "mm_angles", junctionAngles, kAnglesColumns);
}

WallSide DescribeWallSide(const API_Element& wall, const API_Sector& sideLine)
{
    // The left side line runs with the reference line and the right one against it. Compare vectors, not angles: atan2
    // jumps from π to −π for a wall that heads west.
    const API_Sector reference{wall.wall.begin, wall.wall.end};
    const bool left =
        Dot2D(Vector2DFromPoints(sideLine.c1, sideLine.c2), Vector2DFromPoints(reference.c1, reference.c2)) > 0;
    const API_Sector axis = left ? reference : SwapSegmentEnds(reference);

    WallSide result;
    result.side = left == IsLeftSide(wall.wall, 0) ? 0 : 1;
    const API_Sector face = FaceLine(wall.wall, result.side);
    result.origin = left ? face.c1 : face.c2;
    result.angle = std::atan2(axis.c2.y - axis.c1.y, axis.c2.x - axis.c1.x);
    result.length = Distance2D(sideLine.c1, sideLine.c2);
    result.height = wall.wall.height;
    CollectWallJunctionAngles(wall.header.guid, result.junctionAngles, sideLine);
    result.faces = ModelFacesToTileFaces(WallModel(wall.header.guid).BuildModelFaces(result.side));
    return result;
}

int ReadTileSide(GSHandle parameters)
{
    return std::round(ReadRealParameter(parameters, kSideParameter)) != 0 ? 0 : 1;
}
