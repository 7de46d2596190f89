/*
 * Lets MV_Element3D read bodies that the tests write out, and checks what it keeps, skips and
 * prints. The fixture hands the host a function table whose two 3D functions answer from its list
 * of bodies; reading a body selects the one that later reads of vertices, edges, normals and
 * polygons refer to. The count of reads and the collected debug output show how far a reading got
 * before it failed.
 */
#include "wallmodel/Element3D.hpp"

#include "Matchers.hpp"
#include "gs/Debug.hpp"
#include "support/HostTest.hpp"

#include <limits>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Int32 kMin = std::numeric_limits<Int32>::min();
constexpr Int32 kMax = std::numeric_limits<Int32>::max();
constexpr API_Guid kElement{1, 2};

/// A triangle that faces up in the plane z = 0, with a reversed edge and a reversed normal.
struct ServedBody {
    std::vector<API_Coord3D> vertices{{1, 0, 0}, {2, 0, 0}, {1, 3, 0}};
    // Edge 2 runs from vertex 3 to vertex 2, so the reference -2 below walks it from 2 to 3 and
    // the triangle closes as 1, 2, 3, 1. In the same way the polygon's normal -1 is normal 1
    // turned round, which points up. All these indices start at 1.
    std::vector<API_EdgeRecord> edges{{1, 2}, {3, 2}, {3, 1}};
    std::vector<API_Coord3D> normals{{0, 0, -1}};
    std::vector<Int32> polygonEdges{1, -2, 3};
    std::vector<API_PolygonRecord> polygons{{-1, 1, 3}};
    // Three rows of four, the last number of each being the shift. It takes vertex (1, 0, 0) to
    // (10, 21, 30), which appears in the dump but not in the contours.
    BodyTransformation matrix{0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 2, 30};
    ComponentType failingType = ComponentType::Body;
    GSErrCode error = NoError; ///< the answer to every read of the failing type
};

/// Replaces the stand-in's 3D data by bodies that a test writes out.
class Element3D : public testing::Test {
protected:
    Element3D()
    {
        // The table holds plain function pointers, which carry no object, so the static functions
        // find the fixture through this.
        current = this;
        API_FunctionTable table = host.Table();
        table.Element_Get3DInfo = Get3DInfo;
        table.Model3D_GetComponent = GetComponent;
        host.HandOver(table);
        GS::SetDebugSink([this](std::string_view text) { dump += text; });
    }
    // The sink captures the fixture and must not outlive it.
    ~Element3D() override { GS::SetDebugSink({}); }

    static PolygonList FacingUp(const MV_Element3D& element, double z = 0)
    {
        return element.GetContoursInPlane({{0, 0, 1}, {0, 0, z}});
    }

    std::vector<ServedBody> bodies{ServedBody{}};
    Int32 firstBody = 7;
    int reads = 0;
    std::string dump;

private:
    // The range includes both ends. Taking 1 off before the count is added keeps a single body at
    // kMax from overflowing.
    static GSErrCode Get3DInfo(const API_ElementHeader& header, API_BodyRange* range)
    {
        *range = {current->firstBody, current->firstBody - 1 + static_cast<Int32>(current->bodies.size())};
        return header.guid == kElement ? NoError : APIERR_BADID;
    }

    static GSErrCode GetComponent(API_ComponentRecord* record)
    {
        ++current->reads;
        // Later reads carry only an index within the body, so the body has to be remembered here.
        if (record->type == ComponentType::Body)
            current->open = &current->bodies.at(record->index - current->firstBody);
        const ServedBody& body = *current->open;
        if (record->type == body.failingType && body.error != NoError)
            return body.error;

        const auto count = [](const auto& list) { return static_cast<Int32>(list.size()); };
        // at() throws if the reader asks for an index outside 1 to the count.
        const auto item = [&](const auto& list) { return list.at(record->index - 1); };
        switch (record->type) {
        case ComponentType::Body:
            record->body = {count(body.polygons), count(body.polygonEdges), count(body.edges),
                            count(body.vertices), count(body.normals),      body.matrix};
            break;
        case ComponentType::Polygon:
            record->polygon = item(body.polygons);
            break;
        case ComponentType::PolygonEdge:
            record->polygonEdge = item(body.polygonEdges);
            break;
        case ComponentType::Edge:
            record->edge = item(body.edges);
            break;
        case ComponentType::Vertex:
            record->vertex = item(body.vertices);
            break;
        case ComponentType::Normal:
            record->normal = item(body.normals);
            break;
        }
        return NoError;
    }

    static inline Element3D* current = nullptr;
    standin::Host host{LinkedAddOn()};
    const ServedBody* open = nullptr;
};

auto IsTheTriangle()
{
    return ElementsAre(ElementsAre(IsAt(1, 0, 0), IsAt(2, 0, 0), IsAt(1, 3, 0), IsAt(1, 0, 0)));
}

