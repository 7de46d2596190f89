/*
 * Builds the matrices for row vectors. Each starts from a scaling matrix, with factor 1 as the
 * identity, and overwrites the entries it needs.
 */
#include "wallmodel/Matrix.hpp"

#include <cmath>
#include <cstddef>

namespace {

enum Axis : std::size_t { X, Y, Z, W };

// Row by row: (W, X) is element 12.
double& At(Matrix4& matrix, Axis row, Axis column)
{
    return matrix[4 * row + column];
}

/// Turns the first axis towards the second.
Matrix4 RotationMatrix(Axis from, Axis to, double angle)
{
    Matrix4 matrix = ScalingMatrix(1);
    At(matrix, from, from) = At(matrix, to, to) = std::cos(angle);
    // The row of an axis is its image, so at a quarter turn the first axis lands on the second.
    At(matrix, from, to) = std::sin(angle);
    At(matrix, to, from) = -std::sin(angle);
    return matrix;
}

} // namespace

Matrix4 ScalingMatrix(double factor)
{
    Matrix4 matrix{};
    At(matrix, X, X) = At(matrix, Y, Y) = At(matrix, Z, Z) = factor;
    At(matrix, W, W) = 1;
    return matrix;
}

Matrix4 TranslationMatrix(double dx, double dy, double dz)
{
    Matrix4 matrix = ScalingMatrix(1);
    At(matrix, W, X) = dx;
    At(matrix, W, Y) = dy;
    At(matrix, W, Z) = dz;
    return matrix;
}

Matrix4 RotationXMatrix(double angle)
{
    return RotationMatrix(Y, Z, angle);
}

Matrix4 RotationYMatrix(double angle)
{
    // Z before X keeps the turn counter-clockwise: a quarter turn takes z to x.
    return RotationMatrix(Z, X, angle);
}

Matrix4 RotationZMatrix(double angle)
{
    return RotationMatrix(X, Y, angle);
}
