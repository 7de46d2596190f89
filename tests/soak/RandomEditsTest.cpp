// MOSARO_EDITS sets the number of edits and MOSARO_SEED the seed of the first room; each further room takes the next.

#include "support/HostTest.hpp"
#include "support/Tiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

namespace {

constexpr unsigned kEditsPerRoom = 25;
constexpr unsigned kDefaultEdits = 2 * kEditsPerRoom;
constexpr double kSliverArea = 1e-4;

// A room is a square of four walls, with three lanes for stems in each direction. Each of these places holds one wall
// at most, so a joint is made by two walls alone: a wall whose shape merely follows a third one gets no event.
constexpr double kRoomSize = 8;
constexpr unsigned kRoomWalls = 4;
constexpr unsigned kLanes = 3;
// Places 0 to 3 are the room walls, 4 to 6 the stems of the first direction and 7 to 9 those of
// the second, turned by a quarter.
constexpr unsigned kPlaces = kRoomWalls + 2 * kLanes;

const standin::Stories kStories{.first = -1, .levels = {-3.0, 0.0, 3.2}};

// A wall as last given to the host. RoomEditor updates this record along with the host, so the
// room can be drawn again from it. The tiles are filled in by WallsWithTiles and stay empty in the
// editor's own list.
struct DrawnWall {
    unsigned place = 0;
    API_Guid guid;
    standin::Wall wall;
    std::vector<std::pair<API_Guid, standin::Opening>> openings;
    std::array<std::vector<Tile>, 2> tiles; ///< by side
};

/// The project after one edit.
struct Moment {
    std::string edit;
    API_Guid changedWall;
    API_Guid openingsWall;        ///< whose opening was edited
    std::vector<DrawnWall> walls; ///< earliest first
};

// Edits one project at random and records its states. Each choice comes from one generator, so a
// draw added, dropped or moved shifts the choices after it, and a known seed then plays another
// room.
class RoomEditor {
public:
    explicit RoomEditor(unsigned seed) : random(seed)
    {
        turn = OneIn(4) ? Below(4) * std::numbers::pi / 2 : Below(6283) * 0.001;
        origin = {Pick({0, 12.3, 1e5}), Pick({0, -7.1, -1e5})};
        story = static_cast<int>(Below(3)) - 1;
        host.Menu(1);
        for (unsigned place = 0; place < kPlaces; ++place)
            if (place < kRoomWalls || OneIn(3))
                AddWall(place);
    }

    Moment Edit()
    {
        // An empty place gets a wall. At a taken one, half the edits go to an opening, a tenth
        // delete the wall and four tenths change it.
        const unsigned place = Below(kPlaces);
        const auto drawn = std::find_if(walls.begin(), walls.end(), [&](auto& wall) { return wall.place == place; });
        Moment moment;
        host.BeginStep();
        if (drawn == walls.end()) {
            moment.edit = "add the wall";
            AddWall(place);
        } else if (OneIn(2)) {
            moment.openingsWall = drawn->guid;
            moment.edit = EditOpening(*drawn);
        } else if (OneIn(5)) {
            moment.edit = "delete the wall";
            host.Delete(drawn->guid);
            walls.erase(drawn);
        } else {
            moment.edit = "change the wall";
            moment.changedWall = drawn->guid;
            ChangeWall(*drawn);
        }
        moment.edit += " at place " + std::to_string(place);
        moment.walls = WallsWithTiles();
        EXPECT_EQ(host.Report().liveHandles, 0U) << moment.edit;
        return moment;
    }

    std::vector<DrawnWall> WallsWithTiles() const
    {
        std::vector<DrawnWall> result = walls;
        std::size_t count = 0;
        for (DrawnWall& drawn : result) {
            drawn.tiles = {TilesOf(host, drawn.guid, 0), TilesOf(host, drawn.guid, 1)};
            count += drawn.tiles[0].size() + drawn.tiles[1].size();
        }
        EXPECT_EQ(host.Objects().size(), count) << "tiles without a wall";
        return result;
    }

private:
    // The standard distributions differ between libraries, and a seed must replay anywhere.
    unsigned Below(std::size_t limit) { return static_cast<unsigned>(random() % limit); }
    bool OneIn(unsigned count) { return Below(count) == 0; }
    // A value named several times is likelier: Raise gives a bottom of 0 in four of seven draws.
    // The list must not be empty, since Below takes a remainder by its size.
    double Pick(std::initializer_list<double> values) { return values.begin()[Below(values.size())]; }

