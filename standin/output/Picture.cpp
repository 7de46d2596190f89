/*
 * Draws a recording as one SVG page: a plan for each story in use, then a card for each tile of
 * the last snapshot. Tile shapes are computed once, grouped by story together with walls and
 * slabs, and passed to Page. Page keeps `top`, the upper edge of the next block, which each block
 * moves down, so the order of calls is the order on the page and Document comes last. Tile and
 * Story hold pointers into the recording and the tile vector, which must stay unchanged meanwhile.
 * The recording needs at least one snapshot.
 */
#include "output/Picture.hpp"

#include "output/Svg.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace standin {
namespace {

// The layout, in pixels.
constexpr double kPageWidth = 900;
constexpr double kMargin = 24;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kGap = 12;
constexpr double kLineHeight = 18;
constexpr double kPlanPadding = 44;
constexpr double kMaxPlanHeight = 400;
constexpr double kMaxScaleBar = 160;
constexpr double kMaxStripWidth = 8;
constexpr double kMinStripWidth = 1.5;
constexpr double kBadgeRadius = 11;
constexpr double kBadgeBaseline = 4;
constexpr std::size_t kCardsPerRow = 3;
// The gaps between the cards are taken off first: (852 - 2 * 12) / 3 = 276.
constexpr double kCardWidth = (kContentWidth - (kCardsPerRow - 1) * kGap) / kCardsPerRow;
constexpr double kCardPadding = 16;
constexpr double kCardShapeHeight = 150;
// Padding above the shape, below it and under the two text lines: 150 + 48 + 36 = 234.
constexpr double kCardHeight = kCardShapeHeight + 3 * kCardPadding + 2 * kLineHeight;
/// In metres: nothing is enlarged more than a thing of this size.
constexpr double kMinExtent = 0.5;

constexpr std::string_view kHeadingStyle = R"(font-size="16" font-weight="bold" fill="#1f2933")";
constexpr std::string_view kNameStyle = R"(font-size="13" font-weight="bold" fill="#1f2933")";
constexpr std::string_view kNoteStyle = R"(font-size="12" fill="#52606d")";
constexpr std::string_view kBadgeTextStyle = R"(font-size="11" font-weight="bold" text-anchor="middle" fill="white")";
constexpr std::string_view kPanelStyle = R"(rx="8" fill="#f8f9fb" stroke="#e1e5ea")";
constexpr std::string_view kWallStyle = R"(fill="#c5ccd4" stroke="#7b8794")";
constexpr std::string_view kOpeningStyle = R"(fill="white" stroke="#7b8794")";
constexpr std::string_view kSlabStyle = R"(fill="none" stroke="#9aa5b1" stroke-dasharray="5 4")";
constexpr std::string_view kScaleBarStyle = R"(stroke="#52606d" stroke-width="2")";
constexpr std::array kTileColours{"#1f6fb5", "#d1571f", "#23875a", "#8250b5", "#11889c", "#c23a6b", "#9a7410"};

struct Tile {
    const RecordedTile* record = nullptr;
    TileShape shape;

