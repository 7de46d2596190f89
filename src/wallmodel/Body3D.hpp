#pragma once

#include "wallmodel/Polygon3D.hpp"

/// The host's 3 x 4 matrix of a body, row by row, with the translation in the last column.
using BodyTransformation = std::array<double, 12>;

/// One body of an element. Its polygons hold their own copies of everything; the operations keep all lists in step.
class MV_Body3D final : public MV_Transformable {
public:
    MV_Body3D(std::vector<MV_Vertex3D> bodyVertices, std::vector<MV_Edge3D> bodyEdges,
              std::vector<MV_Polygon3D_with_Openings> bodyPolygons, std::vector<MV_Vector3D> bodyNormals,
              const BodyTransformation& hostTransformation);

    const std::vector<MV_Polygon3D_with_Openings>& Polygons() const { return polygons; }
    /// As the host gave it: it is neither applied to the vertices nor changed.
    const BodyTransformation& Transformation() const { return transformation; }

    /// The closed contours of each polygon that lies in the plane and faces its way, in the body's order.
    PolygonList GetContoursInPlane(const MV_Plane& plane) const;
    /// Copies of those polygons.
    std::vector<MV_Polygon3D_with_Openings> GetPolygonsInPlane(const MV_Plane& plane) const;

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

private:
    std::vector<MV_Vertex3D> vertices;
    std::vector<MV_Vector3D> normals;
    std::vector<MV_Edge3D> edges;
    std::vector<MV_Polygon3D_with_Openings> polygons;
    BodyTransformation transformation;
};
