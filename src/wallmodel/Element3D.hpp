#pragma once

#include "gs/Guid.hpp"
#include "wallmodel/Body3D.hpp"

/// The 3D model of one host element. Once built, nothing in it refers to the host.
class MV_Element3D final : public MV_Transformable {
public:
    MV_Element3D() = default;
    /// Reads the model from the host. When that fails it has fewer bodies, or none.
    explicit MV_Element3D(const API_Guid& element);
    /// Reads the same element from the host again, so the copy has none of the source's transformations.
    MV_Element3D(const MV_Element3D& other);
    // These three take the bodies as they are and ask the host nothing.
    MV_Element3D(MV_Element3D&&) noexcept = default;
    MV_Element3D& operator=(const MV_Element3D&) = default;
    MV_Element3D& operator=(MV_Element3D&&) noexcept = default;

    const std::vector<MV_Body3D>& Bodies() const { return bodies; }

    /// What the bodies answer, in their order.
    PolygonList GetContoursInPlane(const MV_Plane& plane) const;
    std::vector<MV_Polygon3D_with_Openings> GetPolygonsInPlane(const MV_Plane& plane) const;

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

private:
    std::vector<MV_Body3D> bodies;
    GS::Guid guid;
};
