/*
 * Scales a pair to length one, or gives zero when it is too short to have a direction, and lifts
 * negative angles by one turn.
 */
#include "wallmodel/Direction.hpp"

#include "geometry/Tolerances.hpp"
#include "geometry2d/Geometry2D.hpp"

#include <cmath>
#include <numbers>

Geometry::Point2<double> UnitVector2D(double x, double y)
{
    using Geometry::Real;
    const double length = Length2D({x, y});
    if (length <= Real::eps)
        return {Real::Zero, Real::Zero};
    return {x / length, y / length};
}

void NormalizeAngle0To2Pi(double& angle)
{
    constexpr double kFullTurn = 2 * std::numbers::pi;
    // An angle within the tolerance below zero stays as it is.
    if (angle >= -Geometry::SignedAngle::eps)
        return;
    angle += kFullTurn;
    if (std::abs(angle) > kFullTurn + Geometry::SignedAngle::eps)
        angle = std::fmod(angle, kFullTurn);
}
