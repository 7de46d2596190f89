#include "support/TilingTest.hpp"

using namespace standin;
using namespace testing;

namespace {

class ElementEvents : public TilingTest {
protected:
    /// Makes an edit during which the add-on can do nothing, so that its tiles fall behind.
    void Unnoticed(const std::function<void()>& edit)
    {
        // Restore must follow the edit, or the add-on would stay idle for the rest of the test as
        // well.
        host.HandOver({});
        edit();
        Restore();
    }

    /// Changes a tile's placement and parameters, as its user can.
    void EditTile(const Tile& tile, const std::function<void(API_ObjectType&, GSHandle&)>& edit)
    {
        // Placement comes from the tile passed in, while the parameters are read anew below.
        // Because position and level are both written, an outdated copy also puts the tile back to
        // where it was when copied.
        API_Element element{.header = tile.header, .object = tile.fields};
        API_ElementMemo memo;
        ASSERT_EQ(real.Element_GetMemo(tile.header.guid, &memo, kMemoParameters), NoError);
        // The handle is passed by reference because an edit may reallocate it; the change and the
        // disposal below must use the new one.
        edit(element.object, memo.parameters);
        const auto change = [&] {
            // Position, level and parameters are written; an edit of any other field would not
            // reach the host.
            return real.Element_Change(element, {.position = true, .level = true}, memo, kMemoParameters, true);
        };
        EXPECT_EQ(real.Command_CallUndoable("Edit", change), NoError);
        real.Dispose_ElementMemo(&memo);
    }

    // Edits each parameter of that name. If none matches, the tile is still written back, so a
    // misspelt name goes unnoticed here.
    void EditParameter(const Tile& tile, std::string_view name, const std::function<void(API_AddParType&)>& edit)
    {
        EditTile(tile, [&](API_ObjectType&, GSHandle& parameters) {
            for (API_AddParType& parameter : GS::HandleItems<API_AddParType>(parameters))
                if (parameter.Name() == name)
                    edit(parameter);
        });
    }

    /// Lays the side once more, compares, and takes the new tiles away again.
    AssertionResult EqualsFreshPlacement(const API_Guid& guid, int side)
    {
        // The existing tiles must be read before the new ones are laid, since afterwards both sets
        // belong to the same side.
        const std::vector<Tile> kept = TilesOf(host, guid, side);
        const std::vector<Tile> fresh = TileWall(host, guid, side);
        for (const Tile& tile : fresh)
            host.Delete(tile.header.guid);
        // The new tiles are elements of their own, so this comparison cannot depend on their
        // guids.
        return SameTiles(kept, fresh);
    }
};

/// Starts with the plain wall, as yet without tiles.
class WallEvents : public ElementEvents {
protected:
    const API_Guid wall = host.Add(kPlainWall);
};

/// Starts with a stem that is tiled on side 1, on a wall that has no tiles.
class JoinedWallEvents : public ElementEvents {
protected:
    // Members are initialised in the order of declaration, which matters here: the stem must meet
    // an existing wall, and the tiles need both. The wall's face lies at y = 0.2 and the stem's
    // side 1 at x = 2.9, so that side measures 2.8 * 3 = 8.4 m².
    const API_Guid wall = host.Add(Wall{.end = {6, 0}, .thickness = 0.4, .height = 3, .side1Distance = 0.2});
    const API_Guid stem =
        host.Add(Wall{.begin = {3, 0}, .end = {3, 3}, .thickness = 0.2, .height = 3, .side1Distance = 0.1});
    const std::vector<Tile> laid = TileWall(host, stem, 1);
    /// Its jamb lies in the plane of that side, which so gains a reveal of 0.4 m².
    const Opening flush{wall, 1.9, 1, 1, 1};
    // Spans x = 4 to 5, so neither jamb lies in a face plane of the stem, at 2.9 and 3.1.
    const Opening unrelated{wall, 4, 1, 1, 1};
};

/// Starts with a tiled slab at level 1.
class SlabEvents : public ElementEvents {
protected:
    // Reads the tile anew, because the copy kept at the start does not change with the host's
    // element.
    Tile Current() const { return *host.FindObject(laid.header.guid); }

