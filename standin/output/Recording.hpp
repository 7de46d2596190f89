#pragma once

#include "host/Host.hpp"

namespace standin {

struct RecordedTile {
    std::string id;
    std::optional<std::string> base;
    std::optional<int> side; ///< of the wall that carries it
    Object object;
};

struct RecordedLink {
    std::string source;
    std::string target;
    UInt32 flags = 0;
};

struct Snapshot {
    std::string name;
    std::vector<RecordedTile> tiles;
    std::vector<RecordedLink> links;
    std::optional<DG::Headless::PaletteView> palette;
    std::vector<std::string> libraries;
    std::string texturesPath;
};

struct PlanWall {
    Wall wall;
    std::array<API_Coord, 4> outline{};
    std::vector<Opening> openings;
};

/// What the user has drawn, as the ground of the picture.
struct Plan {
    std::vector<PlanWall> walls;
    std::vector<Slab> slabs;
};

/// All that a played scene leaves behind. It needs no host any more.
struct Recording {
    std::vector<StepReport> steps;
    std::vector<Snapshot> snapshots; ///< the last is the final state
    Plan plan;                       ///< in the final state
};

} // namespace standin
