#pragma once

namespace Geometry {

template <typename T>
struct Point2 {
    T x{};
    T y{};

    bool operator==(const Point2&) const = default;
};

template <typename T>
struct Vector3 {
    T x{};
    T y{};
    T z{};
};

} // namespace Geometry
