/*
 * Checks the host from both of its sides. Each HostTest loads its host with entry functions of its
 * own instead of an add-on file; the host hands them its function table, which SetTable copies to
 * api. A test then plays the user through host and the add-on through api, where changes to
 * objects must run inside Command. Events come back through OnEvent, which notes them in events
 * and runs the test's onEvent hook while the callback is still open, so a test can see what the
 * host answers at that moment.
 */
#include "host/Host.hpp"

#include "api/Codes.hpp"
#include "gs/Resources.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

// The host's conventions, seen by a small add-on that does whatever a test tells it to.

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr std::array<GS::ResourceFile, 1> kFiles{
    {{"box.gsm", R"({"name": "box", "identifier": "box", "parameters": [{"name": "grid", "value": [[1, 2]]}]})"}}};
const GS::ResourceModule kResources{kFiles};

const Wall kWall{.begin = {0, 0}, .end = {4, 0}, .thickness = 0.2, .height = 2.5};
// Starts on the middle of kWall's line, so the two walls touch.
const Wall kStem{.begin = {2, 0}, .end = {2, 3}, .thickness = 0.1, .height = 2.5};

class HostTest : public testing::Test {
protected:
    // OnEvent is a plain function and finds the running test through this pointer. It is set after
    // the members, so the host has already loaded by then.
    HostTest() { current = this; }

    /// Runs the body inside an undoable command.
    static void Command(const std::function<void()>& body)
    {
        api.Command_CallUndoable("test", [&] {
            body();
            return NoError;
        });
    }

    static GSErrCode CreateBox(API_Element& box)
    {
        box = {.header = {.type = ElementType::Object}, .object = {.position = {1, 2}, .libraryIndex = 1}};
        API_ElementMemo memo;
        Int32 count = 0;
        api.LibPart_GetParams(1, &box.object.sizeA, &box.object.sizeB, &count, &memo.parameters);
        const GSErrCode result = api.Element_Create(&box, memo);
        // Disposed of even after a refused creation, so no handle outlives the call.
        api.Dispose_ElementMemo(&memo);
        return result;
    }

    static std::vector<API_Guid> Targets(const API_Guid& source)
    {
        GS::Array<API_Guid> targets;
        api.Element_GetLinks(source, &targets);
        return {targets.begin(), targets.end()};
    }

    static GSErrCode OnEvent(const API_ElementNotification* notification)
    {
        current->events.emplace_back(notification->event, notification->header.guid);
        if (current->onEvent)
            current->onEvent(notification->header.guid);
        return NoError;
    }

    static GSErrCode GetEntries(API_EntryTable* entries)
    {
        entries->checkEnvironment = [](API_AddOnDescription*) { return 2; };
        entries->registerInterface = [] { return api.Register_ResourceLibrary(nullptr); };
        entries->initialize = [] {
            // Openings are caught as they are created. An element of another type reports nothing
            // until an observer is attached to it.
            api.Notify_CatchNewElement({ElementType::Opening}, OnEvent);
            return api.Notify_InstallElementObserver(OnEvent);
        };
        entries->freeData = [] { return NoError; };
        entries->resources = &kResources;
        return NoError;
    }

    static GSErrCode SetTable(const API_FunctionTable* table)
    {
        api = *table;
        return NoError;
    }

    static inline API_FunctionTable api;
    static inline HostTest* current = nullptr;
    std::vector<std::pair<ElementEvent, API_Guid>> events;
    std::function<void(const API_Guid&)> onEvent;
    // Declared last and so destroyed first: a callback while it closes would still find events and
    // onEvent.
    Host host{{.getEntries = GetEntries, .setTable = SetTable}};
};

TEST(HostLoading, RefusesAFileThatIsNoAddOn)
{
    EXPECT_THROW(Host({.addOnFile = "missing.so"}), HostError);
    const auto otherLibrary = std::filesystem::path(MOSARO_ADDON_FILE).replace_filename("libMosaroPlatform.so");
    EXPECT_THAT([&] { Host({.addOnFile = otherLibrary}); },
                testing::ThrowsMessage<HostError>(testing::HasSubstr("an export is missing")));
}

