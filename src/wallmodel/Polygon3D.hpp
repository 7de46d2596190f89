#pragma once

#include "geometry/PlaneEq.hpp"
#include "wallmodel/Edge3D.hpp"
#include "wallmodel/Plane.hpp"

/// A face of a body.
class MV_Polygon3D : public MV_Transformable {
public:
    /// The contours are kept as they come: neither closed nor checked.
    MV_Polygon3D(ContourPolygon faceContours, const MV_Vector3D& faceNormal);

    const MV_Vector3D& Normal() const { return normal; }
    /// All zero when the first contour is missing or empty.
    PlaneEq GetPlaneEq() const;
    /// False for a polygon in the plane that faces the other way.
    bool LiesInPlane(const MV_Plane& plane) const;

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

private:
    ContourPolygon contours;
    MV_Vector3D normal;
};

/// A face that also knows its edges: one run for each contour, with a separator between two runs.
class MV_Polygon3D_with_Openings final : public MV_Polygon3D {
public:
    MV_Polygon3D_with_Openings(std::vector<MV_EdgeReference> faceEdges, ContourPolygon faceContours,
                               const MV_Vector3D& faceNormal);

    /// Closed contours, made from the edges alone. An empty run gives none.
    ContourPolygon GetContours() const;

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

private:
    std::vector<MV_EdgeReference> edges;
};

/// The vertex at which each edge is entered, as one open contour for each run. An empty run gives an empty contour,
/// unless it is the last.
ContourPolygon OpenContoursOf(const std::vector<MV_EdgeReference>& edges);
