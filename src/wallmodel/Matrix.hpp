#pragma once

#include <array>

/// 4 x 4, row by row. A point is a row vector multiplied from the left, so the translation is in the last row.
using Matrix4 = std::array<double, 16>;

Matrix4 ScalingMatrix(double factor);
Matrix4 TranslationMatrix(double dx, double dy, double dz);

// A positive angle turns counter-clockwise for someone who looks from the axis' positive end to the origin.
Matrix4 RotationXMatrix(double angle);
Matrix4 RotationYMatrix(double angle);
Matrix4 RotationZMatrix(double angle);
