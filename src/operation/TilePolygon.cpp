/*
 * Converts outlines between the host's polygon memo, rings of points and the "mm_coords"
 * parameter. BuildFromMemo reads the memo's rings, replaces arcs by chords, and normalises
 * position and direction; WriteCoordsParameter flattens the rings into rows, and
 * ReadCoordsVertices gets the points back. HasVertices compares such points with a polygon's own.
 * Most steps go through ForEachRing, so contour and holes are treated alike.
 */
#include "operation/TilePolygon.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "operation/Parameters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::string_view kCoordsParameter = "mm_coords";
// A row of it is a status, x and y.
constexpr std::size_t kCoordsColumns = 3;
constexpr double kVertexStatus = 0.0;
constexpr double kRingEndStatus = -1.0;
/// Faces are cut to micrometres, so a rounding error in the host's solids can move a vertex by one.
constexpr double kSameVertexTolerance = 1.5e-6;

// Visits the contour first and then the holes in order, which also fixes the order of the rows in
// "mm_coords".
template <typename Polygon, typename Action>
void ForEachRing(Polygon& polygon, const Action& action)
{
    action(polygon.contour);
    for (auto& hole : polygon.holes)
        action(hole);
}

bool AllAmong(const Ring& points, const Ring& others)
{
    return std::all_of(points.begin(), points.end(), [&](const API_Coord& point) {
        return std::any_of(others.begin(), others.end(), [&](const API_Coord& other) {
            return std::abs(point.x - other.x) < kSameVertexTolerance &&
                   std::abs(point.y - other.y) < kSameVertexTolerance;
        });
    });
}

bool HasEntry(std::span<const API_Coord> coordinates, Int32 index)
{
    // Entry 0 of the host's coordinates is not a vertex; counting starts at 1.
    return index >= 1 && static_cast<std::size_t>(index) < coordinates.size();
}

/// Appends the points between the arc's ends. An arc too flat to have a centre stays a straight edge.
void AddChordPoints(const API_Coord& from, const API_Coord& to, double angle, std::uint16_t arcSegments, Ring& ring)
{
    API_Coord centre;
    if (!ArcCentreFromChord(from, to, angle, centre))
        return;
    const double turns = std::abs(angle / (2 * std::numbers::pi));
    // A quarter circle at 64 segments gives 0.25 * 64 = 16 chords and so 15 points between the
    // ends. Rounding up gives even a tiny arc one chord, which adds no point.
    const auto chords = static_cast<std::uint16_t>(TruncateToInt32(std::ceil(turns * arcSegments)));
    for (int j = 1; j < chords; ++j)
        ring.push_back(RotatePoint2D(from, centre, j * angle / chords));
}

} // namespace

void TilePolygon::BuildFromMemo(const API_ElementMemo& memo)
{
    const auto coordinates = GS::HandleItems<const API_Coord>(memo.coords);
    const auto ringEnds = GS::HandleItems<const Int32>(memo.ringEnds);
    const auto arcs = GS::HandleItems<const API_ArcRecord>(memo.arcs);

    contour.clear();
    holes.clear();
    // Each entry is the index of a ring's last coordinate, which repeats its first. Ends of 0, 5
    // and 10 give a contour from entries 1 to 4 and a hole from 6 to 9. The loop stops at the
    // first end that does not grow.
    for (std::size_t k = 1; k < ringEnds.size() && ringEnds[k - 1] < ringEnds[k]; ++k)
        AddArcSegmentedRange(coordinates, ringEnds[k - 1] + 1, ringEnds[k], arcs,
                             k == 1 ? contour : holes.emplace_back());
    if (contour.empty())
        return;

    Translate(-contour.front().x, -contour.front().y);
    ForEachRing(*this, [](Ring& ring) {
        // The first vertex must stay first, because it now lies at the origin and SlabFace takes
        // it as the tile's position.
        if (SignedRingArea(ring) < 0)
            ReverseRingKeepFirst(ring);
    });
}

void TilePolygon::AddArcSegmentedRange(std::span<const API_Coord> coordinates, Int32 first, Int32 end,
                                       std::span<const API_ArcRecord> arcs, Ring& ring) const
{
    for (Int32 i = first; i < end && HasEntry(coordinates, i); ++i) {
        ring.push_back(coordinates[i]);
        const auto arc =
            std::find_if(arcs.begin(), arcs.end(), [i](const API_ArcRecord& a) { return a.beginIndex == i; });
        // The arc of a ring's last edge ends at the closing entry. That entry is not appended
        // itself, but its coordinates are needed here.
        if (arc != arcs.end() && HasEntry(coordinates, arc->endIndex))
            AddChordPoints(coordinates[i], coordinates[arc->endIndex], arc->angle, arcSegments, ring);
    }
}

void TilePolygon::Translate(double dx, double dy)
{
    ForEachRing(*this, [&](Ring& ring) {
        for (API_Coord& vertex : ring)
            vertex = {vertex.x + dx, vertex.y + dy};
    });
}

void TilePolygon::Rotate(double angle)
{
    ForEachRing(*this, [&](Ring& ring) {
        for (API_Coord& vertex : ring)
            vertex = RotateVector2D(vertex, angle);
    });
}

void TilePolygon::WriteCoordsParameter(const API_ElementMemo& memo) const
{
    std::vector<double> values;
    const auto addRow = [&](double status, const API_Coord& vertex) {
        for (const double value : {status, vertex.x, vertex.y})
            values.push_back(value);
    };
    ForEachRing(*this, [&](const Ring& ring) {
        for (const API_Coord& vertex : ring)
            addRow(kVertexStatus, vertex);
        // The end row repeats the ring's first point. An open square thus takes five rows, or 15
        // values.
        if (!ring.empty())
            addRow(kRingEndStatus, ring.front());
    });
    WriteArrayParameter(memo.parameters, kCoordsParameter, values, kCoordsColumns);
}

bool TilePolygon::HasVertices(const Ring& vertices) const
{
    Ring own;
    ForEachRing(*this, [&](const Ring& ring) { own.insert(own.end(), ring.begin(), ring.end()); });
    // Checking both ways makes this a comparison of sets. The repeated points from the end rows
    // then do not matter, but a missing or an additional vertex does.
    return AllAmong(own, vertices) && AllAmong(vertices, own);
}

Ring ReadCoordsVertices(const API_ElementMemo& memo)
{
    const std::span<const double> values = ReadArrayParameter(memo.parameters, kCoordsParameter);
    Ring vertices;
    // An incomplete last row is ignored: seven values give two points.
    for (std::size_t row = 0; row + kCoordsColumns <= values.size(); row += kCoordsColumns)
        vertices.push_back({values[row + 1], values[row + 2]});
    return vertices;
}

double SignedRingArea(const Ring& ring)
{
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const API_Coord& previous = i == 0 ? ring.back() : ring[i - 1];
        // For the unit square from (0, 0) through (1, 0), (1, 1) and (0, 1), only the edge at x =
        // 1 contributes, with 2 * 1, so the area is 1. A repeated closing point adds zero.
        sum += (previous.x + ring[i].x) * (ring[i].y - previous.y);
    }
    return 0.5 * sum;
}

void ReverseRingKeepFirst(Ring& ring)
{
    // Turns 0, 1, 2, 3 into 0, 3, 2, 1. The check matters because an empty ring has no element to
    // step over.
    if (!ring.empty())
        std::reverse(ring.begin() + 1, ring.end());
}
