/*
 * Runs the Wall button's command on a simulated host with two walls and a slab, and checks what is
 * laid, linked and shown. Each test arranges the selection, swaps or refuses single host
 * operations, and calls Run, which begins a new step with scripted clicks and presses the button.
 * The host's report covers that step, while its objects and links pile up over the whole test.
 * Where a failure has to end the command, ExpectNothingLaid checks that nothing stays behind and
 * that one alert or none appeared.
 */
#include "support/TilingTest.hpp"

using namespace standin;
using namespace testing;

namespace {

constexpr const char* kNothingSelected = "No Archicad element selected!";
constexpr const char* kUnsupported = "This Archicad add-on does not \r\nsupport the selected element type.";
constexpr const char* kNoLibrary = "MÓVRÁ Mosaro library not found. \r\nPlease make sure the library is loaded!";
constexpr const char* kNotATile = "The selected object is \r\nnot a wall or slab tile.";
constexpr const char* kSlanted = "Movra Mosaro software does not support slanted walls.";
constexpr const char* kCurved = "Movra Mosaro software does not support curved walls.";
// Means that no alert may appear. ExpectNothingLaid tests it by pointer, so it has to stay null.
constexpr const char* kSilence = nullptr;

/// A wall, a slab and a second wall, all selected.
class TileCommand : public TilingTest {
protected:
    TileCommand() { host.Select({first, slab, second}); }

    // The walls use up the clicks in selection order, one each; the slab needs none. The defaults
    // pick side 1 on both: y = 1 is nearer to 0.1 than to -0.2, and y = 7 is nearer to 7.75 than
    // to 8.25. An empty optional gives up the pick.
    void Run(std::vector<std::optional<API_Coord>> clicks = {API_Coord{5, 1}, API_Coord{2, 7}})
    {
        host.BeginStep({.clicks = std::move(clicks), .trace = true});
        host.Press("Wall");
    }

    // Objects and links count from the start of the test, so this also fails if an earlier run in
    // the same test laid something.
    void ExpectNothingLaid(const char* alert) const
    {
        EXPECT_THAT(host.Objects(), IsEmpty());
        EXPECT_THAT(host.Links(), IsEmpty());
        EXPECT_EQ(host.Report().liveHandles, 0U);
        if (alert == kSilence)
            EXPECT_THAT(host.Report().shown, IsEmpty());
        else
            EXPECT_THAT(host.Report().shown, ElementsAre(Shown{ShownKind::Alert, alert}));
    }