// The wall is neither caught at its creation nor observed at first, so adding and changing it pass
// in silence. Once it is observed, the callback reads the old end (4, 0) from the previous element
// and the new end (2, 3) from the current one. The last call shows that the previous element is
// out of reach when the callback has returned.
TEST_F(HostTest, ReportsCaughtCreationsAndEditsOfObservedElementsOnly)
{
    const API_Guid wall = host.Add(kWall);
    const API_Guid opening = host.Add(Opening{wall, 1, 1, 1, 1});
    host.Change(wall, kWall);
    EXPECT_THAT(events, ElementsAre(Pair(ElementEvent::Created, opening)));

    events.clear();
    api.Element_AttachObserver(wall, 0);
    API_Element previous;
    API_Element now{.header = {.guid = wall}};
    onEvent = [&](const API_Guid&) {
        api.Notify_GetPreviousElement(&previous, nullptr, 0, 0);
        api.Element_Get(&now, 0);
    };
    host.Change(wall, kStem);
    EXPECT_THAT(events, ElementsAre(Pair(ElementEvent::Changed, wall)));
    EXPECT_EQ(previous.wall.end, kWall.end);
    EXPECT_EQ(now.wall.end, kStem.end);
    EXPECT_NE(api.Notify_GetPreviousElement(&previous, nullptr, 0, 0), NoError);
}

TEST_F(HostTest, EventsWaitUntilTheCallbackReturns)
{
    const API_Guid wall = host.Add(kWall);
    const API_Guid opening = host.Add(Opening{wall, 1, 1, 1, 1});
    api.Element_AttachObserver(wall, 0);
    api.Element_AttachObserver(opening, 0);
    events.clear();
    // The opening goes with its wall at once, yet both events are held back until the command
    // ends, and then the wall's comes first.
    Command([&] {
        EXPECT_EQ(api.Element_Delete({wall}), NoError);
        EXPECT_FALSE(host.Exists(opening));
        EXPECT_THAT(events, IsEmpty());
    });
    EXPECT_THAT(events, ElementsAre(Pair(ElementEvent::Deleted, wall), Pair(ElementEvent::Deleted, opening)));
}

TEST_F(HostTest, OnlyTheLinksOfADeletedElementLastWhileItIsReported)
{
    const API_Guid wall = host.Add(kWall);
    const API_Guid stem = host.Add(kStem);
    api.Element_Link(stem, wall, 1);
    api.Element_Link(wall, stem, 1);
    api.Element_AttachObserver(stem, 0);
    // During the event the element itself and its place among the wall's connections are gone,
    // while its own links can still be listed. Afterwards the links are gone too, in both
    // directions. The count of events proves that the hook ran.
    onEvent = [&](const API_Guid& deleted) {
        API_Element element{.header = {.guid = deleted}};
        EXPECT_EQ(api.Element_Get(&element, 0), APIERR_BADID);
        EXPECT_THAT(Targets(deleted), ElementsAre(wall));
        API_WallRelation relation;
        EXPECT_EQ(api.Element_GetRelations(wall, ElementType::Wall, &relation, nullptr), NoError);
        EXPECT_THAT(relation.connections, testing::Each(testing::Field(&API_ConnectionList::count, 0)));
        api.Dispose_Relations(&relation);
    };
    host.Delete(stem);
    EXPECT_EQ(events.size(), 1U);
    EXPECT_THAT(host.Links(), IsEmpty());
}

TEST_F(HostTest, LinksAreUniquePerPairAndListedInCreationOrder)
{
    const API_Guid a = host.Add(Roof{});
    const API_Guid b = host.Add(Roof{});
    const API_Guid c = host.Add(Roof{});
    api.Element_Link(a, b, 7);
    api.Element_Link(a, c, 8);
    api.Element_Link(c, a, 9);
    EXPECT_EQ(api.Element_Link(a, b, 1), APIERR_LINKEXIST);
    EXPECT_EQ(api.Element_Link(a, API_Guid{}, 1), APIERR_BADID);
    UInt32 flags = 0;
    api.Element_GetLinkFlags(a, b, &flags);
    EXPECT_EQ(flags, 7U);

    // Linking again puts b behind c, since the order is that of creation. Deleting c then takes
    // both of its links with it, a to c and c to a, and leaves a to b as the only one.
    api.Element_Unlink(a, b);
    api.Element_Link(a, b, 7);
    EXPECT_THAT(Targets(a), ElementsAre(c, b));
    host.Delete(c);
    EXPECT_THAT(Targets(a), ElementsAre(b));
    EXPECT_EQ(host.Links().size(), 1U);
}

