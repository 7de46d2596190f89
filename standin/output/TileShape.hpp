#pragma once

#include "host/Host.hpp"

namespace standin {

using Ring = std::vector<API_Coord>;

/// The box around the points added so far.
class Bounds {
public:
    void Add(const API_Coord& point);
    void Add(const Ring& ring);

    // All are 0 while there is no point.
    double Width() const { return box.xMax - box.xMin; }
    double Height() const { return box.yMax - box.yMin; }
    API_Coord Centre() const { return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2}; }

private:
    API_Box box;
    bool empty = true;
};

/// A tile's outline in its own plane.
struct TileShape {
    std::vector<Ring> rings; ///< the outline, then the holes
    Bounds bounds;
    double area = 0; ///< without the holes

    std::size_t Holes() const { return rings.empty() ? 0 : rings.size() - 1; }
};

/// Reads "mm_coords". An object without it has no rings.
TileShape ShapeOf(const Object& object);

} // namespace standin
