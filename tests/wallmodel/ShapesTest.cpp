/*
 * Tests moves, turns and projections of vertices, vectors, edges, polygons and bodies on small
 * shapes whose results can be worked out by hand. A body passes an operation on to its polygons,
 * whose edges, stored contours and normals must all follow it; asking for the contours in a plane
 * then shows whether they still agree.
 */
#include "Matchers.hpp"
#include "wallmodel/Body3D.hpp"

#include <numbers>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// A triangle in the plane z = height.
MV_Polygon3D_with_Openings Triangle(double height, const MV_Vector3D& normal)
{
    // The same corners go in twice: as edges, from which GetContours builds its result, and as a
    // contour, which the polygon needs to have a plane. The second edge is stored from the third
    // corner to the second and marked as reversed.
    const Contour corners{{1, 0, height}, {2, 0, height}, {1, 3, height}};
    return {{{{corners[0], corners[1], false}, false},
             {{corners[2], corners[1], false}, true},
             {{corners[2], corners[0], false}, false}},
            {corners},
            normal};
}

TEST(Vertex, TurnsCounterClockwiseAboutEachAxis)
{
    MV_Vertex3D vertex(1, 2, 3);
    // Each turn starts from the result of the one before. About the x axis a quarter turn takes
    // (y, z) to (-z, y), so (2, 3) becomes (-3, 2).
    vertex.RotateX(kQuarterTurn);
    EXPECT_THAT(vertex, IsAt(1, -3, 2));
    vertex.RotateY(kQuarterTurn);
    EXPECT_THAT(vertex, IsAt(2, -3, -1));
    vertex.RotateZ(kQuarterTurn);
    EXPECT_THAT(vertex, IsAt(3, 2, -1));
    vertex.Translate(1, 2, 3);
    EXPECT_THAT(vertex, IsAt(4, 4, 2));
}

TEST(Vertex, IsNeverDividedByItsWeightWhichCopiesDrop)
{
    Matrix4 perspective = ScalingMatrix(1);
    // Element 3 adds x to the weight, which becomes 1 + 1 = 2, and leaves the coordinates as they
    // are.
    perspective[3] = 1;
    MV_Vertex3D vertex(1, 2, 3);
    vertex.Transform(perspective);
    EXPECT_THAT(vertex, IsAt(1, 2, 3));
    EXPECT_EQ(MV_Vertex3D(vertex).Weight(), 1);

    // Assigning a vertex to itself keeps the weight of 2; assigning another one resets it to 1.
    const MV_Vertex3D& itself = vertex;
    vertex = itself;
    EXPECT_EQ(vertex.Weight(), 2);
    vertex = MV_Vertex3D(4, 5, 6);
    EXPECT_EQ(vertex.Weight(), 1);
}

TEST(Vertex, ProjectionFoldsThePlaneAlongItsFirstAxis)
{
    const auto projected = [](auto point) {
        // Seen from (1, 1, 1), the point (8, 4, 5) is 3 along the first axis and 4 across it; its
        // 7 in x are off the plane and vanish. The length of the first axis and the slant of the
        // second do not matter. For (8, -2, -3) the -4 across is folded to 4, while the -3 along
        // keeps its sign.
        point.ProjectToPlane2D({0, 2, 0}, {0, 1, 1}, {1, 1, 1});
        return point;
    };
    EXPECT_THAT(projected(MV_Vertex3D(8, 4, 5)), IsAt(3, 4, 0));
    EXPECT_THAT(projected(MV_Vertex3D(8, -2, -3)), IsAt(-3, 4, 0));
    // An offset of 0.0005 along the axis is taken as 0.
    EXPECT_THAT(projected(MV_Vertex3D(8, 1.0005, 1)), IsAt(0, 0, 0));
    // The tip lands on (3, 4) and the origin on (−1, 1).
    EXPECT_THAT(projected(MV_Vector3D(8, 4, 5)), IsAt(4, 3, 0));
}

TEST(Vector, TurnsButDoesNotMove)
{
    // Runs from (1, 2, 3) to (4, 6, 3), so it is (3, 4, 0) with length 5. At 1e15 doubles lie
    // 0.125 apart, so ends that had really been moved there could lose their exact direction in
    // the turn below.
    MV_Vector3D vector(1, 2, 3, 4, 6, 3);
    vector.Translate(1e15, 2, 3);
    EXPECT_THAT(vector.Normalized(), IsAt(0.6, 0.8, 0));
    EXPECT_EQ(vector.Length(), 5);
    vector.RotateZ(kQuarterTurn);
    EXPECT_THAT(vector.Normalize(), IsAt(-0.8, 0.6, 0));
    EXPECT_THAT(MV_Vector3D(0, 0, 0).Normalize(), IsAt(0, 0, 0));
    EXPECT_THAT(MV_Vector3D::Cross({1, 2, 3}, {4, 5, 7}), IsAt(-1, 5, -3));
}

