#pragma once

#include "wallmodel/Vertex3D.hpp"

/// A straight edge. One flagged as a separator only marks where a polygon's next contour starts; transforms skip it.
class MV_Edge3D final : public MV_Transformable {
public:
    /// A separator.
    MV_Edge3D() = default;
    MV_Edge3D(const MV_Vertex3D& from, const MV_Vertex3D& to, bool isSeparator) noexcept
        : start(from), end(to), separator(isSeparator)
    {
    }

    const MV_Vertex3D& GetVertex(bool second) const { return second ? end : start; }
    bool IsSeparator() const { return separator; }

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

private:
    MV_Vertex3D start{0, 0, 0};
    MV_Vertex3D end{0, 0, 0};
    bool separator = true;
};

/// A polygon's own copy of an edge.
struct MV_EdgeReference {
    MV_Edge3D edge;
    bool reversed = false; ///< the polygon runs from the edge's end to its start
};