    /// A point of the room, turned about the room's centre by quarters, in the world.
    API_Coord ToWorld(const API_Coord& point, unsigned quarters) const
    {
        // The origin is where the room's centre lands. With turn 0 and one quarter, point (0, 0)
        // lies (-4, -4) from the centre and turns to (4, -4), which is the corner (8, 0): wall 1
        // begins where wall 0 ends.
        const double angle = turn + quarters * std::numbers::pi / 2;
        const double x = point.x - kRoomSize / 2;
        const double y = point.y - kRoomSize / 2;
        return {origin.x + x * std::cos(angle) - y * std::sin(angle),
                origin.y + x * std::sin(angle) + y * std::cos(angle)};
    }

    /// Room walls mostly meet in mitres, but also butt, cross or miss each other.
    void Locate(standin::Wall& wall, unsigned place)
    {
        if (place < kRoomWalls) {
            const double outwards = OneIn(4) ? Pick({0.05, 0.1, 1}) : 0;
            const auto overshoot = [this] { return OneIn(4) ? Pick({-0.1, 0.1, 0.2, 0.5}) : 0; };
            wall.begin = ToWorld({-overshoot(), -outwards}, place);
            wall.end = ToWorld({kRoomSize + overshoot(), -outwards}, place);
        } else {
            const unsigned stem = place - kRoomWalls;
            // Place 8 is stem 4: its lane is (4 % 3 + 1) * 8 / 4 = 4, turned by 4 / 3 = 1 quarter.
            // A begin beside the lane makes the stem slant, and an end at 8 reaches the opposite
            // side.
            const double lane = (stem % kLanes + 1) * kRoomSize / (kLanes + 1);
            wall.begin = ToWorld({lane + Pick({0, 0, 0.1, -0.25}), 0}, stem / kLanes);
            wall.end = ToWorld({lane, Pick({1, 3, 4, 5, kRoomSize})}, stem / kLanes);
        }
        if (OneIn(2))
            std::swap(wall.begin, wall.end);
    }

    void Thicken(standin::Wall& wall)
    {
        wall.thickness = Pick({0.1, 0.2, 0.3});
        wall.side1Distance = wall.thickness * Pick({0, 0.25, 0.5, 1});
    }

    void Raise(standin::Wall& wall)
    {
        wall.height = Pick({2.5, 2.5, 2.5, 1.1, 3});
        wall.bottom = Pick({0, 0, 0, 0, 0.4, -0.2, 2.5});
    }

    void AddWall(unsigned place)
    {
        standin::Wall wall{.flipped = OneIn(2), .story = story};
        Locate(wall, place);
        Thicken(wall);
        Raise(wall);
        walls.push_back({place, host.Add(wall), wall});
        for (const int side : {0, 1})
            if (OneIn(2))
                TileWall(host, walls.back().guid, side);
    }

    void ChangeWall(DrawnWall& drawn)
    {
        standin::Wall& wall = drawn.wall;
        wall.story = OneIn(8) ? static_cast<int>(Below(3)) - 1 : story;
        wall.flipped = wall.flipped != OneIn(4);
        if (OneIn(2))
            Locate(wall, drawn.place);
        if (OneIn(3))
            Thicken(wall);
        if (OneIn(3))
            Raise(wall);
        host.Change(drawn.guid, wall);
    }

    /// Anywhere from end to end, or across from a corner of some wall, which makes it flush with that wall's side.
    double Jamb(const standin::Wall& wall)
    {
        const double dx = wall.end.x - wall.begin.x;
        const double dy = wall.end.y - wall.begin.y;
        const double length = std::hypot(dx, dy);
        if (OneIn(3))
            return Below(std::lround(length * 10) + 1) * 0.1;
        const std::array<API_Coord, 4> corners = host.WallOutline(walls[Below(walls.size())].guid);
        const API_Coord& corner = corners[Below(corners.size())];
        // Projects the corner onto the wall's line: for a wall from (0, 0) to (4, 0), corner (3,
        // 1.5) gives (3 * 4 + 1.5 * 0) / 4 = 3. The result may fall before the begin or past the
        // end.
        return ((corner.x - wall.begin.x) * dx + (corner.y - wall.begin.y) * dy) / length;
    }

