/*
 * Works out how a wall meets its neighbours and where that cuts it. Connect sorts the neighbours
 * into five lists, CutEnds uses them to shape the two ends, and CutAtCrossings then breaks the
 * result where earlier walls pass through. Cuts are distances along the wall from its begin point,
 * one per flank, so two numbers describe a square or an oblique end. Each wall is worked out on
 * its own, so the rules must give matching answers from both sides of a joint; the serials settle
 * the cases that geometry leaves even.
 */
#include "walls/WallJoints.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace standin {

namespace {

using Walls = std::vector<const PlacedWall*>;

// Below this angle the flanks meet far away or not at all. The limit also keeps the divisor in
// Meeting at 0.087 or more in size.
constexpr double kParallelAngle = 5 * std::numbers::pi / 180;

enum class End { Begin, Finish };
// These values index the lists built by Connect, and FindJoints copies the lists by position, so
// their order is the order that callers receive.
enum Connection : std::size_t { kCornerAtBegin, kCornerAtEnd, kEndsOn, kCarries, kCrosses };

const API_Coord& PointAt(const PlacedWall& placed, End end)
{
    return end == End::Begin ? placed.wall.begin : placed.wall.end;
}

bool HeightsOverlap(const Wall& a, const Wall& b)
{
    // Walls that merely stand on top of each other share no height and do not join.
    return std::min(a.bottom + a.height, b.bottom + b.height) - std::max(a.bottom, b.bottom) > kSamePoint;
}

bool NearlyParallel(const PlacedWall& a, const PlacedWall& b)
{
    // The y part of a unit direction in the other wall's frame is the sine of the angle between
    // them. Its absolute value makes opposite directions count as parallel too.
    return std::abs(a.VectorToLocal(b.direction).y) <= std::sin(kParallelAngle);
}

std::optional<End> EndAt(const PlacedWall& wall, const API_Coord& point)
{
    for (const End end : {End::Begin, End::Finish}) {
        const double dx = PointAt(wall, end).x - point.x;
        const double dy = PointAt(wall, end).y - point.y;
        if (dx * dx + dy * dy <= kSamePoint * kSamePoint)
            return end;
    }
    return std::nullopt;
}

/// Whether the point lies in or on the wall's uncut rectangle.
bool Covers(const PlacedWall& wall, const API_Coord& point)
{
    const API_Coord local = wall.ToLocal(point);
    return local.x >= -kSamePoint && local.x <= wall.length + kSamePoint &&
           local.y >= wall.flankY[kRight] - kSamePoint && local.y <= wall.flankY[kLeft] + kSamePoint;
}

bool EndsIn(const PlacedWall& stem, const PlacedWall& other)
{
    return Covers(other, stem.wall.begin) || Covers(other, stem.wall.end);
}

bool Straddles(const PlacedWall& wall, const PlacedWall& other)
{
    return (other.ToLocal(wall.wall.begin).y < 0) != (other.ToLocal(wall.wall.end).y < 0);
}

/// For two walls that share no end point.
std::optional<Connection> ButtOrCrossing(const PlacedWall& wall, const PlacedWall& other)
{
    if (NearlyParallel(wall, other))
        return std::nullopt;
    const bool endsOnOther = EndsIn(wall, other);
    const bool carriesOther = EndsIn(other, wall);
    // Two walls may each have an end inside the other. The later one then ends on the earlier one,
    // and the same test run from the other wall yields kCarries, so exactly one of them is cut.
    if (endsOnOther && (!carriesOther || wall.serial > other.serial))
        return kEndsOn;
    if (carriesOther)
        return kCarries;
    // Each wall must have its ends on both sides of the other's axis; one test alone would also
    // accept a wall that passes beyond the other's end.
    if (Straddles(wall, other) && Straddles(other, wall))
        return kCrosses;
    return std::nullopt;
}

std::array<Walls, 5> Connect(const PlacedWall& wall, const Walls& nearby)
{
    std::array<Walls, 5> joined;
    for (const PlacedWall* other : nearby) {
        if (!HeightsOverlap(wall.wall, other->wall))
            continue;
        const bool atBegin = EndAt(*other, wall.wall.begin).has_value();
        const bool atEnd = EndAt(*other, wall.wall.end).has_value();
        if (atBegin)
            joined[kCornerAtBegin].push_back(other);
        if (atEnd)
            joined[kCornerAtEnd].push_back(other);
        // A shared end point makes a corner, whatever the angle, and rules out a butt or a
        // crossing between the same two walls.
        if (atBegin || atEnd)
            continue;
        if (const std::optional<Connection> connection = ButtOrCrossing(wall, *other))
            joined[*connection].push_back(other);
    }
    return joined;
}

/// Where along the wall one of its flanks meets a flank of a wall that is not parallel to it.
double Meeting(const PlacedWall& wall, Flank flank, const PlacedWall& other, Flank otherFlank)
{
    // In the other wall's frame, a step along this wall changes y by heading.y, and a step across
    // it to the left changes y by heading.x. The distance is therefore the remaining y divided by
    // heading.y, which is why the walls must not be parallel.
    const API_Coord heading = other.VectorToLocal(wall.direction);
    const double startY = other.ToLocal(wall.wall.begin).y + heading.x * wall.flankY[flank];
    return (other.flankY[otherFlank] - startY) / heading.y;
}

/// The cut along the other wall's face that is turned towards this end of the wall.
WallCut FaceTowards(End end, const PlacedWall& wall, const PlacedWall& other)
{
    // Take a wall of length 5 that ends square on the axis of another, whose flanks lie at -0.15
    // and 0.15, with its begin point at y 5 in the other's frame. It heads right, so the face
    // towards its begin is the left one, and the cut is (0.15 - 5) / -1 = 4.85 on both flanks.
    const bool headsLeft = other.VectorToLocal(wall.direction).y > 0;
    const Flank face = headsLeft == (end == End::Finish) ? kLeft : kRight;
    return {Meeting(wall, kRight, other, face), Meeting(wall, kLeft, other, face)};
}

double Middle(const WallCut& cut)
{
    return (cut[kRight] + cut[kLeft]) / 2;
}

/// An end that lies in several walls stops at the first face that it runs into.
std::optional<WallCut> ButtCut(const PlacedWall& wall, End end, const Walls& carriers)
{
    const bool atBegin = end == End::Begin;
    std::optional<WallCut> first;
    for (const PlacedWall* carrier : carriers) {
        // The list also holds walls that carry only the opposite end.
        if (!Covers(*carrier, PointAt(wall, end)))
            continue;
        const WallCut cut = FaceTowards(atBegin ? End::Finish : End::Begin, wall, *carrier);
        // The first face is the one met when coming from the wall's middle: the furthest along at
        // the begin, the nearest along at the end.
        if (!first || (atBegin ? Middle(cut) > Middle(*first) : Middle(cut) < Middle(*first)))
            first = cut;
    }
    return first;
}

std::optional<WallCut> MitreCut(const PlacedWall& wall, End end, const Walls& corner, const Walls& nearby)
{
    // Only two walls can share a mitre. With more at the corner, or with a nearly parallel
    // partner, the end stays square.
    if (corner.size() != 1 || NearlyParallel(wall, *corner.front()))
        return std::nullopt;
    const PlacedWall& partner = *corner.front();
    const API_Coord& point = PointAt(wall, end);
    // A third wall above or below this one may still join the partner, which then has a square end.
    const auto joinsPartner = [&](const PlacedWall* third) {
        return third != &partner && HeightsOverlap(third->wall, partner.wall) && EndAt(*third, point);
    };
    if (std::any_of(nearby.begin(), nearby.end(), joinsPartner))
        return std::nullopt;
    // Where one wall carries on from the other, left meets left.
    const Flank meetsLeft = EndAt(partner, point) == end ? kRight : kLeft;
    // A wall 4 long turns left at a right angle into a partner that begins at its end, both with
    // flanks at -0.15 and 0.15. Left meets left at 3.85 and right meets right at 4.15, so the
    // outer flank is the longer.
    return WallCut{Meeting(wall, kRight, partner, Opposite(meetsLeft)), Meeting(wall, kLeft, partner, meetsLeft)};
}

bool HasLength(const WallPiece& piece)
{
    return piece.end[kRight] - piece.begin[kRight] > kSamePoint && piece.end[kLeft] - piece.begin[kLeft] > kSamePoint;
}

WallPiece CutEnds(const PlacedWall& wall, const std::array<Walls, 5>& joined, const Walls& nearby)
{
    // A butt goes before a mitre, which would reach into the carrying wall.
    const auto cutAt = [&](End end, Connection corner) {
        const std::optional<WallCut> butt = ButtCut(wall, end, joined[kEndsOn]);
        return butt ? butt : MitreCut(wall, end, joined[corner], nearby);
    };
    const WallPiece square{{0, 0}, {wall.length, wall.length}};
    const WallCut begin = cutAt(End::Begin, kCornerAtBegin).value_or(square.begin);
    const WallCut end = cutAt(End::Finish, kCornerAtEnd).value_or(square.end);
    // On a short wall the two cuts may pass each other on a flank. Then one cut is given up, the
    // end's before the begin's, and square ends are the last resort.
    for (const WallPiece& piece : {WallPiece{begin, end}, WallPiece{begin, square.end}, WallPiece{square.begin, end}})
        if (HasLength(piece))
            return piece;
    return square;
}

std::vector<WallPiece> CutAtCrossings(const PlacedWall& wall, const WallPiece& whole, const Walls& crossing)
{
    std::vector<WallPiece> gaps;
    // Only the later of two crossing walls is broken; the earlier runs through, so their solids do
    // not overlap there.
    for (const PlacedWall* other : crossing)
        if (other->serial < wall.serial)
            gaps.push_back({FaceTowards(End::Begin, wall, *other), FaceTowards(End::Finish, wall, *other)});
    std::stable_sort(gaps.begin(), gaps.end(),
                     [](const WallPiece& a, const WallPiece& b) { return Middle(a.begin) < Middle(b.begin); });

    std::vector<WallPiece> pieces{whole};
    // A whole from 0 to 10 with gaps 2.85 to 3.15 and 6.85 to 7.15 becomes 0 to 2.85, 3.15 to 6.85
    // and 7.15 to 10. Each gap splits the last piece, which is why they must come sorted. A gap
    // that would leave no length on either side is skipped.
    for (const WallPiece& gap : gaps) {
        const WallPiece before{pieces.back().begin, gap.begin};
        const WallPiece after{gap.end, whole.end};
        if (HasLength(before) && HasLength(after)) {
            pieces.back() = before;
            pieces.push_back(after);
        }
    }
    return pieces;
}

} // namespace

WallJoints FindJoints(const PlacedWall& wall, const std::vector<const PlacedWall*>& nearby)
{
    const std::array<Walls, 5> joined = Connect(wall, nearby);
    WallJoints joints;
    for (std::size_t list = 0; list < joined.size(); ++list)
        for (const PlacedWall* other : joined[list])
            joints.connections[list].push_back(other->guid);
    joints.whole = CutEnds(wall, joined, nearby);
    joints.pieces = CutAtCrossings(wall, joints.whole, joined[kCrosses]);
    return joints;
}

} // namespace standin