    Slab drawn{.rings = PlainSlab().rings, .level = 1};
    const API_Guid slab = host.Add(drawn);
    const Tile laid = TileSlab(host, slab).at(0);
};

Wall MovedNorth(Wall wall, double distance)
{
    wall.begin.y += distance;
    wall.end.y += distance;
    return wall;
}

// The room measures 4 by 3 m inside and is 2.5 m high. The door takes 0.9 * 2 = 1.8 from 10 m² and
// the window 1 * 1.2 from 7.5 m²; the floor has 12 m².
TEST_F(ElementEvents, BathroomIsTiledAndFollowsAScreenAndAWiderWindow)
{
    const API_Coord corners[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}};
    std::vector<API_Guid> walls;
    for (int i = 0; i < 4; ++i)
        walls.push_back(host.Add(Wall{.begin = corners[i], .end = corners[i + 1], .thickness = 0.2, .height = 2.5}));
    host.Add(Opening{walls[0], 0.5, 0.9, 0, 2});
    const API_Guid window = host.Add(Opening{walls[1], 1, 1, 1, 1.2});
    const API_Guid floor = host.Add(PlainSlab());
    const auto expectAreas = [&](const std::vector<std::vector<double>>& areas) {
        EXPECT_EQ(host.Report().liveHandles, 0U);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            // The fifth list of areas belongs to the floor, the first four to the walls in order.
            const API_Guid base = i < walls.size() ? walls[i] : floor;
            EXPECT_THAT(TilesOf(host, base), HaveAreas(areas[i]));
            for (const Tile& tile : TilesOf(host, base))
                EXPECT_EQ(FlagsBetween(host, tile.header.guid, base), 5U);
        }
    };

    host.Select(walls);
    // One click for each selected wall, in the same order, each on the room's side of its wall.
    host.BeginStep({.clicks = {API_Coord{2, 0.5}, API_Coord{3.5, 1.5}, API_Coord{2, 2.5}, API_Coord{0.5, 1.5}}});
    host.Press("Wall");
    TileSlab(host, floor);
    expectAreas({{8.2}, {6.3}, {10}, {7.5}, {12}});

    // The screen covers x = 2.45 to 2.55 of the third wall and leaves 1.45 * 2.5 = 3.625 and 2.45
    // * 2.5 = 6.125. The window grows to 1.5 * 1.2 = 1.8, which leaves 5.7.
    host.Add(Wall{.begin = {2.5, 3}, .end = {2.5, 2}, .thickness = 0.1, .height = 2.5, .side1Distance = 0.05});
    host.Change(window, Opening{walls[1], 1, 1.5, 1, 1.2});
    expectAreas({{8.2}, {5.7}, {3.625, 6.125}, {7.5}, {12}});
    EXPECT_THAT(host.Objects(), SizeIs(6));
}

TEST_F(WallEvents, TilesOfBothSidesFollowEveryEditOfTheirWall)
{
    host.Add(Opening{wall, 2, 1, 1, 1});
    // The index in this array is the side, which the loop below relies on.
    const std::vector<Tile> laid[] = {TileWall(host, wall, 0), TileWall(host, wall, 1)};
    // Each edit builds on those before it.
    const struct {
        const char* name;
        void (*edit)(Wall&);
        // Area of either side, less the opening's 1 m²: 10 * 2.5 - 1 = 24, then 10 * 3 - 1 = 29,
        // and 5 * 3 - 1 = 14 once the length is halved.
        double area;
    } edits[] = {
        {"moved", [](Wall& w) { w = MovedNorth(w, 2); }, 24},
        {"turned",
         [](Wall& w) {
             w.end = {-6, 10};
         },
         24},
        {"flipped", [](Wall& w) { w.flipped = true; }, 24},
        {"thickened", [](Wall& w) { w.thickness = 0.6; }, 24},
        {"shifted across its line", [](Wall& w) { w.side1Distance = 0.6; }, 24},
        {"raised", [](Wall& w) { w.bottom = 0.7; }, 24},
        {"heightened", [](Wall& w) { w.height = 3; }, 29},
        {"shortened",
         [](Wall& w) {
             w.end = {-3, 6};
         },
         14},
        {"put on another story", [](Wall& w) { w.story = -1; }, 14},
        {"reversed", [](Wall& w) { std::swap(w.begin, w.end); }, 14},
    };
    Wall drawn = kPlainWall;
    for (const auto& edit : edits) {
        edit.edit(drawn);
        host.Change(wall, drawn);
        for (const int side : {0, 1}) {
            SCOPED_TRACE(std::string(edit.name) + ", side " + std::to_string(side));
            const std::vector<Tile> tiles = TilesOf(host, wall, side);
            ASSERT_THAT(tiles, HaveAreas({edit.area}));
            // The same elements must survive each edit; deleting and laying them again would lose
            // what a user has set on them.
            EXPECT_EQ(GuidsOf(tiles), GuidsOf(laid[side]));
            EXPECT_TRUE(StandsOn(tiles[0], drawn, side));
            EXPECT_TRUE(EqualsFreshPlacement(wall, side));
        }
    }
}

// Only side 1 meets the stems, so the tile of side 0 must keep its guid and its 25 m² throughout.
// A stem 0.2 thick at x = 4 leaves stretches of 3.9 and 5.9 m.
TEST_F(WallEvents, StemsComeChangeAndGo)
{
    const API_Guid front = TileWall(host, wall, 1).at(0).header.guid;
    const std::vector<Tile> back = TileWall(host, wall, 0);
    const auto expectAreas = [&](const std::vector<double>& areas) {
        SCOPED_TRACE(PrintToString(areas));
        ASSERT_THAT(TilesOf(host, wall, 1), HaveAreas(areas));
        EXPECT_EQ(TilesOf(host, wall, 1)[0].header.guid, front);
        EXPECT_EQ(GuidsOf(TilesOf(host, wall, 0)), GuidsOf(back));
        EXPECT_THAT(TilesOf(host, wall, 0), HaveAreas({25}));
        // One more than the front's tiles, for the single tile at the back.
        EXPECT_THAT(host.Objects(), SizeIs(areas.size() + 1));
        EXPECT_TRUE(EqualsFreshPlacement(wall, 1));
        EXPECT_TRUE(EqualsFreshPlacement(wall, 0));
    };

    const API_Guid stem = host.Add(StemAt(4));
    EXPECT_EQ(FlagsBetween(host, stem, wall), 1U);
    expectAreas({3.9 * 2.5, 5.9 * 2.5});

    host.Change(stem, StemAt(7));
    expectAreas({6.9 * 2.5, 2.9 * 2.5});

    // One metre further north the stem no longer touches the wall, so its link must go and the two
    // faces become one again.
    host.Change(stem, MovedNorth(StemAt(7), 1));
    EXPECT_EQ(FlagsBetween(host, stem, wall), 0U);
    expectAreas({25});

    // A stem lower than the wall cuts a notch instead of splitting the face: 25 - 0.2 * 1 = 24.8.
    Wall low = StemAt(7);
    low.height = 1;
    host.Change(stem, low);
    EXPECT_EQ(FlagsBetween(host, stem, wall), 1U);
    expectAreas({24.8});

    host.Delete(stem);
    expectAreas({25});
}