TEST_F(Element3D, StoresVerticesAsReadAndDumpsThemTransformed)
{
    EXPECT_THAT(FacingUp(MV_Element3D(kElement)), ElementsAre(IsTheTriangle()));
    // One body, three vertices, three edges, one normal, three edge references and one polygon.
    EXPECT_EQ(reads, 12);
    EXPECT_EQ(dump, " Vertice Indexes:\n"
                    "1: { 10.000000, 21.000000, 30.000000},\n"
                    "2: { 10.000000, 22.000000, 30.000000},\n"
                    "3: { 7.000000, 21.000000, 30.000000},\n"
                    "\n Edge Indexes:\n"
                    " Normal V Indexes:\n"
                    "1: { 0.000000, 0.000000, -1.000000},\n"
                    "\n Poly Edge Refs: 1 -2 3 "
                    "\n Poly Refs:\n"
                    "1\n3\t-2\t1\t\n");
}

TEST_F(Element3D, WithoutThreeDInformationOnlyTheErrorIsPrinted)
{
    EXPECT_THAT(MV_Element3D(API_Guid{9, 9}).Bodies(), IsEmpty());
    EXPECT_EQ(dump, "APIERR_BADID");
}

TEST_F(Element3D, ReadingGoesOnAfterDeletedAndEndsAfterAnyOtherError)
{
    // A whole body takes 12 reads. A deleted vertex costs the middle body its remaining reads but
    // leaves it in the list without faces, hence 12 + 2 + 12 = 26. A general error at an edge ends
    // everything after 12 + 1 + 3 + 1 = 17, and the third body is not read.
    const struct {
        ComponentType type;
        GSErrCode error;
        std::size_t bodies;
        std::size_t faces;
        int reads;
    } cases[] = {{ComponentType::Body, APIERR_DELETED, 2, 2, 25},
                 {ComponentType::Body, APIERR_GENERAL, 1, 1, 13},
                 {ComponentType::Vertex, APIERR_DELETED, 3, 2, 26},
                 {ComponentType::Edge, APIERR_GENERAL, 2, 1, 17}};
    for (const auto& failure : cases) {
        bodies = {{}, {.failingType = failure.type, .error = failure.error}, {}};
        reads = 0;
        const MV_Element3D element(kElement);
        EXPECT_THAT(element.Bodies(), SizeIs(failure.bodies));
        EXPECT_THAT(FacingUp(element), SizeIs(failure.faces));
        EXPECT_EQ(reads, failure.reads);
    }
    // The dump has grown over all the cases, so only its end, left by the edge that failed, is
    // compared. The headings are printed even though nothing follows them.
    EXPECT_THAT(dump, EndsWith("\n Edge Indexes:\n Normal V Indexes:\n\n Poly Edge Refs: \n Poly Refs:\n"));
}

TEST_F(Element3D, AnIndexOutsideTheBodyCostsOnlyThePolygonThatNeedsIt)
{
    // The only body has the highest index there is, so a loop that counts one past it would
    // overflow.
    firstBody = kMax;
    ServedBody& body = bodies[0];
    // Edges 2 and 3 name the vertices 0 and 4, which do not exist, and the references 6 and kMin
    // name no edge; kMin cannot even be negated in 32 bits. Polygons 1 to 4 use one of these each,
    // 5 to 7 reach outside the seven references, 8 to 10 have no valid normal, and only the last
    // one is whole.
    body.edges = {{1, 2}, {0, 1}, {1, 4}, {3, 2}, {3, 1}};
    body.polygonEdges = {1, -4, 5, 2, -3, 6, kMin};
    body.polygons = {{-1, 4, 4}, {-1, 5, 5}, {-1, 6, 6}, {-1, 7, 7},   {-1, 0, 3}, {-1, kMin, kMax},
                     {-1, 1, 8}, {0, 1, 3},  {2, 1, 3},  {kMin, 1, 3}, {-1, 1, 3}};

    const MV_Element3D element(kElement);
    EXPECT_THAT(element.Bodies().at(0).Polygons(), SizeIs(1));
    EXPECT_THAT(FacingUp(element), ElementsAre(IsTheTriangle()));
}

TEST_F(Element3D, ContourBreaksMayStandAnywhere)
{
    // A 0 separates contours. References 2 to 8 give two triangles, and 2 to 5 give one with a
    // break behind it. 1 to 4 begin with a break, so the outline is empty, and 3 to 2 is an empty
    // range.
    bodies[0].polygonEdges = {0, 1, -2, 3, 0, 1, -2, 3};
    bodies[0].polygons = {{-1, 2, 8}, {-1, 2, 5}, {-1, 1, 4}, {-1, 3, 2}};

    // The last two have no outline, and so no plane.
    const MV_Element3D element(kElement);
    EXPECT_THAT(element.Bodies().at(0).Polygons(), SizeIs(4));
    EXPECT_THAT(FacingUp(element), ElementsAre(ElementsAre(SizeIs(4), SizeIs(4)), IsTheTriangle()));
}

TEST_F(Element3D, OnlyCopyConstructionReadsTheHostAgain)
{
    std::vector<MV_Element3D> list;
    list.emplace_back(kElement).Translate(0, 0, 5);
    reads = 0;
    // Going past the capacity moves the element to new storage. If its move could throw, the
    // vector would copy it instead and so read the host.
    list.resize(list.capacity() + 1);
    list.back() = list.front();
    EXPECT_EQ(reads, 0);
    // Assignment carries the shift by 5 along, while the copy constructed next is read afresh and
    // lies at z = 0 again.
    EXPECT_THAT(FacingUp(list.back(), 5), SizeIs(1));
    EXPECT_THAT(FacingUp(MV_Element3D(list.back())), ElementsAre(IsTheTriangle()));
}

} // namespace
