#pragma once

#include "geometry/Point.hpp"

/// The zero vector when (x, y) has no length.
Geometry::Point2<double> UnitVector2D(double x, double y);

/// Adds a full turn to a negative angle, which brings what atan2 returns into [0, 2π). Other angles stay as they are.
void NormalizeAngle0To2Pi(double& angle);
