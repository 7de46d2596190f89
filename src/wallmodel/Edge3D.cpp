/*
 * Moves or projects an edge through its two end vertices; a separator keeps its vertices, as they
 * mark no corner.
 */
#include "wallmodel/Edge3D.hpp"

void MV_Edge3D::Transform(const Matrix4& matrix)
{
    if (separator)
        return;
    start.Transform(matrix);
    end.Transform(matrix);
}

void MV_Edge3D::ProjectToPlane2D(const API_Coord3D& u, const API_Coord3D& v, const API_Coord3D& origin)
{
    if (separator)
        return;
    start.ProjectToPlane2D(u, v, origin);
    end.ProjectToPlane2D(u, v, origin);
}
