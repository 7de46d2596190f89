#include "walls/WallFaces.hpp"

#include <algorithm>
#include <optional>

namespace standin {

namespace {

constexpr std::size_t kEdges = 4;
constexpr Cell kBelow{0, -1};
constexpr Cell kAbove{0, 1};
constexpr Cell kBefore{-1, 0};
constexpr Cell kAfter{1, 0};
constexpr Cell kNone{};

/// One of the six sides of a cell. All coordinates are relative to the cell.
struct CellSide {
    Facing facing;
    Cell hiddenBy;
    std::array<GridPoint, kEdges> corners; ///< counter-clockwise from outside
    std::array<Cell, kEdges> beyond;       ///< where the face may go on, past the edge that leaves each corner
};

// clang-format off
constexpr std::array<CellSide, 6> kCellSides{{
    {Facing::Left,  kNone,   {{{1, kLeft, 0},  {0, kLeft, 0},  {0, kLeft, 1},  {1, kLeft, 1}}},  {kBelow, kBefore, kAbove, kAfter}},
    {Facing::Right, kNone,   {{{0, kRight, 0}, {1, kRight, 0}, {1, kRight, 1}, {0, kRight, 1}}}, {kBelow, kAfter, kAbove, kBefore}},
    {Facing::Up,    kAbove,  {{{0, kRight, 1}, {1, kRight, 1}, {1, kLeft, 1},  {0, kLeft, 1}}},  {kNone, kAfter, kNone, kBefore}},
    {Facing::Down,  kBelow,  {{{0, kLeft, 0},  {1, kLeft, 0},  {1, kRight, 0}, {0, kRight, 0}}}, {kNone, kAfter, kNone, kBefore}},
    {Facing::Ahead, kAfter,  {{{1, kRight, 0}, {1, kLeft, 0},  {1, kLeft, 1},  {1, kRight, 1}}}, {kBelow, kNone, kAbove, kNone}},
    {Facing::Back,  kBefore, {{{0, kLeft, 0},  {0, kRight, 0}, {0, kRight, 1}, {0, kLeft, 1}}},  {kBelow, kNone, kAbove, kNone}},
}};
// clang-format on

Cell operator+(const Cell& a, const Cell& b)
{
    return {a.column + b.column, a.row + b.row};
}

std::size_t CellCount(const WallGrid& grid)
{
    return static_cast<std::size_t>(grid.Columns()) * static_cast<std::size_t>(grid.Rows());
}

/// The cells that `step(cell, edge)` reaches from the seed, the seed first. They are marked in `taken`.
template <typename Step>
std::vector<Cell> Flood(const WallGrid& grid, const Cell& seed, std::vector<bool>& taken, Step step)
{
    std::vector<Cell> cells{seed};
    taken[grid.IndexOf(seed)] = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t edge = 0; edge < kEdges; ++edge) {
            const std::optional<Cell> next = step(cells[i], edge);
            if (next && !taken[grid.IndexOf(*next)]) {
                taken[grid.IndexOf(*next)] = true;
                cells.push_back(*next);
            }
        }
    }
    return cells;
}

/// Each part's cells are ordered by column, then by row.
std::vector<std::vector<Cell>> ConnectedParts(const WallGrid& grid)
{
    const auto solidNeighbour = [&](const Cell& cell, std::size_t edge) {
        const Cell next = cell + std::array{kBelow, kAfter, kAbove, kBefore}[edge];
        return grid.IsSolid(next) ? std::optional(next) : std::nullopt;
    };
    std::vector<std::vector<Cell>> parts;
    std::vector<bool> taken(CellCount(grid));
    for (int column = 0; column < grid.Columns(); ++column)
        for (int row = 0; row < grid.Rows(); ++row)
            if (grid.IsSolid({column, row}) && !taken[grid.IndexOf({column, row})])
                parts.push_back(Flood(grid, {column, row}, taken, solidNeighbour));
    for (std::vector<Cell>& part : parts)
        std::sort(part.begin(), part.end(),
                  [&](const Cell& a, const Cell& b) { return grid.IndexOf(a) < grid.IndexOf(b); });
    return parts;
}

