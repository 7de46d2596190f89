/*
 * Holds the geometry of one body and passes each change of coordinates on to all of its lists. The
 * two plane queries filter the polygons with the same test and differ only in what they return:
 * contours or whole polygons.
 */
#include "wallmodel/Body3D.hpp"

#include <algorithm>
#include <utility>

// The lists are taken by value and moved on, so a caller that moves its own lists in, as ReadBody
// does, copies no elements.
MV_Body3D::MV_Body3D(std::vector<MV_Vertex3D> bodyVertices, std::vector<MV_Edge3D> bodyEdges,
                     std::vector<MV_Polygon3D_with_Openings> bodyPolygons, std::vector<MV_Vector3D> bodyNormals,
                     const BodyTransformation& hostTransformation)
    : vertices(std::move(bodyVertices)), normals(std::move(bodyNormals)), edges(std::move(bodyEdges)),
      polygons(std::move(bodyPolygons)), transformation(hostTransformation)
{
}

PolygonList MV_Body3D::GetContoursInPlane(const MV_Plane& plane) const
{
    PolygonList found;
    for (const MV_Polygon3D_with_Openings& polygon : polygons)
        if (polygon.LiesInPlane(plane))
            found.push_back(polygon.GetContours());
    return found;
}

std::vector<MV_Polygon3D_with_Openings> MV_Body3D::GetPolygonsInPlane(const MV_Plane& plane) const
{
    // The copies are independent, so changing them leaves the body as it is.
    std::vector<MV_Polygon3D_with_Openings> found;
    for (const MV_Polygon3D_with_Openings& polygon : polygons)
        if (polygon.LiesInPlane(plane))
            found.push_back(polygon);
    return found;
}

void MV_Body3D::Transform(const Matrix4& matrix)
{
    TransformAll(vertices, matrix);
    TransformAll(edges, matrix);
    TransformAll(polygons, matrix);
    TransformAll(normals, matrix);
}

void MV_Body3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    ProjectAll(vertices, u, v, origin);
    ProjectAll(edges, u, v, origin);
    ProjectAll(polygons, u, v, origin);
    // Every entry gets the same value, so the former directions cannot be recovered from this
    // list.
    std::fill(normals.begin(), normals.end(), ProjectedNormal());
}
