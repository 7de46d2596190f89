/*
 * Checks the joints, outlines and solid bodies that a WallPlan computes against volumes and
 * corners worked out by hand. Tables of walls and openings are drawn into a fresh plan under
 * several poses, which turn, shift and flip them, so the same expected numbers must hold wherever
 * the walls lie. Bodies are measured from their own vertex, edge, normal and polygon tables, and
 * that measuring also expects closed, flat and outward-facing surfaces, so a volume check is a
 * topology check too. The remaining tests cover shared vertices, random tangles, changed and
 * removed walls, and very large coordinates. The order in which walls are first set matters,
 * because it decides which of two crossing walls is cut.
 */
#include "walls/WallPlan.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

using namespace standin;

namespace {

// Tight enough to notice a sill of 0.00005 that was not snapped to the floor: under a door 1 wide
// in a wall 0.4 thick it would change the volume by 0.00002.
constexpr double kTolerance = 1e-7;

API_Guid Id(std::size_t index)
{
    // Descending, so that an order by GUID is not mistaken for the order of adding.
    return {1, ~index};
}

/// 0.2 thick around its reference line and 2 high.
Wall Centred(API_Coord begin, API_Coord end, double bottom = 0, int story = 0)
{
    return {begin, end, 0.2, 2, 0.1, false, bottom, story};
}

/// Between y = -0.3 and y = 0.1; 8 m³.
const Wall kMain{.begin = {0, 0}, .end = {10, 0}, .thickness = 0.4, .height = 2, .side1Distance = 0.1};

/// Turns and moves a plan, and may flip its walls without moving their faces.
struct Pose {
    // In radians, counterclockwise about the origin; the offset is added after the turn.
    double angle = 0;
    API_Coord offset;
    bool flipped = false;

    API_Coord Apply(const API_Coord& p) const
    {
        return {offset.x + p.x * std::cos(angle) - p.y * std::sin(angle),
                offset.y + p.x * std::sin(angle) + p.y * std::cos(angle)};
    }

