/*
 * Checks the tiles made for slabs, comparing their coordinate rows, position, angle and area with
 * values worked out by hand or by formula. A slab is added to the fixture's host, TileSlab makes
 * the tiles, and helpers such as RingsOf, WorldRings and AreaOf read the geometry back. Outlines
 * may be drawn either way round and contain arcs, but the tile's rings come out counter-clockwise
 * from the first point.
 */
#include "support/TilingTest.hpp"

#include <cmath>

using namespace standin;
using namespace testing;
using std::numbers::pi;

namespace {

using SlabTiles = TilingTest;

TEST_F(SlabTiles, RingsStartAtTheOriginAndRunCounterClockwise)
{
    const API_Guid slab = host.Add(Slab{.rings = {{{2, 1}, {2, 3}, {5, 3}, {5, 1}}, {{3, 1.5}, {3, 2.5}, {4, 1.5}}},
                                        .level = 0.5,
                                        .offset = -0.125,
                                        .story = 1});
    const Tile tile = TileSlab(host, slab).at(0);

    // Both rings are drawn clockwise and come out reversed, with their first point kept. Points
    // are relative to (2, 1), so (5, 3) becomes 3, 2 in the last two columns. A row starting with
    // -1 repeats the first point to close the ring, which gives 4 + 1 + 3 + 1 = 9 rows.
    const Parameter& coords = ParameterOf(tile, "mm_coords");
    EXPECT_EQ(coords.rows, 9);
    EXPECT_EQ(coords.columns, 3);
    // clang-format off
    EXPECT_THAT(coords.values, NearAll({0, 0, 0,    0, 3, 0,    0, 3, 2,    0, 0, 2,  -1, 0, 0,
                                        0, 1, 0.5,  0, 2, 0.5,  0, 1, 1.5,            -1, 1, 0.5}));
    // clang-format on
    EXPECT_EQ(tile.fields.position, (API_Coord{2, 1}));
    EXPECT_EQ(tile.fields.angle, 0);
    EXPECT_EQ(tile.fields.level, 0.375);
    EXPECT_EQ(tile.header.story, 1);
    EXPECT_TRUE(tile.header.drawnAsFloor);
    EXPECT_EQ(FlagsBetween(host, slab, tile.header.guid), 4U);
    EXPECT_EQ(FlagsBetween(host, tile.header.guid, slab), 5U);
    EXPECT_TRUE(host.IsObserved(slab));
}

TEST_F(SlabTiles, ATurnedSlabWithAnArcAndAHoleIsCoveredEitherWayRound)
{
    constexpr double kTurn = pi / 6;
    const auto at = [](double x, double y, double arc = 0) {
        return SlabPoint{7 + x * std::cos(kTurn) - y * std::sin(kTurn), -2 + x * std::sin(kTurn) + y * std::cos(kTurn),
                         arc};
    };
    // A rectangle of 4 by 2 with a half circle of 32 chords on its short side.
    std::vector<SlabPoint> outline{at(0, 0)};
    // The circle has centre (4, 1) and radius 1, so the 33 points include both corners, (4, 0) and
    // (4, 2).
    for (int chord = 0; chord <= 32; ++chord)
        outline.push_back(at(4 + std::sin(chord * pi / 32), 1 - std::cos(chord * pi / 32)));
    outline.push_back(at(0, 2));
    const std::vector<SlabPoint> hole{at(1, 0.5), at(2, 0.5), at(2, 1.5), at(1, 1.5)};
    std::vector<double> expected;
    for (const auto& ring : {outline, hole})
        for (const SlabPoint& point : ring)
            expected.insert(expected.end(), {point.x, point.y, 0.25});

    // The second drawing is the first one reversed. An arc belongs to the point where its edge
    // starts, so it moves to the other corner and changes sign. Both must give the same list of
    // points.
    const std::vector<std::vector<SlabPoint>> drawings[] = {
        {{at(0, 0), at(4, 0, pi), at(4, 2), at(0, 2)}, hole},
        {{at(0, 0), at(0, 2), at(4, 2, -pi), at(4, 0)}, {hole[0], hole[3], hole[2], hole[1]}}};
    for (const auto& rings : drawings) {
        const Tile tile = TileSlab(host, host.Add(Slab{.rings = rings, .level = 0.25})).at(0);
        std::vector<double> actual;
        for (const auto& ring : WorldRings(tile))
            for (const API_Coord3D& point : ring)
                actual.insert(actual.end(), {point.x, point.y, point.z});
        EXPECT_THAT(actual, NearAll(expected));
        EXPECT_NEAR(tile.fields.angle, kTurn, 1e-12);
        // The rectangle gives 8, the 32 triangles of the half circle sin(pi / 32) / 2 each, and
        // the hole takes away 1.
        EXPECT_NEAR(AreaOf(tile), 8 + 16 * std::sin(pi / 32) - 1, 1e-9);
    }
}

TEST_F(SlabTiles, AnArcGetsOneChordPerSixtyFourthOfACircle)
{
    // A step is pi / 32, about 0.098, and a started step counts in full: 0.1 needs 2 chords, while
    // 9e-6 still gets 1.
    for (const auto& [arc, chords] :
         {std::pair(pi / 2, 16), {-pi / 2, 16}, {3 * pi / 2, 48}, {0.1, 2}, {pi / 32, 1}, {9e-6, 1}}) {
        SCOPED_TRACE(arc);
        // The arc closes the ring, over the edge of length 3.
        Slab slab = PlainSlab();
        slab.rings[0].back().arc = arc;
        const Tile tile = TileSlab(host, host.Add(slab)).at(0);

        const double radius = 1.5 / std::sin(arc / 2);
        // The triangles under the chords minus the one under the edge. A negative arc makes both
        // sines negative, so the bulge is cut out of the area of 12; a single chord gives 0.
        const double bulge = radius * radius / 2 * (chords * std::sin(arc / chords) - std::sin(arc));
        EXPECT_THAT(RingsOf(tile), ElementsAre(SizeIs(3 + chords)));
        EXPECT_NEAR(AreaOf(tile), 12 + bulge, 1e-9);
    }
}

TEST_F(SlabTiles, IndicesOutsideTheMemoAreNeverFollowed)
{
    const struct {
        void (*damage)(API_ElementMemo&);
        std::vector<double> areas;
    } cases[] = {
        {[](API_ElementMemo& memo) { GS::HandleItems<API_ArcRecord>(memo.arcs)[0].endIndex = 99; }, {12}},
        {[](API_ElementMemo& memo) { GS::HandleItems<Int32>(memo.ringEnds)[0] = -5; }, {}},
        {[](API_ElementMemo& memo) { BMKillHandle(&memo.ringEnds); }, {}},
        {[](API_ElementMemo& memo) { BMKillHandle(&memo.coords); }, {}},
    };
    Slab slab = PlainSlab();
    // Gives the memo an arc record for the first case to damage. That arc is then dropped and its
    // edge stays straight, hence 12; without usable ring ends or coordinates there is no tile.
    slab.rings[0][1].arc = 1;
    for (const auto& c : cases) {
        Replace<&API_FunctionTable::Element_GetMemo>([&](const API_Guid& guid, API_ElementMemo* memo, UInt32 mask) {
            const GSErrCode code = real.Element_GetMemo(guid, memo, mask);
            c.damage(*memo);
            return code;
        });
        EXPECT_THAT(TileSlab(host, host.Add(slab)), HaveAreas(c.areas));
    }
}

} // namespace
