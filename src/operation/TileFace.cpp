/*
 * Splits the flat point list of each model face into an outline and holes, using the flag stored
 * with each point.
 */
#include "operation/TileFace.hpp"

namespace {

TileFace ToTileFace(const ModelFace& face)
{
    TileFace tile;
    Ring hole;
    bool inOutline = true;
    for (std::size_t i = 0; i < face.points.size(); ++i) {
        const API_Coord point{face.points[i].x, face.points[i].y};
        const bool goesOn = face.pointFlags.at(i) == kContourGoesOn;
        if (inOutline) {
            tile.AddContourPoint(point);
            inOutline = goesOn;
            continue;
        }
        hole.push_back(point);
        // The point that ends a contour still belongs to it. If the fifth and tenth of ten points
        // end contours, the result is an outline of five points and one hole of five.
        if (!goesOn) {
            tile.AddHole(hole);
            hole.clear();
        }
    }
    return tile;
}

} // namespace

std::vector<TileFace> ModelFacesToTileFaces(const std::vector<ModelFace>& faces)
{
    std::vector<TileFace> tiles;
    tiles.reserve(faces.size());
    for (const ModelFace& face : faces)
        tiles.push_back(ToTileFace(face));
    return tiles;
}
