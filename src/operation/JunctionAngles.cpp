/*
 * Works out, in radians, the angles for the tiles along one side line of a wall. The connection
 * lists are walked in enum order, and the angle between the side line and each readable joined
 * wall becomes one or two values. Each of those walls is also linked to this one, so that its
 * later changes reach the tiles. Free ends are handled last, because they go to the front and back
 * of the list.
 */
#include "operation/JunctionAngles.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "host/Owners.hpp"
#include "operation/Links.hpp"

namespace {

// The tile objects are given these ten-decimal values, not π/2 and π/4.
constexpr double kRightAngle = 1.5707963268;
constexpr double kHalfRightAngle = 0.7853981634;

/// The connection lists of a relation record, in their order.
enum Junction : std::size_t { CornerAtBegin, CornerAtEnd, EndsOnOther, OtherEndsOnIt, Crossing };

// With an angle of 1.0, a corner at the begin gives 0.5, one at the end 1.5, and an end on another
// wall about 1.285. The last two kinds give about 1.785 and then 0.215.
void AddJunctionAngles(Junction junction, double angle, std::vector<double>& angles)
{
    switch (junction) {
    case CornerAtBegin:
        angles.push_back(angle * 0.5);
        break;
    case CornerAtEnd:
        angles.push_back(angle * 0.5 + angle);
        break;
    case EndsOnOther:
        angles.push_back((angle + kRightAngle) * 0.5);
        break;
    case OtherEndsOnIt:
    case Crossing:
        angles.push_back(angle + kHalfRightAngle);
        angles.push_back(angle - kHalfRightAngle);
        break;
    }
}

} // namespace

void CollectWallJunctionAngles(API_Guid wall, std::vector<double>& angles, const API_Sector& sideLine)
{
    if (!ReadElement(wall))
        return;
    const WallRelations relations(wall);
    if (!relations)
        return;

    const API_Coord direction = Vector2DFromPoints(sideLine.c1, sideLine.c2);
    // A corner counts as joined when its list has an entry, even if the wall named there cannot be
    // read below.
    bool startJoined = !relations.Connections(CornerAtBegin).empty();
    bool endJoined = !relations.Connections(CornerAtEnd).empty();
    for (const Junction junction : {CornerAtBegin, CornerAtEnd, EndsOnOther, OtherEndsOnIt, Crossing}) {
        for (const API_WallConnection& connection : relations.Connections(junction)) {
            const auto joined = ReadElement(connection.guid);
            if (!joined)
                continue;
            const API_WallType& other = joined->wall;
            AddJunctionAngles(junction, AngleBetweenVectors2D(direction, Vector2DFromPoints(other.begin, other.end)),
                              angles);
            LinkDependentElement(connection.guid, wall);
            if (junction == EndsOnOther) {
                startJoined = startJoined || other.begin.x == sideLine.c1.x;
                endJoined = endJoined || other.end.x == sideLine.c2.x;
            }
        }
    }

    // The begin's angle goes before everything already in the list. A wall without connections and
    // an empty list thus give two right angles.
    if (!startJoined)
        angles.insert(angles.begin(), kRightAngle);
    if (!endJoined)
        angles.push_back(kRightAngle);
}
