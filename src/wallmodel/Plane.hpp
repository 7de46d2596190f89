#pragma once

#include "wallmodel/Vertex3D.hpp"

/// A plane that faces one way. The normal may have any length.
class MV_Plane {
public:
    MV_Plane(const MV_Vector3D& planeNormal, const MV_Vertex3D& planePoint) : normal(planeNormal), point(planePoint) {}

    const MV_Vector3D& Normal() const { return normal; }
    const MV_Vertex3D& Point() const { return point; }

private:
    MV_Vector3D normal;
    MV_Vertex3D point;
};