TEST_F(WallEvents, OpeningsComeChangeAndGo)
{
    const std::vector<Tile> laid = TileWall(host, wall, 0);

    const API_Guid opening = host.Add(Opening{wall, 2, 1, 1, 1});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({24}));
    EXPECT_EQ(FlagsBetween(host, opening, wall), 1U);

    // At full height the opening splits the wall into 2 * 2.5 = 5 and 6 * 2.5 = 15, so a second
    // tile is needed, which goes again with the opening.
    host.Change(opening, Opening{wall, 2, 2, 0, 2.5});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({5, 15}));
    EXPECT_TRUE(EqualsFreshPlacement(wall, 0));

    host.Delete(opening);
    EXPECT_TRUE(SameTiles(TilesOf(host, wall), laid));
    EXPECT_EQ(GuidsOf(TilesOf(host, wall)), GuidsOf(laid));
}

TEST_F(WallEvents, AnOpeningMovedToAnotherWallBecomesADependencyOfThatWall)
{
    const API_Guid other = host.Add(MovedNorth(kPlainWall, 5));
    TileWall(host, wall, 1);
    TileWall(host, other, 1);
    const API_Guid opening = host.Add(Opening{wall, 2, 1, 1, 1});

    // The edit changes the opening's owner. The wall that it left must regain its full face, and
    // the deletion below must reach the new owner.
    host.Change(opening, Opening{other, 2, 1, 1, 1});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({25}));
    EXPECT_THAT(TilesOf(host, other), HaveAreas({24}));
    host.Delete(opening);
    EXPECT_THAT(TilesOf(host, other), HaveAreas({25}));
}

TEST_F(JoinedWallEvents, AFlushRevealComesAndGoesWithItsOpening)
{
    const API_Guid elsewhere = host.Add(MovedNorth(kPlainWall, 9));
    const API_Guid window = host.Add(flush);
    EXPECT_THAT(TilesOf(host, stem), HaveAreas({8.8}));
    // The window has no link to the stem although the stem's tile depends on it, so the stem has
    // to be found in another way.
    EXPECT_EQ(FlagsBetween(host, window, stem), 0U);

    // The reveal adds the wall's thickness times the opening's height: 8.4 + 0.4 * 1.5 = 9.0 and
    // 8.4 + 0.4 * 1 = 8.8. Without a jamb in the plane, or on another wall, 8.4 remains.
    for (const auto& [opening, area] : {std::pair(Opening{wall, 1.9, 1, 1, 1.5}, 9.0),
                                        {unrelated, 8.4},
                                        {flush, 8.8},
                                        {Opening{elsewhere, 1.9, 1, 1, 1}, 8.4},
                                        {flush, 8.8}}) {
        host.Change(window, opening);
        EXPECT_THAT(TilesOf(host, stem), HaveAreas({area}));
        EXPECT_TRUE(EqualsFreshPlacement(stem, 1));
    }

    host.Delete(window);
    EXPECT_THAT(TilesOf(host, stem), HaveAreas({8.4}));
    EXPECT_EQ(GuidsOf(TilesOf(host, stem)), GuidsOf(laid));
}

TEST_F(JoinedWallEvents, ADoorAtTheEndOfAStemUncoversTheWallBehindIt)
{
    TileWall(host, wall, 1);
    // The door starts at the wall's face, y = 0.2, and is 2 m high. The stem then touches the 3 m
    // high wall only above the door, on a patch 0.2 wide and 1 high, so the wall's face becomes
    // one piece again.
    const API_Guid door = host.Add(Opening{stem, 0.2, 0.9, 0, 2});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({18 - 0.2 * 1}));
    host.Delete(door);
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({2.9 * 3, 2.9 * 3}));
}

