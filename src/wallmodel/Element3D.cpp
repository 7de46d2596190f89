/*
 * Builds an element's bodies from the host once, then answers plane queries by joining the answers
 * of its bodies, and passes each transformation on to them.
 */
#include "wallmodel/Element3D.hpp"

#include "wallmodel/BodyReader.hpp"

#include <utility>

MV_Element3D::MV_Element3D(const API_Guid& element) : bodies(ReadBodies(element)), guid(element) {}

// Only the guid is taken from the source, so a copy costs a full reading and can hold fewer bodies
// than the source. Prefer a move or a reference.
MV_Element3D::MV_Element3D(const MV_Element3D& other) : MV_Element3D(other.guid.ToApiGuid()) {}

PolygonList MV_Element3D::GetContoursInPlane(const MV_Plane& plane) const
{
    PolygonList found;
    for (const MV_Body3D& body : bodies)
        for (ContourPolygon& polygon : body.GetContoursInPlane(plane))
            found.push_back(std::move(polygon));
    return found;
}

std::vector<MV_Polygon3D_with_Openings> MV_Element3D::GetPolygonsInPlane(const MV_Plane& plane) const
{
    std::vector<MV_Polygon3D_with_Openings> found;
    for (const MV_Body3D& body : bodies)
        for (MV_Polygon3D_with_Openings& polygon : body.GetPolygonsInPlane(plane))
            found.push_back(std::move(polygon));
    return found;
}

void MV_Element3D::Transform(const Matrix4& matrix)
{
    TransformAll(bodies, matrix);
}

void MV_Element3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    ProjectAll(bodies, u, v, origin);
}
