/*
 * Keeps a face's contours, normal and edges in step while it is moved or projected, and tests
 * whether it lies in a given plane. The contours held by the base class supply the point for the
 * plane equation, while the closed contours handed out are rebuilt from the edges. Both copies
 * therefore have to go through the same transformations.
 */
#include "wallmodel/Polygon3D.hpp"

#include <algorithm>
#include <utility>

namespace {

PlaneEq PlaneThrough(const MV_Vector3D& normal, const MV_Vertex3D& point)
{
    return {{normal.X(), normal.Y(), normal.Z()}, {point.X(), point.Y(), point.Z()}};
}

} // namespace

MV_Polygon3D::MV_Polygon3D(ContourPolygon faceContours, const MV_Vector3D& faceNormal)
    : contours(std::move(faceContours)), normal(faceNormal)
{
}

PlaneEq MV_Polygon3D::GetPlaneEq() const
{
    if (contours.empty() || contours.front().empty())
        return {};
    return PlaneThrough(normal, contours.front().front());
}

bool MV_Polygon3D::LiesInPlane(const MV_Plane& plane) const
{
    // Copies, because SameDirection normalizes its arguments in place. A normal without direction
    // makes the test false.
    MV_Vector3D ownDirection = normal;
    MV_Vector3D planeDirection = plane.Normal();
    return MV_Vector3D::SameDirection(ownDirection, planeDirection) &&
           Geometry::ArePlanesEqual(PlaneThrough(plane.Normal(), plane.Point()), GetPlaneEq(), kModelTolerance);
}

void MV_Polygon3D::Transform(const Matrix4& matrix)
{
    for (Contour& contour : contours)
        TransformAll(contour, matrix);
    normal.Transform(matrix);
}

void MV_Polygon3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    for (Contour& contour : contours)
        ProjectAll(contour, u, v, origin);
    // Sent through the projection as a vector, the normal would lose its z component, so it is
    // replaced instead.
    normal = ProjectedNormal();
}

MV_Polygon3D_with_Openings::MV_Polygon3D_with_Openings(std::vector<MV_EdgeReference> faceEdges,
                                                       ContourPolygon faceContours, const MV_Vector3D& faceNormal)
    : MV_Polygon3D(std::move(faceContours), faceNormal), edges(std::move(faceEdges))
{
}

ContourPolygon MV_Polygon3D_with_Openings::GetContours() const
{
    ContourPolygon closed = OpenContoursOf(edges);
    // Must come before the closing loop, which calls front() on each contour.
    std::erase_if(closed, [](const Contour& contour) { return contour.empty(); });
    for (Contour& contour : closed)
        contour.push_back(contour.front());
    return closed;
}

void MV_Polygon3D_with_Openings::Transform(const Matrix4& matrix)
{
    // The base moves its contours and the normal; the edges hold their own vertices and are moved
    // separately.
    MV_Polygon3D::Transform(matrix);
    for (MV_EdgeReference& reference : edges)
        reference.edge.Transform(matrix);
}

void MV_Polygon3D_with_Openings::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    MV_Polygon3D::ProjectToPlane2D(u, v, origin);
    for (MV_EdgeReference& reference : edges)
        reference.edge.ProjectToPlane2D(u, v, origin);
}

// Splits the edge list at its separators. With edges a, b, c and separator S, the list a b S c
// gives contours of two and one vertices, a S S b has an empty contour in the middle, and a S ends
// without an extra one.
ContourPolygon OpenContoursOf(const std::vector<MV_EdgeReference>& edges)
{
    const auto isBreak = [](const MV_EdgeReference& reference) { return reference.edge.IsSeparator(); };
    ContourPolygon contours;
    for (auto next = edges.begin(); next != edges.end();) {
        const auto runEnd = std::find_if(next, edges.end(), isBreak);
        Contour& contour = contours.emplace_back();
        contour.reserve(static_cast<std::size_t>(runEnd - next));
        // A reversed edge is entered at its end vertex, so GetVertex gets the flag directly.
        for (; next != runEnd; ++next)
            contour.push_back(next->edge.GetVertex(next->reversed));
        // Steps over the separator; without this the loop would find the same one forever.
        if (next != edges.end())
            ++next;
    }
    return contours;
}
