#include "geometry2d/Geometry2D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kZeroLength = 1e-12;
constexpr double kShortestDirection = 1e-5;
constexpr double kParallelTolerance = 1e-5;
constexpr double kAxisTolerance = 0.0001;
constexpr double kCosineScale = 1e6;
constexpr double kSmallestArcAngle = 1e-5;
constexpr double kHalfCircleTolerance = 0.0001;

} // namespace

Int32 TruncateToInt32(double value)
{
    using Limits = std::numeric_limits<Int32>;
    if (std::isnan(value))
        return 0;
    return static_cast<Int32>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

API_Coord Vector2DFromPoints(API_Coord a, API_Coord b)
{
    return {b.x - a.x, b.y - a.y};
}

double Dot2D(API_Coord a, API_Coord b)
{
    return a.x * b.x + a.y * b.y;
}

double Cross2D(API_Coord a, API_Coord b)
{
    return a.x * b.y - a.y * b.x;
}

double Length2D(API_Coord v)
{
    return std::sqrt(Dot2D(v, v));
}

double Distance2D(API_Coord a, API_Coord b)
{
    return Length2D(Vector2DFromPoints(a, b));
}

double SignedArea2D(API_Coord a, API_Coord b, API_Coord c)
{
    return Cross2D(Vector2DFromPoints(a, b), Vector2DFromPoints(a, c));
}

API_Coord Normalize2D(API_Coord v)
{
    const double length = Length2D(v);
    return length > kZeroLength ? API_Coord{v.x / length, v.y / length} : API_Coord{1, 0};
}

API_Sector SwapSegmentEnds(const API_Sector& segment)
{
    return {segment.c2, segment.c1};
}

API_Coord RotatePoint2D(API_Coord point, API_Coord centre, double angle)
{
    const API_Coord arm = Vector2DFromPoints(centre, point);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {centre.x + arm.x * cosine - arm.y * sine, centre.y + arm.x * sine + arm.y * cosine};
}

API_Coord RotateVector2D(API_Coord v, double angle)
{
    return RotatePoint2D(v, {}, angle);
}

double PointLineDistance2D(double x1, double y1, double x2, double y2, double px, double py)
{
    // Differences first: products of whole coordinates would drown the result far from the origin.
    return std::abs(SignedArea2D({x1, y1}, {x2, y2}, {px, py})) / Distance2D({x1, y1}, {x2, y2});
}

API_Coord PerpendicularFoot2D(API_Coord point, const API_Sector& line)
{
    const API_Coord direction = Vector2DFromPoints(line.c1, line.c2);
    if (std::abs(direction.x) < kAxisTolerance)
        return {line.c1.x, point.y};
    if (std::abs(direction.y) < kAxisTolerance)
        return {point.x, line.c2.y};

    const double share = Dot2D(Vector2DFromPoints(line.c1, point), direction) / Dot2D(direction, direction);
    return {line.c1.x + share * direction.x, line.c1.y + share * direction.y};
}

API_Sector ClampSegmentToLine(const API_Sector& target, const API_Sector& source)
{
    const double length = Distance2D(target.c1, target.c2);
    const API_Coord start = PerpendicularFoot2D(source.c1, target);
    const API_Coord end = PerpendicularFoot2D(source.c2, target);
    return {Distance2D(start, target.c2) < length ? start : target.c1,
            Distance2D(end, target.c1) < length ? end : target.c2};
}

double AngleBetweenVectors2D(API_Coord a, API_Coord b)
{
    const double lengthA = Length2D(a);
    const double lengthB = Length2D(b);
    if (lengthA < kShortestDirection || lengthB < kShortestDirection)
        return 0;

    const double cosine = TruncateToInt32(Dot2D(a, b) / (lengthA * lengthB) * kCosineScale) / kCosineScale;
    return std::abs(cosine) > 1 ? 0 : std::acos(cosine);
}

bool AreParallel2D(API_Coord a, API_Coord b)
{
    if (Length2D(a) <= kZeroLength || Length2D(b) <= kZeroLength)
        return true;
    return std::abs(Cross2D(Normalize2D(a), Normalize2D(b))) <= kParallelTolerance;
}

bool ArcCentreFromChord(API_Coord start, API_Coord end, double angle, API_Coord& centre)
{
    if (std::abs(angle) < kSmallestArcAngle) {
        centre = {};
        return false;
    }

    const API_Coord middle{(start.x + end.x) * 0.5, (start.y + end.y) * 0.5};
    const bool halfCircle = std::abs(std::abs(angle) - std::numbers::pi) < kHalfCircleTolerance;
    // The centre lies on the chord's left normal, this many half chords away.
    const double reach = halfCircle ? 0 : 1 / std::tan(angle * 0.5);
    centre = {middle.x - (middle.y - start.y) * reach, middle.y + (middle.x - start.x) * reach};
    return true;
}
