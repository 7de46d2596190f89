#pragma once

#include "api/Coord.hpp"
#include "gs/Types.hpp"

// Pure plan geometry. Angles are in radians and turn counter-clockwise; a "line" is endless.

/// Truncates toward zero. A value out of range gives the nearest limit, and one that is not a number gives 0.
Int32 TruncateToInt32(double value);

/// b − a.
API_Coord Vector2DFromPoints(API_Coord a, API_Coord b);
double Dot2D(API_Coord a, API_Coord b);
double Cross2D(API_Coord a, API_Coord b);
double Length2D(API_Coord v);
double Distance2D(API_Coord a, API_Coord b);

/// Twice the area of the triangle; positive when c lies left of the line from a to b.
double SignedArea2D(API_Coord a, API_Coord b, API_Coord c);

/// The unit vector; (1, 0) for a vector without length.
API_Coord Normalize2D(API_Coord v);

API_Sector SwapSegmentEnds(const API_Sector& segment);
API_Coord RotatePoint2D(API_Coord point, API_Coord centre, double angle);
API_Coord RotateVector2D(API_Coord v, double angle);

/// The distance of (px, py) from the line through the other two points; not a number when those coincide.
double PointLineDistance2D(double x1, double y1, double x2, double y2, double px, double py);

/// The foot of the perpendicular. A line within 0.0001 of vertical, or else of horizontal, counts as exactly that.
API_Coord PerpendicularFoot2D(API_Coord point, const API_Sector& line);

/// The stretch of the target that faces the source. Both must run in the same direction.
API_Sector ClampSegmentToLine(const API_Sector& target, const API_Sector& source);

/// The unsigned angle in [0, π]; 0 when a vector is shorter than 1e-5. The cosine is cut to six decimals, so parallel
/// vectors give either 0 or 0.0014.
double AngleBetweenVectors2D(API_Coord a, API_Coord b);

/// True for opposite directions as well, and when a vector has no length.
bool AreParallel2D(API_Coord a, API_Coord b);

/// The centre of the arc that turns by the angle from start to end. False, and (0, 0), when the arc is straight.
bool ArcCentreFromChord(API_Coord start, API_Coord end, double angle, API_Coord& centre);
