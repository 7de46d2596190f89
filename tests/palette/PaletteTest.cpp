/*
 * Drives the palette through host messages, the menu, selection changes and button presses, and
 * checks its visibility, its enabled buttons and how commands run. The fixture keeps a copy of the
 * host's function table; Replace changes one entry and hands the whole copy back. Replacements
 * that need the host reach it through a global pointer set by the fixture. Several tests make a
 * call fail, throw or close the palette midway, to show that the group suspension is still put
 * right.
 */
#include "support/HostTest.hpp"

#include <gmock/gmock.h>

using namespace standin;
using DG::Headless::ViewPalette;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// For the replaced host operations, which are plain functions.
Host* current = nullptr;

class Palette : public testing::Test {
protected:
    Palette() { current = &host; }

    void Send(PaletteMessage message) { EXPECT_EQ(host.SendPaletteMessage(message), NoError); }

    /// Opens the palette with the slab selected.
    void OpenOnSlab()
    {
        host.Select({slab});
        Send(PaletteMessage::Open);
    }

    bool SaysVisible()
    {
        // Starts with the opposite of the true state, so a palette that ignores the question and
        // writes nothing gives a wrong answer and fails the test.
        bool answer = !(ViewPalette() && ViewPalette()->visible);
        host.SendPaletteMessage(PaletteMessage::IsVisible, &answer);
        return answer;
    }

    static std::vector<std::string> Enabled()
    {
        std::vector<std::string> labels;
        const DG::Headless::PaletteView view = ViewPalette().value();
        for (const auto& row : view.rows)
            if (row.enabled)
                labels.push_back(row.text);
        return labels;
    }

    template <typename Operation, typename Replacement>
    void Replace(Operation API_FunctionTable::*operation, Replacement replacement)
    {
        // The copy keeps earlier replacements, so a second call adds to the first instead of
        // undoing it.
        table.*operation = replacement;
        host.HandOver(table);
    }

    Host host{LoadedAddOn()};
    API_FunctionTable table = host.Table();
    const API_Guid wall = host.Add(Wall{.begin = {0, 0}, .end = {4, 0}, .thickness = 0.2, .height = 2.5});
    const API_Guid slab = host.Add(Slab{.rings = {{{0, 0}, {4, 0}, {4, 3}}}});
    const API_Guid roof = host.Add(Roof{});
};

TEST_F(Palette, ButtonsFollowTheSelection)
{
    host.BeginStep();
    host.Select({wall});
    EXPECT_EQ(host.Report().hostCalls, 0U);
    EXPECT_FALSE(ViewPalette());

    Send(PaletteMessage::Open);
    EXPECT_THAT(Enabled(), ElementsAre("Wall", "Texture folder"));
    // The labels come in row order, not in the order of the selection, and the roof adds none.
    host.Select({slab, wall, roof});
    EXPECT_THAT(Enabled(), ElementsAre("Wall", "Slab", "Texture folder"));
    host.Select({roof});
    EXPECT_THAT(Enabled(), ElementsAre("Texture folder"));
    host.Select({slab});
    EXPECT_THAT(Enabled(), ElementsAre("Slab", "Texture folder"));
    host.Select({});
    EXPECT_THAT(Enabled(), ElementsAre("Texture folder"));
    EXPECT_THAT(host.Report().shown, IsEmpty());
    EXPECT_EQ(host.Report().liveHandles, 0U);
}

TEST_F(Palette, ReportsAnUnreadableSelectionAndSkipsAnUnreadableElement)
{
    OpenOnSlab();
    // The first host call after a selection change reads the selection. When it fails, the buttons
    // keep the state they had for the slab.
    host.BeginStep({.failCall = 1});
    host.Select({wall});
    EXPECT_THAT(host.Report().shown, ElementsAre(Shown{ShownKind::Alert, "No Archicad element selected!"}));
    EXPECT_THAT(Enabled(), ElementsAre("Slab", "Texture folder"));

    // The second call reads the first element, here the slab. It is passed over without an alert,
    // and the wall after it still counts.
    host.BeginStep({.failCall = 2});
    host.Select({slab, wall});
    EXPECT_THAT(host.Report().shown, IsEmpty());
    EXPECT_THAT(Enabled(), ElementsAre("Wall", "Texture folder"));
}

TEST_F(Palette, IsOpenedHiddenAndClosedByTheHost)
{
    // None of these may create a palette while there is none, and neither may the Open below with
    // -1 as its last argument.
    for (const Int32 message : {0, 1, 2, 3, 4, 5, 7, 8})
        Send(static_cast<PaletteMessage>(message));
    host.SendPaletteMessage(PaletteMessage::Open, nullptr, -1);
    EXPECT_FALSE(ViewPalette());
    EXPECT_FALSE(SaysVisible());

    Send(PaletteMessage::Open);
    EXPECT_TRUE(SaysVisible());
    Send(PaletteMessage::Hide);
    EXPECT_FALSE(SaysVisible());
    Send(PaletteMessage::Show);
    EXPECT_TRUE(SaysVisible());
    Send(PaletteMessage::Close);
    EXPECT_FALSE(ViewPalette());
}

