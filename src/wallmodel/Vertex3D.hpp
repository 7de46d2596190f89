#pragma once

#include "wallmodel/Transformable.hpp"

#include <vector>

/// Within this, lengths, components of unit vectors and planes are equal.
constexpr double kModelTolerance = 0.001;

/// A point. Nothing divides by the homogeneous weight, so x, y and z are both cartesian and homogeneous.
class MV_Vertex3D : public MV_Transformable {
public:
    MV_Vertex3D(double x, double y, double z) noexcept : position{x, y, z} {}
    /// Copying and assigning take the position only; the weight becomes 1.
    MV_Vertex3D(const MV_Vertex3D& other) noexcept : MV_Transformable(other), position(other.position) {}
    MV_Vertex3D& operator=(const MV_Vertex3D& other) noexcept;

    double X() const { return position.x; }
    double Y() const { return position.y; }
    double Z() const { return position.z; }
    double Weight() const { return weight; }

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;

protected:
    API_Coord3D position;

private:
    double weight = 1;
};

/// A normal or another direction. Rotations apply to it; translations are ignored.
class MV_Vector3D final : public MV_Vertex3D {
public:
    MV_Vector3D(double x, double y, double z) noexcept : MV_Vertex3D(x, y, z) {}
    explicit MV_Vector3D(const MV_Vertex3D& tip) noexcept : MV_Vertex3D(tip) {}
    /// From the first point to the second.
    MV_Vector3D(double x1, double y1, double z1, double x2, double y2, double z2) noexcept
        : MV_Vertex3D(x2 - x1, y2 - y1, z2 - z1)
    {
    }

    double Length() const;
    bool IsUnit() const;
    /// In both, a zero vector stays zero.
    MV_Vector3D Normalized() const;
    MV_Vector3D& Normalize();

    static double Dot(const MV_Vector3D& a, const MV_Vector3D& b);
    static MV_Vector3D Cross(const MV_Vector3D& a, const MV_Vector3D& b);
    /// Normalises an operand that is not unit. A zero vector has the same direction as nothing.
    static bool SameDirection(MV_Vector3D& a, MV_Vector3D& b);

    void Transform(const Matrix4& matrix) override;
    void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) override;
};

/// The normal of whatever was projected to a plane.
inline MV_Vector3D ProjectedNormal()
{
    return {0, 0, 1};
}

/// A ring of vertices; a closed one repeats its first vertex at the end.
using Contour = std::vector<MV_Vertex3D>;
/// The outline, then the holes.
using ContourPolygon = std::vector<Contour>;
using PolygonList = std::vector<ContourPolygon>;