TEST_F(HostTest, ObjectsAreEditedOnlyInsideACommandAndOnlyInMaskedFields)
{
    API_Element box;
    EXPECT_EQ(CreateBox(box), APIERR_NEEDSUNDOSCOPE);
    Command([&] { EXPECT_EQ(CreateBox(box), NoError); });
    EXPECT_EQ(api.Element_Change(box, {}, {}, 0, true), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(api.Element_Delete({box.header.guid}), APIERR_NEEDSUNDOSCOPE);

    // Both fields of the copy change, but the mask names the level alone: the stored position
    // stays (1, 2) and the level becomes 3. The empty memo leaves the parameters untouched.
    box.object.position = {5, 6};
    box.object.level = 3;
    Command([&] { EXPECT_EQ(api.Element_Change(box, {.level = true}, {}, 0, true), NoError); });
    const Object* stored = host.FindObject(box.header.guid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->fields.position, (API_Coord{1, 2}));
    EXPECT_EQ(stored->fields.level, 3);
    EXPECT_THAT(stored->parameters.at(0).values, ElementsAre(1, 2));
}

TEST_F(HostTest, APlannedFailureDoesNothingButReleasingAlwaysSucceeds)
{
    const API_Guid wall = host.Add(kWall);
    API_WallRelation relation;
    // Call 1 succeeds and holds handles, call 2 fails without attaching the observer, and
    // failLaterCalls makes the query after it fail too. Releasing is listed among the calls but
    // exempt from the plan, or an add-on could not clean up after an error.
    host.BeginStep({.failCall = 2, .failLaterCalls = true, .trace = true});
    EXPECT_EQ(api.Element_GetRelations(wall, ElementType::Wall, &relation, nullptr), NoError);
    EXPECT_GT(host.Report().liveHandles, 0U);
    EXPECT_EQ(api.Element_AttachObserver(wall, 0), APIERR_GENERAL);
    EXPECT_EQ(api.Dispose_Relations(&relation), NoError);
    bool on = false;
    EXPECT_EQ(api.Environment(HostCode::kIsSuspendGroupsOn, &on, nullptr, nullptr), APIERR_GENERAL);

    EXPECT_FALSE(host.IsObserved(wall));
    EXPECT_EQ(host.Report().liveHandles, 0U);
    EXPECT_THAT(host.Report().calls,
                ElementsAre("Element_GetRelations", "Element_AttachObserver", "Dispose_Relations", "ISSG"));

    // The count starts anew with each step. Without failLaterCalls just the first call fails, and
    // failed calls are counted as well.
    host.BeginStep({.failCall = 1});
    EXPECT_EQ(api.View_Redraw(), APIERR_GENERAL);
    EXPECT_EQ(api.View_Redraw(), NoError);
    EXPECT_EQ(host.Report().hostCalls, 2U);
}

TEST_F(HostTest, ALibraryFolderIsLoadedOnceAndWhatDescribesNoPartIsSkipped)
{
    std::string folder = testing::TempDir() + "library-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // None of the first three files describes a part: one is nested 200000 deep and left open, one
    // has rows of unequal length, and 9e308 is beyond the largest double, about 1.8e308.
    std::ofstream(folder + "/a.json") << std::string(200000, '[');
    std::ofstream(folder + "/b.json")
        << R"({"name": "b", "identifier": "b", "parameters": [{"name": "ragged", "value": [[1], [2, 3]]}]})";
    std::ofstream(folder + "/b2.json")
        << R"({"name": "b", "identifier": "b", "parameters": [{"name": "vast", "value": 9e308}]})";
    // The 16 decimal places bring the exponent to -2147483655, below the least 32-bit integer.
    // Such a number must not keep the part from loading.
    std::ofstream(folder + "/c.json")
        << R"({"name": "c", "identifier": "c", "parameters": [], "gamma": 0.0000000000000001e-2147483639})";
    const auto add = [](const std::string& path) {
        IO::Location location{GS::UniString(path)};
        return api.Environment(HostCode::kAddLibraries, &location, nullptr, nullptr);
    };
    EXPECT_EQ(add(folder), NoError);
    EXPECT_EQ(add(folder), NoError);
    EXPECT_NE(add(folder + "/missing"), NoError);
    // The search below works from what was read when the folder was added, so the files may go
    // first.
    std::filesystem::remove_all(folder);

    EXPECT_THAT(host.Libraries(), ElementsAre(folder));
    API_LibPartRecord part{.identifier = {'c'}};
    EXPECT_EQ(api.LibPart_Search(&part, false, false), NoError);
    EXPECT_EQ(part.index, 2U); // after the add-on's own box
    delete part.location;
}

TEST_F(HostTest, TheStartCommandReportsItsAddressInOrder)
{
    EXPECT_EQ(std::system("start https://example.localhost/a"), 0);
    api.Report_Write("next", false);
    EXPECT_THAT(host.Report().shown,
                ElementsAre(Shown{ShownKind::Opened, "https://example.localhost/a"}, Shown{ShownKind::Report, "next"}));
}

} // namespace
} // namespace standin
