#pragma once

#include "walls/PlacedWall.hpp"

#include <map>
#include <memory>
#include <vector>

namespace standin {

/// Finds the walls near a wall. Each story has a quadtree, and a wall is filed in the few squares of about its own size
/// that it passes through, so neither its length nor its direction makes it costly.
class WallIndex {
public:
    /// The wall must stay where it is, unchanged, until it is erased.
    void Insert(const PlacedWall& wall);
    void Erase(const PlacedWall& wall);

    /// The other walls of the story that touch an inserted wall in the plan, and a few that do not; earliest first.
    std::vector<const PlacedWall*> Near(const PlacedWall& wall) const;

private:
    struct Square;
    struct Node {
        void Insert(const Square& square, const PlacedWall& wall);
        void Erase(const Square& square, const PlacedWall& wall);
        void Collect(const Square& square, const PlacedWall& wall, std::vector<const PlacedWall*>& found) const;
        bool IsEmpty() const;

        std::vector<const PlacedWall*> walls;
        std::array<std::unique_ptr<Node>, 4> quarters;
    };

    std::map<int, Node> stories;
};

} // namespace standin
