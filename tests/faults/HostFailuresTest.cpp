#include "support/HostTest.hpp"
#include "support/Tiles.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

// Fails each host operation of a working session in turn. A failure may cost a new tile or leave one behind, but
// it may not harm the project. Only a failed read that changes a side's faces may cost an existing tile.

namespace {

using standin::Host;
using standin::StepPlan;

const standin::Stories kStories{-1, {-3, 0, 3}};
const standin::Wall kWall{.begin = {1, 1}, .end = {5, 1}, .thickness = 0.3, .height = 2.5, .side1Distance = 0.1};
const standin::Wall kStem{.begin = {3, 1}, .end = {3, 3}, .thickness = 0.1, .height = 3};
const standin::Wall kMovedStem{.begin = {3.5, 1}, .end = {3.5, 3}, .thickness = 0.1, .height = 3};
const standin::Wall kMovedWall{
    .begin = {0.5, 1.1}, .end = {5.5, 0.9}, .thickness = 0.3, .height = 2.5, .side1Distance = 0.1, .bottom = 0.2};
const standin::Slab kSlab{.rings = {{{1, 2}, {5, 2}, {5, 4}}}, .level = 0.5, .offset = 0.1, .story = 1};
const standin::Slab kMovedSlab{.rings = {{{2, 2}, {5, 3}, {3, 6}}}, .level = 0.9, .offset = 0.1, .story = 1};

/// What the user has drawn and not deleted.
struct Session {
    Host host{LoadedAddOn(kStories)};
    std::map<std::string, API_Guid> drawn{{"wall", host.Add(kWall)}, {"slab", host.Add(kSlab)}};

