/*
 * Turns the "mm_coords" rows of an object into rings and measures them. The first ring adds its
 * area, later ones are holes and take theirs away, while the bounds grow over all of them.
 */
#include "output/TileShape.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {
namespace {

// A row of "mm_coords" is status, x, y.
constexpr std::size_t kColumns = 3;
constexpr double kEndOfRing = -1;

// Points collect until a row with the end status closes the ring. An end row without points adds
// nothing, and points after the last end row are dropped.
std::vector<Ring> ReadRings(const std::vector<double>& values)
{
    std::vector<Ring> rings;
    Ring ring;
    for (std::size_t row = 0; row + kColumns <= values.size(); row += kColumns) {
        if (values[row] != kEndOfRing)
            ring.push_back({values[row + 1], values[row + 2]});
        else if (!ring.empty())
            rings.push_back(std::exchange(ring, {}));
    }
    return rings;
}

// Shoelace sum, started at the last point so that the closing edge counts. The ring must not be
// empty. A unit square sums to 2 or -2, so its area is 1.
double Area(const Ring& ring)
{
    double twice = 0;
    API_Coord previous = ring.back();
    for (const API_Coord& point : ring) {
        twice += (previous.x + point.x) * (point.y - previous.y);
        previous = point;
    }
    return std::abs(twice) / 2;
}

} // namespace

void Bounds::Add(const API_Coord& point)
{
    // The first point replaces the zero box, which would otherwise pull the origin into the
    // bounds.
    if (std::exchange(empty, false))
        box = {point.x, point.y, point.x, point.y};
    box = {std::min(box.xMin, point.x), std::min(box.yMin, point.y), std::max(box.xMax, point.x),
           std::max(box.yMax, point.y)};
}

void Bounds::Add(const Ring& ring)
{
    for (const API_Coord& point : ring)
        Add(point);
}

TileShape ShapeOf(const Object& object)
{
    TileShape shape;
    for (const Parameter& parameter : object.parameters) {
        if (parameter.name == "mm_coords")
            shape.rings = ReadRings(parameter.values);
    }
    for (const Ring& ring : shape.rings) {
        shape.bounds.Add(ring);
        shape.area += &ring == &shape.rings.front() ? Area(ring) : -Area(ring);
    }
    return shape;
}

} // namespace standin