TEST(Vector, DirectionsAreComparedAsUnitVectors)
{
    // SameDirection can change its arguments, as tooLong shows below, so it is given named copies.
    const auto same = [](MV_Vector3D a, MV_Vector3D b) { return MV_Vector3D::SameDirection(a, b); };
    EXPECT_TRUE(same({0, 0, 1}, {0.001, 0, 1}));
    EXPECT_FALSE(same({0, 0, 1}, {0, 0.002, 1}));
    EXPECT_FALSE(same({0, 0, 1}, {0, 0, -1}));
    EXPECT_FALSE(same({0, 0, 0}, {0, 0, 0}));

    // A length of 1.002 is too far from 1 and is normalised in place; 1.0005 passes as a unit
    // vector and is left alone.
    MV_Vector3D tooLong(0, 0, 1.002);
    MV_Vector3D nearlyUnit(0, 0, 1.0005);
    EXPECT_TRUE(MV_Vector3D::SameDirection(tooLong, nearlyUnit));
    EXPECT_THAT(tooLong, IsAt(0, 0, 1));
    EXPECT_THAT(nearlyUnit, IsAt(0, 0, 1.0005));
}

TEST(Edge, ASeparatorStaysWhereItIs)
{
    // An edge made without vertices is a separator, which marks a gap between contours and has no
    // position that could move.
    MV_Edge3D separator;
    separator.Translate(1, 2, 3);
    separator.ProjectToPlane2D({1, 0, 0}, {0, 1, 0}, {5, 5, 5});
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_THAT(separator.GetVertex(true), IsAt(0, 0, 0));
}

TEST(Polygon, ContoursComeClosedFromTheEdgesAndSkipEmptyRuns)
{
    const MV_EdgeReference forward{{{1, 0, 0}, {2, 0, 0}, false}, false};
    const MV_EdgeReference backward{forward.edge, true};
    const MV_EdgeReference gap;
    // Each edge gives the vertex it starts from, and the first vertex is repeated at the end.
    // Forward and backward give x = 1, 2 and then 1 again, the lone backward edge gives 2 twice.
    // Gaps in a row or at either end enclose no edge and yield no contour.
    const MV_Polygon3D_with_Openings polygon({gap, forward, backward, gap, gap, backward, gap}, {}, {0, 0, 1});

    EXPECT_THAT(polygon.GetContours(), ElementsAre(ElementsAre(IsAt(1, 0, 0), IsAt(2, 0, 0), IsAt(1, 0, 0)),
                                                   ElementsAre(IsAt(2, 0, 0), IsAt(2, 0, 0))));
    // Without stored contours it has no plane.
    EXPECT_FALSE(polygon.LiesInPlane({{0, 0, 1}, {0, 0, 0}}));
    EXPECT_FALSE(Geometry::ArePlanesEqual(polygon.GetPlaneEq(), {}, 1));
}

TEST(Polygon, LiesInAPlaneWithinAMillimetreWhenItFacesTheSameWay)
{
    // This is the plane z = 2; the length of its normal and the x and y of its point play no part.
    // A height 0.9 mm off still passes, 1.1 mm does not.
    const MV_Plane plane({0, 0, 3}, {7, 7, 2});
    EXPECT_TRUE(Triangle(2.0009, {0, 0, 2}).LiesInPlane(plane));
    EXPECT_FALSE(Triangle(2.0011, {0, 0, 2}).LiesInPlane(plane));
    EXPECT_FALSE(Triangle(2, {0, 0, -1}).LiesInPlane(plane));
}

TEST(Body, PolygonsFollowEveryOperationWithTheirNormalsAndEdges)
{
    const BodyTransformation matrix{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    MV_Body3D body({}, {}, {Triangle(2, {0, 0, -1}), Triangle(2, {0, 0, 1})}, {}, matrix);
    body.Translate(1, 1, 1);
    // The shift has raised the triangles to z = 3, and the turn takes them to y = -3. The normal
    // (0, 0, 1) becomes (0, -1, 0), so only the second triangle faces the way the plane does.
    body.RotateX(kQuarterTurn);

    const MV_Plane plane({0, -1, 0}, {0, -3, 0});
    EXPECT_THAT(body.GetPolygonsInPlane(plane), SizeIs(1));
    EXPECT_THAT(body.GetContoursInPlane(plane),
                ElementsAre(ElementsAre(ElementsAre(IsAt(2, -3, 1), IsAt(3, -3, 1), IsAt(2, -3, 4), IsAt(2, -3, 1)))));

    // x and z become the flat coordinates, so (2, -3, 1) turns into (2, 1, 0). Both triangles face
    // up afterwards, although their normals were opposite.
    body.ProjectToPlane2D({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    EXPECT_THAT(body.GetContoursInPlane(plane), IsEmpty());
    const auto flat = ElementsAre(ElementsAre(IsAt(2, 1, 0), IsAt(3, 1, 0), IsAt(2, 4, 0), IsAt(2, 1, 0)));
    EXPECT_THAT(body.GetContoursInPlane({{0, 0, 1}, {0, 0, 0}}), ElementsAre(flat, flat));
    // The matrix is kept as data; none of the three operations changes it.
    EXPECT_EQ(body.Transformation(), matrix);
}

} // namespace
