#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The user's side of the headless dialog library: how a host sees and works what an add-on shows. Texts are UTF-8.
namespace DG::Headless {

/// Answers the modal dialogs.
class User {
public:
    virtual ~User() = default;

    /// Returns the button pressed, from 1. `buttons` holds those that have a text.
    virtual int AnswerAlert(const std::string& title, const std::string& text,
                            const std::vector<std::string>& buttons) = 0;
    /// A modal dialog has opened with these static texts, one to a line. Its "OK" is pressed afterwards.
    virtual void ReadDialog(const std::string& text) = 0;
    /// Returns the chosen folder; an empty answer (std::nullopt) cancels the dialog.
    virtual std::optional<std::string> ChooseFolder(const std::string& preset) = 0;
};

/// Without a user every dialog is cancelled.
void SetUser(User* user);

enum class LabelPlace { None, Right, Below };

/// A button with the labels that were created after it.
struct RowView {
    std::string text;
    bool enabled = false;
    std::optional<std::array<int, 2>> button; ///< nothing when hidden
    LabelPlace label = LabelPlace::None;
    std::array<int, 2> labelPosition{};
    int labelWidth = 0;
};

struct PaletteView {
    bool visible = false;
    std::vector<RowView> rows;
};

/// Nothing while no palette exists.
std::optional<PaletteView> ViewPalette();

enum class PressResult { Pressed, NoPalette, UnknownLabel, Hidden, Disabled };

PressResult Press(const std::string& label);
/// Both return false when no palette exists. The size is raised to the palette's minimum.
bool ResizePalette(int width, int height);
bool RequestPaletteClose();

} // namespace DG::Headless