TEST_F(JoinedWallEvents, AnUnrelatedOpeningNeitherDeletesASecondSetNorBringsBackADeletedTile)
{
    // The full-height gap splits each side of the stem in two. Side 1 then has two sets of two
    // tiles, and side 0 keeps one of its two, five in all. A rebuild would delete the second set
    // and replace the missing tile.
    host.Add(Opening{stem, 1, 0.5, 0, 3});
    TileWall(host, stem, 1);
    host.Delete(TileWall(host, stem, 0).at(0).header.guid);
    const std::vector<Tile> before = TilesOf(host, stem);
    ASSERT_THAT(before, SizeIs(5));

    const API_Guid window = host.Add(unrelated);
    host.Change(window, Opening{wall, 0.5, 1, 0, 2});
    host.Delete(window);
    EXPECT_TRUE(SameTiles(TilesOf(host, stem), before));
}

TEST_F(JoinedWallEvents, OnlyAnOutlineThatARebuildWouldMendIsAReasonForOne)
{
    const API_Guid tile = laid.at(0).header.guid;
    const auto changesATile = [&](const Opening& opening) {
        host.BeginStep({.trace = true});
        // Deleting the opening at once brings the model back to where it was, so that each probe
        // starts alike.
        host.Delete(host.Add(opening));
        return CallsOf("Element_Change") > 0;
    };
    TileWall(host, stem, 0);
    // Shows that the probe does detect a change; without this the negative checks below would
    // prove nothing.
    ASSERT_TRUE(changesATile(flush));

    RefuseMemoOf(tile);
    EXPECT_FALSE(changesATile(flush)) << "unreadable parameters";
    Restore();
    RefuseToRead(tile);
    EXPECT_FALSE(changesATile(flush)) << "an unreadable record";
    Restore();
    Refuse<&API_FunctionTable::Element_Get3DInfo>();
    EXPECT_FALSE(changesATile(flush)) << "a side without faces";
    Restore();

    EditParameter(laid[0], "mm_coords", [](API_AddParType& coords) {
        const auto values = GS::HandleItems<double>(coords.values);
        // Exchanging the second and fourth triples reverses the outline but keeps its first
        // corner. The next line shifts one number by a rounding error, so the comparison has to
        // ignore both.
        std::swap_ranges(values.begin() + 3, values.begin() + 6, values.begin() + 9);
        values[7] += 1e-6;
    });
    EXPECT_FALSE(changesATile(unrelated)) << "the same face, the other way round and rounded otherwise";
    EditParameter(laid[0], "mm_coords", [](API_AddParType& coords) { coords.name = {"other"}; });
    EXPECT_FALSE(changesATile(flush)) << "an object without an outline";
}

// Side 1 has two faces and side 0 has three. If faces were dealt out across both sides, tiles
// would change places even though the wall is changed to what it already was.
TEST_F(WallEvents, EachSideDealsOutItsOwnFacesWhenTheWallChanges)
{
    host.Add(StemAt(4));
    host.Add(Partition({2, 0}, {2, -3}));
    host.Add(Partition({7, 0}, {7, -3}));
    const std::vector<Tile> front = TileWall(host, wall, 1);
    const std::vector<Tile> back = TileWall(host, wall, 0);
    ASSERT_THAT(front, SizeIs(2));
    ASSERT_THAT(back, SizeIs(3));

    host.Change(wall, kPlainWall);
    EXPECT_TRUE(SameTiles(TilesOf(host, wall, 1), front));
    EXPECT_TRUE(SameTiles(TilesOf(host, wall, 0), back));
}

TEST_F(WallEvents, ANewWallRebuildsEveryTiledWallThatItTouchesAndNoOther)
{
    const API_Guid opposite = host.Add(Partition({10, 3}, {0, 3}));
    // The new stem crosses this wall too, but it has no tiles, so it gets no link and merely stays
    // observed.
    const API_Guid bare = host.Add(Partition({3, 1.5}, {5, 1.5}));
    TileWall(host, wall, 1);
    TileWall(host, opposite, 1);

    const API_Guid stem = host.Add(StemAt(4));
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({3.9 * 2.5, 5.9 * 2.5}));
    EXPECT_THAT(TilesOf(host, opposite), HaveAreas({3.9 * 2.5, 5.9 * 2.5}));
    EXPECT_EQ(FlagsBetween(host, stem, opposite), 1U);
    EXPECT_EQ(FlagsBetween(host, stem, bare), 0U);
    EXPECT_TRUE(host.IsObserved(bare));
}

TEST_F(WallEvents, ADeletedWallTakesItsTilesAndLeavesNoGapWhicheverWasTiledFirst)
{
    // Links are made when a wall is tiled, so both orders are tried. Either way the wall must
    // close its gap and lose its second tile.
    for (const bool stemFirst : {true, false}) {
        SCOPED_TRACE(stemFirst);
        const API_Guid stem = host.Add(StemAt(4));
        if (!stemFirst)
            TileWall(host, wall, 1);
        TileWall(host, stem, 0);
        TileWall(host, stem, 1);
        if (stemFirst)
            TileWall(host, wall, 1);

        host.BeginStep({.trace = true});
        host.Delete(stem);
        ASSERT_THAT(TilesOf(host, wall), HaveAreas({25}));
        EXPECT_THAT(host.Objects(), SizeIs(1));
        EXPECT_EQ(CallsOf("Element_Delete"), 2) << "once for the stem's tiles, once for the wall's surplus";
        // The next round needs the wall without tiles again.
        host.Delete(TilesOf(host, wall)[0].header.guid);
    }
}

