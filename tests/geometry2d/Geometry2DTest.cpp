/*
 * Checks the plane geometry helpers against small cases worked out by hand. The tests are
 * independent of each other and share just the point matcher and the NaN constant. Besides
 * ordinary values they fix what degenerate input gives: null vectors, coincident points, NaN and
 * overflow.
 */
#include "geometry2d/Geometry2D.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using std::numbers::pi;
using testing::FieldsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

auto IsAt(double x, double y)
{
    return FieldsAre(testing::DoubleNear(x, 1e-9), testing::DoubleNear(y, 1e-9));
}

TEST(Geometry2D, TruncationGoesTowardZeroAndSaturates)
{
    EXPECT_EQ(TruncateToInt32(2.9), 2);
    EXPECT_EQ(TruncateToInt32(-2.9), -2);
    // Casting an out-of-range double or a NaN to an integer is undefined in C++, so these results
    // need explicit checks.
    EXPECT_EQ(TruncateToInt32(1e300), std::numeric_limits<Int32>::max());
    EXPECT_EQ(TruncateToInt32(-HUGE_VAL), std::numeric_limits<Int32>::min());
    EXPECT_EQ(TruncateToInt32(kNaN), 0);
}

TEST(Geometry2D, LeftAndCounterClockwiseArePositive)
{
    // The result is the cross product, twice the triangle's area: 2 * 3 - 0 * 0 = 6.
    EXPECT_EQ(SignedArea2D({1, 1}, {3, 1}, {1, 4}), 6);
    EXPECT_EQ(SignedArea2D({1, 1}, {1, 4}, {3, 1}), -6);
    EXPECT_THAT(RotatePoint2D({3, 3}, {1, 2}, pi / 2), IsAt(0, 4));
    EXPECT_THAT(RotateVector2D({2, 1}, -pi / 2), IsAt(1, -2));
}

TEST(Geometry2D, DistanceFromALineIsUnsignedAndExactFarFromTheOrigin)
{
    EXPECT_DOUBLE_EQ(PointLineDistance2D(1, 1, 4, 5, -3, 4), 5);
    EXPECT_DOUBLE_EQ(PointLineDistance2D(1, 1, 4, 5, 5, -2), 5);
    constexpr double kFar = 9876543.21;
    // Offsets must be taken before multiplying: products of the raw coordinates are near 1e14,
    // where a double resolves only about 0.016.
    EXPECT_NEAR(PointLineDistance2D(kFar, kFar, kFar + 3, kFar + 4, kFar + 0.004, kFar - 0.003), 0.005, 1e-8);
}

TEST(Geometry2D, FootTreatsANearlyAxialLineAsAxial)
{
    EXPECT_THAT(PerpendicularFoot2D({3, 12}, {{1, 1}, {4, 5}}), IsAt(7, 9));
    // Ends 0.00005 apart in x count as vertical and give the begin's x. The horizontal case below
    // gives the end's y, and coincident ends follow the vertical rule.
    EXPECT_THAT(PerpendicularFoot2D({5, 7}, {{1, 0}, {1.00005, 9}}), IsAt(1, 7));
    EXPECT_THAT(PerpendicularFoot2D({5, 7}, {{0, 2}, {9, 2.00005}}), IsAt(5, 2.00005));
    EXPECT_THAT(PerpendicularFoot2D({5, 7}, {{1, 2}, {1, 2}}), IsAt(1, 7));
}

TEST(Geometry2D, ClampingKeepsTheStretchThatFacesTheSource)
{
    const API_Sector target{{0, 0}, {10, 0}};
    EXPECT_THAT(ClampSegmentToLine(target, {{2, 1}, {8, 1}}), FieldsAre(IsAt(2, 0), IsAt(8, 0)));
    EXPECT_THAT(ClampSegmentToLine(target, {{-2, 1}, {12, 1}}), FieldsAre(IsAt(0, 0), IsAt(10, 0)));
    EXPECT_THAT(ClampSegmentToLine(target, {{25, 1}, {8, 1}}), FieldsAre(IsAt(0, 0), IsAt(8, 0)));
    EXPECT_THAT(SwapSegmentEnds(target), FieldsAre(IsAt(10, 0), IsAt(0, 0)));
}

TEST(Geometry2D, AngleIsUnsignedAndComesFromACutCosine)
{
    EXPECT_EQ(AngleBetweenVectors2D({2, 0}, {5, 0}), 0);
    EXPECT_DOUBLE_EQ(AngleBetweenVectors2D({2, 0}, {-5, 0}), pi);
    EXPECT_DOUBLE_EQ(AngleBetweenVectors2D({2, 0}, {0, -5}), pi / 2);
    // The cosine 0.999999995 is cut to 0.999999, whose arc cosine is 0.0014142, although the true
    // angle is 0.0001.
    EXPECT_NEAR(AngleBetweenVectors2D({1, 0}, {1, 0.0001}), 0.0014142, 1e-7);
    EXPECT_EQ(AngleBetweenVectors2D({1, 0}, {0, 0.000009}), 0);
    EXPECT_TRUE(std::isfinite(AngleBetweenVectors2D({1, 0}, {kNaN, 0})));
}

TEST(Geometry2D, ParallelIgnoresLengthAndSense)
{
    EXPECT_TRUE(AreParallel2D({1, 0}, {-3, 0}));
    EXPECT_TRUE(AreParallel2D({100, 0}, {100, 0.0005}));
    EXPECT_FALSE(AreParallel2D({1, 0}, {1, 0.0001}));
    // The cross product is a mere 1e-6 here, so the tolerance has to be relative to the lengths.
    EXPECT_FALSE(AreParallel2D({0.001, 0}, {0, 0.001}));
    EXPECT_TRUE(AreParallel2D({0, 0}, {0, 1}));
    EXPECT_TRUE(AreParallel2D({0, 1}, {0, 0}));
    EXPECT_THAT(Normalize2D({3, 4}), IsAt(0.6, 0.8));
    EXPECT_THAT(Normalize2D({0, 0}), IsAt(1, 0));
}

TEST(Geometry2D, ArcCentreLiesOnTheSideThatTheAngleGives)
{
    // The chord's midpoint is (2, 1). A quarter turn puts the centre to its left at (1, 2), a
    // negative angle or one beyond pi to its right, and angles close to pi snap to the midpoint.
    const struct {
        double angle;
        bool isArc;
        API_Coord centre;
    } cases[] = {{pi / 2, true, {1, 2}},       {-pi / 2, true, {3, 0}}, {3 * pi / 2, true, {3, 0}},
                 {pi + 0.00005, true, {2, 1}}, {-pi, true, {2, 1}},     {0.000009, false, {0, 0}}};
    for (const auto& arc : cases) {
        // Starts away from the origin, so that the last case shows the centre being set to (0, 0)
        // without an arc.
        API_Coord centre{9, 9};
        EXPECT_EQ(ArcCentreFromChord({1, 0}, {3, 2}, arc.angle, centre), arc.isArc) << arc.angle;
        EXPECT_THAT(centre, IsAt(arc.centre.x, arc.centre.y)) << arc.angle;
    }
}

} // namespace
