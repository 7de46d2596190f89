#pragma once

#include "api/Coord.hpp"
#include "gs/Types.hpp"

#include <array>

/// An element's bodies, both ends included.
struct API_BodyRange {
    Int32 firstBody = 0;
    Int32 lastBody = 0;
};

enum class ComponentType : Int32 { Body = 1, Polygon = 2, PolygonEdge = 3, Edge = 4, Vertex = 5, Normal = 6 };

struct API_BodyRecord {
    Int32 polygonCount = 0;
    Int32 polygonEdgeCount = 0;
    Int32 edgeCount = 0;
    Int32 vertexCount = 0;
    Int32 normalCount = 0;
    std::array<double, 12> matrix{}; ///< 3 x 4, row by row
};

struct API_EdgeRecord {
    Int32 firstVertex = 0;
    Int32 secondVertex = 0;
};

struct API_PolygonRecord {
    Int32 normal = 0; ///< negative: reversed
    Int32 firstEdge = 0;
    Int32 lastEdge = 0;
};

/// The caller sets type and index; the host fills that type's field. Indices other than a body's start at 1 and refer
/// to the body that was read last.
struct API_ComponentRecord {
    ComponentType type = ComponentType::Body;
    Int32 index = 0;
    API_BodyRecord body;
    API_PolygonRecord polygon;
    Int32 polygonEdge = 0; ///< an edge; negative: reversed; 0: a contour break
    API_EdgeRecord edge;
    API_Coord3D vertex;
    API_Coord3D normal;
};