    bool LiesFlat() const { return record->object.partName == "slab"; }
    const char* Colour() const
    {
        // Serial 1 takes the first colour; with seven colours, serial 8 takes it again. The same
        // serial gives the same colour in plan and card.
        return kTileColours[static_cast<std::size_t>(record->object.serial - 1) % kTileColours.size()];
    }
};

struct Story {
    std::vector<const PlanWall*> walls;
    std::vector<const Slab*> slabs;
    std::vector<const Tile*> tiles;
};

/// The point `along` ahead of the origin and `left` beside that.
API_Coord Place(const API_Coord& origin, double angle, double along, double left)
{
    // With the origin at (0, 0), a quarter turn, 2 ahead and 1 to the left, this gives (-1, 2).
    return {origin.x + along * std::cos(angle) - left * std::sin(angle),
            origin.y + along * std::sin(angle) + left * std::cos(angle)};
}

/// Seen from above, a slab's tile keeps its rings, and a wall's tile is the line on which it stands.
std::vector<Ring> Footprint(const Tile& tile)
{
    std::vector<Ring> rings = tile.shape.rings;
    if (!tile.LiesFlat()) {
        // The rings of a wall's tile are upright, with y as height, so from above only their
        // extent in x remains. The result is a ring of two points, which Strip draws as an open
        // line.
        const double middle = tile.shape.bounds.Centre().x;
        const double half = tile.shape.bounds.Width() / 2;
        rings = {{{middle - half, 0}, {middle + half, 0}}};
    }
    const API_ObjectType& fields = tile.record->object.fields;
    for (Ring& ring : rings) {
        for (API_Coord& point : ring)
            point = Place(fields.position, fields.angle, point.x, point.y);
    }
    return rings;
}

Ring Footprint(const Opening& opening, const Wall& wall)
{
    const API_Coord run{wall.end.x - wall.begin.x, wall.end.y - wall.begin.y};
    const double angle = std::atan2(run.y, run.x);
    // Both ends are held within the wall's length: on a wall of 4 m, an opening at 3.5 with a
    // width of 1 is drawn from 3.5 to 4.
    const double from = std::clamp(opening.along, 0.0, std::hypot(run.x, run.y));
    const double to = std::clamp(opening.along + opening.width, 0.0, std::hypot(run.x, run.y));
    // Offsets to the left of the line from begin to end. With thickness 0.3 and side1Distance 0.1
    // the wall reaches from 0.1 to -0.2, and when flipped from 0.2 to -0.1.
    const double left = wall.flipped ? wall.thickness - wall.side1Distance : wall.side1Distance;
    const double right = left - wall.thickness;
    return {Place(wall.begin, angle, from, left), Place(wall.begin, angle, to, left),
            Place(wall.begin, angle, to, right), Place(wall.begin, angle, from, right)};
}

Ring Footprint(const PlanWall& wall)
{
    return {wall.outline.begin(), wall.outline.end()};
}

/// An arc is taken in by its summit, which lies to the right of the chord when it turns counter-clockwise.
void AddSlab(Bounds& bounds, const Slab& slab)
{
    // A point's arc belongs to the edge that leaves it, so starting from the last point takes in
    // the closing edge as well. The outer ring is enough, since holes lie inside it. The slab
    // needs at least this one ring, with at least one point.
    SlabPoint from = slab.rings.front().back();
    for (const SlabPoint& to : slab.rings.front()) {
        // The summit's distance from the chord, as a share of the chord's length. A half turn
        // gives tan(45°) / 2 = 0.5: from (0, 0) to (2, 0) the summit is (1, -1), one radius away.
        // A straight edge gives 0 and adds its midpoint, which changes nothing.
        const double bulge = std::tan(from.arc / 4) / 2;
        bounds.Add(API_Coord{to.x, to.y});
        bounds.Add(
            API_Coord{(from.x + to.x) / 2 + bulge * (to.y - from.y), (from.y + to.y) / 2 - bulge * (to.x - from.x)});
        from = to;
    }
}

Bounds PlanBounds(const Plan& plan, const std::vector<Tile>& tiles)
{
    Bounds bounds;
    for (const PlanWall& wall : plan.walls)
        bounds.Add(Footprint(wall));
    for (const Slab& slab : plan.slabs)
        AddSlab(bounds, slab);
    for (const Tile& tile : tiles) {
        for (const Ring& ring : Footprint(tile))
            bounds.Add(ring);
    }
    return bounds;
}

std::map<int, Story> ByStory(const Plan& plan, const std::vector<Tile>& tiles)
{
    // A story comes into being when something is first put into it, so empty stories get no plan.
    // The map keeps them in ascending order.
    std::map<int, Story> stories;
    for (const PlanWall& wall : plan.walls)
        stories[wall.wall.story].walls.push_back(&wall);
    for (const Slab& slab : plan.slabs)
        stories[slab.story].slabs.push_back(&slab);
    for (const Tile& tile : tiles)
        stories[tile.record->object.header.story].tiles.push_back(&tile);
    return stories;
}

double ScaleToFit(const Bounds& bounds, double width, double height)
{
    // The tighter direction decides. In a space of 764 by 400 pixels, a building of 10 by 8 m gets
    // min(76.4, 50) = 50 pixels per metre. The minimum extent also keeps a flat or empty extent
    // from dividing by zero.
    return std::min(width / std::max(bounds.Width(), kMinExtent), height / std::max(bounds.Height(), kMinExtent));
}

std::string TileFill(const Tile& tile, double opacity)
{
    return fmt::format(R"(fill="{0}" fill-opacity="{1}" stroke="{0}" stroke-width="1.5")", tile.Colour(), opacity);
}

std::string Caption(const RecordedTile& tile)
{
    // Absent parts are left out: a tile "A" on base "B" at side 2 reads "A on B, side 2", and
    // without base and side just "A".
    return tile.id + (tile.base ? " on " + *tile.base : "") + (tile.side ? fmt::format(", side {}", *tile.side) : "");
}

/// Fills the page from the top down.
class Page {
public:
    void Heading(std::string_view text)
    {
        svg.Text({kMargin, top + kLineHeight}, text, kHeadingStyle);
        top += kLineHeight + kGap;
    }