    std::string EditOpening(DrawnWall& drawn)
    {
        standin::Opening opening{drawn.guid, Jamb(drawn.wall), Pick({0.4, 0.9, 1.5}), Pick({0, 0, 0.6, 1.1}),
                                 Pick({0.5, 1.4, 2, 3})};
        // Half the time the spot becomes the far jamb: 3 with a width of 0.9 gives an opening from
        // 2.1 to 3.
        if (OneIn(2))
            opening.along -= opening.width;
        if (drawn.openings.empty() || OneIn(2)) {
            drawn.openings.emplace_back(host.Add(opening), opening);
            return "add an opening";
        }
        const auto chosen = drawn.openings.begin() + Below(drawn.openings.size());
        if (OneIn(3)) {
            host.Delete(chosen->first);
            drawn.openings.erase(chosen);
            return "delete an opening";
        }
        chosen->second = opening;
        host.Change(chosen->first, opening);
        return "change an opening";
    }

    std::mt19937 random;
    double turn = 0;
    API_Coord origin;
    int story = 0;
    standin::Host host{LoadedAddOn(kStories)};
    std::vector<DrawnWall> walls;
};

std::vector<Moment> EditRoom(unsigned seed)
{
    RoomEditor editor(seed);
    std::vector<Moment> moments{{"draw the room", {}, {}, editor.WallsWithTiles()}};
    while (moments.size() <= kEditsPerRoom)
        moments.push_back(editor.Edit());
    return moments;
}

/// The tile with each ring starting at its least corner. An opening next door can change where a fresh ring starts.
Tile Normalised(Tile tile)
{
    // Bare x and y pairs without the marks between rings, so the result is fit only for comparison
    // with another normalised tile.
    std::vector<double> values;
    for (TileRing& ring : RingsOf(tile)) {
        // Corners whose x agree within the tolerance are told apart by y; otherwise rounding could
        // start two equal rings at different corners.
        const auto less = [](const API_Coord& a, const API_Coord& b) {
            return std::abs(a.x - b.x) > kTileTolerance ? a.x < b.x : a.y < b.y;
        };
        std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end(), less), ring.end());
        for (const API_Coord& point : ring)
            values.insert(values.end(), {point.x, point.y});
    }
    for (standin::Parameter& parameter : tile.parameters)
        if (parameter.name == "mm_coords")
            parameter.values = values;
    return tile;
}

/// Draws each moment anew in a project of its own. Laying fresh tiles in the edited one would renew its links and so
/// hide a missing one.
class FreshPlacementCheck {
public:
    FreshPlacementCheck() { host.Menu(1); }

    void Check(const Moment& moment)
    {
        // All walls are drawn before any side is tiled, because neighbours shape a side's faces.
        // copies[i] belongs to moment.walls[i].
        std::vector<API_Guid> copies;
        for (const DrawnWall& drawn : moment.walls)
            copies.push_back(Draw(drawn));
        for (std::size_t i = 0; i < copies.size(); ++i)
            for (const int side : {0, 1})
                CheckSide(moment.walls[i], side, copies[i], moment);
        for (const Tile& tile : CopyOfTiles())
            host.Delete(tile.header.guid);
        for (const API_Guid& copy : copies)
            host.Delete(copy);
    }

    std::size_t sidesCompared = 0;

private:
    struct SideHistory {
        std::vector<Tile> tiles;
        // False when a wall's own change left more or fewer tiles than faces, which excuses the
        // number until the next rebuild.
        bool oneTilePerFace = true;
        bool waiting = false;
    };

    API_Guid Draw(const DrawnWall& drawn)
    {
        const API_Guid copy = host.Add(drawn.wall);
        for (auto [guid, opening] : drawn.openings) {
            opening.wall = copy;
            host.Add(opening);
        }
        return copy;
    }

    std::vector<Tile> CopyOfTiles() const
    {
        std::vector<Tile> tiles;
        for (const Tile* tile : host.Objects())
            tiles.push_back(*tile);
        return tiles;
    }

