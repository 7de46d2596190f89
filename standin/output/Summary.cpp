/*
 * Builds the plain text of a run: a line for each thing shown, a blank line if there were any, and
 * a table of the last snapshot's tiles. FormatTiles collects all rows as strings, heading first
 * and total last, before Align pads them, because the widths depend on every row. At least one
 * snapshot is needed.
 */
#include "output/Summary.hpp"

#include "output/Text.hpp"
#include "output/TileShape.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace standin {
namespace {

constexpr std::size_t kColumns = 6;
constexpr std::size_t kTextColumns = 2; ///< the first ones; numbers follow, aligned to the right
using Row = std::array<std::string, kColumns>;

std::string FormatShown(const std::vector<StepReport>& steps)
{
    std::string text;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Steps are counted from 1 for the reader, and OneLine keeps a message with line breaks on
        // its own line.
        for (const Shown& shown : steps[index].shown)
            text += fmt::format("step {}, {}: {}\n", index + 1, KindName(shown.kind), OneLine(shown.text));
    }
    return text;
}

std::string Align(const std::vector<Row>& rows)
{
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            text += column < kTextColumns ? fmt::format("{:<{}}", row[column], widths[column])
                                          : fmt::format("{:>{}}", row[column], widths[column]);
            text += column + 1 < kColumns ? "  " : "\n";
        }
    }
    return text;
}

std::string FormatTiles(const std::vector<RecordedTile>& tiles)
{
    if (tiles.empty())
        return "No tiles.\n";
    std::vector<Row> rows{{"tile", "base", "side", "size (m)", "holes", "area (m²)"}};
    double total = 0;
    for (const RecordedTile& tile : tiles) {
        const TileShape shape = ShapeOf(tile.object);
        rows.push_back({tile.id, OneLine(tile.base.value_or("-")), tile.side ? std::to_string(*tile.side) : "-",
                        fmt::format("{:.3f} x {:.3f}", shape.bounds.Width(), shape.bounds.Height()),
                        std::to_string(shape.Holes()), fmt::format("{:.3f}", shape.area)});
        // Adds the unrounded areas, so the total may differ in the last digit from the sum of the
        // printed ones.
        total += shape.area;
    }
    rows.push_back({"total", "", "", "", "", fmt::format("{:.3f}", total)});
    return Align(rows);
}

} // namespace

std::string FormatSummary(const Recording& recording)
{
    const std::string shown = FormatShown(recording.steps);
    return shown + (shown.empty() ? "" : "\n") + FormatTiles(recording.snapshots.back().tiles);
}

} // namespace standin