    void Draw(const std::vector<Wall>& walls, WallPlan& plan) const
    {
        for (std::size_t i = 0; i < walls.size(); ++i) {
            Wall wall = walls[i];
            wall.begin = Apply(wall.begin);
            wall.end = Apply(wall.end);
            // Flipping swaps the face that side 1 names, so its distance must be taken from the
            // other face. For kMain 0.1 becomes 0.4 - 0.1 = 0.3, and the faces stay at y = -0.3
            // and y = 0.1.
            wall.flipped = flipped;
            if (flipped)
                wall.side1Distance = wall.thickness - wall.side1Distance;
            // The GUID encodes the position in the list, which is also the order of adding, so
            // test tables can refer to walls by index.
            plan.Set(Id(i), wall);
        }
    }
};

// The offsets of 1e5 would expose arithmetic that loses digits far from the origin, and the odd
// angles any reliance on walls parallel to an axis.
const std::vector<Pose> kPoses{{}, {std::numbers::pi, {}, true}, {0.7, {1e5, -1e5}}, {-2.1, {-1e5, 3}, true}};

API_Coord3D Minus(const API_Coord3D& a, const API_Coord3D& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Dot(const API_Coord3D& a, const API_Coord3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

API_Coord3D Cross(const API_Coord3D& a, const API_Coord3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Looks up a table whose indices count from 1 and drops the sign, which callers must read
// themselves as a direction. An index of 0 wraps to a huge position, so at() throws instead of
// returning a wrong item.
template <typename Item>
const Item& At(const std::vector<Item>& items, Int32 signedIndex)
{
    return items.at(static_cast<std::size_t>(std::abs(signedIndex)) - 1);
}

/// Also expects the contours to be closed and flat, the outline to turn about the normal, and the holes against it.
double CheckedArea(const Body& body, const API_PolygonRecord& polygon, const API_Coord3D& normal, API_Coord3D& anchor)
{
    std::vector<std::vector<API_EdgeRecord>> contours(1);
    for (Int32 i = polygon.firstEdge; i <= polygon.lastEdge; ++i) {
        const Int32 reference = At(body.polygonEdges, i);
        // A zero separates contours: the outline comes first, and each contour after it is a hole.
        if (reference == 0) {
            contours.emplace_back();
            continue;
        }
        const API_EdgeRecord edge = At(body.edges, reference);
        // A negative reference runs the edge backwards, so its ends are swapped to let the contour
        // be followed head to tail.
        contours.back().push_back(reference > 0 ? edge : API_EdgeRecord{edge.secondVertex, edge.firstVertex});
    }
    // The anchor is handed back because CheckedVolume needs a point on the polygon's plane.
    anchor = At(body.vertices, contours.front().at(0).firstVertex);
    double total = 0;
    for (const auto& contour : contours) {
        double area = 0;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            EXPECT_EQ(contour[i].secondVertex, contour[(i + 1) % contour.size()].firstVertex);
            const API_Coord3D from = Minus(At(body.vertices, contour[i].firstVertex), anchor);
            EXPECT_NEAR(Dot(from, normal), 0, kTolerance);
            // Sums signed triangles fanned out from the anchor, which also works for concave
            // contours. Those turning about the normal count as positive, so holes subtract
            // themselves from the total.
            area += Dot(Cross(from, Minus(At(body.vertices, contour[i].secondVertex), anchor)), normal) / 2;
        }
        EXPECT_GT(&contour == &contours.front() ? area : -area, 0);
        total += area;
    }
    return total;
}

/// Positive when the normals point outwards. Also expects every edge to be run once each way.
double CheckedVolume(const Body& body)
{
    std::map<Int32, int> runs;
    // Separating zeros are counted too, but the check below starts at edge 1 and does not look at
    // them.
    for (const Int32 reference : body.polygonEdges)
        ++runs[reference];
    for (Int32 edge = 1; edge <= std::ssize(body.edges); ++edge)
        EXPECT_TRUE(runs[edge] == 1 && runs[-edge] == 1) << "open at edge " << edge;

    // Adds up one signed pyramid per face, a third of its area times the height of its plane over
    // the first vertex. For kMain uncut, the three faces through that vertex give 0 and the other
    // three 8/3 each, together 8. Measuring from a vertex instead of the origin keeps the terms
    // small when the plan is far away.
    double volume = 0;
    for (const API_PolygonRecord& polygon : body.polygons) {
        const API_Coord3D stored = At(body.normals, polygon.normal);
        // Opposite faces may share one stored normal; a negative reference means its reverse.
        const API_Coord3D normal = polygon.normal > 0 ? stored : Minus({}, stored);
        API_Coord3D anchor;
        const double area = CheckedArea(body, polygon, normal, anchor);
        volume += area * Dot(Minus(anchor, body.vertices.front()), normal) / 3;
    }
    return volume;
}

std::vector<double> CheckedVolumes(const std::vector<Body>& bodies)
{
    std::vector<double> volumes(bodies.size());
    std::transform(bodies.begin(), bodies.end(), volumes.begin(), CheckedVolume);
    return volumes;
}

// Compares position by position and fails on a different count, so the number of bodies and their
// order are tested along with the volumes.
auto AreNear(const std::vector<double>& values)
{
    return testing::Pointwise(testing::DoubleNear(kTolerance), values);
}

/// The connection lists as "list:wall" pairs, lists counted from 1.
std::string Connections(const WallPlan& plan, std::size_t wall)
{
    // The complement undoes Id, turning the GUID back into the wall's index.
    const WallShape shape = plan.Shape(Id(wall));
    std::string text;
    for (std::size_t list = 0; list < shape.connections.size(); ++list)
        for (const API_Guid& guid : shape.connections[list])
            text += (text.empty() ? "" : " ") + std::to_string(list + 1) + ":" + std::to_string(~guid.low);
    return text;
}

struct JointCase {
    const char* name;
    std::vector<Wall> walls;
    // As the table shows, list 1 holds walls joined at the begin, 2 those joined at the end, 3
    // walls this one ends in, 4 walls that end in this one, and 5 crossings. Being listed does not
    // imply a cut: in the stacked corner kMain lists only wall 1, yet stays square because wall 1
    // also meets wall 2.
    std::vector<std::string> connections; ///< per wall
    // Index of the one wall whose outline and volumes are compared; connections are compared for
    // every wall.
    std::size_t watched;
    // Side 1 from begin to end, then side 2 from end to begin.
    std::array<API_Coord, 4> outline; ///< of the watched wall, not flipped
    // One per body, in order from begin to end. In "crossed twice and crossing once" the earlier
    // walls at x = 2 and x = 7 cut kMain into lengths of 1.9, 4.8 and 2.9, times 0.8 giving 1.52,
    // 3.84 and 2.32; the later wall at x = 4 leaves it whole there.
    std::vector<double> volumes;
};

constexpr std::array<API_Coord, 4> kUncut{{{0, 0.1}, {10, 0.1}, {10, -0.3}, {0, -0.3}}};

// clang-format off
const std::vector<JointCase> kJointCases{
    {"alone", {kMain}, {""}, 0, kUncut, {8}},
    {"mitre, head to tail", {kMain, Centred({10, 0}, {10, 3})}, {"2:1", "1:0"},
     0, {{{0, 0.1}, {9.9, 0.1}, {10.1, -0.3}, {0, -0.3}}}, {8}},
    {"mitre, tail to tail, ends 0.00005 apart", {kMain, Centred({0, 0.00005}, {0, 3})}, {"1:1", "1:0"},
     1, {{{-0.1, -0.3}, {-0.1, 3}, {0.1, 3}, {0.1, 0.1}}}, {1.24}},
    {"corner within 5 degrees", {kMain, Centred({10, 0}, {20, 0.8})}, {"2:1", "1:0"}, 0, kUncut, {8}},
    {"corner of three", {kMain, Centred({10, 0}, {10, 3}), Centred({10, -3}, {10, 0})},
     {"2:1 2:2", "1:0 1:2", "2:0 2:1"}, 0, kUncut, {8}},
    {"corner of three, two of them stacked", {kMain, Centred({10, 0}, {10, 3}, 1), Centred({10, 0}, {13, 0}, 2)},
     {"2:1", "1:0 1:2", "1:1"}, 0, kUncut, {8}},
    {"above, and on another story", {kMain, Centred({10, 0}, {10, 3}, 2), Centred({0, 0}, {0, 3}, 0, 1)},
     {"", "", ""}, 0, kUncut, {8}},
    {"stem that begins on the far face", {kMain, Centred({5, -0.3}, {5, 3})}, {"4:1", "3:0"},
     1, {{{4.9, 0.1}, {4.9, 3}, {5.1, 3}, {5.1, 0.1}}}, {1.16}},
    {"earlier, oblique stem that ends", {Centred({2, -4}, {5, 0}), kMain}, {"3:1", "4:0"},
     0, {{{1.92, -3.94}, {4.65, -0.3}, {4.9, -0.3}, {2.08, -4.06}}}, {1.85}},
    {"stem just short of the face", {kMain, Centred({5, 0.1002}, {5, 3})}, {"", ""}, 0, kUncut, {8}},
    {"stem both ways", {kMain, Centred({9.9, 0}, {9.9, 3})}, {"4:1", "3:0"},
     1, {{{9.8, 0.1}, {9.8, 3}, {10, 3}, {10, 0.1}}}, {1.16}},
    {"stem in two walls", {kMain, Centred({0, 0.1}, {10, 0.1}), Centred({5, 0.05}, {5, 3})}, {"4:2", "4:2", "3:0 3:1"},
     2, {{{4.9, 0.2}, {4.9, 3}, {5.1, 3}, {5.1, 0.2}}}, {1.12}},
    {"stem that the cut would consume", {kMain, Centred({5, -0.2}, {5, 0.1})}, {"4:1", "3:0"},
     1, {{{4.9, -0.2}, {4.9, 0.1}, {5.1, 0.1}, {5.1, -0.2}}}, {0.12}},
    {"parallel overlap and shallow crossing", {Centred({5, 0}, {15, 0}), Centred({-5, -0.5}, {15, 0.7}), kMain},
     {"", "", ""}, 2, kUncut, {8}},
    {"crossed twice and crossing once", {Centred({7, -2}, {7, 2}), Centred({2, 2}, {2, -2}), kMain, Centred({4, 2}, {4, -2})},
     {"5:2", "5:2", "5:0 5:1 5:3", "5:2"}, 2, kUncut, {1.52, 3.84, 2.32}},
    {"crossing too near the end", {Centred({9.5, -1}, {10.2, 1}), Centred({0, 0}, {9.97, 0})}, {"5:1", "5:0"},
     1, {{{0, 0.1}, {9.97, 0.1}, {9.97, -0.1}, {0, -0.1}}}, {3.988}},
};
// clang-format on

TEST(WallPlan, JointsGiveTheirListsOutlinesAndBodiesInEveryPose)
{
    for (const JointCase& joint : kJointCases) {
        for (const Pose& pose : kPoses) {
            SCOPED_TRACE(testing::Message() << joint.name << ", turned by " << pose.angle);
            WallPlan plan;
            pose.Draw(joint.walls, plan);
            for (std::size_t i = 0; i < joint.walls.size(); ++i)
                EXPECT_EQ(Connections(plan, i), joint.connections[i]);
            const WallShape shape = plan.Shape(Id(joint.watched));
            for (std::size_t i = 0; i < 4; ++i) {
                // A flipped wall starts its outline on the opposite face, which reverses the order
                // of corners: 0 trades with 3, and 1 with 2.
                const API_Coord corner = pose.Apply(joint.outline[pose.flipped ? 3 - i : i]);
                EXPECT_THAT((std::vector{shape.outline[i].x, shape.outline[i].y}), AreNear({corner.x, corner.y}));
            }
            EXPECT_THAT(CheckedVolumes(plan.Solid(Id(joint.watched), {}, 0)), AreNear(joint.volumes));
        }
    }
}

// Spans from along to along + width and from sill to sill + height, the sill being measured from
// the wall's bottom.
Opening Hole(double along, double width, double sill, double height)
{
    return {Id(0), along, width, sill, height};
}

TEST(WallPlan, OpeningsPierceNotchAndSplitAMitredWall)
{
    struct Case {
        const char* name;
        std::vector<Opening> openings;
        std::vector<double> volumes;
        // Summed over the bodies. A window adds its four reveals to the six faces of the box,
        // making 10.
        std::size_t faces;
        // Counts separating zeros. A window gives 2, one in each long face; "into the mitre" gives
        // 1, since the opening runs off the end of the shorter face at x = 9.9 and only notches
        // it.
        std::ptrdiff_t holes;
    };
    // The mitre runs from (9.9, 0.1) to (10.1, -0.3), so the plan beyond x = 10 is a triangle of 0.01 m².
    const std::vector<Case> cases{
        {"none inside", {Hole(11, 1, 0, 1), Hole(1, 1, 2, 1)}, {8}, 6, 0},
        {"window", {Hole(1, 2, 0.5, 1)}, {7.2}, 10, 2},
        {"door, all but on the floor", {Hole(1, 1, 0.00005, 1.49995)}, {7.4}, 10, 0},
        {"overlapping", {Hole(1, 2, 0.5, 0.5), Hole(2, 2, 0.75, 0.75)}, {7.1}, 14, 2},
        {"side by side", {Hole(0.1, 0.2, 0.5, 1), Hole(0.3, 0.8, 0.5, 1)}, {7.6}, 10, 2},
        {"corner to corner", {Hole(1, 1, 0.5, 0.5), Hole(2, 1, 1, 0.5)}, {7.6}, 14, 2},
        {"over the begin and the top", {Hole(-1, 2, 1, 5)}, {7.6}, 8, 0},
        {"full height", {Hole(2, 1, 0, 2)}, {1.6, 5.6}, 12, 0},
        {"full length", {Hole(-1, 12, 0.5, 0.5)}, {2, 4}, 12, 0},
        {"into the mitre", {Hole(9, 1, 0.5, 1)}, {7.61}, 10, 1},
        {"through the mitre's tip", {Hole(10, 1, 0.5, 1)}, {7.99}, 9, 0},
        {"leaving the tip alone", {Hole(9, 1, 0, 2)}, {7.2, 0.02}, 11, 0},
        {"everything", {Hole(0, 11, 0, 2)}, {}, 0, 0},
    };
    for (const Case& test : cases) {
        for (const Pose& pose : kPoses) {
            SCOPED_TRACE(testing::Message() << test.name << ", turned by " << pose.angle);
            WallPlan plan;
            // The second wall is there only to mitre the end of kMain; the openings go into kMain
            // alone.
            pose.Draw({kMain, Centred({10, 0}, {10, 3})}, plan);
            const std::vector<Body> bodies = plan.Solid(Id(0), test.openings, 0);
            EXPECT_THAT(CheckedVolumes(bodies), AreNear(test.volumes));
            std::size_t faces = 0;
            std::ptrdiff_t holes = 0;
            for (const Body& body : bodies) {
                faces += body.polygons.size();
                holes += std::count(body.polygonEdges.begin(), body.polygonEdges.end(), 0);
            }
            EXPECT_EQ(faces, test.faces);
            EXPECT_EQ(holes, test.holes);
        }
    }
}

TEST(WallPlan, ABodyStandsOnItsStoryAndSharesVerticesEdgesAndNormals)
{
    WallPlan plan;
    plan.Set(Id(0), Centred({0, 0}, {4, 0}, 0.5));
    const Body body = plan.Solid(Id(0), {Hole(1, 1, 0, 1)}, -3).at(0);

    std::map<double, int> levels;
    for (const API_Coord3D& vertex : body.vertices)
        ++levels[vertex.z];
    // The bottom lies at -3 + 0.5 = -2.5. The door reaches the floor and so adds four vertices to
    // the four corners there, and four more at its head, 1 higher. These sums are exact in binary,
    // so doubles can serve as keys.
    EXPECT_EQ(levels, (std::map<double, int>{{-2.5, 8}, {-1.5, 4}, {-0.5, 4}}));
    EXPECT_EQ(body.edges.size(), 24U);
    // Six directions occur, but opposite ones share an entry through the sign of the reference.
    EXPECT_EQ(body.normals.size(), 3U);
}

TEST(WallPlan, AnyTangleOfWallsAndOpeningsIsClosedAndListedFromBothSides)
{
    std::mt19937 random(1);
    // Multiples of 0.25 are exact in binary and few in number, so shared ends, coinciding faces
    // and touching openings turn up often.
    const auto step = [&](unsigned count) { return 0.25 * static_cast<double>(random() % count); };
    constexpr std::size_t kWalls = 6;
    // Stops after the first failing round, so that one tangle is reported and not sixty.
    for (std::size_t round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        std::vector<Wall> walls;
        std::vector<Opening> openings;
        while (walls.size() < kWalls) {
            const Wall wall{{2 * step(5), 2 * step(5)}, {2 * step(5), 2 * step(5)}, 0.5, 2, step(3)};
            // A wall without length is drawn again; the opening below is added regardless, so
            // there may be more openings than walls.
            if (wall.begin != wall.end)
                walls.push_back(wall);
            openings.push_back(Hole(step(10) - 0.5, 0.25 + step(3), step(8), 0.25 + step(4)));
        }
        WallPlan plan;
        kPoses[round % kPoses.size()].Draw(walls, plan);
        for (std::size_t i = 0; i < kWalls; ++i) {
            // An empty list passes as well, since the openings may consume a wall entirely.
            EXPECT_THAT(CheckedVolumes(plan.Solid(Id(i), openings, 0)), testing::Each(testing::Gt(0)));
            const WallShape shape = plan.Shape(Id(i));
            for (const std::vector<API_Guid>& list : shape.connections)
                for (const API_Guid& other : list)
                    EXPECT_THAT(plan.Shape(other).connections, testing::Contains(testing::Contains(Id(i))));
        }
    }
}

TEST(WallPlan, JointsFollowChangesAndAChangedWallKeepsItsPlace)
{
    WallPlan plan;
    plan.Set(Id(0), Centred({500, 0}, {501, 0}, 0, 1));
    plan.Set(Id(1), Centred({5, -2}, {5, 2}));
    // Replaces the far wall under the same GUID. It keeps its first place, so it still cuts wall
    // 1, which leaves lengths of 1.7 and 1.9, or 0.68 and 0.76; had it moved to the back, kMain
    // would be the one split.
    plan.Set(Id(0), kMain);
    EXPECT_THAT(CheckedVolumes(plan.Solid(Id(0), {}, 0)), AreNear({8}));
    EXPECT_THAT(CheckedVolumes(plan.Solid(Id(1), {}, 0)), AreNear({0.68, 0.76}));

    plan.Remove(Id(0));
    EXPECT_EQ(Connections(plan, 1), "");
    EXPECT_THAT(CheckedVolumes(plan.Solid(Id(1), {}, 0)), AreNear({1.6}));
}

TEST(WallPlan, StemsAreFoundAllAlongAWallAcrossTheWholeWorld)
{
    constexpr std::size_t kStems = 256;
    WallPlan plan;
    plan.Set(Id(0), Centred({-1e7, -1e7}, {1e7, 1e7}));
    for (std::size_t i = 1; i <= kStems; ++i) {
        // The last stem starts at -1e7 + 78000 * 256 = 9968000, still short of the long wall's
        // end.
        const double at = -1e7 + 78000.0 * static_cast<double>(i);
        plan.Set(Id(i), Centred({at, at}, {at - 3, at + 3}));
        EXPECT_EQ(Connections(plan, i), "3:0");
        // Each stem is 3√2 long and loses 0.1, half the long wall's thickness, at its begin; 0.4
        // is its thickness times its height.
        EXPECT_THAT(CheckedVolumes(plan.Solid(Id(i), {}, 0)), AreNear({0.4 * (3 * std::numbers::sqrt2 - 0.1)}));
    }
    EXPECT_EQ(plan.Shape(Id(0)).connections[3].size(), kStems);
}

} // namespace