/// Merges the same side of neighbouring cells into faces.
class SideTracer {
public:
    SideTracer(const WallGrid& wallGrid, const CellSide& cellSide)
        : grid(wallGrid), side(cellSide), taken(CellCount(grid)), traced(CellCount(grid) * kEdges)
    {
    }

    void AppendFaces(const std::vector<Cell>& part, std::vector<GridFace>& faces)
    {
        for (const Cell& seed : part)
            if (const std::optional<Facing> facing = FacingOf(seed); facing && !taken[grid.IndexOf(seed)])
                faces.push_back({*facing, ContoursFrom(seed)});
    }

private:
    /// Nothing where this side of the cell is not on the surface.
    std::optional<Facing> FacingOf(const Cell& cell) const
    {
        if (!grid.IsSolid(cell))
            return std::nullopt;
        if (side.hiddenBy == kNone) {
            const Boundary boundary = grid.BoundaryOf(cell.column, side.corners[0].flank);
            if (boundary == Boundary::Face)
                return side.facing;
            return boundary == Boundary::BeginCut ? Facing::ObliqueBegin : Facing::ObliqueEnd;
        }
        const bool withoutWidth = side.hiddenBy.column != 0 && grid.IsTip(cell.column + side.corners[0].column);
        if (withoutWidth || grid.IsSolid(cell + side.hiddenBy))
            return std::nullopt;
        return side.facing;
    }

    /// The cell in which the face goes on past an edge.
    std::optional<Cell> Beyond(const Cell& cell, std::size_t edge) const
    {
        const Cell next = cell + side.beyond[edge];
        return next != cell && FacingOf(next) == FacingOf(cell) ? std::optional(next) : std::nullopt;
    }

    /// The seed is the lowest cell of the face's first column, so its first edge lies on the outline.
    std::vector<std::vector<GridPoint>> ContoursFrom(const Cell& seed)
    {
        const auto beyond = [this](const Cell& cell, std::size_t edge) { return Beyond(cell, edge); };
        std::vector<std::vector<GridPoint>> contours;
        for (const Cell& cell : Flood(grid, seed, taken, beyond))
            for (std::size_t edge = 0; edge < kEdges; ++edge)
                if (!traced[EdgeIndex(cell, edge)] && !Beyond(cell, edge))
                    contours.push_back(Trace(cell, edge));
        return contours;
    }

    std::vector<GridPoint> Trace(Cell cell, std::size_t edge)
    {
        std::vector<GridPoint> contour;
        while (!traced[EdgeIndex(cell, edge)]) {
            traced[EdgeIndex(cell, edge)] = true;
            const std::size_t nextEdge = (edge + 1) % kEdges;
            if (Corner(cell, edge) != Corner(cell, nextEdge))
                contour.push_back(Corner(cell, edge));
            // Swing about the edge's end point, through the face, to the next edge with nothing beyond it.
            edge = nextEdge;
            while (const std::optional<Cell> next = Beyond(cell, edge)) {
                cell = *next;
                edge = (edge + kEdges - 1) % kEdges;
            }
        }
        return contour;
    }

    GridPoint Corner(const Cell& cell, std::size_t index) const
    {
        const GridPoint& corner = side.corners[index];
        const int column = cell.column + corner.column;
        return {column, grid.IsTip(column) ? kRight : corner.flank, cell.row + corner.row};
    }

    std::size_t EdgeIndex(const Cell& cell, std::size_t edge) const { return grid.IndexOf(cell) * kEdges + edge; }

    const WallGrid& grid;
    const CellSide& side;
    std::vector<bool> taken;
    std::vector<bool> traced;
};

} // namespace

std::vector<std::vector<GridFace>> TraceFaces(const WallGrid& grid)
{
    const std::vector<std::vector<Cell>> parts = ConnectedParts(grid);
    std::vector<std::vector<GridFace>> faces(parts.size());
    for (const CellSide& side : kCellSides) {
        SideTracer tracer(grid, side);
        for (std::size_t i = 0; i < parts.size(); ++i)
            tracer.AppendFaces(parts[i], faces[i]);
    }
    return faces;
}

} // namespace standin
