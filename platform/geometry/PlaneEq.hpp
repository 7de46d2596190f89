#pragma once

#include "geometry/Point.hpp"

/// The plane a·x + b·y + c·z = d with the unit normal (a, b, c). All zero stands for no plane.
struct PlaneEq {
    PlaneEq() = default;
    /// The normal may have any length; one without length gives no plane.
    PlaneEq(const Geometry::Vector3<double>& normal, const Geometry::Vector3<double>& point);

    bool operator==(const PlaneEq&) const = default;

    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

namespace Geometry {

/// True when all coefficients agree within the tolerance, so the planes also face the same way. An all-zero plane
/// equals no plane, not even itself.
bool ArePlanesEqual(const PlaneEq& first, const PlaneEq& second, double tolerance);

} // namespace Geometry
