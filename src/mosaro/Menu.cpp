/*
 * Carries out the commands of the add-on's menu. MenuCommandHandler checks the choice and wraps
 * DoMenuCommand in an undoable host command; DoMenuCommand then branches on the item number.
 */
#include "mosaro/Menu.hpp"

#include "dg/Dialogs.hpp"
#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "host/Messages.hpp"
#include "host/Version.hpp"
#include "mosaro/About.hpp"
#include "operation/ObjectLibrary.hpp"
#include "palette/PaletteControl.hpp"

#include <cstdlib>
#include <string>

namespace {

// The values are item numbers counted from 1, so UserGuide is 2 and About is 3. Reordering the
// menu means reordering these.
enum class MenuItem : Int32 { LoadLibrary = 1, UserGuide, About };

constexpr const char* kUserGuidePath = "/mosaro_userguide";

void OpenUserGuide()
{
    // Safe on a command line: every piece is a constant, and the build has checked the host name.
    const std::string command = std::string("start ") + kWebSite + kUserGuidePath;
    [[maybe_unused]] const int status = std::system(command.c_str());
}

/// Always returns 0: the commands report their own failures.
GSErrCode DoMenuCommand(const API_MenuChoice& choice)
{
    // This inner guard keeps an exception from passing through the host, which calls the command;
    // the guard in MenuCommandHandler covers only what happens outside it.
    Guarded([&] {
        // An item number without a case does nothing and still counts as success.
        switch (static_cast<MenuItem>(choice.item)) {
        case MenuItem::LoadLibrary:
            // If this throws, the guard ends the command and the palette is not shown.
            LoadLibraryAndStart();
            ShowMosaroPalette();
            break;
        case MenuItem::UserGuide:
            OpenUserGuide();
            break;
        case MenuItem::About:
            ShowAboutDialog();
            break;
        }
    });
    return NoError;
}

} // namespace

GSErrCode MenuCommandHandler(const API_MenuChoice* choice)
{
    if (choice == nullptr)
        return APIERR_BADPARS;
    return Guarded([choice] {
        DGResetDialogRectangles();
        // The inner lambda copies the pointer, not the choice, so the choice must stay valid while
        // the command runs.
        return HostApi_Command_CallUndoable(kUndoStepName, [choice] { return DoMenuCommand(*choice); });
    });
}