    void Delete(const std::string& name) { host.Delete(drawn.extract(name).mapped()); }
};

struct Action {
    const char* name;
    void (*run)(Session&);
    std::size_t tilesAfterwards; ///< when nothing fails
};

const std::array<Action, 11> kActions{{
    {"LoadLibrary", [](Session& s) { s.host.Menu(1); }, 0},
    {"Select",
     [](Session& s) {
         s.host.Select({s.drawn["wall"], s.drawn["slab"]});
     },
     0},
    {"LayTiles", [](Session& s) { s.host.Press("Wall"); }, 2},
    {"AddStem", [](Session& s) { s.drawn["stem"] = s.host.Add(kStem); }, 3},
    {"MoveStem", [](Session& s) { s.host.Change(s.drawn["stem"], kMovedStem); }, 3},
    {"MoveWall", [](Session& s) { s.host.Change(s.drawn["wall"], kMovedWall); }, 3},
    {"MoveSlab", [](Session& s) { s.host.Change(s.drawn["slab"], kMovedSlab); }, 3},
    {"DeleteStem", [](Session& s) { s.Delete("stem"); }, 2},
    {"AddWindow",
     [](Session& s) {
         s.drawn["window"] = s.host.Add(standin::Opening{s.drawn["wall"], 1, 1, 1, 1});
     },
     2},
    {"DeleteWindow", [](Session& s) { s.Delete("window"); }, 2},
    {"DeleteWall", [](Session& s) { s.Delete("wall"); }, 1},
}};

constexpr int kTiledSide = 1;

struct Placement {
    API_Coord position;
    double angle = 0;
    double level = 0;
    int story = 0;
};

std::map<API_Guid, Placement> Placements(const Host& host)
{
    std::map<API_Guid, Placement> placements;
    for (const Tile* tile : host.Objects())
        placements[tile->header.guid] = {tile->fields.position, tile->fields.angle, tile->fields.level,
                                         tile->header.story};
    return placements;
}

/// Where the tile belongs on its base as that is now; nothing when the base is gone.
std::optional<Placement> DuePlacement(const Session& session, const Tile& tile)
{
    const auto base = session.drawn.find(tile.partName);
    if (base == session.drawn.end())
        return std::nullopt;
    const standin::Drawn* element = session.host.FindDrawn(base->second);
    if (const auto* wall = std::get_if<standin::Wall>(element)) {
        const SideFrame frame = ExpectedFrame(*wall, kTiledSide);
        return Placement{frame.origin, frame.angle, wall->bottom, wall->story};
    }
    const auto& slab = std::get<standin::Slab>(*element);
    const standin::SlabPoint first = slab.rings[0][0];
    const standin::SlabPoint second = slab.rings[0][1];
    const double angle = std::atan2(second.y - first.y, second.x - first.x);
    return Placement{{first.x, first.y}, angle, slab.level + slab.offset, slab.story};
}

/// In plan and in height, each tile is where it belongs or, at worst, where it was.
void ExpectNoStrayTile(const Session& session, const std::map<API_Guid, Placement>& before)
{
    const auto near = [](double a, double b) { return std::abs(a - b) < kTileTolerance; };
    for (const auto& [guid, is] : Placements(session.host)) {
        std::vector<Placement> allowed;
        if (const auto due = DuePlacement(session, *session.host.FindObject(guid)))
            allowed.push_back(*due);
        if (before.contains(guid))
            allowed.push_back(before.at(guid));

        bool rightInPlan = false;
        bool rightInHeight = false;
        for (const Placement& place : allowed) {
            rightInPlan |= near(is.position.x, place.position.x) && near(is.position.y, place.position.y) &&
                           near(is.angle, place.angle);
            rightInHeight |= near(is.level, place.level) && is.story == place.story;
        }
        EXPECT_TRUE(rightInPlan) << "a tile at " << is.position.x << ", " << is.position.y << ", angle " << is.angle;
        EXPECT_TRUE(rightInHeight) << "a tile at level " << is.level << " of story " << is.story;
    }
}

/// The slab's tile and the wall's first ones, as far as the action leaves faces for them.
std::vector<API_Guid> TilesThatMustStay(const Host& host, const Action& action)
{
    std::vector<API_Guid> tiles;
    std::size_t counted = 1; // the slab's
    for (const Tile* tile : host.Objects())
        if (tile->partName == "slab" || ++counted <= action.tilesAfterwards)
            tiles.push_back(tile->header.guid);
    return tiles;
}

/// Whether the failure may have hidden a joined wall or a part of a solid.
bool FacesWereMisread(const StepPlan& plan, const std::vector<std::string>& calls)
{
    const std::string failed = plan.failCall != 0 ? calls.at(plan.failCall - 1) : "";
    return failed == "Element_GetRelations" || failed == "Element_Get3DInfo" || failed == "Model3D_GetComponent";
}

bool RestoringGroupsFailed(const StepPlan& plan, const std::vector<std::string>& calls)
{
    const bool lastCallFailed = plan.failCall == calls.size() || (plan.failLaterCalls && plan.failCall < calls.size());
    return !calls.empty() && lastCallFailed && (calls.back() == "ISSG" || calls.back() == "Element_Tool");
}

void ExpectWholeProject(const Session& session)
{
    for (const auto& [name, guid] : session.drawn)
        EXPECT_TRUE(session.host.Exists(guid)) << name;
    // This tests the stand-in alone, which refuses and removes links to missing elements whatever the add-on does.
    for (const standin::Link& link : session.host.Links())
        EXPECT_TRUE(session.host.Exists(link.source) && session.host.Exists(link.target)) << "flags " << link.flags;
}

/// Plays one action, checks what must hold whatever fails, and returns the host operations that it called.
std::vector<std::string> Play(Session& session, const Action& action, StepPlan plan = {})
{
    SCOPED_TRACE(action.name);
    const auto before = Placements(session.host);
    const std::vector<API_Guid> staying = TilesThatMustStay(session.host, action);
    plan.clicks = {ClickOn(kWall, kTiledSide)};
    plan.trace = true;
    session.host.BeginStep(plan);
    try {
        action.run(session);
    } catch (const standin::HostError& error) {
        // An earlier failure can leave the user without the palette, or with the button unlabelled or disabled.
        EXPECT_THAT(error.what(), testing::ContainsRegex("no palette|no button|is disabled"));
    }

    const standin::StepReport report = session.host.Report();
    EXPECT_EQ(report.liveHandles, 0U);
    EXPECT_TRUE(!session.host.GroupsSuspended() || RestoringGroupsFailed(plan, report.calls));
    session.host.SetGroupsSuspended(false);
    ExpectWholeProject(session);
    ExpectNoStrayTile(session, before);
    for (const API_Guid& tile : staying)
        EXPECT_TRUE(session.host.Exists(tile) || FacesWereMisread(plan, report.calls)) << "a tile was lost";
    EXPECT_EQ(std::ranges::count(report.calls, "CPAR"), std::ranges::count(report.calls, "OPAR"));
    return report.calls;
}

std::vector<std::string> CallsOfSoundRun(std::size_t action)
{
    Session session;
    std::vector<std::string> calls;
    for (std::size_t i = 0; i <= action; ++i)
        calls = Play(session, kActions.at(i));
    EXPECT_EQ(session.host.Objects().size(), kActions.at(action).tilesAfterwards);
    return calls;
}

/// The action that meets the failure, and whether its later operations fail too.
using HostFailures = testing::TestWithParam<std::tuple<std::size_t, bool>>;

TEST_P(HostFailures, LeaveTheProjectWhole)
{
    const auto [failingAction, failLaterCalls] = GetParam();
    const std::vector<std::string> calls = CallsOfSoundRun(failingAction);
    ASSERT_FALSE(calls.empty());

    for (std::size_t call = 1; call <= calls.size() && !HasFailure(); ++call) {
        SCOPED_TRACE("operation " + std::to_string(call) + " fails: " + calls[call - 1]);
        const StepPlan failure{.failCall = call, .failLaterCalls = failLaterCalls};
        Session session;
        // The actions after it must cope with whatever the failure left.
        for (std::size_t i = 0; i < kActions.size(); ++i)
            Play(session, kActions.at(i), i == failingAction ? failure : StepPlan{});
    }
}

std::string CaseName(const testing::TestParamInfo<HostFailures::ParamType>& test)
{
    const auto [action, failLaterCalls] = test.param;
    return std::string(kActions.at(action).name) + (failLaterCalls ? "FromOneOn" : "OneAlone");
}

INSTANTIATE_TEST_SUITE_P(Session, HostFailures,
                         testing::Combine(testing::Range<std::size_t>(0, kActions.size()), testing::Bool()), CaseName);

} // namespace
