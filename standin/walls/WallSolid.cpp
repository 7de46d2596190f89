/*
 * Turns a piece of wall and its openings into closed bodies, one for each connected part that the
 * openings leave. The grid is traced into faces, points that are not corners are dropped, and a
 * fresh BodyBuilder then numbers what the remaining contours use. Indices start at 1, which leaves
 * 0 free as a marker and lets a minus sign mean the reverse of an edge or normal.
 */
#include "walls/WallSolid.hpp"

#include "walls/WallFaces.hpp"

#include <cmath>
#include <map>

namespace standin {

namespace {

constexpr Int32 kContourBreak = 0;

template <typename Item>
Int32 LastIndex(const std::vector<Item>& items)
{
    return static_cast<Int32>(items.size());
}

/// A point that only two faces pass lies in the middle of their common edge.
void KeepOnlyCorners(std::vector<GridFace>& faces)
{
    // The counting must be finished before anything is erased. Both faces along an edge then lose
    // the same points, and their edges still match.
    std::map<GridPoint, int> passes;
    for (const GridFace& face : faces)
        for (const std::vector<GridPoint>& contour : face.contours)
            for (const GridPoint& point : contour)
                ++passes[point];
    for (GridFace& face : faces)
        for (std::vector<GridPoint>& contour : face.contours)
            std::erase_if(contour, [&](const GridPoint& point) { return passes[point] == 2; });
}

/// Numbers the vertices, edges and normals of one body as its faces come to need them.
class BodyBuilder {
public:
    BodyBuilder(const PlacedWall& placed, const WallPiece& wallPiece, const WallGrid& wallGrid, double storyLevel)
        : wall(placed), piece(wallPiece), grid(wallGrid), base(storyLevel + placed.wall.bottom)
    {
    }

    Body Build(const std::vector<GridFace>& faces) &&
    {
        for (const GridFace& face : faces)
            AddPolygon(face);
        return std::move(body);
    }

private:
    void AddPolygon(const GridFace& face)
    {
        // The record holds the first and last positions in polygonEdges, breaks included. In a new
        // body, a face with four outline edges and a hole of four takes positions 1 to 9, with the
        // break at 5.
        const Int32 firstEdge = LastIndex(body.polygonEdges) + 1;
        for (const std::vector<GridPoint>& contour : face.contours) {
            if (&contour != &face.contours.front())
                body.polygonEdges.push_back(kContourBreak);
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const Int32 from = Vertex(contour[i]);
                body.polygonEdges.push_back(Edge(from, Vertex(contour[(i + 1) % contour.size()])));
            }
        }
        body.polygons.push_back({Normal(face.facing), firstEdge, LastIndex(body.polygonEdges)});
    }

    Int32 Vertex(const GridPoint& point)
    {
        // A new map entry starts at 0, which no vertex has, so 0 means not numbered yet. The
        // reference writes the number straight into the map.
        Int32& index = vertices[point];
        if (index == 0) {
            const API_Coord3D local = grid.Position(point);
            const API_Coord plan = wall.ToWorld({local.x, local.y});
            body.vertices.push_back({plan.x, plan.y, base + local.z});
            index = LastIndex(body.vertices);
        }
        return index;
    }

    /// Each edge serves two faces. Where two openings touch at a corner, four faces meet and so two edges coincide.
    Int32 Edge(Int32 from, Int32 to)
    {
        // Contours run counter-clockwise from outside, so the two faces at an edge pass it in
        // opposite directions. If the first asks for 3 to 4 and gets 7, the second asks for 4 to 3
        // and gets -7. Extracting the entry closes the edge, so that a third face there starts a
        // new one.
        if (const auto reverse = openEdges.extract({to, from}))
            return -reverse.mapped();
        body.edges.push_back({from, to});
        openEdges.emplace(std::pair(from, to), LastIndex(body.edges));
        return LastIndex(body.edges);
    }

    Int32 Normal(Facing facing)
    {
        switch (facing) {
        case Facing::Left:
            return SharedNormal({0, 1, 0});
        case Facing::Right:
            return -Normal(Facing::Left);
        case Facing::Up:
            return SharedNormal({0, 0, 1});
        case Facing::Down:
            return -Normal(Facing::Up);
        case Facing::Ahead:
            return SharedNormal({1, 0, 0});
        case Facing::Back:
            return -Normal(Facing::Ahead);
        case Facing::ObliqueBegin:
            return -NormalAhead(piece.begin);
        case Facing::ObliqueEnd:
            break;
        }
        return NormalAhead(piece.end);
    }

    Int32 NormalAhead(const WallCut& cut)
    {
        // The cut runs from the right flank to the left, and this vector is perpendicular to it,
        // pointing towards the wall's end. With thickness 0.3 and a cut of 4.15 right and 3.85
        // left, skew is 0.3, width about 0.424 and the normal about (0.707, 0.707, 0).
        const double skew = cut[kRight] - cut[kLeft];
        const double width = std::hypot(wall.wall.thickness, skew);
        return SharedNormal({wall.wall.thickness / width, skew / width, 0});
    }

    Int32 SharedNormal(const API_Coord3D& local)
    {
        // The key is the exact direction in the wall's frame, so faces looking the same way share
        // one normal. Only x and y need turning, as the wall's frame keeps z upright.
        Int32& index = normals[{local.x, local.y, local.z}];
        if (index == 0) {
            const API_Coord plan = wall.VectorToWorld({local.x, local.y});
            body.normals.push_back({plan.x, plan.y, local.z});
            index = LastIndex(body.normals);
        }
        return index;
    }

    const PlacedWall& wall;
    const WallPiece& piece;
    const WallGrid& grid;
    double base;
    Body body;
    std::map<GridPoint, Int32> vertices;
    // Edges that one face has used so far, by their direction there. It is a multimap because two
    // open edges may join the same vertices.
    std::multimap<std::pair<Int32, Int32>, Int32> openEdges;
    std::map<std::array<double, 3>, Int32> normals;
};

} // namespace

std::vector<Body> BuildBodies(const PlacedWall& wall, const WallPiece& piece, const std::vector<Opening>& openings,
                              double storyLevel)
{
    const WallGrid grid(wall, piece, openings);
    std::vector<Body> bodies;
    for (std::vector<GridFace>& faces : TraceFaces(grid)) {
        KeepOnlyCorners(faces);
        // Each body needs its own builder, because the numbering starts again at 1 and Build moves
        // the body out.
        bodies.push_back(BodyBuilder(wall, piece, grid, storyLevel).Build(faces));
    }
    return bodies;
}

} // namespace standin
