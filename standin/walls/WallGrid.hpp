#pragma once

#include "walls/PlacedWall.hpp"

#include <vector>

namespace standin {

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// A corner of a cell: on the lines before its column and below its row, at one flank.
struct GridPoint {
    int column = 0;
    Flank flank = kRight;
    int row = 0;

    auto operator<=>(const GridPoint&) const = default;
};

/// What bounds a column towards a flank: the flank itself or, where that has ended, an oblique cut.
enum class Boundary { Face, BeginCut, EndCut };

/// The elevation of a piece of wall, ruled at every corner of its plan and every edge of an opening. Each cell is then
/// a prism through the wall that is wholly there or wholly gone, also where an opening reaches into an oblique end.
class WallGrid {
public:
    WallGrid(const PlacedWall& wall, const WallPiece& piece, const std::vector<Opening>& openings);

    int Columns() const { return static_cast<int>(xs.size()) - 1; }
    int Rows() const { return static_cast<int>(zs.size()) - 1; }
    /// From 0 to Columns() * Rows() - 1.
    std::size_t IndexOf(const Cell& cell) const;
    /// False outside the grid.
    bool IsSolid(const Cell& cell) const;

    Boundary BoundaryOf(int column, Flank flank) const;
    /// Whether the piece has no thickness on the line before this column: the sharp edge of an oblique end.
    bool IsTip(int column) const;
    /// In the wall's frame, with z from its bottom.
    API_Coord3D Position(const GridPoint& point) const;

private:
    void CutOut(const Opening& opening);

    std::array<double, 2> flankY;
    std::vector<double> xs;
    std::vector<double> zs;
    std::array<int, 2> beginLine{}; ///< per flank
    std::array<int, 2> endLine{};
    std::vector<bool> solid;
};

} // namespace standin
