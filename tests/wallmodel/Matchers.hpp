/*
 * Lets GoogleTest print a vertex and match anything with three coordinates that lies within 1e-12
 * of a point.
 */
#pragma once

#include "wallmodel/Vertex3D.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const MV_Vertex3D& vertex)
{
    return out << '(' << vertex.X() << ", " << vertex.Y() << ", " << vertex.Z() << ')';
}

MATCHER_P3(IsAt, x, y, z, "")
{
    return std::hypot(arg.X() - x, arg.Y() - y, arg.Z() - z) < 1e-12;
}
