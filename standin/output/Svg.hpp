#pragma once

#include "output/TileShape.hpp"

#include <string_view>

namespace standin {

/// Carries metres, with y up, onto the page, with y down.
struct View {
    API_Coord modelCentre;
    API_Coord pageCentre;
    double scale = 1; ///< pixels per metre

    API_Coord operator()(const API_Coord& point) const;
};

/// Path data through the points, left open.
std::string LinePath(const Ring& points, const View& view);
/// Path data of closed rings.
std::string RingsPath(const std::vector<Ring>& rings, const View& view);
/// Path data of a slab's rings with their arcs.
std::string SlabPath(const Slab& slab, const View& view);

/// A page that is drawn from back to front. Positions are pixels; `style` holds SVG attributes.
class Svg {
public:
    void Path(std::string_view data, std::string_view style);
    void Panel(const API_Box& box, std::string_view style);
    void Circle(const API_Coord& centre, double radius, std::string_view style);
    /// Any text is safe.
    void Text(const API_Coord& anchor, std::string_view text, std::string_view style);

    std::string Document(double width, double height) const;

private:
    std::string body;
};

} // namespace standin
