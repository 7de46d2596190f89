/*
 * Does the arithmetic behind the model's transformations: points and vectors are multiplied as row
 * vectors with a 4 x 4 matrix, or projected into a plane. A point carries a weight that lets
 * translation act on it, while a vector uses weight 0 and only turns and scales.
 */
#include "wallmodel/Vertex3D.hpp"

#include <cmath>
#include <cstddef>

namespace {

/// One column of the product of the row vector (p, w) and the matrix.
double ColumnProduct(const API_Coord3D& p, double w, const Matrix4& matrix, std::size_t column)
{
    return p.x * matrix[column] + p.y * matrix[4 + column] + p.z * matrix[8 + column] + w * matrix[12 + column];
}

API_Coord3D Product(const API_Coord3D& p, double w, const Matrix4& matrix)
{
    return {ColumnProduct(p, w, matrix, 0), ColumnProduct(p, w, matrix, 1), ColumnProduct(p, w, matrix, 2)};
}

// Builds perpendicular axes from u and v, which need not be perpendicular or of unit length. With
// u = (2, 0, 0), v = (1, 1, 0) and the origin at zero, the axes are x and y, and (3, -4, 5)
// becomes (3, 4, 0).
API_Coord3D Projected(const API_Coord3D& p, const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    const MV_Vector3D along = MV_Vector3D(u.x, u.y, u.z).Normalized();
    const MV_Vector3D normal = MV_Vector3D::Cross(along, {v.x, v.y, v.z}).Normalized();
    const MV_Vector3D across = MV_Vector3D::Cross(normal, along);
    const MV_Vector3D offset(origin.x, origin.y, origin.z, p.x, p.y, p.z);

    const double x = MV_Vector3D::Dot(offset, along);
    const double y = std::abs(MV_Vector3D::Dot(offset, across));
    // A point within the tolerance of the origin becomes exactly zero.
    return std::hypot(x, y) < kModelTolerance ? API_Coord3D{} : API_Coord3D{x, y, 0};
}

bool Agree(double a, double b)
{
    return std::abs(a - b) <= kModelTolerance;
}

/// False when the vector has no direction.
bool MakeUnit(MV_Vector3D& vector)
{
    // A vector already of unit length within the tolerance keeps its exact components.
    if (vector.IsUnit())
        return true;
    vector = vector.Normalized();
    return vector.IsUnit();
}

} // namespace

MV_Vertex3D& MV_Vertex3D::operator=(const MV_Vertex3D& other) noexcept
{
    if (this != &other) {
        position = other.position;
        // The other vertex's weight is not taken over.
        weight = 1;
    }
    return *this;
}

void MV_Vertex3D::Transform(const Matrix4& matrix)
{
    // The weight needs the old position too, after the new one has been stored.
    const API_Coord3D old = position;
    position = Product(old, weight, matrix);
    weight = ColumnProduct(old, weight, matrix, 3);
}

void MV_Vertex3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    position = Projected(position, u, v, origin);
}

double MV_Vector3D::Length() const
{
    return std::sqrt(Dot(*this, *this));
}

bool MV_Vector3D::IsUnit() const
{
    return Agree(Length(), 1);
}

MV_Vector3D MV_Vector3D::Normalized() const
{
    const double length = Length();
    // A zero vector comes back unchanged, which avoids a division by zero.
    return length > 0 ? MV_Vector3D(X() / length, Y() / length, Z() / length) : *this;
}

MV_Vector3D& MV_Vector3D::Normalize()
{
    if (const double length = Length(); length > 0)
        Transform(ScalingMatrix(1 / length));
    return *this;
}

double MV_Vector3D::Dot(const MV_Vector3D& a, const MV_Vector3D& b)
{
    return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}

MV_Vector3D MV_Vector3D::Cross(const MV_Vector3D& a, const MV_Vector3D& b)
{
    return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(), a.X() * b.Y() - a.Y() * b.X()};
}

bool MV_Vector3D::SameDirection(MV_Vector3D& a, MV_Vector3D& b)
{
    // Both calls run before the test, so both arguments are normalized even when the first has no
    // direction.
    const bool aHasDirection = MakeUnit(a);
    const bool bHasDirection = MakeUnit(b);
    return aHasDirection && bHasDirection && Agree(a.X(), b.X()) && Agree(a.Y(), b.Y()) && Agree(a.Z(), b.Z());
}

void MV_Vector3D::Transform(const Matrix4& matrix)
{
    // Weight 0 gives the moved tip minus the moved origin, without the digits that a long translation would cost.
    position = Product(position, 0, matrix);
}

void MV_Vector3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    // Subtracting the projected coordinate origin removes the offset of the plane's origin. With
    // axes x and y and origin (1, 0, 0), the vector (3, 4, 0) has foot (-1, 0) and tip (2, 4), and
    // stays (3, 4, 0).
    const API_Coord3D foot = Projected({}, u, v, origin);
    const API_Coord3D tip = Projected(position, u, v, origin);
    position = {tip.x - foot.x, tip.y - foot.y, 0};
}