TEST_F(Palette, TheMenuBringsBackTheSamePaletteAfterTheUserClosedIt)
{
    host.Menu(1);
    host.ResizePalette(40, 40);
    // Closing by the user only hides the palette. The size of 40 by 40 has room for one button, so
    // finding the second still missing shows that the menu brought back the same palette.
    DG::Headless::RequestPaletteClose();
    EXPECT_FALSE(ViewPalette().value().visible);

    host.Menu(1);
    EXPECT_TRUE(ViewPalette().value().visible);
    EXPECT_FALSE(ViewPalette().value().rows[1].button) << "it should still be too small for a second button";
    Send(PaletteMessage::Close);
    EXPECT_FALSE(ViewPalette());
}

TEST_F(Palette, GetsItsButtonStatesBackAfterTheHostDisabledThem)
{
    OpenOnSlab();
    Send(PaletteMessage::DisableItems);
    EXPECT_THAT(Enabled(), IsEmpty());
    Send(PaletteMessage::EnableItems);
    EXPECT_THAT(Enabled(), ElementsAre("Slab", "Texture folder"));

    // The selection changes between the two rounds, so the second shows that enabling follows the
    // current selection and not a state saved earlier.
    host.Select({wall});
    Send(PaletteMessage::DisableItems);
    Send(PaletteMessage::EnableItems);
    EXPECT_THAT(Enabled(), ElementsAre("Wall", "Texture folder"));

    host.Select({slab});
    Send(PaletteMessage::Hide);
    for (const PaletteMessage ignored : {PaletteMessage::DisableItems, PaletteMessage::EnableItems}) {
        Send(ignored);
        EXPECT_THAT(Enabled(), ElementsAre("Slab", "Texture folder"));
    }
}

TEST_F(Palette, LaysTilesInOneUndoableCommandWithGroupsSuspended)
{
    host.Menu(1);
    host.Select({slab});
    Replace(&API_FunctionTable::Element_Create, [](API_Element* element, const API_ElementMemo& memo) {
        EXPECT_TRUE(current->GroupsSuspended());
        // Forwards to the host's own operation. This relies on Table() not returning the
        // replacement, which would then call itself without end.
        return current->Table().Element_Create(element, memo);
    });
    for (const bool suspended : {false, true}) {
        host.SetGroupsSuspended(suspended);
        host.BeginStep({.trace = true});
        host.Press("Slab");
        EXPECT_THAT(host.Report().undoSteps, ElementsAre("Mosaro API Function"));
        // One call suspends the groups and one resumes them. If they are suspended already,
        // neither is needed and they stay so afterwards.
        EXPECT_THAT(host.Report().calls, Contains("Element_Tool").Times(suspended ? 0 : 2));
        EXPECT_EQ(host.GroupsSuspended(), suspended);
    }
    EXPECT_EQ(host.Objects().size(), 2U);
}

TEST_F(Palette, ChoosesTheTextureFolderOutsideAnyUndoableCommand)
{
    Send(PaletteMessage::Open);
    host.BeginStep({.folder = MOSARO_SOURCE_DIR "/resources/icons", .trace = true});
    host.Press("Texture folder");
    EXPECT_THAT(host.Libraries(), Contains(MOSARO_SOURCE_DIR "/resources/icons"));
    EXPECT_THAT(host.Report().undoSteps, IsEmpty());
    EXPECT_THAT(host.Report().calls, Contains("Element_Tool").Times(2));
    EXPECT_FALSE(host.GroupsSuspended());
}

TEST_F(Palette, LeavesAGroupSuspensionAloneThatItCannotRead)
{
    OpenOnSlab();
    for (const bool suspended : {false, true}) {
        host.SetGroupsSuspended(suspended);
        // The first call of a press reads the suspension. If that fails, the command still runs,
        // but the groups are not touched, as there is no known state to return to.
        host.BeginStep({.failCall = 1, .trace = true});
        host.Press("Slab");
        EXPECT_THAT(host.Report().undoSteps, ElementsAre("Mosaro API Function"));
        EXPECT_THAT(host.Report().calls, Not(Contains("Element_Tool")));
    }
}

TEST_F(Palette, StopsExceptionsAndStillRestoresTheGroupSuspension)
{
    OpenOnSlab();
    Replace(&API_FunctionTable::Selection_Get,
            [](API_SelectionRecord*, GS::Array<API_Neig>*, bool, bool, Int32) -> GSErrCode { throw std::bad_alloc(); });
    EXPECT_NO_THROW(host.Select({wall}));

    Replace(&API_FunctionTable::Command_CallUndoable,
            [](const GS::UniString&, const std::function<GSErrCode()>& command) -> GSErrCode {
                // The throwing Selection_Get from above is still in the table, so the command
                // meets it too and has to return normally. The exception after it then tests the
                // code around the command, which must still resume the groups.
                EXPECT_EQ(command(), NoError);
                throw std::bad_alloc();
            });
    EXPECT_NO_THROW(host.Press("Slab"));
    EXPECT_FALSE(host.GroupsSuspended());
}

TEST_F(Palette, MayBeClosedWhileItsCommandRuns)
{
    OpenOnSlab();
    Replace(&API_FunctionTable::Command_CallUndoable, [](const GS::UniString&, const std::function<GSErrCode()>&) {
        // Closes the palette while the press is still being handled and never runs the command.
        // What follows in the handler must do without the palette and still resume the groups.
        return current->SendPaletteMessage(PaletteMessage::Close);
    });
    host.Press("Slab");
    EXPECT_FALSE(ViewPalette());
    EXPECT_FALSE(host.GroupsSuspended());
}

} // namespace
