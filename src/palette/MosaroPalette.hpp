#pragma once

#include "dg/Palette.hpp"

#include <memory>
#include <vector>

/// A button with its two labels, of which an arrangement shows one at most.
struct PaletteRow {
    // The measures that creating and arranging a row share, in pixels.
    static constexpr int kButtonSize = 30;
    static constexpr int kLabelWidth = 52;
    static constexpr int kLabelHeight = 16;
    static constexpr int kCenteredButtonX = (kLabelWidth - kButtonSize) / 2;
    static constexpr int kLeftTextX = kButtonSize + 3; ///< from the button's left edge
    static constexpr int kLeftTextY = 8;
    static constexpr int kCenterTextY = kButtonSize + 1;
    static constexpr int kHeightWithLabelBelow = kCenterTextY + kLabelHeight;
    static constexpr int kGap = 2; ///< between rows

    std::shared_ptr<DG::IconButton> button;
    std::shared_ptr<DG::LeftText> leftText;     ///< right of the button
    std::shared_ptr<DG::CenterText> centerText; ///< below the button
};

/// The floating window with the buttons "Wall", "Slab", "Roof" and "Texture folder".
class MosaroPalette final : public DG::Palette, public DG::PanelObserver, public DG::ButtonItemObserver {
public:
    explicit MosaroPalette(const GS::Guid& guid);
    ~MosaroPalette() override;

    /// Enables "Wall" while a wall is selected and "Slab" while a slab is. A selection that cannot be read is reported
    /// and changes nothing.
    void UpdateButtons();
    /// Notes which buttons are disabled, before the host disables all of them.
    void SaveEnabledStates();
    /// Disables those again, after the host has enabled all of them.
    void RestoreEnabledStates();

private:
    /// Cells with PaletteRow::kGap between them, and the margins of a row inside its cell.
    struct Grid {
        int columns = 0;
        int rows = 0;
        int cellWidth = 0;
        int cellHeight = 0;
        int xMargin = 0;
        int yMargin = 0;
    };
    enum class Labels { None, Right, Below };

    void PanelCloseRequested(const DG::PanelEvent& event, bool* accepted) override;
    void PanelOpened(const DG::PanelEvent& event) override;
    void PanelResized(const DG::PanelEvent& event) override;
    void ButtonClicked(const DG::ButtonClickEvent& event) override;

    void AddItemRow(int x, int y, short iconId, const GS::UniString& text, bool enabled);

    // The arrangement of the rows, in PaletteLayout.cpp.
    void Relayout();
    /// Both return false, with nothing changed, when the rows do not fit.
    bool TryLayoutTextRight();
    bool TryLayoutTextBelow();
    void LayoutGrid();
    /// Divides the client area into cells of at least the nominal size. Returns whether every row gets one.
    bool ComputeGrid(int nominalWidth, int nominalHeight, Grid& grid) const;
    /// Centres content of that size in each cell, and cuts the cells down so that no margin grows too wide.
    static void CenterInCells(int width, int height, Grid& grid);
    /// Hides the rows that get no cell.
    void PlaceRows(const Grid& grid, Labels labels);
    void PlaceRow(int x, int y, int index, Labels labels, int cellWidth);
    void ShowLeftTexts();
    void HideLeftTexts();
    void ShowCenterTexts();
    void HideCenterTexts();
    int RowCount() const { return static_cast<int>(rows.size()); }

    std::vector<PaletteRow> rows;
    std::vector<Int32> disabledRows;
};
