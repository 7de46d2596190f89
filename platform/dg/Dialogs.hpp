#pragma once

#include "gs/Types.hpp"
#include "gs/UniString.hpp"
#include "io/Location.hpp"

#include <cstdint>

// The modal dialogs. Each returns when the user (dg/Headless.hpp) has answered.

/// Returns the button pressed, from 1, or 0 when cancelled. A button without a text is left out.
short DGAlert(short type, const GS::UniString& title, const GS::UniString& text, const GS::UniString& secondText,
              const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3);

namespace DG {

constexpr short kDialogOpened = 1;
constexpr short kItemClicked = 4;

/// Receives a modal dialog's messages. A result other than 0 for a click closes the dialog.
using DialogCallback = short (*)(short message, short dialog, short item, std::intptr_t userData,
                                 std::intptr_t messageData);

/// Lets the user choose a folder.
class FolderDialog {
public:
    void SetFolder(const IO::Location& preset) { folder = preset; }
    /// False, with the folder unchanged, when the user cancels.
    bool Invoke();
    const IO::Location& GetFolder() const { return folder; }

private:
    IO::Location folder;
};

} // namespace DG

/// Runs the dialog that the module describes in dialogs/DIALOG.txt. Returns the callback's result for the click that
/// closed it; 0 when it was cancelled or there is no such dialog.
short DGModalDialog(GSResModule module, short dialog, GSResModule iconModule, DG::DialogCallback callback,
                    std::intptr_t userData);

/// Does nothing unless that modal dialog is open and has the item.
void DGSetItemText(short dialog, short item, const GS::UniString& text);

/// Forgets where the dialogs were last shown, which without a screen is nowhere.
void DGResetDialogRectangles();
