/*
 * Runs modal dialogs without a screen by putting them to the current user object. Alerts and
 * folder choices are turned into UTF-8 strings and answered in one call. A dialog described in a
 * module's resources is loaded first, then its callback may fill in texts, the user reads them and
 * OK is clicked. During this the dialog is on a stack headed by a static pointer, through which
 * DGSetItemText finds it.
 */
#include "dg/Dialogs.hpp"

#include "dg/Headless.hpp"
#include "gs/Resources.hpp"

#include <map>
#include <sstream>
#include <utility>

namespace {

// Not owned: whoever sets a user must reset it before that object dies.
DG::Headless::User* currentUser = nullptr;

struct DialogItem {
    std::string kind;
    std::string text;
};

/// A modal dialog for as long as it is open.
class OpenDialog {
public:
    OpenDialog(GSResModule module, short dialog);
    // Restoring the dialog below relies on dialogs closing in reverse order of opening, which
    // holds while they are local variables.
    ~OpenDialog() { topmost = below; }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    std::string StaticTexts() const;
    /// 0 when there is none.
    short OkButton() const;

    static inline OpenDialog* topmost = nullptr;

    short id;
    std::map<short, DialogItem> items;

private:
    OpenDialog* below = nullptr;
};

/// Reads "KIND X Y WIDTH HEIGHT TEXT".
DialogItem ParseItem(const std::string& description)
{
    std::istringstream fields(description);
    DialogItem item;
    int place = 0;
    // The four numbers are read only to step over them: "button 10 20 80 22 OK" gives the kind
    // "button" and the text "OK".
    fields >> item.kind >> place >> place >> place >> place >> std::ws;
    // With a null character as delimiter the text may contain line breaks.
    std::getline(fields, item.text, '\0');
    return item;
}

OpenDialog::OpenDialog(GSResModule module, short dialog) : id(dialog)
{
    const std::string file = "dialogs/" + std::to_string(dialog) + ".txt";
    // Items are numbered from 1 without gaps, as the first missing number ends the loop. A missing
    // file leaves the map empty, which DGModalDialog takes as no such dialog.
    for (short item = 1; const auto description = GS::FindResourceValue(module, file, std::to_string(item)); ++item)
        items[item] = ParseItem(*description);
    // Comes last so that an exception while reading cannot leave topmost pointing to a dialog that
    // was never completed.
    below = std::exchange(topmost, this);
}

std::string OpenDialog::StaticTexts() const
{
    std::string texts;
    for (const auto& [number, item] : items)
        if (item.kind == "text")
            texts += (texts.empty() ? "" : "\n") + item.text;
    return texts;
}

short OpenDialog::OkButton() const
{
    for (const auto& [number, item] : items)
        if (item.kind == "button" && item.text == "OK")
            return number;
    return 0;
}

} // namespace

void DG::Headless::SetUser(User* user)
{
    currentUser = user;
}

short DGAlert(short /*type*/, const GS::UniString& title, const GS::UniString& text, const GS::UniString& secondText,
              const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3)
{
    if (currentUser == nullptr)
        return 0;
    std::vector<std::string> buttons;
    for (const GS::UniString* button : {&button1, &button2, &button3})
        if (!button->Utf16().empty())
            buttons.push_back(button->ToCStr());
    const GS::UniString whole = secondText.Utf16().empty() ? text : text + "\n" + secondText;
    return static_cast<short>(currentUser->AnswerAlert(title.ToCStr(), whole.ToCStr(), buttons));
}

bool DG::FolderDialog::Invoke()
{
    if (currentUser == nullptr)
        return false;
    GS::UniString preset;
    folder.ToPath(&preset);
    const std::optional<std::string> chosen = currentUser->ChooseFolder(preset.ToCStr());
    if (chosen)
        folder = IO::Location(GS::UniString(*chosen));
    return chosen.has_value();
}

short DGModalDialog(GSResModule module, short dialog, GSResModule /*iconModule*/, DG::DialogCallback callback,
                    std::intptr_t userData)
{
    OpenDialog open(module, dialog);
    if (open.items.empty() || callback == nullptr || currentUser == nullptr)
        return 0;
    // Must precede ReadDialog, since texts that the callback sets on opening are to be among those
    // the user reads.
    callback(DG::kDialogOpened, dialog, 0, userData, 0);
    currentUser->ReadDialog(open.StaticTexts());
    return callback(DG::kItemClicked, dialog, open.OkButton(), userData, 0);
}

void DGSetItemText(short dialog, short item, const GS::UniString& text)
{
    OpenDialog* open = OpenDialog::topmost;
    // The contains test matters because operator[] would otherwise add the missing item.
    if (open != nullptr && open->id == dialog && open->items.contains(item))
        open->items[item].text = text.ToCStr();
}

void DGResetDialogRectangles() {}