    // Has to be declared before the guid made from it. The wall runs west, so its left is south:
    // side 1 lies at y = 8 - 0.25 = 7.75 and side 0 at 8.25.
    Wall secondWall{.begin = {4, 8}, .end = {0, 8}, .thickness = 0.5, .height = 2, .side1Distance = 0.25};
    const API_Guid first = host.Add(kPlainWall);
    const API_Guid slab = host.Add(PlainSlab());
    const API_Guid second = host.Add(secondWall);
};

TEST_F(TileCommand, GivesEachElementTheObjectOfItsTypeAndItsOwnValues)
{
    // The same clicks suit both orders, because only the slab changes its place among the walls.
    // At y = 9 the second wall is picked on side 0.
    for (const auto& selection : {std::vector{first, slab, second}, std::vector{slab, first, second}}) {
        host.Select(selection);
        Run({API_Coord{5, 1}, API_Coord{2, 9}});

        EXPECT_THAT(host.Report().shown, IsEmpty());
        EXPECT_EQ(CallsOf("View_Redraw"), 1);
        ASSERT_THAT(TilesOf(host, first, 1), HaveAreas({25}));
        ASSERT_THAT(TilesOf(host, second, 0), HaveAreas({8}));
        ASSERT_THAT(TilesOf(host, slab), HaveAreas({12}));
        const std::vector<Tile> tiles{TilesOf(host, first)[0], TilesOf(host, second)[0], TilesOf(host, slab)[0]};
        EXPECT_EQ(tiles[0].partName, "wall");
        EXPECT_EQ(tiles[1].partName, "wall");
        EXPECT_EQ(tiles[2].partName, "slab");
        EXPECT_DOUBLE_EQ(ParameterOf(tiles[0], "mm_wall_length").real, 10);
        EXPECT_DOUBLE_EQ(ParameterOf(tiles[1], "mm_wall_length").real, 4);
        EXPECT_TRUE(StandsOn(tiles[1], secondWall, 0));
        for (const Tile& tile : tiles)
            host.Delete(tile.header.guid);
    }
}

TEST_F(TileCommand, TilesHaveTheSizesOfTheirPartAndOnAWallAreNeverMirrored)
{
    Replace<&API_FunctionTable::LibPart_GetParams>([this](UInt32 index, double* a, double* b, auto... rest) {
        const GSErrCode code = real.LibPart_GetParams(index, a, b, rest...);
        *a = 0.3;
        *b = 0.6;
        return code;
    });
    Replace<&API_FunctionTable::Element_GetDefaults>([this](API_Element* element, API_ElementMemo* memo) {
        const GSErrCode code = real.Element_GetDefaults(element, memo);
        element->object.mirrored = true;
        return code;
    });
    Run();

    const API_ObjectType tile = TilesOf(host, first).at(0).fields;
    EXPECT_EQ(tile.sizeA, 0.3);
    EXPECT_EQ(tile.sizeB, 0.6);
    EXPECT_FALSE(tile.mirrored);
}

TEST_F(TileCommand, LeavesOutWhatIsNotEditable)
{
    Replace<&API_FunctionTable::Selection_Get>([this](auto* selection, auto* items, bool onlyEditable, auto... rest) {
        const GSErrCode code = real.Selection_Get(selection, items, onlyEditable, rest...);
        // The slab drops out only when editable elements alone are asked for. A command that asked
        // for everything would still tile it and fail here.
        std::erase_if(*items, [&](const API_Neig& item) { return onlyEditable && item.guid == slab; });
        return code;
    });
    Run();
    EXPECT_THAT(TilesOf(host, slab), IsEmpty());
    EXPECT_THAT(host.Objects(), SizeIs(2));
}

TEST_F(TileCommand, ZoomsToEachWallAndDrawsTheRubberLineOnTheNearerSide)
{
    // The second click lies exactly between the sides, which counts as side 0.
    Run({API_Coord{30, 0}, API_Coord{2, 8}});

    std::vector<double> boxes;
    for (const API_Box& box : host.Report().zooms)
        boxes.insert(boxes.end(), {box.xMin, box.yMin, box.xMax, box.yMax});
    // Each box is the reference line's extent widened by 3 all round, so the first runs in x from
    // 0 - 3 to 10 + 3.
    EXPECT_THAT(boxes, NearAll({-3, -3, 13, 3, -3, 5, 7, 11}));

    std::vector<double> lines;
    for (const API_RubberLine& line : host.Report().rubberLines)
        lines.insert(lines.end(), {line.start.x, line.start.y, line.end.x, line.end.y});
    EXPECT_THAT(lines, NearAll({0, 0.1, 10, 0.1, 4, 8.25, 0, 8.25}));
    EXPECT_THAT(TilesOf(host, first, 1), SizeIs(1));
    EXPECT_THAT(TilesOf(host, second, 0), SizeIs(1));
}

// Halfway between the sides is y = -0.05, so the cursor at -0.04 gives the side at 0.1 and the one
// at -0.06 the side at -0.2. Both ends of the line take the cursor's height.
TEST_F(TileCommand, RubberLineFollowsTheCursorAcrossTheWallAtItsHeight)
{
    API_PointRequest asked;
    Replace<&API_FunctionTable::Interface>([&](UInt32 code, void* a, void* b, auto... rest) {
        if (code != GS::FourCC("IPOI"))
            return real.Interface(code, a, b, rest...);
        asked = *static_cast<API_PointRequest*>(a);
        for (const API_Coord3D& cursor : {API_Coord3D{1, -0.04, 1.5}, API_Coord3D{1, -0.06, 0.5}})
            (*static_cast<CursorHandler*>(b))(&cursor);
        // Cancelling ends the command at the first wall. A second pick would add lines and
        // overwrite what was asked.
        return APIERR_CANCEL;
    });
    Run();

    std::vector<double> lines;
    for (const API_RubberLine& line : host.Report().rubberLines) {
        lines.insert(lines.end(), {line.start.y, line.start.z, line.end.z});
        EXPECT_EQ(line.style, 2);
    }
    EXPECT_THAT(lines, NearAll({0.1, 1.5, 1.5, -0.2, 0.5, 0.5}));
    EXPECT_EQ(asked.prompt.ToCStr(), "Click onto a side of the highlighted wall, where you want to place tiles.");
    EXPECT_THAT(asked.options, ElementsAre(false, true));
    EXPECT_THAT(asked.cursorForms, Each(36));
}

TEST_F(TileCommand, ReportsASelectionThatIsUnreadableOrEmpty)
{
    // The last code reports success but leaves the output untouched, which amounts to an empty
    // selection.
    for (const GSErrCode code : {APIERR_GENERAL, APIERR_NOSEL, NoError}) {
        Replace<&API_FunctionTable::Selection_Get>([code](const auto&...) { return code; });
        Run();
        ExpectNothingLaid(kNothingSelected);
    }
}

TEST_F(TileCommand, RejectsOtherElementTypes)
{
    Replace<&API_FunctionTable::Goodies>([this](UInt32 code, auto... rest) {
        return code == GS::FourCC("NTOE") ? APIERR_GENERAL : real.Goodies(code, rest...);
    });
    Run();
    ExpectNothingLaid(kUnsupported);

    Restore();
    const API_Guid wall = host.Add(Partition({0, 20}, {5, 20}));
    // The plain wall comes first and is supported, yet gets no tile either.
    host.Select({first, host.Add(Opening{wall, 1, 1, 1, 1})});
    Run();
    EXPECT_THAT(host.Objects(), IsEmpty());
    EXPECT_THAT(host.Report().shown, ElementsAre(Shown{ShownKind::Alert, kUnsupported}));
}

TEST_F(TileCommand, EndsSilentlyAtAnUnreadableElementOrARoof)
{
    // The second wall comes last in the selection, so the two elements before it are readable and
    // still get nothing.
    RefuseToRead(second);
    Run();
    ExpectNothingLaid(kSilence);

    Restore();
    host.Select({first, host.Add(Roof{})});
    Run();
    ExpectNothingLaid(kSilence);
    EXPECT_EQ(CallsOf("View_Redraw"), 0);
}

TEST_F(TileCommand, ReportsEitherMissingTileObjectBeforeAnyPick)
{
    for (const std::string_view missing : {"{D361AB1E", "{9E389B03"}) {
        // Falls back on the real search, not on the previous replacement, so each round misses
        // just one of the two objects.
        Replace<&API_FunctionTable::LibPart_Search>([this, missing](API_LibPartRecord* part, auto... rest) {
            const bool isMissing = std::string_view(part->identifier.data()).starts_with(missing);
            return isMissing ? APIERR_BADNAME : real.LibPart_Search(part, rest...);
        });
        Run();
        ExpectNothingLaid(kNoLibrary);
        EXPECT_EQ(CallsOf("IPOI"), 0);
    }
}

TEST_F(TileCommand, EndsSilentlyWithoutTheObjectTool)
{
    Replace<&API_FunctionTable::Interface>([this](UInt32 code, auto... rest) {
        return code == GS::FourCC("SETD") ? APIERR_GENERAL : real.Interface(code, rest...);
    });
    Run();
    ExpectNothingLaid(kSilence);
}

TEST_F(TileCommand, ReportsADefaultThatIsNotTheTileObject)
{
    Refuse<&API_FunctionTable::Element_GetDefaults>();
    Run();
    ExpectNothingLaid(kNotATile);

    Restore();
    Refuse<&API_FunctionTable::Element_ChangeDefaults>();
    Run();
    ExpectNothingLaid(kNotATile);

    // The wall tile that an earlier command left as the default is no tile for a slab.
    Restore();
    host.Select({first});
    // Without a click nothing is laid, but the wall tile stays behind as the default. Once changes
    // are refused, the wall still finds its own default in place and the slab does not.
    Run({});
    Refuse<&API_FunctionTable::Element_ChangeDefaults>();
    host.Select({first, slab});
    Run();
    ExpectNothingLaid(kNotATile);
}

TEST_F(TileCommand, OneSlantedOrCurvedWallStopsAllTiles)
{
    constexpr double kUpright = std::numbers::pi / 2;
    // One slanted side is enough, and a slant is reported ahead of a curve, as the second case has
    // both. Upright is about 1.570796, so 1.5709 is 1.04e-4 off and refused.
    const struct {
        std::array<double, 2> slant;
        double arc;
        const char* alert;
    } cases[] = {{{1.5706, kUpright}, 0, kSlanted},
                 {{kUpright, 1.5709}, 1, kSlanted},
                 {{1e300, kUpright}, 0, kSlanted},
                 {{kUpright, kUpright}, 1.1e-5, kCurved},
                 {{kUpright, kUpright}, -1.1e-5, kCurved}};
    for (const auto& c : cases) {
        secondWall.slant = c.slant;
        secondWall.arc = c.arc;
        host.Change(second, secondWall);
        Run();
        ExpectNothingLaid(c.alert);
    }

    // Still within the tolerances: 1.57074 is about 5.6e-5 short of upright, and an arc of 1e-5
    // passes as straight while 1.1e-5 does not.
    secondWall.slant = {1.57074, 1.57074};
    secondWall.arc = 1e-5;
    host.Change(second, secondWall);
    Run();
    EXPECT_THAT(host.Objects(), SizeIs(3));
}

TEST_F(TileCommand, GivingUpTheSecondPickLaysNothing)
{
    // The first pick succeeds, so laying has to wait until the last pick is in.
    Run({API_Coord{5, 1}, std::nullopt});
    ExpectNothingLaid(kSilence);
}

TEST_F(TileCommand, GoesOnWithoutZoom)
{
    Refuse<&API_FunctionTable::Automate>();
    Run();
    EXPECT_THAT(host.Objects(), SizeIs(3));
}

TEST_F(TileCommand, NeitherLinksNorRunsTheScriptAfterAFailedCreation)
{
    Refuse<&API_FunctionTable::Element_Create>();
    Run();
    ExpectNothingLaid(kSilence);
    EXPECT_EQ(CallsOf("Element_Link"), 0);
    EXPECT_EQ(CallsOf("RPAS"), 0);

    Restore();
    Run();
    // One script run per tile. This also shows that the zero above does not come from a misspelt
    // name.
    EXPECT_EQ(CallsOf("RPAS"), 3);
}

TEST_F(TileCommand, LeavesOutOnlyTheSlabWhoseMemoIsUnreadable)
{
    RefuseMemoOf(slab);
    Run();
    EXPECT_THAT(TilesOf(host, slab), IsEmpty());
    EXPECT_THAT(host.Objects(), SizeIs(2));
}

} // namespace
