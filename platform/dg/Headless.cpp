/*
 * Shows the newest palette as rows of data and works it as a user would. The rows are rebuilt from
 * the palette's items on each call: a button starts a row and the static texts after it become its
 * label. ViewPalette returns these rows, while Press searches them by text and clicks the button
 * it finds.
 */
#include "dg/Headless.hpp"

#include "dg/Palette.hpp"

namespace DG::Headless {

namespace {

struct Row {
    const ButtonItem* button = nullptr;
    RowView view;
};

Row RowOf(const ButtonItem& button)
{
    Row row{&button, {.enabled = button.IsEnabled()}};
    if (button.IsVisible())
        row.view.button = {button.GetRect().x, button.GetRect().y};
    return row;
}

void AddLabel(RowView& row, const StaticText& label)
{
    // Taken before the visibility test, so that Press can still find a hidden row and answer
    // Hidden instead of UnknownLabel. With several labels the last one's text stays.
    row.text = label.GetText().ToCStr();
    if (!label.IsVisible())
        return;
    row.label = dynamic_cast<const LeftText*>(&label) != nullptr ? LabelPlace::Right : LabelPlace::Below;
    row.labelPosition = {label.GetRect().x, label.GetRect().y};
    row.labelWidth = label.GetRect().width;
}

std::vector<Row> RowsOf(const Palette& palette)
{
    std::vector<Row> rows;
    // Relies on the order of creation. A text that comes before the first button has no row and is
    // skipped.
    for (const Item* item : palette.GetItems()) {
        if (const auto* button = dynamic_cast<const ButtonItem*>(item))
            rows.push_back(RowOf(*button));
        else if (const auto* label = dynamic_cast<const StaticText*>(item); label != nullptr && !rows.empty())
            AddLabel(rows.back().view, *label);
    }
    return rows;
}

} // namespace

std::optional<PaletteView> ViewPalette()
{
    const Palette* palette = Palette::Newest();
    if (palette == nullptr)
        return std::nullopt;
    PaletteView view{.visible = palette->IsVisible()};
    for (const Row& row : RowsOf(*palette))
        view.rows.push_back(row.view);
    return view;
}

PressResult Press(const std::string& label)
{
    const Palette* palette = Palette::Newest();
    if (palette == nullptr)
        return PressResult::NoPalette;
    for (const Row& row : RowsOf(*palette)) {
        if (row.view.text != label)
            continue;
        if (!palette->IsVisible() || !row.view.button)
            return PressResult::Hidden;
        if (!row.view.enabled)
            return PressResult::Disabled;
        // The click may destroy the button, so the row's pointer must not be used after it.
        row.button->Click();
        return PressResult::Pressed;
    }
    return PressResult::UnknownLabel;
}

bool ResizePalette(int width, int height)
{
    Palette* palette = Palette::Newest();
    if (palette != nullptr)
        palette->SetClientSize(width, height);
    return palette != nullptr;
}

bool RequestPaletteClose()
{
    Palette* palette = Palette::Newest();
    if (palette != nullptr)
        palette->RequestClose();
    return palette != nullptr;
}

} // namespace DG::Headless
