/*
 * Turns shapes in metres into SVG path data and collects the elements of a page. The path
 * functions send each point through a View and join the results; Svg appends every element to one
 * string, which Document wraps with the page's size and defaults. Path data and styles are
 * inserted as they are, and only Text escapes its content.
 */
#include "output/Svg.hpp"

#include "output/Text.hpp"

#include <fmt/core.h>

#include <cmath>

namespace standin {
namespace {

/// An arc that turns less cannot be told from its chord.
constexpr double kStraightArc = 1e-3;

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char character : OneLine(text)) {
        // These become numeric references, such as &#60; for <. Quotes may stay, because the text
        // goes between tags and not into an attribute.
        if (character == '&' || character == '<' || character == '>')
            escaped += fmt::format("&#{};", int{character});
        else
            escaped += character;
    }
    return escaped;
}

std::string Pair(const API_Coord& point)
{
    return fmt::format("{:.1f} {:.1f}", point.x, point.y);
}

std::string Edge(const API_Coord& from, const API_Coord& to, double arc)
{
    // Also keeps the radius below from dividing by zero.
    if (std::abs(arc) < kStraightArc)
        return fmt::format("L{}", Pair(to));
    // Chord and radius are both in pixels here. A half turn over a chord of 100 gives 100 / (2 *
    // 1) = 50.
    const double radius = std::hypot(to.x - from.x, to.y - from.y) / (2 * std::sin(std::abs(arc) / 2));
    // The sweep flag asks for clockwise as the reader sees it.
    return fmt::format("A{} 0 {:d} {:d} {}", Pair({radius, radius}), std::abs(arc) > std::numbers::pi, arc < 0,
                       Pair(to));
}

} // namespace

API_Coord View::operator()(const API_Coord& point) const
{
    // With the centres (5, 4) and (450, 200) at scale 50, the point (6, 5) lands on (500, 150):
    // further up means a smaller y.
    return {pageCentre.x + (point.x - modelCentre.x) * scale, pageCentre.y - (point.y - modelCentre.y) * scale};
}

std::string LinePath(const Ring& points, const View& view)
{
    std::string data;
    for (const API_Coord& point : points)
        data += fmt::format("{}{}", data.empty() ? 'M' : 'L', Pair(view(point)));
    return data;
}

std::string RingsPath(const std::vector<Ring>& rings, const View& view)
{
    std::string data;
    // All rings share one path, so that the page's even-odd rule leaves holes open whichever way a
    // ring runs.
    for (const Ring& ring : rings)
        data += LinePath(ring, view) + "Z";
    return data;
}

std::string SlabPath(const Slab& slab, const View& view)
{
    std::string data;
    for (const std::vector<SlabPoint>& ring : slab.rings) {
        // Starting at the last point makes the closing edge the first one drawn, with the arc that
        // the last point holds. A ring must not be empty.
        SlabPoint from = ring.back();
        data += LinePath({{from.x, from.y}}, view);
        for (const SlabPoint& to : ring) {
            data += Edge(view({from.x, from.y}), view({to.x, to.y}), from.arc);
            from = to;
        }
        data += "Z";
    }
    return data;
}

void Svg::Path(std::string_view data, std::string_view style)
{
    body += fmt::format("<path d=\"{}\" {}/>\n", data, style);
}

void Svg::Panel(const API_Box& box, std::string_view style)
{
    body += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" {}/>\n", box.xMin, box.yMin,
                        box.xMax - box.xMin, box.yMax - box.yMin, style);
}

void Svg::Circle(const API_Coord& centre, double radius, std::string_view style)
{
    body += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" {}/>\n", centre.x, centre.y, radius, style);
}

void Svg::Text(const API_Coord& anchor, std::string_view text, std::string_view style)
{
    body += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" {}>{}</text>\n", anchor.x, anchor.y, style, Escaped(text));
}

std::string Svg::Document(double width, double height) const
{
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="{1:.0f}" viewBox="0 0 {0:.0f} {1:.0f}"
     font-family="Helvetica, Arial, sans-serif" fill-rule="evenodd" stroke-linejoin="round">
<rect width="100%" height="100%" fill="white"/>
{2}</svg>
)",
        width, height, body);
}

} // namespace standin
