/*
 * Checks where wall tiles lie, which values and links they carry, and how they follow later
 * changes to their wall and its neighbours. The tests add walls, openings and neighbours to the
 * simulated host, lay tiles on one side with TileWall and read them back with TilesOf.
 * ExtentOnWall turns world corners into distances along and beside the wall, so one set of
 * expected numbers serves every heading. The parameterised tests run for both sides of flipped and
 * unflipped walls; the others compare areas, lengths and angles worked out for fixed walls.
 */
#include "support/TilingTest.hpp"

#include <cmath>

using namespace standin;
using namespace testing;
using std::numbers::pi;

namespace {

using WallTiles = TilingTest;

/// The least and greatest distance along the reference line, distance to its left, and height of a ring.
std::vector<double> ExtentOnWall(const std::vector<API_Coord3D>& ring, const Wall& wall)
{
    // Turning the points back by the heading gives the wall's own axes. For a wall from (4, 8)
    // heading west, the point (2, 7.75) is x = -2, y = -0.25 from the begin and comes out as 2
    // along and 0.25 to the left. Height is not made relative to the wall's bottom.
    const double heading = std::atan2(wall.end.y - wall.begin.y, wall.end.x - wall.begin.x);
    std::array<std::vector<double>, 3> axes;
    for (const API_Coord3D& point : ring) {
        const double x = point.x - wall.begin.x;
        const double y = point.y - wall.begin.y;
        axes[0].push_back(x * std::cos(heading) + y * std::sin(heading));
        axes[1].push_back(y * std::cos(heading) - x * std::sin(heading));
        axes[2].push_back(point.z);
    }
    std::vector<double> extent;
    for (const std::vector<double>& axis : axes) {
        const auto [least, greatest] = std::minmax_element(axis.begin(), axis.end());
        extent.insert(extent.end(), {*least, *greatest});
    }
    return extent;
}

/// The tile of a free wall of 10 by 2.5 with a window of 1.5 by 1, 2 from its begin and 0.75 above its bottom.
void ExpectOnFaceAroundWindow(const std::vector<Tile>& tiles, const Wall& wall, int side)
{
    // 10 × 2.5 less the window's 1.5 × 1. A failure here leaves only this helper; the calling test
    // goes on.
    ASSERT_THAT(tiles, HaveAreas({23.5}));
    // Distances count leftwards from the reference line, and side 0 lies one thickness to the
    // right of side 1. With 0.1 and a thickness of 0.3 the sides are at 0.1 and -0.2; flipping
    // mirrors them to -0.1 and 0.2.
    const double toSide1 = side == 1 ? wall.side1Distance : wall.side1Distance - wall.thickness;
    const double left = wall.flipped ? -toSide1 : toSide1;
    const auto rings = WorldRings(tiles[0]);
    ASSERT_THAT(rings, SizeIs(2));
    EXPECT_THAT(ExtentOnWall(rings[0], wall), NearAll({0, 10, left, left, wall.bottom, wall.bottom + 2.5}));
    EXPECT_THAT(ExtentOnWall(rings[1], wall), NearAll({2, 3.5, left, left, wall.bottom + 0.75, wall.bottom + 1.75}));
    EXPECT_TRUE(StandsOn(tiles[0], wall, side));
    EXPECT_EQ(ParameterOf(tiles[0], "mm_bSameDirection").real, side == 0 ? 1 : 0);
}

/// Whether the wall is flipped, and the side.
class EveryWallSide : public TilingTest, public WithParamInterface<std::tuple<bool, int>> {
protected:
    const bool flipped = std::get<0>(GetParam());
    const int side = std::get<1>(GetParam());

