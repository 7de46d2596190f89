#include "geometry/PlaneEq.hpp"

#include <cmath>

PlaneEq::PlaneEq(const Geometry::Vector3<double>& normal, const Geometry::Vector3<double>& point)
{
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length == 0)
        return;
    a = normal.x / length;
    b = normal.y / length;
    c = normal.z / length;
    d = a * point.x + b * point.y + c * point.z;
}

bool Geometry::ArePlanesEqual(const PlaneEq& first, const PlaneEq& second, double tolerance)
{
    if (first == PlaneEq() || second == PlaneEq())
        return false;
    const auto agree = [tolerance](double p, double q) { return std::abs(p - q) <= tolerance; };
    return agree(first.a, second.a) && agree(first.b, second.b) && agree(first.c, second.c) && agree(first.d, second.d);
}
