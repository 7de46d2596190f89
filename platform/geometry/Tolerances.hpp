#pragma once

namespace Geometry {

struct Real {
    static constexpr double Zero = 0;
    /// Numbers this close are equal.
    static constexpr double eps = 1e-12;
};

struct SignedAngle {
    /// Angles this close, in radians, are equal.
    static constexpr double eps = 1e-12;
};

} // namespace Geometry