    API_Guid AddWithWindow(const Wall& wall)
    {
        const API_Guid guid = host.Add(wall);
        // ExpectOnFaceAroundWindow has these numbers built in, so both have to change together.
        host.Add(Opening{.wall = guid, .along = 2, .width = 1.5, .sill = 0.75, .height = 1});
        return guid;
    }
};

TEST_P(EveryWallSide, TileLiesOnTheClickedFaceWhateverTheHeading)
{
    // Just off west the directions of the reference line and of a side fall on either side of the jump at π.
    for (const double heading : {0.0, 0.3, pi / 2, 2.0, pi, -pi + 5e-6, pi - 5e-6, -2.5, -pi / 2, pi / 2 + 5e-6}) {
        // The wall is 0.3 thick, so these put the reference line on side 0's opposite face,
        // between the faces, and on side 0 itself.
        for (const double side1Distance : {0.0, 0.1, 0.3}) {
            SCOPED_TRACE(PrintToString(std::pair(heading, side1Distance)));
            const Wall wall{.begin = {7, -3},
                            .end = {7 + 10 * std::cos(heading), -3 + 10 * std::sin(heading)},
                            .thickness = 0.3,
                            .height = 2.5,
                            .side1Distance = side1Distance,
                            .flipped = flipped,
                            .bottom = 0.4,
                            .story = flipped ? -1 : 1};
            const API_Guid guid = AddWithWindow(wall);
            const std::vector<Tile> tiles = TileWall(host, guid, side);
            ExpectOnFaceAroundWindow(tiles, wall, side);
            EXPECT_EQ(GuidsOf(TilesOf(host, guid, side)), GuidsOf(tiles));

            // Writing back the same values makes the tiles get worked out again, so this checks
            // the update and not just the command.
            host.Change(guid, wall);
            ExpectOnFaceAroundWindow(TilesOf(host, guid), wall, side);
            // All these walls begin at (7, -3), so one left behind would join the next.
            host.Delete(guid);
        }
    }
}

TEST_P(EveryWallSide, TileLiesOnTheClickedFaceWhicheverCornerTheOutlineStartsAt)
{
    // A step of 3 among four corners runs backwards: from start 1 it gives 1, 0, 3, 2. With the
    // four starts this makes all eight orders of the ring.
    for (const std::size_t step : {1, 3}) {
        for (const std::size_t start : {0, 1, 2, 3}) {
            AlterRelations([=](API_WallRelation& relation) {
                // The corners sit at index 1 onwards. They are copied first because the loop
                // writes over them, and its fifth pass repeats the first corner to close the ring.
                const auto points = GS::HandleItems<API_Coord>(relation.outline);
                const std::array corners{points[1], points[2], points[3], points[4]};
                for (std::size_t i = 0; i <= corners.size(); ++i)
                    points[i + 1] = corners[(start + i * step) % corners.size()];
            });
            for (const double side1Distance : {0.0, 0.1, 0.3}) {
                SCOPED_TRACE(PrintToString(std::tuple(step, start, side1Distance)));
                Wall wall = kPlainWall;
                wall.side1Distance = side1Distance;
                wall.flipped = flipped;
                const API_Guid guid = AddWithWindow(wall);
                const std::vector<Tile> laid = TileWall(host, guid, side);
                ExpectOnFaceAroundWindow(laid, wall, side);

                host.Change(guid, wall);
                EXPECT_TRUE(SameTiles(TilesOf(host, guid), laid));
                // The opening comes and goes again, which has to bring the tiles back to what they
                // were.
                host.Delete(host.Add(Opening{guid, 6, 1, 1, 1}));
                EXPECT_TRUE(SameTiles(TilesOf(host, guid), laid));
                host.Delete(guid);
            }
        }
    }
}

TEST_P(EveryWallSide, AnOddOrUnreadableOutlineNeverBorrowsAnotherWallsSides)
{
    Wall wall = kPlainWall;
    wall.flipped = flipped;
    const API_Guid guid = AddWithWindow(wall);
    // Tiling another wall first gives the command sides that it could wrongly reuse for the next
    // wall, whose outline is no help.
    TileWall(host, host.Add(Partition({20, 5}, {20, 9})), 1);

    GiveOutlinesCorners(3);
    ExpectOnFaceAroundWindow(TileWall(host, guid, side), wall, side);
    Refuse<&API_FunctionTable::Element_GetRelations>();
    ExpectOnFaceAroundWindow(TileWall(host, guid, side), wall, side);
    EXPECT_THAT(TilesOf(host, guid, side), SizeIs(2));
}

TEST_P(EveryWallSide, TileLiesOnTheClickedFaceOfAJogWhoseSidesDoNotFaceEachOther)
{
    // The two mitres put the left face from x = -0.1 to 0.05 and the right one from 0.1 to 0.25.
    Wall jog = Partition({0, 0}, {0.15, 0});
    jog.flipped = flipped;
    host.Add(Partition({0, -3}, {0, 0}));
    host.Add(Partition({0.15, 0}, {0.15, 3}));

    const std::vector<Tile> tiles = TileWall(host, host.Add(jog), side);
    ASSERT_THAT(tiles, SizeIs(1));
    // Side 1 is the left one unless the wall is flipped. The left face ends at x = 0.05, before
    // the right one begins at 0.1, so the two share no stretch.
    const bool left = (side == 1) != flipped;
    EXPECT_THAT(ExtentOnWall(WorldRings(tiles[0])[0], jog),
                left ? NearAll({-0.1, 0.05, 0.1, 0.1, 0, 2.5}) : NearAll({0.1, 0.25, -0.1, -0.1, 0, 2.5}));
}

INSTANTIATE_TEST_SUITE_P(FlippedAndSide, EveryWallSide, Combine(Bool(), Values(0, 1)));

TEST_F(WallTiles, CarryTheWallsValuesAndAreLinkedBothWays)
{
    const API_Guid wall = host.Add(kPlainWall);
    const Tile tile = TileWall(host, wall, 0).at(0);

    // The tile on side 0 starts at the wall's end and runs back, hence x = 10 and half a turn; y
    // is 0.1 - 0.3. The sign of the angle is left open because π and -π are the same direction.
    EXPECT_NEAR(tile.fields.position.x, 10, 1e-12);
    EXPECT_NEAR(tile.fields.position.y, -0.2, 1e-12);
    EXPECT_DOUBLE_EQ(std::abs(tile.fields.angle), pi);
    EXPECT_FALSE(tile.header.drawnAsFloor);
    EXPECT_EQ(ParameterOf(tile, "mm_wall_length").real, 10);
    EXPECT_EQ(ParameterOf(tile, "mm_wall_height").real, 2.5);
    EXPECT_EQ(ParameterOf(tile, "mm_refside").real, 0);
    // Compared exactly: free ends give this rounded constant, not the double nearest to π/2.
    EXPECT_THAT(ParameterOf(tile, "mm_angles").values, ElementsAre(1.5707963268, 1.5707963268));
    // Four corners, the first one again as the face delivers it, and the row that ends the ring.
    EXPECT_EQ(ParameterOf(tile, "mm_coords").rows, 6);
    EXPECT_EQ(ParameterOf(tile, "mm_coords").columns, 3);
    EXPECT_EQ(FlagsBetween(host, wall, tile.header.guid), 3U);
    EXPECT_EQ(FlagsBetween(host, tile.header.guid, wall), 5U);
}

TEST_F(WallTiles, ComeOnePerFaceEachWithItsOwnHoles)
{
    const API_Guid wall = host.Add(kPlainWall);
    const API_Guid stem = host.Add(StemAt(4));
    host.Add(Opening{wall, 5, 1, 1, 1});
    host.Add(Opening{wall, 7, 2, 1, 1});

    const std::vector<Tile> tiles = TileWall(host, wall, 1);
    // The stem covers 3.9 to 4.1 and splits the side in two. Both openings lie in the second
    // stretch and take 1 × 1 and 2 × 1 from it, so that tile has an outline and two holes.
    EXPECT_THAT(tiles, HaveAreas({3.9 * 2.5, 5.9 * 2.5 - 3}));
    EXPECT_THAT(tiles, UnorderedElementsAre(ResultOf(RingsOf, SizeIs(1)), ResultOf(RingsOf, SizeIs(3))));
    for (const Tile& tile : tiles)
        EXPECT_TRUE(StandsOn(tile, kPlainWall, 1));
    EXPECT_EQ(FlagsBetween(host, stem, wall), 1U);
}

// The mitre makes the inner face 0.1 shorter than 10 and the outer one 0.1 longer. Both tiles
// still carry 9.9, since the outer face has only that much opposite it.
TEST_F(WallTiles, WallLengthAtAMitreIsTheStretchThatBothSidesShare)
{
    const API_Guid wall = host.Add(Partition({0, 0}, {10, 0}));
    host.Add(Partition({10, 0}, {10, 3}));
    const std::vector<Tile> inner = TileWall(host, wall, 1);
    const std::vector<Tile> outer = TileWall(host, wall, 0);

    ASSERT_THAT(inner, HaveAreas({9.9 * 2.5}));
    ASSERT_THAT(outer, HaveAreas({10.1 * 2.5}));
    EXPECT_NEAR(ParameterOf(inner[0], "mm_wall_length").real, 9.9, 1e-9);
    EXPECT_NEAR(ParameterOf(outer[0], "mm_wall_length").real, 9.9, 1e-9);
    EXPECT_THAT(ExtentOnWall(WorldRings(outer[0])[0], kPlainWall), NearAll({0, 10.1, -0.1, -0.1, 0, 2.5}));
}

TEST_F(WallTiles, AFurtherSetJoinsTheFirstWithoutDoublingLinksOrObservers)
{
    const API_Guid wall = host.Add(kPlainWall);
    const API_Guid corner = host.Add(Partition({10, 0}, {10, 3}));
    const std::vector<Tile> earlier = TileWall(host, wall, 1);

    // Nothing is selected here, so the press works on the selection that TileWall left.
    host.BeginStep({.clicks = {ClickOn(kPlainWall, 1)}, .trace = true});
    host.Press("Wall");

    EXPECT_TRUE(SameTiles(TilesOf(host, wall), {earlier.at(0), earlier.at(0)}));
    EXPECT_EQ(CallsOf("Element_AttachObserver"), 0);
    // One link each way for the new tile; the link with the corner is there already.
    EXPECT_EQ(CallsOf("Element_Link"), 2);
    EXPECT_EQ(FlagsBetween(host, corner, wall), 1U);
}

TEST_F(WallTiles, WallsFromBeforeTheAddOnWasThereBecomeObserved)
{
    // Adding the walls while observers are refused leaves them unobserved. Tiling has to make up
    // for that, on the neighbour too.
    Refuse<&API_FunctionTable::Element_AttachObserver>();
    const API_Guid wall = host.Add(kPlainWall);
    const API_Guid stem = host.Add(StemAt(4));
    Restore();

    TileWall(host, wall, 1);
    EXPECT_TRUE(host.IsObserved(wall));
    EXPECT_TRUE(host.IsObserved(stem));
}

TEST_F(WallTiles, ASideWithoutFacesGetsNone)
{
    const API_Guid wall = host.Add(kPlainWall);
    host.Add(Opening{wall, 0, 10, 0, 2.5});
    TileWall(host, wall, 1);
    EXPECT_THAT(host.Objects(), IsEmpty());
}

TEST_F(WallTiles, JunctionAnglesFollowTheKindOfJoint)
{
    constexpr double kSquare = pi / 2;
    // Their face towards the plain wall lies on their reference line, at exactly the x where that wall stops.
    constexpr Wall kFlushAtBegin{.begin = {0, 2}, .end = {0, -2}, .thickness = 0.2, .height = 2.5};
    // Runs north where the one at the begin runs south, so that each has its left towards the
    // plain wall.
    constexpr Wall kFlushAtEnd{.begin = {10, -2}, .end = {10, 2}, .thickness = 0.2, .height = 2.5};
    constexpr Wall kNorthOfBegin = Partition({0, 3}, {0, 0});
    constexpr Wall kSouthOfBegin = Partition({0, 0}, {0, -3});
    // Angles are listed from the wall's begin to its end and stored two to a row, without an odd
    // last one. For the stem they belong to the free begin, the near and the far side of the stem,
    // and the free end: π/2, 3π/4, π/4, π/2.
    const struct {
        const char* name;
        std::vector<Wall> neighbours;
        int side;
        std::vector<double> angles;
    } cases[] = {
        {"corner at the begin", {kNorthOfBegin}, 1, {pi / 4, kSquare}},
        {"corner at the end", {Partition({10, 0}, {10, 3})}, 1, {kSquare, 3 * pi / 4}},
        {"oblique corner", {Partition({10, 0}, {13, 3})}, 1, {kSquare, 3 * pi / 8}},
        {"oblique corner from behind", {Partition({10, 0}, {13, 3})}, 0, {kSquare, 9 * pi / 8}},
        {"straight on", {Partition({-3, 0}, {0, 0})}, 1, {0, kSquare}},
        {"stem", {StemAt(4)}, 1, {kSquare, 3 * pi / 4, pi / 4, kSquare}},
        {"oblique crossing", {Partition({3, -2}, {7, 2})}, 1, {kSquare, pi / 2, 0, kSquare}},
        {"oblique butt, last angle dropped", {Partition({8, -2}, {12, 2})}, 1, {kSquare, 3 * pi / 8}},
        {"butt at the begin", {Partition({0, 2}, {0, -2}), StemAt(4)}, 1, {kSquare, pi / 2, 3 * pi / 4, pi / 4}},
        {"flush butt at the begin", {kFlushAtBegin, StemAt(4)}, 1, {pi / 2, 3 * pi / 4, pi / 4, kSquare}},
        {"butt at the end",
         {kNorthOfBegin, kSouthOfBegin, Partition({10, -2}, {10, 2})},
         1,
         {pi / 4, pi / 4, pi / 2, kSquare}},
        {"flush butt at the end", {kNorthOfBegin, kSouthOfBegin, kFlushAtEnd}, 1, {pi / 4, pi / 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<API_Guid> neighbours;
        for (const Wall& neighbour : c.neighbours)
            neighbours.push_back(host.Add(neighbour));
        const API_Guid wall = host.Add(kPlainWall);

        const std::vector<Tile> tiles = TileWall(host, wall, c.side);
        // With no tiles the loop below would pass without checking anything.
        ASSERT_THAT(tiles, Not(IsEmpty()));
        for (const Tile& tile : tiles) {
            // Every tile of the side carries the same full list, even where a stem splits the side
            // into several faces.
            const Parameter& angles = ParameterOf(tile, "mm_angles");
            EXPECT_THAT(angles.values, NearAll(c.angles));
            EXPECT_EQ(angles.rows, std::ssize(c.angles) / 2);
            EXPECT_EQ(angles.columns, 2);
        }
        host.Change(wall, kPlainWall);
        EXPECT_TRUE(SameTiles(TilesOf(host, wall), tiles));

        for (const API_Guid& neighbour : neighbours) {
            EXPECT_EQ(FlagsBetween(host, neighbour, wall), 1U);
            // The cases share their coordinates, so a neighbour left behind would add its joint to
            // the next one.
            host.Delete(neighbour);
        }
        host.Delete(wall);
    }
}

TEST_F(WallTiles, AnUnreadableNeighbourLeavesASingleAngleWhichIsDropped)
{
    const API_Guid wall = host.Add(kPlainWall);
    const API_Guid corner = host.Add(Partition({0, 3}, {0, 0}));
    RefuseToRead(corner);

    // The unreadable corner gives no angle, so the free end's is the only one and finds no partner
    // to fill a row.
    const Tile tile = TileWall(host, wall, 1).at(0);
    EXPECT_EQ(ParameterOf(tile, "mm_angles").rows, 0);
    EXPECT_THAT(ParameterOf(tile, "mm_angles").values, IsEmpty());
    EXPECT_EQ(FlagsBetween(host, corner, wall), 0U);
}

TEST_F(WallTiles, ArraysThatCannotBeResizedKeepTheirDimensionsAndValues)
{
    const API_Guid wall = host.Add(kPlainWall);
    const std::vector<Tile> laid = TileWall(host, wall, 1);

    GS::RefuseHandleResizing(true);
    Wall low = StemAt(4);
    low.height = 1;
    host.Add(low);
    EXPECT_TRUE(SameTiles(TilesOf(host, wall), laid));

    GS::RefuseHandleResizing(false);
    // The wall has to change once more, because the stem's arrival went by while resizing was
    // refused. The stem is lower than the wall and takes only 0.2 × 1 from the face: 25 - 0.2 =
    // 24.8, still in one tile.
    host.Change(wall, kPlainWall);
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({24.8}));
}

} // namespace
