/*
 * Compares the palette's four rows with a table of expected positions for given client sizes.
 * ExpectLayout reads the palette as it stands and hands each row that should be visible to
 * ExpectRow; rows beyond the listed buttons have to be hidden. One test checks the size at
 * opening, the other moves between all pairs of sizes to show that no earlier layout leaves a
 * trace.
 */
#include "support/HostTest.hpp"

#include <gtest/gtest.h>

using DG::Headless::LabelPlace;
using Point = std::array<int, 2>;

namespace {

struct Layout {
    Point client;
    std::vector<Point> buttons; ///< the rows after these are hidden
    LabelPlace labels = LabelPlace::None;
    int labelWidth = 0;
};

// The first entry has to stay the size at which the palette opens. In a single column the label is
// 31 narrower than the client area, up to 106: 120 gives 89 and 43 gives 12, while 42 gets no
// label. Even at 1 by 1 the first button stays.
const std::vector<Layout> kLayouts = {
    {{120, 180}, {{0, 0}, {0, 44}, {0, 88}, {0, 132}}, LabelPlace::Right, 89},
    {{200, 100}, {{0, 6}, {101, 6}, {0, 50}, {101, 50}}, LabelPlace::Right, 68},
    {{400, 100}, {{0, 6}, {100, 6}, {200, 6}, {300, 6}}, LabelPlace::Right, 67},
    {{900, 900}, {{0, 0}, {0, 44}, {0, 88}, {0, 132}}, LabelPlace::Right, 106},
    // Exactly one cell wide, which does not count as a single column: all six cells are used, each 31 high.
    {{87, 200}, {{0, 0}, {0, 33}, {0, 66}, {0, 99}}, LabelPlace::Right, 56},
    {{120, 120}, {{11, 6}, {72, 6}, {11, 67}, {72, 67}}, LabelPlace::Below, 52},
    {{60, 200}, {{15, 0}, {15, 50}, {15, 100}, {15, 150}}, LabelPlace::Below, 52},
    {{300, 40}, {{0, 5}, {44, 5}, {88, 5}, {132, 5}}},
    {{80, 80}, {{0, 4}, {41, 4}, {0, 45}, {41, 45}}},
    {{42, 200}, {{6, 0}, {6, 44}, {6, 88}, {6, 132}}},
    {{43, 200}, {{0, 0}, {0, 44}, {0, 88}, {0, 132}}, LabelPlace::Right, 12},
    {{40, 200}, {{5, 0}, {5, 44}, {5, 88}, {5, 132}}},
    {{50, 100}, {{6, 0}, {6, 32}, {6, 64}}},
    {{100, 50}, {{0, 6}, {32, 6}, {64, 6}}},
    {{40, 40}, {{0, 5}}},
    {{1, 1}, {{0, 5}}},
};

void ExpectRow(const DG::Headless::RowView& row, const Point& button, const Layout& layout)
{
    EXPECT_EQ(row.button, button);
    EXPECT_EQ(row.label, layout.labels);
    EXPECT_EQ(row.labelWidth, layout.labelWidth);
    if (layout.labels == LabelPlace::None)
        return;
    // Measured from the button's corner: a button at (0, 44) has its label at (33, 52) to the
    // right, and one at (11, 6) has it at (0, 37) below.
    const Point offset = layout.labels == LabelPlace::Right ? Point{33, 8} : Point{-11, 31};
    EXPECT_EQ(row.labelPosition, (Point{button[0] + offset[0], button[1] + offset[1]}));
}

void ExpectLayout(const Layout& layout)
{
    SCOPED_TRACE("at " + testing::PrintToString(layout.client));
    const auto rows = DG::Headless::ViewPalette().value().rows;
    ASSERT_EQ(rows.size(), 4U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < layout.buttons.size()) {
            ExpectRow(rows[i], layout.buttons[i], layout);
        } else {
            EXPECT_FALSE(rows[i].button);
            EXPECT_EQ(rows[i].label, LabelPlace::None);
        }
    }
}

TEST(PaletteLayout, OpensWithLabelsToTheRight)
{
    standin::Host host(LoadedAddOn());
    host.SendPaletteMessage(PaletteMessage::Open);
    ExpectLayout(kLayouts.front());
}

TEST(PaletteLayout, DependsOnlyOnTheSizeWhateverCameBefore)
{
    standin::Host host(LoadedAddOn());
    host.SendPaletteMessage(PaletteMessage::Open);
    for (const Layout& before : kLayouts) {
        SCOPED_TRACE("from " + testing::PrintToString(before.client));
        for (const Layout& layout : kLayouts) {
            // Has to be repeated for each target, as the previous round left the palette at
            // another size.
            host.ResizePalette(before.client[0], before.client[1]);
            host.ResizePalette(layout.client[0], layout.client[1]);
            ExpectLayout(layout);
        }
    }
}

} // namespace