TEST_F(WallEvents, OnlyARebuildAddsOrDeletesTiles)
{
    // These stems begin one metre north of the wall, so the side still has one face when it is
    // tiled.
    for (const double x : {1, 3, 6})
        host.Add(MovedNorth(StemAt(x), 1));
    TileWall(host, wall, 1);

    host.Change(wall, MovedNorth(kPlainWall, 1));
    // The moved wall now meets three stems, but a change of the wall itself deals out faces to
    // existing tiles only. The opening added next causes the rebuild that makes four.
    EXPECT_THAT(TilesOf(host, wall), SizeIs(1));
    const API_Guid opening = host.Add(Opening{wall, 8, 1, 1, 1});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({0.9 * 2.5, 1.8 * 2.5, 2.8 * 2.5, 3.9 * 2.5 - 1}));
    EXPECT_TRUE(EqualsFreshPlacement(wall, 1));

    // With fewer faces than tiles, the faces are dealt out again from the first.
    const std::vector<API_Guid> four = GuidsOf(TilesOf(host, wall));
    Wall shorter = MovedNorth(kPlainWall, 1);
    // The wall now ends at x = 5, before the third stem and the opening, and has three faces. The
    // fourth tile takes the first face until the next rebuild deletes it.
    shorter.end.x = 5;
    host.Change(wall, shorter);
    const std::vector<Tile> tiles = TilesOf(host, wall);
    ASSERT_EQ(GuidsOf(tiles), four);
    EXPECT_THAT(std::vector(tiles.begin(), tiles.end() - 1), HaveAreas({0.9 * 2.5, 1.8 * 2.5, 1.9 * 2.5}));
    EXPECT_TRUE(SameTile(tiles[3], tiles[0]));

    host.Delete(opening);
    EXPECT_THAT(GuidsOf(TilesOf(host, wall)), ElementsAre(four[0], four[1], four[2]));
}

TEST_F(WallEvents, ANewTileInheritsWhatTheUserSetOnItsSibling)
{
    EditTile(TileWall(host, wall, 1).at(0), [](API_ObjectType&, GSHandle& parameters) {
        // Makes room for one more parameter at the end; the enlarged handle replaces the old one
        // in the caller's memo.
        parameters = BMReallocHandle(parameters, BMGetHandleSize(parameters) + sizeof(API_AddParType), 0, 0);
        GS::HandleItems<API_AddParType>(parameters).back() = {.name = {"grout"}, .real = 0.004};
    });
    host.Add(StemAt(4));

    const Tile added = TilesOf(host, wall).at(1);
    EXPECT_EQ(ParameterOf(added, "grout").real, 0.004);
    // Array parameters must come along in full too, not just the plain numbers.
    EXPECT_EQ(ParameterOf(added, "mm_angles").rows, 2);
    EXPECT_EQ(FlagsBetween(host, added.header.guid, wall), 5U);
}

TEST_F(WallEvents, ANewTileGetsTheCurrentLengthAndHeight)
{
    TileWall(host, wall, 1);
    // The existing tile still records the former length and height. A new tile that merely copied
    // its sibling would get these old values.
    Unnoticed([&] { host.Change(wall, Wall{.end = {8, 0}, .thickness = 0.3, .height = 2}); });
    host.Add(StemAt(4));

    const Tile added = TilesOf(host, wall).at(1);
    EXPECT_DOUBLE_EQ(ParameterOf(added, "mm_wall_length").real, 8);
    EXPECT_DOUBLE_EQ(ParameterOf(added, "mm_wall_height").real, 2);
}

TEST_F(WallEvents, ARebuildDeletesASecondSetButNotTheTilesOfASideWithoutFaces)
{
    const std::vector<Tile> laid = TileWall(host, wall, 1);
    TileWall(host, wall, 1);

    // This opening takes the whole wall, 10 by 2.5 m, so the side has no faces. Its tiles must
    // stay, or a passing edit would cost the user all of them.
    const API_Guid opening = host.Add(Opening{wall, 0, 10, 0, 2.5});
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({25, 25}));
    host.Change(wall, kPlainWall);
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({25, 25}));

    host.Delete(opening);
    EXPECT_EQ(GuidsOf(TilesOf(host, wall)), GuidsOf(laid));
}

TEST_F(WallEvents, ObjectsLinkedForAnotherReasonAreNeitherRebuiltNorDeleted)
{
    const Tile foreign = TileSlab(host, host.Add(PlainSlab())).at(0);
    // Flags 7 differ from the 5 of a tile's link to its base, and that difference must protect the
    // slab's tile from the wall's rebuild and deletion.
    ASSERT_EQ(real.Element_Link(wall, foreign.header.guid, 7), NoError);
    TileWall(host, wall, 1);

    host.Add(StemAt(4));
    host.Delete(wall);
    ASSERT_THAT(host.Objects(), SizeIs(1));
    EXPECT_TRUE(SameTile(*host.Objects()[0], foreign));
}

