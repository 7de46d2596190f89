/*
 * Turns a wall and the walls joined to it into flat faces for one side. The constructor reads the
 * wall and derives its line, angle and face distances. BuildModelFaces then models the walls,
 * moves them all into the side frame, collects the faces that lie in the side's plane, and
 * combines them as polygon sets before flattening the result to 2D. The steps share the wall's
 * model and directionAngle, so the move has to come before any question about the plane.
 */
#include "wallmodel/WallModel.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "host/Owners.hpp"
#include "wallmodel/Clipping.hpp"
#include "wallmodel/Direction.hpp"
#include "wallmodel/TypedElement.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

/// 0 when the host does not tell.
double StoryLevel(int story)
{
    API_StoryList stories;
    const HandleOwner owner(stories.entries);
    if (HostApi_Environment_GetStoryInfo(&stories, 0) != NoError)
        return 0;
    const auto entries = GS::HandleItems<const API_StoryEntry>(stories.entries);
    // The entries start at the lowest story, so with firstStory −2 story 0 is entry 2 and story −2
    // is entry 0.
    const int index = std::abs(stories.firstStory) + story;
    return index >= 0 && index < std::ssize(entries) ? entries[static_cast<std::size_t>(index)].level : 0;
}

bool AreWallsParallel(const API_WallType& a, const API_WallType& b)
{
    return AreParallel2D(Vector2DFromPoints(a.end, a.begin), Vector2DFromPoints(b.end, b.begin));
}

// Finds faces that look the opposite way in the same plane. A joined wall's face of that kind lies
// against this side and hides it.
MV_Plane BackOf(const MV_Plane& plane)
{
    const MV_Vector3D& normal = plane.Normal();
    return {{-normal.X(), -normal.Y(), -normal.Z()}, plane.Point()};
}

PolygonList FacesInPlane(const std::vector<MV_Element3D>& models, const MV_Plane& plane)
{
    PolygonList faces;
    for (const MV_Element3D& model : models)
        for (const MV_Polygon3D_with_Openings& polygon : model.GetPolygonsInPlane(plane))
            faces.push_back(polygon.GetContours());
    return faces;
}

PolygonSet Operands(PolygonList subjects, PolygonList clips)
{
    PolygonSet operands(std::move(subjects));
    operands.SetClipPolygons(std::move(clips));
    return operands;
}

PolygonList VisibleSurfaces(PolygonList surfaces, PolygonList flush, PolygonList covering)
{
    // Uniting comes before subtracting, so that the flush faces lose their covered parts too. The
    // other order would bring covered areas back.
    if (!flush.empty())
        surfaces = Operands(std::move(surfaces), std::move(flush)).UnitePolygons();
    if (!covering.empty())
        surfaces = Operands(std::move(surfaces), std::move(covering)).SubtractPolygons();
    // Pieces that touch become one face, and every face gets the same winding, whichever way it came.
    return PolygonSet(std::move(surfaces)).UnitePolygons();
}

// Drops y, which is the same for the whole side, and makes z the second coordinate.
ModelFace ToModelFace(const ContourPolygon& surface, bool mirrored)
{
    ModelFace face;
    for (const Contour& contour : surface) {
        for (const MV_Vertex3D& vertex : contour) {
            // Subtracted from 0, because plain negation would turn 0 into −0.
            face.points.push_back({mirrored ? 0 - vertex.X() : vertex.X(), vertex.Z()});
            // Compares addresses, not positions, because a closed contour's first vertex lies
            // where its last one does.
            face.pointFlags.push_back(&vertex == &contour.back() ? kContourEnds : kContourGoesOn);
        }
    }
    return face;
}

} // namespace

WallModel::WallModel(const API_Guid& wall)
{
    TypedElement(element, ElementType::Wall, wall);
    InitGeometry();
}

void WallModel::InitGeometry()
{
    const API_WallType& wall = element.wall;
    refLineBegin = {wall.begin.x, wall.begin.y};
    refLineEnd = {wall.end.x, wall.end.y};

    const auto direction = UnitVector2D(refLineEnd.x - refLineBegin.x, refLineEnd.y - refLineBegin.y);
    directionAngle = std::atan2(direction.y, direction.x);
    NormalizeAngle0To2Pi(directionAngle);

    faceDistance1 = wall.side1Distance;
    // The two distances add up to the thickness: with 0.3 and a side1Distance of 0.1, side 0 lies
    // 0.2 from the line.
    faceDistance0 = wall.thickness - faceDistance1;
    flipped = wall.flipped;
}

std::vector<ModelFace> WallModel::BuildModelFaces(Int32 side)
{
    BuildSideSurfaces(side == 0 ? 0 : 1);

    std::vector<ModelFace> faces;
    faces.reserve(sideSurfaces.size());
    // In the side frame a wall that is not flipped runs towards negative x.
    for (const ContourPolygon& surface : sideSurfaces)
        faces.push_back(ToModelFace(surface, !flipped));
    return faces;
}

std::vector<API_Guid> WallModel::GetConnectedWallGuids() const
{
    const GS::Array<API_Guid> walls = WallRelations(element.header.guid).ConnectedWalls();
    return {walls.begin(), walls.end()};
}

void WallModel::BuildSideSurfaces(Int32 side)
{
    wallElement3D = MV_Element3D(element.header.guid);
    std::vector<MV_Element3D> connected = ModelConnectedWalls();
    MoveIntoSideFrame(side, connected);

    const MV_Plane plane = SidePlane(side);
    sideSurfaces = VisibleSurfaces(wallElement3D.GetContoursInPlane(plane), FacesInPlane(connected, plane),
                                   FacesInPlane(connected, BackOf(plane)));
}

std::vector<MV_Element3D> WallModel::ModelConnectedWalls() const
{
    std::vector<MV_Element3D> models;
    for (const API_Guid& guid : GetConnectedWallGuids()) {
        // A wall that continues this one has a side of its own in the same plane, which must not join ours.
        const std::optional<API_Element> other = ReadElement(guid);
        // An element that cannot be read cannot be compared either, so it is still modelled.
        if (!other || !AreWallsParallel(other->wall, element.wall))
            models.emplace_back(guid);
    }
    return models;
}

// Puts the origin at one end of the reference line and turns the line onto the x axis. Side 1 is
// turned by a further half turn, so both sides face the same way in y and SidePlane needs no case
// for it. The added half turn stays in directionAngle, so a second call would start from the wrong
// angle.
void WallModel::MoveIntoSideFrame(Int32 side, std::vector<MV_Element3D>& connected)
{
    const Geometry::Point2<double> origin = (side == 0) == flipped ? refLineBegin : refLineEnd;
    const double bottom = StoryLevel(element.header.story) + element.wall.bottomOffset;
    if (side == 1)
        directionAngle += std::numbers::pi;

    const auto moveIn = [&](MV_Element3D& model) {
        model.Translate(-origin.x, -origin.y, -bottom);
        model.RotateZ(-directionAngle);
    };
    moveIn(wallElement3D);
    for (MV_Element3D& model : connected)
        moveIn(model);
}

MV_Plane WallModel::SidePlane(Int32 side) const
{
    // With face distances 0.2 and 0.1, a wall that is not flipped has side 0 at y = −0.2 and side
    // 1 at y = −0.1, both with normal (0, −1, 0).
    const double outward = flipped ? 1 : -1;
    const double distance = side == 0 ? faceDistance0 : faceDistance1;
    return {{0, outward, 0}, {0, outward * distance, 0}};
}
