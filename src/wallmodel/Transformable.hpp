#pragma once

#include "api/Coord.hpp"
#include "wallmodel/Matrix.hpp"

/// What every part of the 3D model can do, in place. Nothing here fails or throws. Metres and radians.
class MV_I3DTransformable {
public:
    virtual void Transform(const Matrix4& matrix) = 0;
    virtual void Translate(double dx, double dy, double dz) = 0;
    virtual void RotateX(double angle) = 0;
    virtual void RotateY(double angle) = 0;
    virtual void RotateZ(double angle) = 0;
    /// Maps into the plane through the origin that u and v span: x becomes the signed distance along u, y the unsigned
    /// distance from the line along u, and z becomes 0.
    virtual void ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin) = 0;
    virtual ~MV_I3DTransformable() = default;

protected:
    MV_I3DTransformable() = default;
    MV_I3DTransformable(const MV_I3DTransformable&) = default;
    MV_I3DTransformable& operator=(const MV_I3DTransformable&) = default;
};

/// Moves and turns through Transform, so a whole element needs one matrix and not one for each vertex.
class MV_Transformable : public MV_I3DTransformable {
public:
    void Translate(double dx, double dy, double dz) final { Transform(TranslationMatrix(dx, dy, dz)); }
    void RotateX(double angle) final { Transform(RotationXMatrix(angle)); }
    void RotateY(double angle) final { Transform(RotationYMatrix(angle)); }
    void RotateZ(double angle) final { Transform(RotationZMatrix(angle)); }
};

template <typename Parts>
void TransformAll(Parts& parts, const Matrix4& matrix)
{
    for (auto& part : parts)
        part.Transform(matrix);
}

template <typename Parts>
void ProjectAll(Parts& parts, const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    for (auto& part : parts)
        part.ProjectToPlane2D(u, v, origin);
}
