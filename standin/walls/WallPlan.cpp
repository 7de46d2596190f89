/*
 * Keeps the walls by guid together with a spatial index, and answers questions about their
 * outline, connections and solids. Nothing derived is stored: Shape and Solid look up the
 * neighbours and find the joints anew on each call, so a change to one wall needs no update of the
 * others.
 */
#include "walls/WallPlan.hpp"

#include "walls/WallIndex.hpp"
#include "walls/WallJoints.hpp"
#include "walls/WallSolid.hpp"

namespace standin {

// The index points at the walls inside the map. That works because a std::map never moves its
// elements, but an element must leave the index before it is erased or replaced.
struct WallPlan::State {
    std::map<API_Guid, PlacedWall> walls;
    WallIndex index;
    std::size_t added = 0;
};

WallPlan::WallPlan() : state(std::make_unique<State>()) {}

WallPlan::~WallPlan() = default;

void WallPlan::Set(const API_Guid& guid, const Wall& wall)
{
    const auto known = state->walls.find(guid);
    // The old serial must be read before Remove, which invalidates the iterator.
    const std::size_t serial = known == state->walls.end() ? ++state->added : known->second.serial;
    Remove(guid);
    state->index.Insert(state->walls.try_emplace(guid, guid, serial, wall).first->second);
}

void WallPlan::Remove(const API_Guid& guid)
{
    if (const auto known = state->walls.find(guid); known != state->walls.end()) {
        state->index.Erase(known->second);
        state->walls.erase(known);
    }
}

WallShape WallPlan::Shape(const API_Guid& guid) const
{
    const PlacedWall& placed = state->walls.at(guid);
    WallJoints joints = FindJoints(placed, state->index.Near(placed));
    const auto corner = [&](const WallCut& cut, Flank flank) {
        return placed.ToWorld({cut[flank], placed.flankY[flank]});
    };
    const Flank side1 = placed.wall.flipped ? kRight : kLeft;
    const Flank side0 = Opposite(side1);
    const WallPiece& whole = joints.whole;
    return {
        {corner(whole.begin, side1), corner(whole.end, side1), corner(whole.end, side0), corner(whole.begin, side0)},
        std::move(joints.connections)};
}

std::vector<Body> WallPlan::Solid(const API_Guid& guid, const std::vector<Opening>& openings, double storyLevel) const
{
    const PlacedWall& placed = state->walls.at(guid);
    const WallJoints joints = FindJoints(placed, state->index.Near(placed));
    std::vector<Body> bodies;
    // Each piece gets the full list, as the grid drops openings beside it. Opening::wall is not
    // read on this path, so the caller must pass only this wall's openings.
    for (const WallPiece& piece : joints.pieces)
        for (Body& body : BuildBodies(placed, piece, openings, storyLevel))
            bodies.push_back(std::move(body));
    return bodies;
}

} // namespace standin
