#pragma once

#include "api/Model3D.hpp"
#include "walls/Wall.hpp"

#include <memory>
#include <vector>

namespace standin {

/// A closed body in world coordinates, indexed from 1 as the 3D component operations serve it.
struct Body {
    std::vector<API_Coord3D> vertices;
    std::vector<API_Coord3D> normals;
    std::vector<API_EdgeRecord> edges;
    std::vector<Int32> polygonEdges;
    std::vector<API_PolygonRecord> polygons;
};

struct WallShape {
    /// Side 1 at the begin, side 1 at the end, side 0 at the end, side 0 at the begin.
    std::array<API_Coord, 4> outline{};
    /// In the order of API_WallRelation; each list in the order in which its walls were added.
    std::array<std::vector<API_Guid>, 5> connections;
};

/// The project's walls with their joints and solids. These are worked out when asked for, from the walls nearby.
class WallPlan {
public:
    WallPlan();
    ~WallPlan();

    /// Adds or changes a wall. A changed wall keeps its place among earlier and later walls.
    void Set(const API_Guid& guid, const Wall& wall);
    void Remove(const API_Guid& guid);

    /// For both the wall must exist.
    WallShape Shape(const API_Guid& guid) const;
    std::vector<Body> Solid(const API_Guid& guid, const std::vector<Opening>& openings, double storyLevel) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace standin