    void StoryPlan(const Story& story, const Bounds& bounds)
    {
        // The padding leaves room for the badges in front of outer walls: a badge reaches 3 * 11 =
        // 33 pixels from its wall's tile, and the padding is 44.
        const double scale = ScaleToFit(bounds, kContentWidth - 2 * kPlanPadding, kMaxPlanHeight);
        const double height = bounds.Height() * scale + 2 * kPlanPadding;
        const View view{bounds.Centre(), {kPageWidth / 2, top + height / 2}, scale};
        svg.Panel({kMargin, top, kPageWidth - kMargin, top + height}, kPanelStyle);
        // What is drawn later covers what came before: slabs, then walls, then the strips of the
        // wall tiles. Badges have a loop of their own so that no strip runs over a number.
        Slabs(story, view);
        Walls(story, view);
        for (const Tile* tile : story.tiles) {
            if (!tile->LiesFlat())
                Strip(*tile, view);
        }
        for (const Tile* tile : story.tiles)
            PlanBadge(*tile, view);
        ScaleBar({kMargin + kCardPadding, top + height - kCardPadding}, scale);
        top += height + kMargin;
    }

    void Cards(const std::vector<Tile>& tiles)
    {
        // Starts at the upper limit of 150 / 0.5 = 300 pixels per metre, which each tile can only
        // lower. A tile of 4 by 2 m allows min(244 / 4, 150 / 2) = 61, and then all cards use at
        // most 61, so their sizes can be compared.
        double scale = kCardShapeHeight / kMinExtent;
        for (const Tile& tile : tiles)
            scale = std::min(scale, ScaleToFit(tile.shape.bounds, kCardWidth - 2 * kCardPadding, kCardShapeHeight));
        for (std::size_t first = 0; first < tiles.size(); first += kCardsPerRow) {
            double left = kMargin;
            // The last row may be shorter: seven tiles make rows of 3, 3 and 1. Each row still
            // moves `top` by a full card.
            for (std::size_t index = first; index < std::min(first + kCardsPerRow, tiles.size()); ++index) {
                Card(tiles[index], left, scale);
                left += kCardWidth + kGap;
            }
            top += kCardHeight + kGap;
        }
    }

    // The page ends just below what has been drawn so far, so this must be called after the last
    // block.
    std::string Document() const { return svg.Document(kPageWidth, top + kGap); }

private:
    void Slabs(const Story& story, const View& view)
    {
        constexpr double kOpacity = 0.12;
        for (const Slab* slab : story.slabs)
            svg.Path(SlabPath(*slab, view), kSlabStyle);
        // Flat tiles belong to this layer because the walls that stand on them have to cover them.
        for (const Tile* tile : story.tiles) {
            if (tile->LiesFlat())
                svg.Path(RingsPath(Footprint(*tile), view), TileFill(*tile, kOpacity));
        }
    }

    void Walls(const Story& story, const View& view)
    {
        for (const PlanWall* wall : story.walls) {
            svg.Path(RingsPath({Footprint(*wall)}, view), kWallStyle);
            for (const Opening& opening : wall->openings)
                svg.Path(RingsPath({Footprint(opening, wall->wall)}, view), kOpeningStyle);
        }
    }