TEST_F(WallEvents, TheSideIsReadBackFromTheRoundedDirectionParameter)
{
    const Tile laid = TileWall(host, wall, 1).at(0);
    // The parameter is rounded first, and anything but 0 then means side 0: 0.5 and -0.7 give side
    // 0, while 0.4 and -0.4 give side 1. The huge value must not overflow into the wrong side.
    for (const std::pair<double, int>& c : {std::pair(0.5, 0), {0.4, 1}, {-0.7, 0}, {-0.4, 1}, {1e300, 0}}) {
        EditParameter(laid, "mm_bSameDirection", [&](API_AddParType& parameter) { parameter.real = c.first; });
        host.Change(wall, kPlainWall);
        const Tile tile = TilesOf(host, wall).at(0);
        EXPECT_TRUE(StandsOn(tile, kPlainWall, c.second)) << c.first;
        // The update also writes the parameter back as a clean 1 or 0.
        EXPECT_EQ(ParameterOf(tile, "mm_bSameDirection").real, 1 - c.second);
    }
}

TEST_F(WallEvents, AWallMadeSlantedOrCurvedAlertsOnceAndOnlyARebuildMovesItsTiles)
{
    TileWall(host, wall, 0);
    TileWall(host, wall, 1);
    const std::vector<Tile> laid = TilesOf(host, wall);
    Wall slanted = MovedNorth(kPlainWall, 1);
    Wall curved = slanted;
    slanted.slant[1] = 1.4;
    curved.arc = 0.5;

    // Both sides are tiled, yet one alert is expected for each change. The slanted wall comes
    // last, and the rebuild below is compared with it.
    for (const auto& [drawn, text] : {std::pair(curved, "Movra Mosaro software does not support curved walls."),
                                      {slanted, "Movra Mosaro software does not support slanted walls."}}) {
        host.BeginStep();
        host.Change(wall, drawn);
        EXPECT_THAT(host.Report().shown, ElementsAre(Shown{ShownKind::Alert, text}));
        EXPECT_TRUE(SameTiles(TilesOf(host, wall), laid));
    }

    // A rebuild takes another path: it shows no alert and does move the tiles to the slanted wall.
    host.BeginStep();
    host.Add(Opening{wall, 2, 1, 1, 1});
    EXPECT_THAT(host.Report().shown, IsEmpty());
    EXPECT_TRUE(StandsOn(TilesOf(host, wall, 0).at(0), slanted, 0));
}

TEST_F(WallEvents, WithoutAFourCornerOutlineTilesFollowOnlyInStoryAndLevel)
{
    Tile expected = TileWall(host, wall, 1).at(0);
    Wall drawn = MovedNorth(kPlainWall, 1);
    // Only story and level are expected to change. The wall also moves one metre north, but the
    // position is left as laid.
    expected.header.story = 1;
    drawn.story = 1;
    expected.fields.level = drawn.bottom = 0.3;

    for (const Int32 corners : {3, 5}) {
        SCOPED_TRACE(corners);
        GiveOutlinesCorners(corners);
        host.Change(wall, drawn);
        EXPECT_TRUE(SameTiles(TilesOf(host, wall), {expected}));
        // Even a rebuild that would split the face must leave such tiles alone and add none.
        host.Add(Opening{wall, 2, 2, 0, 2.5});
        EXPECT_TRUE(SameTiles(TilesOf(host, wall), {expected}));
    }
}

TEST_F(WallEvents, ATileWithAnUnreadableMemoStaysAsItIsAndKeepsItsTurn)
{
    const API_Guid stem = host.Add(StemAt(4));
    const std::vector<Tile> laid = TileWall(host, wall, 1);
    ASSERT_THAT(laid, SizeIs(2));
    RefuseMemoOf(laid[0].header.guid);
    const auto expectOnlyTheSecondToFollow = [&] {
        const std::vector<Tile> kept = TilesOf(host, wall);
        const std::vector<Tile> fresh = TileWall(host, wall, 1);
        // The first face stays reserved for the unreadable tile, so the other one goes on taking
        // the second face rather than moving up.
        EXPECT_TRUE(SameTiles(kept, {laid[0], fresh.at(1)}));
        for (const Tile& tile : fresh)
            host.Delete(tile.header.guid);
    };

    Wall lower = kPlainWall;
    lower.bottom = 0.5;
    lower.height = 2;
    host.Change(wall, lower);
    expectOnlyTheSecondToFollow();

    host.Change(stem, StemAt(3));
    expectOnlyTheSecondToFollow();
    EXPECT_EQ(GuidsOf(TilesOf(host, wall)), GuidsOf(laid));

    // One face remains and it is the first tile's turn, so the readable second tile is the one to
    // go.
    host.Delete(stem);
    EXPECT_THAT(GuidsOf(TilesOf(host, wall)), ElementsAre(laid[0].header.guid)) << "the second is surplus";
}

TEST_F(WallEvents, ACopiedWallOrOpeningCountsAsANewOne)
{
    TileWall(host, wall, 1);
    for (const auto& [drawn, areas] : {std::pair<Drawn, std::vector<double>>(Opening{wall, 2, 1, 1, 1}, {24}),
                                       {StemAt(4), {3.9 * 2.5 - 1, 5.9 * 2.5}}}) {
        // The copy is added while the add-on is idle, so that the Copied event sent below is the
        // first that it hears of the element.
        host.HandOver({});
        const API_Guid copy = host.Add(drawn);
        Restore();

        EXPECT_EQ(host.SendEvent(ElementEvent::Copied, copy), NoError);
        EXPECT_THAT(TilesOf(host, wall), HaveAreas(areas));
        EXPECT_EQ(FlagsBetween(host, copy, wall), 1U);
        EXPECT_TRUE(host.IsObserved(copy));
    }
}

