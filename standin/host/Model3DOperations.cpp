// The solids of walls, served component by component.

#include "host/Operations.hpp"

namespace standin {
namespace {

// Three rows of four numbers: no rotation and, in each fourth place, no offset. Vertices therefore
// count as they are stored.
constexpr std::array<double, 12> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

template <typename T>
Int32 Count(const std::vector<T>& items)
{
    return static_cast<Int32>(items.size());
}

// Indices start at 1. Of three items, index 3 reads items[2], while 0 and 4 give APIERR_BADINDEX
// and leave the output alone.
template <typename T>
GSErrCode ReadItem(const std::vector<T>& items, Int32 index, T& item)
{
    if (index < 1 || index > Count(items))
        return APIERR_BADINDEX;
    item = items[static_cast<std::size_t>(index - 1)];
    return NoError;
}

// Makes a body the current one, whose parts GetComponent then serves. Body numbers run on from one
// element to the next. With firstIndex 5 and two bodies, 5 and 6 can be read, 1 to 4 belonged to
// earlier elements and give APIERR_DELETED, and 0 and 7 are bad. An error leaves the current body
// as it was.
GSErrCode ReadBody(BodyCache& cache, Int32 index, API_BodyRecord& record)
{
    if (index < 1 || index >= cache.firstIndex + Count(cache.bodies))
        return APIERR_BADINDEX;
    if (index < cache.firstIndex)
        return APIERR_DELETED;
    cache.current = static_cast<std::size_t>(index - cache.firstIndex);
    const Body& body = cache.bodies[*cache.current];
    record = {.polygonCount = Count(body.polygons),
              .polygonEdgeCount = Count(body.polygonEdges),
              .edgeCount = Count(body.edges),
              .vertexCount = Count(body.vertices),
              .normalCount = Count(body.normals),
              .matrix = kIdentity};
    return NoError;
}

GSErrCode Get3DInfo(Application& app, const API_ElementHeader& header, API_BodyRange* range)
{
    if (!app.project.Exists(header.guid))
        return APIERR_BADID;
    // The element exists at this point, so a null result means that it is not a wall.
    if (app.project.Find<Wall>(header.guid) == nullptr)
        return APIERR_NO3D;
    BodyCache& cache = app.model3D;
    // The right side is complete before the assignment, so it still counts the old bodies:
    // firstIndex 1 with two bodies becomes 3. Leaving out current resets it, and a body must be
    // read again before its parts. A wall without bodies gives a range whose last index is one
    // below its first.
    cache = {.firstIndex = cache.firstIndex + Count(cache.bodies), .bodies = app.project.Solid(header.guid)};
    *range = {cache.firstIndex, cache.firstIndex + Count(cache.bodies) - 1};
    return NoError;
}

GSErrCode GetComponent(Application& app, API_ComponentRecord* component)
{
    BodyCache& cache = app.model3D;
    const Int32 index = component->index;
    if (component->type == ComponentType::Body)
        return ReadBody(cache, index, component->body);
    // Parts have no meaning without a body, so one must have been read since the last Get3DInfo.
    if (!cache.current)
        return APIERR_NOTINIT;

    // For the parts the index counts within this body, not across the element.
    const Body& body = cache.bodies[*cache.current];
    switch (component->type) {
    case ComponentType::Polygon:
        return ReadItem(body.polygons, index, component->polygon);
    case ComponentType::PolygonEdge:
        return ReadItem(body.polygonEdges, index, component->polygonEdge);
    case ComponentType::Edge:
        return ReadItem(body.edges, index, component->edge);
    case ComponentType::Vertex:
        return ReadItem(body.vertices, index, component->vertex);
    case ComponentType::Normal:
        return ReadItem(body.normals, index, component->normal);
    default:
        return APIERR_BADPARS;
    }
}

} // namespace

void ServeModel3DOperations(API_FunctionTable& table)
{
    Serve<Get3DInfo>(table.Element_Get3DInfo, "Element_Get3DInfo");
    Serve<GetComponent>(table.Model3D_GetComponent, "Model3D_GetComponent");
}

} // namespace standin
