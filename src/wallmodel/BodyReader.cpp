/*
 * Reads the bodies of an element from the host and builds an MV_Body3D from each. ReadBodies gets
 * the range of body indices and gives each body a BodyReader of its own, which fetches the body's
 * record and then its vertices, edges, normals, polygon edges and polygons. Edges look up
 * vertices, and polygons look up edge values, edges and normals, so the lists must be filled in
 * that order. Host indices count from 1: item n stands at position n - 1.
 */
#include "wallmodel/BodyReader.hpp"

#include "api/Errors.hpp"
#include "gs/Debug.hpp"
#include "host/HostApi.hpp"
#include "wallmodel/ErrorNames.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

namespace {

/// Wider than the host's indices, so that neither counting past the largest nor negating the smallest overflows.
using Index = std::int64_t;

// Zero is free to separate contours, because indices start at 1 and the sign gives the direction.
constexpr Int32 kContourBreak = 0;

/// The counts are only the host's word, so no more room than this is set aside in advance.
constexpr Int32 kMostReserved = 4096;

template <typename T>
void Reserve(std::vector<T>& list, Int32 count)
{
    // A negative count becomes 0 instead of a huge unsigned size. A count of 100000 reserves 4096,
    // and the list grows from there as items arrive.
    list.reserve(static_cast<std::size_t>(std::clamp(count, 0, kMostReserved)));
}

/// The item with an index that counts from 1, or null.
template <typename T>
const T* Find(const std::vector<T>& list, Index index)
{
    return index >= 1 && index <= std::ssize(list) ? &list[static_cast<std::size_t>(index - 1)] : nullptr;
}

API_Coord3D Transformed(const API_Coord3D& p, const BodyTransformation& m)
{
    // Each row takes four values, the last being the translation: row(4) uses m[4] to m[6] as
    // factors and adds m[7].
    const auto row = [&](std::size_t at) { return m[at] * p.x + m[at + 1] * p.y + m[at + 2] * p.z + m[at + 3]; };
    return {row(0), row(4), row(8)};
}

void DumpCoordinates(Int32 index, const API_Coord3D& p)
{
    DBPrintf("%d: { %f, %f, %f},\n", index, p.x, p.y, p.z);
}

void DumpPolygon(Int32 index, std::span<const Int32> edgeValues)
{
    DBPrintf("%d\n", index);
    // Prints the values from last to first.
    std::for_each(edgeValues.rbegin(), edgeValues.rend(), [](Int32 value) { DBPrintf("%d\t", value); });
    DBPrintf("\n");
}

/// Reads one body. After the first failure it asks the host nothing more.
class BodyReader {
public:
    /// Nothing when the body's own record cannot be read.
    std::optional<MV_Body3D> ReadBody(Int32 index);
    GSErrCode Error() const { return error; }

private:
    bool Read(ComponentType type, Index index);
    void ReadVertices();
    void ReadEdges();
    void ReadNormals();
    void ReadPolygonEdges();
    void ReadPolygons();

    std::optional<std::span<const Int32>> EdgeValuesOf(const API_PolygonRecord& polygon) const;
    std::optional<std::vector<MV_EdgeReference>> ReferencesOf(std::span<const Int32> values) const;
    std::optional<MV_Vector3D> NormalOf(const API_PolygonRecord& polygon) const;

    // Every Read overwrites this record, so whatever is needed later must be copied out first.
    API_ComponentRecord component;
    API_BodyRecord body;
    GSErrCode error = NoError;

