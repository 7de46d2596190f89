/*
 * Checks the step from contours in metres to integer paths in micrometres, and the union and
 * difference built on it. A contour's x and z become the two coordinates of a path and its
 * repeated last point is dropped; the first contour of a polygon is the outline, the later ones
 * are holes.
 */
#include "wallmodel/Clipping.hpp"

#include "Matchers.hpp"

#include <algorithm>

namespace {

using ClipperLib::Path;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Counter-clockwise, in the plane y = 0.3.
Contour Box(double left, double bottom, double right, double top)
{
    return {{left, 0.3, bottom}, {right, 0.3, bottom}, {right, 0.3, top}, {left, 0.3, top}, {left, 0.3, bottom}};
}

TEST(Clipping, OutlinesRunClockwiseAndHolesTheOtherWayHoweverTheyAreGiven)
{
    const Path outline{{0, 0}, {0, 1000000}, {1000000, 1000000}, {1000000, 0}};
    const Path hole{{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000000}};
    Contour square = Box(0, 0, 1, 1);
    EXPECT_THAT(PolygonToPaths({square, square}), ElementsAre(outline, hole));
    std::reverse(square.begin(), square.end());
    EXPECT_THAT(PolygonToPaths({square, square, {}}), ElementsAre(outline, hole, IsEmpty()));
}

TEST(Clipping, WindingIsRightWhereSquareMicrometresExceed64Bits)
{
    // 2500 m are 2.5e9 units, so the doubled area that the shoelace formula sums up is 1.25e19,
    // past the signed 64-bit limit of about 9.22e18.
    Contour huge = Box(0, 0, 2500, 2500);
    EXPECT_FALSE(IsContourClockwise(huge));
    std::reverse(huge.begin(), huge.end());
    EXPECT_TRUE(IsContourClockwise(huge));
}

TEST(Clipping, CoordinatesAreTruncatedUnlessTheyAllButLieOnTheGrid)
{
    // 0.0000015 m are 1.5 units and become 1. 2999999.98 units lose their fraction too, but
    // 2999999.995 are close enough to 3000000 to be taken for it.
    const struct {
        double metres;
        ClipperLib::cInt units;
    } cases[] = {
        {0.0000015, 1}, {-0.0000015, -1}, {2.99999998, 2999999}, {2.999999995, 3000000}, {-2.999999995, -3000000}};
    for (const auto& [metres, units] : cases) {
        Path path;
        ContourToPath({{metres, 0, metres}, {metres, 0, metres}}, path, false);
        EXPECT_EQ(path, (Path{{units, units}}));
    }
}

TEST(Clipping, AnImpossibleCoordinateThrows)
{
    for (const double metres : {1e300, -HUGE_VAL, std::nan("")})
        EXPECT_THROW(PolygonSet({{Box(0, 0, metres, 1)}}).UnitePolygons(), ClipperLib::clipperException) << metres;
}

TEST(Clipping, AnOperationUsesUpTheClipsAndKeepsTheSubjects)
{
    PolygonSet set({{Box(0, 0, 4, 3)}});
    set.SetClipPolygons({{Box(1, 1, 2.5, 2)}});
    EXPECT_THAT(set.SubtractPolygons(), ElementsAre(ElementsAre(Contains(IsAt(4, 0, 3)), Contains(IsAt(2.5, 0, 2)))));
    // The subtraction above has used up its clip, so a new one is set for each operation that
    // needs one. The subject stays 4 by 3 throughout: the box from 3 to 6 merges with it, the one
    // from 7 to 8 stays apart, and the second union, which has no clips left, returns the subject
    // alone.
    set.SetClipPolygons({{Box(-1, -1, 5, 5)}});
    EXPECT_THAT(set.SubtractPolygons(), IsEmpty());
    set.SetClipPolygons({{Box(3, 0, 6, 3)}, {Box(7, 0, 8, 3)}});
    EXPECT_THAT(set.UnitePolygons(), SizeIs(2));
    EXPECT_THAT(set.UnitePolygons(), ElementsAre(ElementsAre(Contains(IsAt(4, 0, 3)))));
}

TEST(Clipping, AnIslandInAHoleIsDropped)
{
    PolygonSet set({{Box(0, 0, 5, 5), Box(1, 1, 4, 4)}, {Box(2, 2, 3, 3)}});
    EXPECT_THAT(set.UnitePolygons(), ElementsAre(ElementsAre(Contains(IsAt(5, 0, 5)), Contains(IsAt(4, 0, 4)))));
}

} // namespace
