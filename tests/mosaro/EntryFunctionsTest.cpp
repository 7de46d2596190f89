// The entry functions of the built library, under a host that only takes notes.

#include "api/FunctionTable.hpp"
#include "gs/Debug.hpp"
#include "gs/Resources.hpp"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

const GS::Guid kPalette("{9500EE91-6576-40E6-93EC-8848CA80D16E}");

// One shared record links library and test: the host callbacks fill it, and the tests read it and
// set how the host misbehaves. SetUp resets it, so no test sees the calls of the one before.
struct Notes {
    std::vector<std::string> calls;
    // Empty means that no call fails. Only the start counts, so "register" fails "register 151"
    // but not "unregister".
    std::string failing; ///< calls that start like this return APIERR_BADID
    bool throwing = false;
    API_EntryTable entries;
    MenuHandler menu = nullptr;
    PaletteHandler palette = nullptr;
} notes;

// Throws before it records, so a throwing call leaves no entry, while a call that returns an error
// is still listed.
GSErrCode Note(const std::string& call)
{
    if (notes.throwing)
        throw std::runtime_error("thrown by the host");
    notes.calls.push_back(call);
    return !notes.failing.empty() && call.starts_with(notes.failing) ? APIERR_BADID : NoError;
}

API_FunctionTable NoteTakingHost()
{
    API_FunctionTable host;
    // Does not go through Note, so asking for the resources neither appears in the list nor fails
    // or throws when the other operations do.
    host.AddOn_GetOwnResModule = [](GSResModule* module) {
        *module = notes.entries.resources;
        return NoError;
    };
    host.Resource_GetIndString = [](GS::UniString* text, Int32 list, Int32 item, GSResModule module) {
        RSGetIndString_ParamAdapter(text, list, item, module);
        return Note(fmt::format("string {} {}", list, item));
    };
    host.Register_Menu = [](Int32 list, Int32 prompts, Int32 position, UInt32 flags) {
        return Note(fmt::format("menu {} {} {} {}", list, prompts, position, flags));
    };
    host.Register_ResourceLibrary = [](const void* reserved) { return Note(fmt::format("library {}", reserved)); };
    host.AddOn_KeepInMemory = [](bool keep) { return Note(fmt::format("keep {}", keep)); };
    // The handler is kept before Note can fail or throw, so a test can call it even when the
    // installation reports an error.
    host.Menu_InstallHandler = [](Int32 list, MenuHandler handler) {
        notes.menu = handler;
        return Note(fmt::format("handler {}", list));
    };
    host.Notify_InstallElementObserver = [](ElementHandler) { return Note("observer"); };
    host.Notify_CatchNewElement = [](const API_ToolItem& item, ElementHandler) {
        return Note(fmt::format("new {} {}", static_cast<int>(item.type), item.variation));
    };
    host.Notify_CatchSelectionChange = [](SelectionHandler) { return Note("selection"); };
    host.Window_RegisterModeless = [](Int32 id, PaletteHandler handler, UInt32 flags, const API_Guid& guid) {
        EXPECT_EQ(id, kPalette.GetHashValue());
        EXPECT_EQ(guid, kPalette.ToApiGuid());
        notes.palette = handler;
        return Note(fmt::format("register {}", flags));
    };
    host.Window_UnregisterModeless = [](Int32 id) {
        EXPECT_EQ(id, kPalette.GetHashValue());
        return Note("unregister");
    };
    // Never runs the command it is given, so the menu calls in these tests show only how the
    // host's own result is passed on.
    host.Command_CallUndoable = [](const GS::UniString&, const std::function<GSErrCode()>&) { return Note("undo"); };
    return host;
}

class EntryFunctions : public testing::Test {
protected:
    void SetUp() override
    {
        // The reset must come first, because it also clears the entry table that the library fills
        // below.
        notes = {};
        library = dlopen(MOSARO_ADDON_FILE, RTLD_NOW);
        // A fatal failure here skips the test body but not TearDown, which is why that checks
        // library for null.
        ASSERT_NE(library, nullptr) << dlerror();
        ASSERT_EQ(reinterpret_cast<GetEntriesFunction>(dlsym(library, "GetExportedFuncAddrs"))(&entries), NoError);
        HandOver(NoteTakingHost());
    }

    void TearDown() override
    {
        // The sink can hold a reference to a local of the test body, which is gone by now, so it
        // is removed before unloading can print anything.
        GS::SetDebugSink({});
        if (library != nullptr)
            dlclose(library);
    }

    void HandOver(const API_FunctionTable& table)
    {
        reinterpret_cast<SetTableFunction>(dlsym(library, "SetImportedFuncAddrs"))(&table);
    }

    bool IsPaletteVisible()
    {
        bool visible = false;
        notes.palette(kPalette.GetHashValue(), PaletteMessage::IsVisible, &visible);
        return visible;
    }

    void* library = nullptr;
    API_EntryTable& entries = notes.entries;
    API_AddOnDescription addOn;
    const API_MenuChoice about{32700, 3};
};

