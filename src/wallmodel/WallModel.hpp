#pragma once

#include "api/Element.hpp"
#include "wallmodel/Element3D.hpp"
#include "wallmodel/ModelFace.hpp"

/// Works out the visible faces of one side of a wall. A model serves one computation: make a new one for the next.
///
/// The work is done in the side frame: x runs along the reference line, z = 0 is the wall's bottom, and the side lies
/// in a plane of constant y.
class WallModel {
public:
    /// Throws std::logic_error unless the GUID names a wall that the host can read.
    explicit WallModel(const API_Guid& wall);

    /// The wall's own faces on that side, with the flush faces of joined walls and without what joined walls cover.
    /// Every side but 0 is side 1. Throws what PolygonSet throws.
    std::vector<ModelFace> BuildModelFaces(Int32 side);

    /// A wall that is connected in two ways comes twice.
    std::vector<API_Guid> GetConnectedWallGuids() const;

private:
    void InitGeometry();
    void BuildSideSurfaces(Int32 side);
    std::vector<MV_Element3D> ModelConnectedWalls() const;
    void MoveIntoSideFrame(Int32 side, std::vector<MV_Element3D>& connected);
    MV_Plane SidePlane(Int32 side) const;

    API_Element element;
    Geometry::Point2<double> refLineBegin;
    Geometry::Point2<double> refLineEnd;
    double directionAngle = 0;
    double faceDistance0 = 0; ///< from the reference line to the face of side 0
    double faceDistance1 = 0;
    bool flipped = false;
    PolygonList sideSurfaces;
    MV_Element3D wallElement3D;
};
