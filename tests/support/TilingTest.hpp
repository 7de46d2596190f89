#pragma once

#include "support/HostTest.hpp"
#include "support/Tiles.hpp"

#include <gmock/gmock.h>

/// Ten metres eastwards, with side 1 at y = 0.1 and side 0 at y = -0.2; each side has 25 m².
constexpr standin::Wall kPlainWall{
    .begin = {0, 0}, .end = {10, 0}, .thickness = 0.3, .height = 2.5, .side1Distance = 0.1};

/// A wall as high as the plain one and 0.2 thick around its reference line.
constexpr standin::Wall Partition(API_Coord begin, API_Coord end)
{
    return {.begin = begin, .end = end, .thickness = 0.2, .height = 2.5, .side1Distance = 0.1};
}

/// Ends on side 1 of the plain wall.
constexpr standin::Wall StemAt(double x)
{
    return Partition({x, 0}, {x, 3});
}

inline standin::Slab PlainSlab()
{
    return {.rings = {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}}};
}

inline auto NearAll(const std::vector<double>& values)
{
    return testing::Pointwise(testing::DoubleNear(kTileTolerance), values);
}

/// Matches tiles that have these areas, in any order.
inline auto HaveAreas(const std::vector<double>& areas)
{
    constexpr double kAreaTolerance = 1e-4;
    return testing::ResultOf("areas", AreasOf, testing::UnorderedPointwise(testing::DoubleNear(kAreaTolerance), areas));
}

/// Lets a closure stand in the function table.
template <auto Operation>
struct Replacement;

template <typename... Arguments, GSErrCode (*API_FunctionTable::*Operation)(Arguments...)>
struct Replacement<Operation> {
    static inline std::function<GSErrCode(Arguments...)> body;
    static GSErrCode Call(Arguments... arguments) { return body(arguments...); }
};

/// The built add-on with its library loaded and its palette open, in a project with the stories -1 to 1.
class TilingTest : public testing::Test {
protected:
    TilingTest() { host.Menu(1); }
    ~TilingTest() override
    {
        GS::RefuseHandleResizing(false);
        Restore();
        EXPECT_EQ(host.Report().liveHandles, 0U);
    }

    /// From now on `body` answers this operation; it can pass the call on to `real`.
    template <auto Operation, typename Body>
    void Replace(Body body)
    {
        Replacement<Operation>::body = std::move(body);
        table.*Operation = Replacement<Operation>::Call;
        host.HandOver(table);
    }

    template <auto Operation>
    void Refuse()
    {
        Replace<Operation>([](const auto&...) { return APIERR_GENERAL; });
    }

    void RefuseToRead(const API_Guid& guid)
    {
        Replace<&API_FunctionTable::Element_Get>([this, guid](API_Element* element, UInt32 mask) {
            return element->header.guid == guid ? APIERR_GENERAL : real.Element_Get(element, mask);
        });
    }

    void RefuseMemoOf(const API_Guid& guid)
    {
        Replace<&API_FunctionTable::Element_GetMemo>([this, guid](const API_Guid& of, auto... rest) {
            return of == guid ? APIERR_GENERAL : real.Element_GetMemo(of, rest...);
        });
    }

    /// Every relation record passes through `alter` on its way to the add-on.
    void AlterRelations(const std::function<void(API_WallRelation&)>& alter)
    {
        Replace<&API_FunctionTable::Element_GetRelations>(
            [this, alter](const API_Guid& guid, ElementType type, API_WallRelation* relation, const void* reserved) {
                const GSErrCode code = real.Element_GetRelations(guid, type, relation, reserved);
                if (code == NoError)
                    alter(*relation);
                return code;
            });
    }

    /// With 3, outlines lose their fourth corner; with 5, they gain one at the origin.
    void GiveOutlinesCorners(Int32 corners)
    {
        AlterRelations([corners](API_WallRelation& relation) {
            relation.outline = BMReallocHandle(relation.outline, (corners + 2) * sizeof(API_Coord), 0, 0);
            const auto points = GS::HandleItems<API_Coord>(relation.outline);
            std::fill(points.begin() + 5, points.end(), API_Coord{});
            points.back() = points[1];
            GS::HandleItems<Int32>(relation.contourEnds)[1] = corners + 1;
        });
    }

    void Restore()
    {
        table = real;
        host.HandOver(table);
    }

    /// How often a traced step called this operation.
    std::ptrdiff_t CallsOf(const std::string& operation) const
    {
        const std::vector<std::string> calls = host.Report().calls;
        return std::count(calls.begin(), calls.end(), operation);
    }

    standin::Host host{LoadedAddOn({.first = -1, .levels = {-3.0, 0.0, 3.2}})};
    const API_FunctionTable real = host.Table();

private:
    API_FunctionTable table = real;
};
