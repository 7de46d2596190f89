/*
 * Builds the palette's rows of buttons and labels, enables them by what is selected, and runs a
 * command when one is clicked. A row's position in `rows` is its identity: it picks the label, the
 * icon, the button to enable and the command. Clicks go from ButtonClicked to RunRowCommand, which
 * suspends groups and then either chooses a texture folder or starts tiling as an undoable step.
 * The panel and click handlers do their work inside Guarded.
 */
#include "palette/MosaroPalette.hpp"

#include "host/Guard.hpp"
#include "host/Messages.hpp"
#include "host/Owners.hpp"
#include "operation/ObjectLibrary.hpp"
#include "operation/TileCommand.hpp"
#include "palette/GroupSuspension.hpp"

#include <algorithm>

namespace {

// These numbers must match the order in which the constructor adds the rows. They also select the
// resources: row 3 takes string 4 of the label list and icon 32613.
constexpr int kWallRow = 0;
constexpr int kSlabRow = 1;
constexpr int kTextureFolderRow = 3;
constexpr int kRowCount = 4;

constexpr Int32 kLabelList = 201;
constexpr short kFirstIcon = 32610;

constexpr int kInitialWidth = 120;
constexpr int kInitialHeight = 180;
constexpr DG::PaletteLook kPaletteLook{.grow = 3, .close = 4};
constexpr DG::ButtonLook kButtonLook{.form = 1};
constexpr DG::TextLook kLabelLook{.truncation = 4096};
constexpr short kLabelFontSize = 0;

template <typename Label>
std::shared_ptr<Label> MakeLabel(DG::Panel& panel, int x, int y, const GS::UniString& text)
{
    auto label =
        std::make_shared<Label>(panel, DG::Rect{x, y, PaletteRow::kLabelWidth, PaletteRow::kLabelHeight}, kLabelLook);
    label->SetText(text);
    label->SetFontSize(kLabelFontSize);
    return label;
}

void SetEnabled(DG::Item& item, bool enabled)
{
    if (enabled)
        item.Enable();
    else
        item.Disable();
}

GSErrCode RunPaletteTileCommand()
{
    // The host is told NoError whatever happens inside, as the tile command reports its own
    // failures.
    Guarded(TileCurrentSelection);
    return NoError;
}

/// No member, because the host may close the palette while the command waits for the user.
void RunRowCommand(std::ptrdiff_t row)
{
    // Needs a name to last until the command has finished; an unnamed temporary would restore the
    // groups at once.
    const GroupSuspension suspension;
    if (row == kTextureFolderRow)
        ChooseTextureFolderCommand();
    else
        HostApi_Command_CallUndoable(kUndoStepName, RunPaletteTileCommand);
}

} // namespace

MosaroPalette::MosaroPalette(const GS::Guid& guid)
    : DG::Palette(DG::NativePoint{0, 0}, kInitialWidth, kInitialHeight, guid, kPaletteLook)
{
    SetTitle("MovraMosaro");
    Attach(*this);
    for (int row = 0; row < kRowCount; ++row) {
        GS::UniString text;
        HostApi_Resource_GetIndString(&text, kLabelList, row + 1, HostApi_AddOn_GetOwnResModule());
        const int y = row * (PaletteRow::kHeightWithLabelBelow + PaletteRow::kGap);
        AddItemRow(0, y, static_cast<short>(kFirstIcon + row), text, row == kTextureFolderRow);
    }
    // Must come after the loop, because it indexes the wall and slab rows directly.
    UpdateButtons();
}

MosaroPalette::~MosaroPalette()
{
    // Undoes the constructor's Attach, so the palette is no longer registered as its own observer
    // once it is gone.
    Detach(*this);
}

void MosaroPalette::AddItemRow(int x, int y, short iconId, const GS::UniString& text, bool enabled)
{
    const DG::Rect place{x + PaletteRow::kCenteredButtonX, y, PaletteRow::kButtonSize, PaletteRow::kButtonSize};
    PaletteRow row;
    row.button = std::make_shared<DG::IconButton>(*this, place, kButtonLook);
    row.button->SetIcon({HostApi_AddOn_GetOwnResModule(), iconId});
    SetEnabled(*row.button, enabled);
    row.button->Attach(*this);
    row.leftText = MakeLabel<DG::LeftText>(*this, place.x + PaletteRow::kLeftTextX, y + PaletteRow::kLeftTextY, text);
    row.centerText = MakeLabel<DG::CenterText>(*this, x, y + PaletteRow::kCenterTextY, text);
    rows.push_back(std::move(row));
}

void MosaroPalette::UpdateButtons()
{
    GS::Array<API_Neig> selection;
    // Having no selection is a normal state here: the loop then finds nothing and both buttons are
    // disabled. With other errors the buttons keep their state.
    if (const GSErrCode error = ReadSelection(selection); error != NoError && error != APIERR_NOSEL) {
        ShowMessage(Message::NothingSelected);
        return;
    }
    bool wallSeen = false;
    bool slabSeen = false;
    for (const API_Neig& item : selection) {
        if (const std::optional<API_Element> element = ReadElement(item.guid)) {
            // Mixed selections enable both buttons; an element that cannot be read counts for
            // neither. Rows other than these two are not changed here.
            wallSeen = wallSeen || element->header.type == ElementType::Wall;
            slabSeen = slabSeen || element->header.type == ElementType::Slab;
        }
    }
    SetEnabled(*rows[kWallRow].button, wallSeen);
    SetEnabled(*rows[kSlabRow].button, slabSeen);
}

void MosaroPalette::SaveEnabledStates()
{
    // Cleared first, so a second save replaces the earlier one instead of adding to it.
    disabledRows.clear();
    for (Int32 row = 0; row < RowCount(); ++row)
        if (!rows[row].button->IsEnabled())
            disabledRows.push_back(row);
}

void MosaroPalette::RestoreEnabledStates()
{
    // Only disables. Buttons that were enabled at the time of saving are not enabled again here,
    // so a caller that disabled them in between must do that itself.
    for (const Int32 row : disabledRows)
        rows[row].button->Disable();
}

void MosaroPalette::ButtonClicked(const DG::ButtonClickEvent& event)
{
    Guarded([&] {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PaletteRow& candidate) {
            // The event names only the clicked item, so its row is found by comparing ids. A click
            // from an item that is no row button runs nothing.
            return candidate.button->GetId() == event.GetSource()->GetId();
        });
        // Keep this the last step, since the palette may be closed by the time the command
        // returns.
        if (row != rows.end())
            RunRowCommand(row - rows.begin());
    });
}

void MosaroPalette::PanelCloseRequested(const DG::PanelEvent& /*event*/, bool* /*accepted*/)
{
    // The palette is hidden here, and `accepted` stays as the host passed it.
    Guarded([this] { Hide(); });
}

void MosaroPalette::PanelOpened(const DG::PanelEvent& /*event*/)
{
    Guarded([this] { Relayout(); });
}

void MosaroPalette::PanelResized(const DG::PanelEvent& /*event*/)
{
    Guarded([this] { Relayout(); });
}