// Moves the stem behind the add-on's back and then sends one event at a time, so that the effect
// of each is seen alone.
TEST_F(WallEvents, ARefreshRegeneratesOnlyTheElementItselfAndAnEditItsNeighboursToo)
{
    const API_Guid stem = host.Add(StemAt(4));
    TileWall(host, wall, 1);
    TileWall(host, stem, 1);
    Unnoticed([&] { host.Change(stem, StemAt(7)); });

    EXPECT_EQ(host.SendEvent(ElementEvent::Refreshed, stem), NoError);
    EXPECT_TRUE(StandsOn(TilesOf(host, stem).at(0), StemAt(7), 1));
    // The wall's tiles still show the stem at x = 4, since a refresh of the stem must not touch
    // its neighbour.
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({3.9 * 2.5, 5.9 * 2.5}));

    Unnoticed([&] { host.Change(stem, StemAt(8)); });
    EXPECT_EQ(host.SendEvent(ElementEvent::Edited, stem), NoError);
    EXPECT_TRUE(StandsOn(TilesOf(host, stem).at(0), StemAt(8), 1));
    EXPECT_THAT(TilesOf(host, wall), HaveAreas({7.9 * 2.5, 1.9 * 2.5}));
}

TEST_F(WallEvents, OtherCodesAndNewElementsOfOtherTypesAreIgnored)
{
    TileWall(host, wall, 1);
    const API_Guid slab = host.Add(PlainSlab());

    host.BeginStep();
    for (const Int32 code : {-1, 0, 6, 7, 8, 9, 10, 11, 13})
        EXPECT_EQ(host.SendEvent(ElementEvent{code}, wall), NoError);
    EXPECT_EQ(host.SendEvent(ElementEvent::Created, slab), NoError);
    // Ignored events must cost no host operation at all, not merely leave the tiles unchanged.
    EXPECT_EQ(host.Report().hostCalls, 0U);
}

TEST_F(WallEvents, NeighboursLetGoOfAWallWhenItsLastTileIsDeleted)
{
    const API_Guid stem = host.Add(StemAt(4));
    const std::vector<API_Guid> tiles = GuidsOf(TileWall(host, wall, 1));
    ASSERT_THAT(tiles, SizeIs(2));
    TileWall(host, stem, 1);
    // The test attaches the observers itself, so that the deletion of a single tile is notified.
    for (const API_Guid& tile : tiles)
        real.Element_AttachObserver(tile, 0);

    host.Delete(tiles[0]);
    EXPECT_THAT(GuidsOf(TilesOf(host, wall)), ElementsAre(tiles[1]));
    EXPECT_EQ(FlagsBetween(host, stem, wall), 1U);

    host.Delete(tiles[1]);
    // The link from stem to wall served the wall's tiles and goes with the last of them. The
    // opposite link stays because the stem is still tiled.
    EXPECT_EQ(FlagsBetween(host, stem, wall), 0U);
    EXPECT_EQ(FlagsBetween(host, wall, stem), 1U);
    EXPECT_THAT(TilesOf(host, stem), SizeIs(1));
}

TEST_F(SlabEvents, TileFollowsOutlineLevelAndStoryAndKeepsTheUsersOffset)
{
    EditTile(laid, [](API_ObjectType& fields, GSHandle&) { fields.level -= 0.05; });
    // The outer ring is a square of side 5 and the hole a triangle of 0.5 m², which gives 24.5.
    // The level becomes 1.5 - 0.3 = 1.2, less the user's 0.05, thus 1.15.
    drawn = {.rings = {{{1, 1}, {4, 5}, {0, 8}, {-3, 4}}, {{0, 3}, {1, 3}, {1, 4}}},
             .level = 1.5,
             .offset = -0.3,
             .story = 1};
    host.Change(slab, drawn);

    EXPECT_NEAR(AreaOf(Current()), 24.5, 1e-9);
    EXPECT_NEAR(Current().fields.level, 1.15, 1e-12);
    Tile fresh = TileSlab(host, slab).at(0);
    fresh.fields.level -= 0.05;
    EXPECT_TRUE(SameTile(Current(), fresh));

    // Takes both tiles along, the original and the one laid for comparison.
    host.Delete(slab);
    EXPECT_THAT(host.Objects(), IsEmpty());
}

TEST_F(SlabEvents, LevelStaysWithoutAPreviousRecordOfThatSlab)
{
    // A record of a different slab must not serve as the earlier state, or its level would shift
    // the tile.
    const API_Element another{.header = {.type = ElementType::Slab, .guid = host.Add(PlainSlab())}};
    host.SendEvent(ElementEvent::Changed, slab);
    host.SendEvent(ElementEvent::Refreshed, slab);
    host.SendEvent(ElementEvent::Changed, slab, another);
    EXPECT_TRUE(SameTile(Current(), laid));
}

