#pragma once

#include "api/Element.hpp"
#include "gs/Array.hpp"

#include <span>

using Ring = GS::Array<API_Coord>;

/// The surface that one tile object covers, in metres in the object's own plane.
struct TilePolygon {
    std::uint16_t arcSegments = 64; ///< chords to a full circle
    Ring contour;
    GS::Array<Ring> holes;

    /// Takes a slab's polygon: arcs become chords, the first vertex moves to the origin, and every ring is open and
    /// runs counter-clockwise. A memo without a polygon leaves the contour empty.
    void BuildFromMemo(const API_ElementMemo& memo);

    /// Appends the entries from `first` up to but without `end`, each followed by the chord points of its arc.
    void AddArcSegmentedRange(std::span<const API_Coord> coordinates, Int32 first, Int32 end,
                              std::span<const API_ArcRecord> arcs, Ring& ring) const;

    void Translate(double dx, double dy);
    /// Counter-clockwise about the origin.
    void Rotate(double angle);

    void AddContourPoint(const API_Coord& point) { contour.push_back(point); }
    void AddHole(const Ring& ring) { holes.push_back(ring); }
    API_Coord GetVertex(std::size_t index) const { return contour.at(index); }
    std::size_t HoleCount() const { return holes.size(); }

    /// Writes "mm_coords" into the memo's parameter list.
    void WriteCoordsParameter(const API_ElementMemo& memo) const;

    /// Whether these are the vertices of its rings, in whatever order and however often each comes.
    bool HasVertices(const Ring& vertices) const;
};

/// The points of all rows of "mm_coords" in the memo's parameter list.
Ring ReadCoordsVertices(const API_ElementMemo& memo);

/// Positive for a counter-clockwise ring.
double SignedRingArea(const Ring& ring);
void ReverseRingKeepFirst(Ring& ring);