    std::vector<MV_Vertex3D> vertices;
    std::vector<MV_Edge3D> edges;
    std::vector<MV_Vector3D> normals;
    // The values of all polygons in one list; each polygon's record names its first and last
    // entry.
    std::vector<Int32> edgeValues;
    std::vector<MV_Polygon3D_with_Openings> polygons;
};

// Moves the lists out at the end, so a reader serves for one body only.
std::optional<MV_Body3D> BodyReader::ReadBody(Int32 index)
{
    if (!Read(ComponentType::Body, index))
        return std::nullopt;
    // Copied because the next Read replaces the component, while the counts and the matrix are
    // needed to the end.
    body = component.body;

    ReadVertices();
    ReadEdges();
    ReadNormals();
    ReadPolygonEdges();
    ReadPolygons();
    // Also reached when one of the steps failed; the body then holds what was read up to that
    // point.
    return MV_Body3D(std::move(vertices), std::move(edges), std::move(polygons), std::move(normals), body.matrix);
}

bool BodyReader::Read(ComponentType type, Index index)
{
    // The first error sticks. It ends the running loop, and each later loop stops at its first
    // test, so no step has to check for itself.
    if (error != NoError)
        return false;
    component.type = type;
    component.index = static_cast<Int32>(index);
    error = HostApi_3D_GetComponent(&component);
    return error == NoError;
}

void BodyReader::ReadVertices()
{
    DBPrintf(" Vertice Indexes:\n");
    Reserve(vertices, body.vertexCount);
    for (Index index = 1; index <= body.vertexCount && Read(ComponentType::Vertex, index); ++index) {
        // The vertex is stored as the host gives it; the matrix is applied only to the printed
        // coordinates.
        vertices.emplace_back(component.vertex.x, component.vertex.y, component.vertex.z);
        DumpCoordinates(component.index, Transformed(component.vertex, body.matrix));
    }
}

void BodyReader::ReadEdges()
{
    DBPrintf("\n Edge Indexes:\n");
    Reserve(edges, body.edgeCount);
    for (Index index = 1; index <= body.edgeCount && Read(ComponentType::Edge, index); ++index) {
        // An index of 0 or beyond the vertices read gives null, and so a separator below.
        const MV_Vertex3D* start = Find(vertices, component.edge.firstVertex);
        const MV_Vertex3D* end = Find(vertices, component.edge.secondVertex);
        if (start != nullptr && end != nullptr)
            edges.emplace_back(*start, *end, false);
        else
            edges.emplace_back(); // A separator holds the place, so that later edges keep their indices.
    }
}

void BodyReader::ReadNormals()
{
    DBPrintf(" Normal V Indexes:\n");
    Reserve(normals, body.normalCount);
    for (Index index = 1; index <= body.normalCount && Read(ComponentType::Normal, index); ++index) {
        normals.emplace_back(component.normal.x, component.normal.y, component.normal.z);
        DumpCoordinates(component.index, component.normal);
    }
}

void BodyReader::ReadPolygonEdges()
{
    DBPrintf("\n Poly Edge Refs: ");
    Reserve(edgeValues, body.polygonEdgeCount);
    for (Index index = 1; index <= body.polygonEdgeCount && Read(ComponentType::PolygonEdge, index); ++index) {
        // Stored raw, with signs and zeros, because the polygon records count every entry.
        edgeValues.push_back(component.polygonEdge);
        DBPrintf("%d ", component.polygonEdge);
    }
}

void BodyReader::ReadPolygons()
{
    DBPrintf("\n Poly Refs:\n");
    Reserve(polygons, body.polygonCount);
    for (Index index = 1; index <= body.polygonCount && Read(ComponentType::Polygon, index); ++index) {
        const auto values = EdgeValuesOf(component.polygon);
        const auto normal = NormalOf(component.polygon);
        // Only this polygon is dropped, not the body. Positions in the polygon list can therefore
        // differ from the host's indices, which is harmless because nothing here looks polygons up
        // by index.
        if (!values || !normal)
            continue;
        auto references = ReferencesOf(*values);
        if (!references)
            continue;

        // Must be worked out before the next line moves the references away.
        ContourPolygon contours = OpenContoursOf(*references);
        polygons.emplace_back(std::move(*references), std::move(contours), *normal);
        DumpPolygon(component.index, *values);
    }
}

std::optional<std::span<const Int32>> BodyReader::EdgeValuesOf(const API_PolygonRecord& polygon) const
{
    // A first entry above the last, such as 5 and 4, means an empty run. The polygon is kept,
    // without any edges.
    if (polygon.firstEdge > polygon.lastEdge)
        return std::span<const Int32>();
    const Int32* first = Find(edgeValues, polygon.firstEdge);
    const Int32* last = Find(edgeValues, polygon.lastEdge);
    if (first == nullptr || last == nullptr)
        return std::nullopt;
    // The last entry belongs to the run: entries 3 to 6 are positions 2 to 5, four values.
    return std::span<const Int32>(first, last + 1);
}

std::optional<std::vector<MV_EdgeReference>> BodyReader::ReferencesOf(std::span<const Int32> values) const
{
    std::vector<MV_EdgeReference> references;
    references.reserve(values.size());
    for (const Index value : values) {
        if (value == kContourBreak) {
            references.emplace_back();
            continue;
        }
        // A value of -7 means edge 7, at position 6, run through backwards.
        const MV_Edge3D* edge = Find(edges, std::abs(value));
        // ReadEdges leaves a separator where an edge lacked a vertex. One such edge makes the
        // whole polygon unusable.
        if (edge == nullptr || edge->IsSeparator())
            return std::nullopt;
        references.push_back({*edge, value < 0});
    }
    return references;
}

std::optional<MV_Vector3D> BodyReader::NormalOf(const API_PolygonRecord& polygon) const
{
    // A negative index means the opposite direction: -3 gives the third normal with all components
    // negated. Index 0 finds nothing, and the caller skips the polygon.
    const MV_Vector3D* normal = Find(normals, std::abs(Index{polygon.normal}));
    if (normal == nullptr)
        return std::nullopt;
    return polygon.normal < 0 ? MV_Vector3D(-normal->X(), -normal->Y(), -normal->Z()) : *normal;
}

} // namespace

std::vector<MV_Body3D> ReadBodies(const API_Guid& element)
{
    API_BodyRange range;
    if (const GSErrCode error = HostApi_Element_Get3DInfo({.guid = element}, &range); error != NoError) {
        DBPrintf("%s", GetAPIErrorName(error));
        return {};
    }

    std::vector<MV_Body3D> bodies;
    for (Index index = range.firstBody; index <= range.lastBody; ++index) {
        // A new reader for each body, so that neither an error nor leftover lists carry over to
        // the next.
        BodyReader reader;
        if (std::optional<MV_Body3D> body = reader.ReadBody(static_cast<Int32>(index)))
            bodies.push_back(std::move(*body));
        // A deleted body or part does not stop the search, and the next body is tried. Any other
        // error ends it, and the bodies gathered so far are returned.
        if (reader.Error() != NoError && reader.Error() != APIERR_DELETED)
            break;
    }
    return bodies;
}
