/*
 * Rules a piece of wall into columns and rows, with lines at its plan corners and at the opening
 * edges that fall inside it, and marks which cells stay solid. The constructor needs its order:
 * all lines first, then the line numbers of the flanks' ends, then the cells, because a line added
 * later would shift the numbers after it. The queries only read that state, and Position turns
 * line numbers back into coordinates.
 */
#include "walls/WallGrid.hpp"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// The two corners of a square end may differ by this much, far from the origin.
constexpr double kRoundingError = 1e-7;

void AddLine(std::vector<double>& lines, double value, double tolerance)
{
    // Searching from value - tolerance also finds a line just below the value. Inserting at the
    // place found keeps the lines sorted, which the binary searches depend on.
    const auto next = std::lower_bound(lines.begin(), lines.end(), value - tolerance);
    if (next == lines.end() || *next > value + tolerance)
        lines.insert(next, value);
}

void AddInnerLines(std::vector<double>& lines, double from, double size)
{
    // An edge on or past an outer line adds nothing, so an opening cannot widen the grid.
    // NearestLine later pulls such an edge back to the outer line.
    for (const double value : {from, from + size})
        if (value > lines.front() && value < lines.back())
            AddLine(lines, value, kSamePoint);
}

int NearestLine(const std::vector<double>& lines, double value)
{
    auto line = std::lower_bound(lines.begin(), lines.end(), value);
    if (line == lines.end() || (line != lines.begin() && value - line[-1] < *line - value))
        --line;
    return static_cast<int>(line - lines.begin());
}

double LineAt(const std::vector<double>& lines, int index)
{
    return lines[static_cast<std::size_t>(index)];
}

} // namespace

WallGrid::WallGrid(const PlacedWall& wall, const WallPiece& piece, const std::vector<Opening>& openings)
    : flankY(wall.flankY), zs{0, wall.wall.height}
{
    for (const double corner : {piece.begin[kRight], piece.begin[kLeft], piece.end[kRight], piece.end[kLeft]})
        AddLine(xs, corner, kRoundingError);
    for (const Opening& opening : openings) {
        if (opening.along >= xs.back() || opening.along + opening.width <= xs.front())
            continue;
        AddInnerLines(xs, opening.along, opening.width);
        AddInnerLines(zs, opening.sill, opening.height);
    }
    for (const Flank flank : {kRight, kLeft}) {
        beginLine[flank] = NearestLine(xs, piece.begin[flank]);
        endLine[flank] = NearestLine(xs, piece.end[flank]);
    }
    solid.assign((xs.size() - 1) * (zs.size() - 1), true);
    for (const Opening& opening : openings)
        CutOut(opening);
}

void WallGrid::CutOut(const Opening& opening)
{
    const Cell from{NearestLine(xs, opening.along), NearestLine(zs, opening.sill)};
    const Cell to{NearestLine(xs, opening.along + opening.width), NearestLine(zs, opening.sill + opening.height)};
    for (int column = from.column; column < to.column; ++column)
        for (int row = from.row; row < to.row; ++row)
            solid[IndexOf({column, row})] = false;
}

std::size_t WallGrid::IndexOf(const Cell& cell) const
{
    return static_cast<std::size_t>(cell.column) * (zs.size() - 1) + static_cast<std::size_t>(cell.row);
}

bool WallGrid::IsSolid(const Cell& cell) const
{
    return cell.column >= 0 && cell.column < Columns() && cell.row >= 0 && cell.row < Rows() && solid[IndexOf(cell)];
}

Boundary WallGrid::BoundaryOf(int column, Flank flank) const
{
    if (column < beginLine[flank])
        return Boundary::BeginCut;
    return column < endLine[flank] ? Boundary::Face : Boundary::EndCut;
}

bool WallGrid::IsTip(int column) const
{
    return (column == 0 && beginLine[kRight] != beginLine[kLeft]) ||
           (column == Columns() && endLine[kRight] != endLine[kLeft]);
}

API_Coord3D WallGrid::Position(const GridPoint& point) const
{
    const Flank flank = point.flank;
    API_Coord3D position{LineAt(xs, point.column), flankY[flank], LineAt(zs, point.row)};
    // Beyond its own flank's end a point slides along the cut. With flanks at y 0 and 0.3 and a
    // cut from x 0 on the right to x 0.3 on the left, a left point at x 0.1 is two thirds of the
    // way across and gets y 0.1.
    if (point.column < beginLine[flank] || point.column > endLine[flank]) {
        const std::array<int, 2>& cut = point.column < beginLine[flank] ? beginLine : endLine;
        const double from = LineAt(xs, cut[flank]);
        const double to = LineAt(xs, cut[Opposite(flank)]);
        position.y = std::lerp(flankY[flank], flankY[Opposite(flank)], (position.x - from) / (to - from));
    }
    return position;
}

} // namespace standin
