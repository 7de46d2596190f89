/*
 * Runs menu items against a recording host and checks what each one shows and that it forms a
 * single undo step. The menu tests go through Host and the loaded add-on, while the dialog test
 * calls the callback directly.
 */
#include "mosaro/About.hpp"
#include "support/HostTest.hpp"

#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;

namespace {

TEST(Menu, RunsEachItemAsOneUndoableCommand)
{
    // Items 9 and 0 show nothing, yet they too must leave one undo step.
    const std::vector<std::pair<Int32, std::vector<Shown>>> items = {
        {3, {{ShownKind::Dialog, "Version: 3.7.1.81 Date: 2023-11-13"}}},
        {2, {{ShownKind::Opened, "https://" MOSARO_WEB_HOST "/mosaro_userguide"}}},
        {9, {}},
        {0, {}},
    };
    Host host(LoadedAddOn());
    for (const auto& [item, shown] : items) {
        SCOPED_TRACE(item);
        host.BeginStep({.trace = true});
        EXPECT_EQ(host.Menu(item), NoError);
        EXPECT_EQ(host.Report().shown, shown);
        EXPECT_THAT(host.Report().undoSteps, ElementsAre("Mosaro API Function"));
        EXPECT_FALSE(DG::Headless::ViewPalette());
    }
}

TEST(Menu, StopsAnExceptionInsideTheUndoableCommand)
{
    Host host(LoadedAddOn());
    API_FunctionTable table = host.Table();
    // Throws an int, which a handler for std::exception would let through. The command must still
    // return NoError, and the menu passes on the host's own APIERR_CANCEL.
    table.AddOn_GetOwnResModule = [](GSResModule*) -> GSErrCode { throw 1; };
    table.Command_CallUndoable = [](const GS::UniString&, const std::function<GSErrCode()>& command) {
        EXPECT_NO_THROW(EXPECT_EQ(command(), NoError));
        return APIERR_CANCEL;
    };
    host.HandOver(table);
    EXPECT_EQ(host.Menu(3), APIERR_CANCEL);
}

TEST(AboutDialog, ClosesOnlyOnAClickOnItsButton)
{
    EXPECT_EQ(AboutDialogCallback(4, 32501, 3, 0, 0), 1);
    EXPECT_EQ(AboutDialogCallback(4, 32501, 1, 0, 0), 0);
    EXPECT_EQ(AboutDialogCallback(4, 32501, 2, 0, 0), 0);
    EXPECT_EQ(AboutDialogCallback(1, 32501, 3, 0, 0), 0);
}

} // namespace
