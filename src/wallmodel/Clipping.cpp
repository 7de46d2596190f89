#include "wallmodel/Clipping.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

constexpr double kUnitsPerMetre = 1e6;
constexpr double kSnapTolerance = 0.01;
/// Fits the integer type, but is more than Clipper accepts.
constexpr double kOutOfRange = 5e18;
constexpr std::size_t kFewClips = 8;

double ToWholeUnits(double metres)
{
    const double scaled = metres * kUnitsPerMetre;
    if (std::isnan(scaled) || std::abs(scaled) > kOutOfRange)
        return kOutOfRange;
    // Building dimensions lie exactly on the grid. After a rotation, truncation alone would put a shared corner at
    // 2999999 in one wall and at 3000000 in its neighbour, and leave a sliver or a gap between them.
    const double nearest = std::round(scaled);
    return std::abs(scaled - nearest) <= kSnapTolerance ? nearest : std::trunc(scaled);
}

ClipperLib::IntPoint ToPoint(const MV_Vertex3D& vertex)
{
    return {static_cast<ClipperLib::cInt>(ToWholeUnits(vertex.X())),
            static_cast<ClipperLib::cInt>(ToWholeUnits(vertex.Z()))};
}

Contour PathToContour(const ClipperLib::Path& path)
{
    Contour contour;
    contour.reserve(path.size() + 1);
    for (const ClipperLib::IntPoint& point : path)
        contour.emplace_back(static_cast<double>(point.X) / kUnitsPerMetre, 0,
                             static_cast<double>(point.Y) / kUnitsPerMetre);
    if (!contour.empty())
        contour.push_back(contour.front());
    return contour;
}

PolygonList TreeToPolygons(const ClipperLib::PolyTree& tree)
{
    PolygonList polygons;
    polygons.reserve(tree.Childs.size());
    for (const ClipperLib::PolyNode* outline : tree.Childs) {
        ContourPolygon& polygon = polygons.emplace_back();
        polygon.push_back(PathToContour(outline->Contour));
        for (const ClipperLib::PolyNode* hole : outline->Childs)
            polygon.push_back(PathToContour(hole->Contour));
    }
    return polygons;
}

void AddPolygons(ClipperLib::Clipper& clipper, const PolygonList& polygons, ClipperLib::PolyType role)
{
    for (const ContourPolygon& polygon : polygons)
        clipper.AddPaths(PolygonToPaths(polygon), role, true);
}

/// Mirrors at the diagonal; doing it twice changes nothing. Each contour is reversed, so that it keeps its winding.
PolygonList Transposed(PolygonList polygons)
{
    for (ContourPolygon& polygon : polygons)
        for (Contour& contour : polygon) {
            std::reverse(contour.begin(), contour.end());
            for (MV_Vertex3D& vertex : contour)
                vertex = {vertex.Z(), vertex.Y(), vertex.X()};
        }
    return polygons;
}

} // namespace

PolygonSet::PolygonSet(PolygonList subjectPolygons) : subjects(std::move(subjectPolygons)) {}

void PolygonSet::SetClipPolygons(PolygonList clipPolygons)
{
    clips = std::move(clipPolygons);
}

PolygonList PolygonSet::SubtractPolygons()
{
    if (clips.size() <= kFewClips)
        return Clip(ClipperLib::ctDifference, ClipperLib::ptClip);

    // Clipper sweeps along z, and its time grows with the cube of the number of cuts whose edges share a height, as
    // those of the walls that end on one side do. Swept along the wall, it meets them one at a time.
    PolygonSet sideways(Transposed(subjects));
    sideways.SetClipPolygons(Transposed(std::exchange(clips, {})));
    return Transposed(sideways.Clip(ClipperLib::ctDifference, ClipperLib::ptClip));
}

PolygonList PolygonSet::UnitePolygons()
{
    return Clip(ClipperLib::ctUnion, ClipperLib::ptSubject);
}

PolygonList PolygonSet::Clip(ClipperLib::ClipType operation, ClipperLib::PolyType clipRole)
{
    ClipperLib::Clipper clipper(0);
    AddPolygons(clipper, subjects, ClipperLib::ptSubject);
    AddPolygons(clipper, clips, clipRole);

    // A failure leaves the tree empty.
    ClipperLib::PolyTree tree;
    clipper.Execute(operation, tree, ClipperLib::pftNonZero);
    clips.clear();
    return TreeToPolygons(tree);
}

bool IsContourClockwise(const Contour& contour)
{
    // Summed in doubles: they hold these whole numbers exactly at the size of a wall, and cannot overflow beyond it.
    double twiceArea = 0;
    for (std::size_t next = 1; next < contour.size(); ++next) {
        const MV_Vertex3D& from = contour[next - 1];
        const MV_Vertex3D& to = contour[next];
        twiceArea += (ToWholeUnits(from.Z()) + ToWholeUnits(to.Z())) * (ToWholeUnits(to.X()) - ToWholeUnits(from.X()));
    }
    return twiceArea > 0;
}

void ContourToPath(const Contour& contour, ClipperLib::Path& path, bool isHole)
{
    if (contour.size() < 2)
        return;
    path.reserve(path.size() + contour.size() - 1);
    if (IsContourClockwise(contour) != isHole)
        std::transform(contour.begin(), contour.end() - 1, std::back_inserter(path), ToPoint);
    else
        std::transform(contour.rbegin(), contour.rend() - 1, std::back_inserter(path), ToPoint);
}

ClipperLib::Paths PolygonToPaths(const ContourPolygon& polygon)
{
    ClipperLib::Paths paths(polygon.size());
    for (std::size_t index = 0; index < polygon.size(); ++index)
        ContourToPath(polygon[index], paths[index], index > 0);
    return paths;
}