TEST_F(SlabEvents, ARebuiltTileReturnsToTheOutlineAndKeepsItsLevel)
{
    EditTile(laid, [](API_ObjectType& fields, GSHandle&) {
        fields.position = {9, 9};
        fields.level = 0.8;
    });
    const API_Guid wall = host.Add(kPlainWall);
    // This link makes the wall count as a neighbour of the slab, so that changing the wall
    // rebuilds the slab's tile. The rebuild drops the link again, since the slab does not depend
    // on that wall.
    ASSERT_EQ(real.Element_Link(wall, slab, 1), NoError);
    host.Change(wall, kPlainWall);

    EXPECT_EQ(Current().fields.position, (API_Coord{0, 0}));
    EXPECT_EQ(Current().fields.level, 0.8);
    EXPECT_EQ(FlagsBetween(host, wall, slab), 0U);
}

TEST_F(SlabEvents, TileStaysAsItIsWhenEitherMemoIsUnreadable)
{
    // Outline, level and story all change in each round, so a tile that followed in just one of
    // them would be noticed.
    for (const API_Guid& unreadable : {slab, laid.header.guid}) {
        RefuseMemoOf(unreadable);
        drawn.rings[0][0].x -= 1;
        drawn.level += 1;
        drawn.story = 1;
        host.Change(slab, drawn);
        EXPECT_TRUE(SameTile(Current(), laid));
    }
}

/// A tiled wall, cut by stems one metre apart.
class EditCost : public ElementEvents {
protected:
    // Returns the host operations spent on moving the last stem by half a metre. The wall ends one
    // metre beyond that stem's first place, so the last face shrinks to 0.4 m; y keeps the walls
    // of several calls apart.
    std::size_t CallsToMoveAStem(int stems, double y)
    {
        const API_Guid wall = host.Add(Partition({0, y}, {stems + 1.0, y}));
        API_Guid stem;
        for (int x = 1; x <= stems; ++x)
            stem = host.Add(MovedNorth(StemAt(x), y));
        TileWall(host, wall, 1);

        // Counting starts here, so that the cost of setting up the scene is left out.
        host.BeginStep();
        host.Change(stem, MovedNorth(StemAt(stems + 0.5), y));
        const std::vector<double> areas = AreasOf(TilesOf(host, wall));
        EXPECT_THAT(areas, AllOf(SizeIs(stems + 1), Contains(DoubleNear(0.4 * 2.5, 1e-4))));
        return host.Report().hostCalls;
    }

    std::size_t CallsToAddAnOpening(int stems, double y)
    {
        const API_Guid wall = host.Add(Partition({0, y}, {stems + 1.0, y}));
        API_Guid stem;
        for (int x = 1; x <= stems; ++x) {
            stem = host.Add(MovedNorth(StemAt(x), y));
            TileWall(host, stem, 0);
        }
        TileWall(host, wall, 1);

        host.BeginStep();
        // The near jamb lies in the plane of the last stem's side 0, 0.1 m beyond its axis. The
        // tile there gains a reveal of 0.2 * 1 m², which proves that the counted work was really
        // done.
        host.Add(Opening{wall, stems + 0.1, 0.5, 1, 1});
        EXPECT_THAT(TilesOf(host, stem), HaveAreas({2.9 * 2.5 + 0.2}));
        return host.Report().hostCalls;
    }

    void AddTiledWallsElsewhere(int count, double y)
    {
        std::vector<API_Guid> walls;
        StepPlan plan;
        for (int i = 0; i < count; ++i) {
            // The walls lie one metre apart, and each gets its own click in the order of the
            // selection.
            const Wall wall = MovedNorth(kPlainWall, y + i);
            walls.push_back(host.Add(wall));
            plan.clicks.emplace_back(ClickOn(wall, 1));
        }
        host.Select(walls);
        host.BeginStep(plan);
        host.Press("Wall");
    }
};

TEST_F(EditCost, GrowsInStepWithTheStemsOfTheSide)
{
    const auto few = double(CallsToMoveAStem(64, 0));
    const auto many = double(CallsToMoveAStem(256, 10));
    // Four times the stems may cost at most 4.5 times the operations. Quadratic growth would come
    // near 16 times.
    EXPECT_LE(many, 4.5 * few);
}

TEST_F(EditCost, OfAnOpeningGrowsInStepWithTheTiledStemsOfItsWall)
{
    const auto few = double(CallsToAddAnOpening(64, 0));
    const auto many = double(CallsToAddAnOpening(256, 10));
    EXPECT_LE(many, 4.5 * few);
}

TEST_F(EditCost, DoesNotDependOnTheSizeOfTheProject)
{
    AddTiledWallsElsewhere(100, 100);
    const std::size_t inSmallProject = CallsToMoveAStem(3, 0);
    AddTiledWallsElsewhere(9900, 200);
    // The counts must be equal, not just close: any search through the whole project would show
    // among 9900 more walls.
    EXPECT_EQ(CallsToMoveAStem(3, 10), inSmallProject);
    // 10000 tiles elsewhere and four on each of the two walls with three stems.
    EXPECT_THAT(host.Objects(), SizeIs(10008));
}

} // namespace
