// How the palette arranges its rows: labels to the right if they fit, else labels below, else buttons alone.

#include "palette/MosaroPalette.hpp"

#include <algorithm>

namespace {

constexpr int kButtonSize = PaletteRow::kButtonSize;
constexpr int kGap = PaletteRow::kGap;
constexpr int kLargestMargin = 6;
constexpr int kWidthWithLabelRight = PaletteRow::kLeftTextX + PaletteRow::kLabelWidth;
constexpr int kLargestWidthWithLabelRight = 137;

int DivideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

/// The size at which that many cells and the gaps between them fill the space.
int FillingSize(int space, int cells)
{
    return (space - kGap * (cells - 1)) / cells;
}

int Margin(int cell, int content)
{
    return std::min((cell - content) / 2, kLargestMargin);
}

int LargestCell(int content)
{
    return content + 2 * kLargestMargin;
}

struct Division {
    int columns = 0;
    int rows = 0;
};

/// The fewest columns, or else lines, that hold `count` cells, given how many would fit across and down. Failing that,
/// all that fit.
Division Divide(int count, double across, double down)
{
    const Division whole{static_cast<int>(across), static_cast<int>(down)};
    for (int k = 1; k <= count / 2; ++k) {
        if (across > k && whole.rows * k >= count)
            return {k, DivideRoundingUp(count, k)};
        if (down > k && whole.columns * k >= count)
            return {DivideRoundingUp(count, k), k};
    }
    return whole;
}

} // namespace

void MosaroPalette::Relayout()
{
    if (!TryLayoutTextRight() && !TryLayoutTextBelow())
        LayoutGrid();
    RedrawItems();
}

bool MosaroPalette::TryLayoutTextRight()
{
    Grid grid;
    if (!ComputeGrid(kWidthWithLabelRight, kButtonSize, grid))
        return false;
    ShowLeftTexts();
    HideCenterTexts();
    // Spare width goes to the labels instead of a margin.
    const int cellWidth = std::min(grid.cellWidth, kLargestWidthWithLabelRight);
    CenterInCells(kWidthWithLabelRight, kButtonSize, grid);
    grid.cellWidth = cellWidth;
    grid.xMargin = 0;
    PlaceRows(grid, Labels::Right);
    return true;
}

bool MosaroPalette::TryLayoutTextBelow()
{
    Grid grid;
    if (!ComputeGrid(PaletteRow::kLabelWidth, PaletteRow::kHeightWithLabelBelow, grid))
        return false;
    ShowCenterTexts();
    HideLeftTexts();
    CenterInCells(PaletteRow::kLabelWidth, PaletteRow::kHeightWithLabelBelow, grid);
    PlaceRows(grid, Labels::Below);
    return true;
}

void MosaroPalette::LayoutGrid()
{
    Grid grid;
    ComputeGrid(kButtonSize, kButtonSize, grid);
    HideLeftTexts();
    HideCenterTexts();
    CenterInCells(kButtonSize, kButtonSize, grid);
    // Beside a single column there is room for at least the start of each label.
    const bool labelled = grid.columns == 1 && grid.rows >= RowCount() && GetClientWidth() > LargestCell(kButtonSize);
    if (labelled) {
        ShowLeftTexts();
        grid.cellWidth = GetClientWidth();
        grid.xMargin = 0;
    }
    PlaceRows(grid, labelled ? Labels::Right : Labels::None);
}

bool MosaroPalette::ComputeGrid(int nominalWidth, int nominalHeight, Grid& grid) const
{
    const double across = static_cast<double>(GetClientWidth()) / (nominalWidth + kGap);
    const double down = static_cast<double>(GetClientHeight()) / (nominalHeight + kGap);
    const bool fits = static_cast<int>(across) * static_cast<int>(down) >= RowCount();
    const Division division = Divide(RowCount(), across, down);

    // Cells that are too few stretch only across the direction in which the rows run.
    const bool upright = division.columns < division.rows;
    grid = {division.columns, division.rows, nominalWidth, nominalHeight};
    if ((fits || upright) && grid.columns > 0)
        grid.cellWidth = FillingSize(GetClientWidth(), grid.columns);
    if ((fits || !upright) && grid.rows > 0)
        grid.cellHeight = FillingSize(GetClientHeight(), grid.rows);
    return fits;
}

void MosaroPalette::CenterInCells(int width, int height, Grid& grid)
{
    grid.xMargin = Margin(grid.cellWidth, width);
    grid.yMargin = Margin(grid.cellHeight, height);
    grid.cellWidth = std::min(grid.cellWidth, LargestCell(width));
    grid.cellHeight = std::min(grid.cellHeight, LargestCell(height));
}

void MosaroPalette::PlaceRows(const Grid& grid, Labels labels)
{
    const int xStep = grid.cellWidth + kGap;
    const int yStep = grid.cellHeight + kGap;
    for (int index = 0; index < RowCount(); ++index) {
        if (index >= grid.columns * grid.rows) {
            rows[index].button->Hide();
            rows[index].leftText->Hide();
            rows[index].centerText->Hide();
        } else if (grid.columns < grid.rows) {
            PlaceRow(index / grid.rows * xStep + grid.xMargin, index % grid.rows * yStep, index, labels,
                     grid.cellWidth);
        } else {
            PlaceRow(index % grid.columns * xStep, index / grid.columns * yStep + grid.yMargin, index, labels,
                     grid.cellWidth);
        }
    }
}

void MosaroPalette::PlaceRow(int x, int y, int index, Labels labels, int cellWidth)
{
    const PaletteRow& row = rows[index];
    row.button->Show();
    row.button->SetPosition(labels == Labels::Below ? x + PaletteRow::kCenteredButtonX : x, y);
    if (labels == Labels::Below) {
        row.centerText->SetPosition(x, y + PaletteRow::kCenterTextY);
    } else if (labels == Labels::Right) {
        row.leftText->SetPosition(x + PaletteRow::kLeftTextX, y + PaletteRow::kLeftTextY);
        // The label runs on through the gap, up to the next cell.
        row.leftText->SetWidth(cellWidth + kGap - PaletteRow::kLeftTextX);
    }
}

void MosaroPalette::ShowLeftTexts()
{
    for (const PaletteRow& row : rows)
        row.leftText->Show();
}

void MosaroPalette::HideLeftTexts()
{
    for (const PaletteRow& row : rows)
        row.leftText->Hide();
}

void MosaroPalette::ShowCenterTexts()
{
    for (const PaletteRow& row : rows)
        row.centerText->Show();
}

void MosaroPalette::HideCenterTexts()
{
    for (const PaletteRow& row : rows)
        row.centerText->Hide();
}