// ElementsAre demands the exact sequence over all four entry calls: an extra, missing or swapped
// host call fails. The library operation is noted as 0x0 because its argument is null.
TEST_F(EntryFunctions, CallTheHostInOrder)
{
    EXPECT_EQ(entries.checkEnvironment(&addOn), 2);
    EXPECT_EQ(addOn.name.ToCStr(), "Mosaro");
    EXPECT_EQ(addOn.description.ToCStr(), "MovraMosaro");
    EXPECT_EQ(entries.registerInterface(), NoError);
    EXPECT_EQ(entries.initialize(), NoError);
    EXPECT_EQ(entries.freeData(), NoError);
    EXPECT_THAT(notes.calls, ElementsAre("string 32000 1", "string 32000 2", "menu 32700 0 0 0",
                                         "menu 32710 32710 12 0", "library 0x0", "keep true", "handler 32700",
                                         "observer", "new 1 0", "new 74 0", "selection", "register 151", "unregister"));
}

TEST_F(EntryFunctions, PassOnOnlyTheCodesThatDecide)
{
    // All eleven rounds use the same loaded library, so they also show that it can start again
    // after freeData. Only library, register and undo change a result; errors from the others are
    // swallowed.
    for (const std::string failing : {"string", "menu", "library", "keep", "handler", "observer", "new", "selection",
                                      "register", "undo", "unregister"}) {
        SCOPED_TRACE(failing);
        notes.failing = failing;
        EXPECT_EQ(entries.checkEnvironment(&addOn), 2);
        EXPECT_EQ(entries.registerInterface(), failing == "library" ? APIERR_BADID : NoError);
        EXPECT_EQ(entries.initialize(), failing == "register" ? APIERR_BADID : NoError);
        EXPECT_EQ(notes.menu(&about), failing == "undo" ? APIERR_BADID : NoError);
        EXPECT_EQ(entries.freeData(), NoError);
    }
}

TEST_F(EntryFunctions, ReportAnOperationThatTheHostLacks)
{
    // Runs with the full host first, since this is what puts a menu handler into notes; the empty
    // table then takes the host's place.
    entries.initialize();
    HandOver({});
    EXPECT_EQ(entries.checkEnvironment(&addOn), 2);
    EXPECT_EQ(entries.registerInterface(), GSErrCode(0x81060387));
    EXPECT_EQ(entries.initialize(), APIERR_NOTSUPPORTED);
    EXPECT_EQ(notes.menu(&about), APIERR_NOTSUPPORTED);
    EXPECT_EQ(entries.freeData(), NoError);
}

TEST_F(EntryFunctions, LetNoExceptionReachTheHost)
{
    entries.initialize();
    std::vector<std::string> printed;
    GS::SetDebugSink([&](std::string_view text) { printed.emplace_back(text); });
    notes.throwing = true;

    EXPECT_EQ(entries.checkEnvironment(&addOn), 2);
    EXPECT_EQ(entries.registerInterface(), APIERR_GENERAL);
    EXPECT_EQ(entries.initialize(), APIERR_GENERAL);
    EXPECT_EQ(notes.menu(&about), APIERR_GENERAL);
    // checkEnvironment, the palette handler and freeData keep their usual results despite the
    // exception, so for them the printed lines are the main sign that it was caught.
    EXPECT_EQ(notes.palette(kPalette.GetHashValue(), PaletteMessage::Open, nullptr), NoError);
    EXPECT_FALSE(IsPaletteVisible());
    EXPECT_EQ(entries.freeData(), NoError);
    EXPECT_EQ(printed, std::vector<std::string>(6, "thrown by the host\n"));
}

TEST_F(EntryFunctions, LeaveNoPaletteBehindThatTheHostDidNotClose)
{
    entries.initialize();
    notes.palette(kPalette.GetHashValue(), PaletteMessage::Open, nullptr);
    ASSERT_TRUE(IsPaletteVisible());
    // No closing message was sent, so freeData itself must hide the palette. The handler can still
    // be asked afterwards, as the library stays loaded until TearDown.
    entries.freeData();
    EXPECT_FALSE(IsPaletteVisible());
}

TEST_F(EntryFunctions, HandOverResourcesWithLineBreaksAndLettersIntact)
{
    GS::UniString text;
    ASSERT_TRUE(RSGetIndString_ParamAdapter(&text, 32600, 14, entries.resources));
    EXPECT_EQ(text.Utf16(), u"M\u00D3VR\u00C1 Mosaro library not found. \r\nPlease make sure the library is loaded!");
    // 1 and 2 begin the numbers of other items.
    for (const Int32 missing : {0, 1, 2, 28})
        EXPECT_FALSE(RSGetIndString_ParamAdapter(&text, 32600, missing, entries.resources)) << missing;
    EXPECT_FALSE(RSGetIndString_ParamAdapter(&text, 1, 1, entries.resources));
    EXPECT_FALSE(RSGetIndString_ParamAdapter(&text, 32600, 14, nullptr));
}

} // namespace
