/*
 * Shows the modal About dialog from the add-on's own resources. The dialog calls
 * AboutDialogCallback, which fills in the version on opening and asks to close on OK.
 */
#include "mosaro/About.hpp"

#include "dg/Dialogs.hpp"
#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "host/Version.hpp"

namespace {

constexpr short kAboutDialog = 32501;
constexpr short kVersionItem = 2;
constexpr short kOkItem = 3;

GS::UniString VersionText()
{
    // Starts with a UniString because two plain character pointers cannot be added. The four
    // version parts give 3.7.1.81.
    return GS::UniString("Version: ") + kVersionMajor + "." + kVersionMinor + "." + kVersionPatch + "." +
           kVersionBuild + " Date: " + kVersionDate;
}

} // namespace

void ShowAboutDialog()
{
    const GSResModule module = HostApi_AddOn_GetOwnResModule();
    DGModalDialog(module, kAboutDialog, module, AboutDialogCallback, 0);
}

short AboutDialogCallback(short message, short /*dialog*/, short item, std::intptr_t /*userData*/,
                          std::intptr_t /*messageData*/)
{
    // The result of Guarded is ignored: if the text cannot be set, the dialog still opens and can
    // be closed.
    if (message == DG::kDialogOpened)
        Guarded([] { DGSetItemText(kAboutDialog, kVersionItem, VersionText()); });
    return message == DG::kItemClicked && item == kOkItem ? 1 : 0;
}