    void CheckSide(const DrawnWall& drawn, int side, const API_Guid& copy, const Moment& moment)
    {
        SCOPED_TRACE(testing::Message() << "side " << side << " of the wall at place " << drawn.place);
        const std::vector<Tile>& tiles = drawn.tiles.at(static_cast<std::size_t>(side));
        SideHistory& before = history[{drawn.guid, side}];
        // A side that had no tiles and has none is skipped. One that has just lost them all goes
        // on and fails the count below.
        if (tiles.empty() && before.tiles.empty())
            return;

        const std::vector<Tile> fresh = TileWall(host, copy, side);
        sidesCompared += !tiles.empty() && !fresh.empty();
        // A face that another wall's opening adds, and that alters no outline, waits for the next rebuild.
        const bool foreignOpening = moment.openingsWall != API_Guid{} && moment.openingsWall != drawn.guid;
        // The leave to wait lasts until the wall's own openings are edited or its tiles match the
        // fresh ones. Tiles that did change since the last moment lose it at once and must be
        // right.
        const bool mayWait = foreignOpening || (before.waiting && moment.openingsWall != drawn.guid);
        const bool waiting = mayWait && SameTiles(tiles, before.tiles) && !SameTiles(tiles, fresh);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(StandsOn(tiles[i], drawn.wall, side));
            EXPECT_GT(AreaOf(tiles[i]), kSliverArea);
            const auto isThisTile = [&](const Tile& other) {
                return waiting ? SameTile(Normalised(tiles[i]), Normalised(other)) : SameTile(tiles[i], other);
            };
            // With more tiles than faces the count starts over: of 3 tiles for 2 faces, the third
            // is held against the first fresh one. The test for an empty list comes first, as a
            // remainder by 0 is undefined.
            EXPECT_TRUE(fresh.empty() || isThisTile(fresh[i % fresh.size()]) ||
                        (waiting && std::any_of(fresh.begin(), fresh.end(), isThisTile)))
                << isThisTile(fresh[i % fresh.size()]).message();
            // A tile keeps its guid at its index, so a rebuild may add or drop tiles at the end
            // but not renew the ones that stay.
            EXPECT_TRUE(i >= before.tiles.size() || tiles[i].header.guid == before.tiles[i].header.guid)
                << "a tile was replaced";
        }

        // A wall's own change neither adds nor deletes tiles, so their number may be off until the next rebuild.
        // A side without faces keeps its tiles.
        const bool kept = tiles.size() == before.tiles.size();
        const bool oneTilePerFace = tiles.size() == fresh.size();
        const bool mustKeep = drawn.guid == moment.changedWall || fresh.empty();
        // Suppose a change turns one face into two: the wall must keep its 1 tile and is recorded
        // as off. After the next edit elsewhere it may still have 1, since the number was kept and
        // was off before, or have 2, one for each face, but no other number.
        EXPECT_TRUE(mustKeep ? kept : oneTilePerFace || waiting || (kept && !before.oneTilePerFace))
            << before.tiles.size() << " tiles became " << tiles.size() << " for " << fresh.size() << " faces";
        before = {tiles, oneTilePerFace, waiting};
    }

    standin::Host host{LoadedAddOn(kStories)};
    // What the last Check found, by the guid of the edited wall and its side. Each moment is
    // judged against the one before, so one instance must see the moments of one room in order.
    std::map<std::pair<API_Guid, int>, SideHistory> history;
};

unsigned Setting(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    // The fallback serves an unset variable alone. Text without a leading number makes stoul
    // throw, which fails the test.
    return text != nullptr ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

TEST(RandomEdits, LeaveTheTilesThatAFreshPlacementWouldMake)
{
    unsigned seed = Setting("MOSARO_SEED", 1);
    std::size_t sidesCompared = 0;
    // Rooms are played whole, so the number is rounded up: MOSARO_EDITS=30 plays two rooms with 50
    // edits.
    for (unsigned done = 0; done < Setting("MOSARO_EDITS", kDefaultEdits); done += kEditsPerRoom, ++seed) {
        SCOPED_TRACE(testing::Message() << "replay with MOSARO_SEED=" << seed << " MOSARO_EDITS=" << kEditsPerRoom);
        const std::vector<Moment> moments = EditRoom(seed);
        FreshPlacementCheck check;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "edit " << i << ": " << moments[i].edit);
            check.Check(moments[i]);
            // Later moments would be judged against the history of this one and could merely
            // repeat its failure.
            if (HasFailure())
                return;
        }
        sidesCompared += check.sidesCompared;
    }
    EXPECT_GT(sidesCompared, 0U);
}

} // namespace
