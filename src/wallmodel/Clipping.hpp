#pragma once

#include "wallmodel/Vertex3D.hpp"

#include <clipper.hpp>

// Clipping works on closed contours, on their x and z only, in whole micrometres.

/// The operands of a clipping operation.
///
/// Results are closed, lie at y = 0 and lose any island inside a hole. An operation uses up the clip polygons and keeps
/// the subjects. It throws ClipperLib::clipperException for a coordinate that is too large or not a number.
class PolygonSet {
public:
    explicit PolygonSet(PolygonList subjectPolygons);

    void SetClipPolygons(PolygonList clipPolygons);
    PolygonList SubtractPolygons();
    PolygonList UnitePolygons();

private:
    PolygonList Clip(ClipperLib::ClipType operation, ClipperLib::PolyType clipRole);

    PolygonList subjects;
    PolygonList clips;
};

/// With x to the right and z upwards. A contour without area is not clockwise.
bool IsContourClockwise(const Contour& contour);

/// Appends each corner once: clockwise for an outline, counter-clockwise for a hole.
void ContourToPath(const Contour& contour, ClipperLib::Path& path, bool isHole);

ClipperLib::Paths PolygonToPaths(const ContourPolygon& polygon);
