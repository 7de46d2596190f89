/*
 * Brings a slab's polygon into tile axes and keeps the origin and angle that place it back in the
 * plan.
 */
#include "operation/SlabFace.hpp"

#include "host/Owners.hpp"

#include <cmath>

std::optional<SlabFace> ReadSlabFace(API_Guid slab, UInt32 memoMask)
{
    const ElementMemo memo(slab, memoMask);
    if (!memo)
        return std::nullopt;

    SlabFace face;
    face.polygon.BuildFromMemo(memo.Get());
    if (face.polygon.contour.size() < 2)
        return std::nullopt;

    const API_Coord firstEdge = face.polygon.GetVertex(1);
    // BuildFromMemo has moved this vertex to zero, so its place in the plan must be read from the
    // memo.
    face.origin = GS::HandleItems<const API_Coord>(memo.Get().coords)[1];
    face.angle = std::atan2(firstEdge.y, firstEdge.x);
    face.polygon.Rotate(-face.angle);
    return face;
}

double SlabLevel(const API_SlabType& slab)
{
    return slab.level + slab.offset;
}