    void Strip(const Tile& tile, const View& view)
    {
        constexpr double kStripMetres = 0.06;
        // The strip follows the scale within limits: 3 pixels at 50 pixels per metre, but 1.5
        // instead of 1.2 at 20, so that it stays visible on a large plan.
        const double width = std::clamp(kStripMetres * view.scale, kMinStripWidth, kMaxStripWidth);
        svg.Path(LinePath(Footprint(tile).front(), view),
                 fmt::format(R"(stroke="{}" stroke-width="{:.1f}")", tile.Colour(), width));
    }

    void PlanBadge(const Tile& tile, const View& view)
    {
        const API_ObjectType& fields = tile.record->object.fields;
        const API_Coord centre = tile.shape.bounds.Centre();
        // A wall's tile looks to the left of its x axis, so the badge stands in front of it.
        const double left = tile.LiesFlat() ? centre.y : 2 * kBadgeRadius / view.scale;
        Badge(tile, view(Place(fields.position, fields.angle, centre.x, left)));
    }

    void Badge(const Tile& tile, const API_Coord& centre)
    {
        svg.Circle(centre, kBadgeRadius, fmt::format(R"(fill="{}")", tile.Colour()));
        svg.Text({centre.x, centre.y + kBadgeBaseline}, std::to_string(tile.record->object.serial), kBadgeTextStyle);
    }

    void ScaleBar(const API_Coord& start, double scale)
    {
        // The largest power of ten in metres that fits into 160 pixels. At 50 pixels per metre 3.2
        // m would fit, so the bar shows 1 m; at 10 pixels per metre 16 m would fit, so it shows 10
        // m.
        const double metres = std::pow(10.0, std::floor(std::log10(kMaxScaleBar / scale)));
        svg.Path(fmt::format("M{:.1f} {:.1f}h{:.1f}", start.x, start.y, metres * scale), kScaleBarStyle);
        svg.Text({start.x, start.y - kGap / 2}, fmt::format("{:g} m", metres), kNoteStyle);
    }

    void Card(const Tile& tile, double left, double scale)
    {
        constexpr double kOpacity = 0.22;
        const Bounds& bounds = tile.shape.bounds;
        // The shape is drawn in the tile's own coordinates, without its position and angle, and is
        // centred in the upper part of the card.
        const View view{bounds.Centre(), {left + kCardWidth / 2, top + kCardPadding + kCardShapeHeight / 2}, scale};
        svg.Panel({left, top, left + kCardWidth, top + kCardHeight}, kPanelStyle);
        svg.Path(RingsPath(tile.shape.rings, view), TileFill(tile, kOpacity));

        // The height of the badge's centre, 200 pixels below the card's top. The two text lines
        // have their baselines at 196 and 214, beside the badge and clear of the shape, which ends
        // at 166.
        const double middle = top + kCardHeight - kCardPadding - kLineHeight;
        const double textLeft = left + kCardPadding + 2 * kBadgeRadius + kGap;
        Badge(tile, {left + kCardPadding + kBadgeRadius, middle});
        svg.Text({textLeft, middle - kBadgeBaseline}, Caption(*tile.record), kNameStyle);
        svg.Text({textLeft, middle - kBadgeBaseline + kLineHeight},
                 fmt::format("{:.2f} × {:.2f} m, {:.3f} m²", bounds.Width(), bounds.Height(), tile.shape.area),
                 kNoteStyle);
    }

    Svg svg;
    double top = kGap;
};

} // namespace

std::string FormatPicture(const Recording& recording)
{
    std::vector<Tile> tiles;
    for (const RecordedTile& tile : recording.snapshots.back().tiles)
        tiles.push_back({&tile, ShapeOf(tile.object)});

    Page page;
    // All stories share one frame, so that what stands above each other is seen above each other.
    const Bounds bounds = PlanBounds(recording.plan, tiles);
    const std::map<int, Story> stories = ByStory(recording.plan, tiles);
    for (const auto& [index, story] : stories) {
        // The story's number is given only when there are several plans to tell apart. With no
        // story in use the loop draws nothing and the tiles follow at once.
        page.Heading(stories.size() == 1 ? "Plan" : fmt::format("Plan of story {}", index));
        page.StoryPlan(story, bounds);
    }
    page.Heading(tiles.empty() ? "No tiles" : "Tiles laid flat");
    page.Cards(tiles);
    return page.Document();
}

} // namespace standin
