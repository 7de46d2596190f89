#include "wallmodel/WallModel.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "host/HostApi.hpp"
#include "support/HostTest.hpp"
#include "wallmodel/Direction.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <utility>

namespace {

using std::numbers::pi;

using Ring = std::vector<std::pair<double, double>>;
using Face = std::vector<Ring>;
using Faces = std::vector<Face>;

// The first corner is not repeated at the end, unlike in the faces of the model.
Ring Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Takes away the freedom in where a ring starts, which way it runs, and how holes and faces are ordered.
Faces Sorted(Faces faces)
{
    for (Face& face : faces) {
        for (Ring& ring : face) {
            // The smallest corner comes first and the smaller of its two neighbours second. Box(0,
            // 0, 1, 2) starts at (0, 0) with (1, 0) next and (0, 2) last, so all but the first are
            // reversed and (0, 2) comes second.
            std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
            if (ring.back() < ring.at(1))
                std::reverse(ring.begin() + 1, ring.end());
        }
        // The outline stays in front; only the holes behind it are sorted. A face therefore needs
        // at least one ring.
        std::sort(face.begin() + 1, face.end());
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

// The model gives all contours of a face in one list, with a flag for each point. The point that
// ends a contour repeats its first one, so it is checked and left out of the ring.
Face RingsOf(const ModelFace& face)
{
    EXPECT_EQ(face.points.size(), face.pointFlags.size());
    Face rings;
    Ring ring;
    for (std::size_t index = 0; index < face.points.size(); ++index) {
        const std::pair point{face.points[index].x, face.points[index].y};
        if (face.pointFlags.at(index) == kContourGoesOn) {
            ring.push_back(point);
        } else {
            EXPECT_EQ(face.pointFlags[index], kContourEnds);
            EXPECT_EQ(point, ring.at(0));
            rings.push_back(std::exchange(ring, {}));
        }
    }
    // Points left over here would belong to a contour that was never ended.
    EXPECT_TRUE(ring.empty());
    return rings;
}

Faces FacesOf(WallModel model, Int32 side)
{
    Faces faces;
    for (const ModelFace& face : model.BuildModelFaces(side))
        faces.push_back(RingsOf(face));
    return Sorted(faces);
}

/// One of the many ways to draw the same side of the same wall.
struct Pose {
    Int32 side = 0;
    bool flipped = false;
    double front = 0; ///< from the reference line to the side
    int story = 0;
    double angle = 0;
    API_Coord shift;
};

std::ostream& operator<<(std::ostream& out, const Pose& pose)
{
    return out << fmt::format("side {}, flipped {}, front {}, story {}, angle {}, shift ({}, {})", pose.side,
                              pose.flipped, pose.front, pose.story, pose.angle, pose.shift.x, pose.shift.y);
}

std::vector<Pose> AllPoses()
{
    // The fixed seed gives the same angles in each run. The loops yield 2 * 2 * 3 * 2 * 2 * 3 =
    // 144 poses. The shift puts the wall about 100 km from the origin, where a double has fewer
    // digits left for fractions of a metre.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> anyAngle(-pi, pi);
    std::vector<Pose> poses;
    for (const Int32 side : {0, 1})
        for (const bool flipped : {false, true})
            for (const double front : {0.0, 0.1, 0.3})
                for (const int story : {-1, 1})
                    for (const API_Coord shift : {API_Coord{}, API_Coord{60000.1, -80000.2}})
                        for (const double angle : {0.0, anyAngle(random), anyAngle(random)})
                            poses.push_back({side, flipped, front, story, angle, shift});
    return poses;
}

/// Draws in a frame in which the wall under test has its reference line from (0, 0) to (10, 0) and its side at
/// y = front, facing up the y axis. The frame's x is then the x of the faces.
class Sketch {
public:
    Sketch(standin::Host& target, const Pose& how) : front(how.front), host(target), pose(how) {}
    // A copy would delete the same elements a second time.
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;
    ~Sketch()
    {
        // The poses of a test share one host, so a drawing has to be gone before the next one is
        // made, or its walls would meet.
        for (const API_Guid& guid : drawn)
            host.Delete(guid);
    }

    /// 0.3 thick and 3 high.
    Sketch& Wall()
    {
        wall = InLine(0, kLength);
        return *this;
    }

    /// A wall like the one under test, on the same line.
    API_Guid InLine(double from, double to)
    {
        if (RunsBackwards())
            std::swap(from, to);
        // front is the distance to the side under test. If that is side 0 and front is 0.1, side 1
        // is the opposite one, 0.3 - 0.1 = 0.2 from the reference line.
        const double side1Distance = pose.side == 1 ? front : kThickness - front;
        return Add({{from, 0}, {to, 0}, kThickness, kHeight, side1Distance});
    }

    /// 0.2 thick, with its reference line in the middle.
    Sketch& Neighbour(API_Coord begin, API_Coord end, double height = kHeight, double bottom = 0)
    {
        Add({.begin = begin, .end = end, .thickness = 0.2, .height = height, .side1Distance = 0.1, .bottom = bottom});
        return *this;
    }

    Sketch& Opening(double left, double sill, double right, double top)
    {
        // An opening is placed by its distance from the wall's beginning. On a wall drawn
        // backwards, the one from 2 to 3.2 starts 10 - 3.2 = 6.8 from there. Wall has to be called
        // first, as the opening needs its GUID.
        host.Add(standin::Opening{wall, RunsBackwards() ? kLength - right : left, right - left, sill, top - sill});
        return *this;
    }

    const double front;
    API_Guid wall;

private:
    static constexpr double kLength = 10;
    static constexpr double kThickness = 0.3;
    static constexpr double kHeight = 3;
    static constexpr double kBottom = 0.25;

    // Drawn from 0 to 10 and not flipped, a wall has side 1 facing up the y axis. Asking for side
    // 0 calls for the opposite direction, and so does flipping; both together cancel out.
    bool RunsBackwards() const { return (pose.side == 0) != pose.flipped; }

    API_Guid Add(standin::Wall local)
    {
        // The turn is about the origin and comes first, as it would otherwise turn the shift as
        // well.
        for (API_Coord* point : {&local.begin, &local.end}) {
            const API_Coord turned = RotateVector2D(*point, pose.angle);
            *point = {turned.x + pose.shift.x, turned.y + pose.shift.y};
        }
        local.flipped = pose.flipped;
        local.story = pose.story;
        // All walls are lifted alike, so their heights relative to each other stay as written and
        // the expected faces still begin at 0.
        local.bottom += kBottom;
        return drawn.emplace_back(host.Add(local));
    }

    standin::Host& host;
    Pose pose;
    std::vector<API_Guid> drawn;
};

struct SideCase {
    std::string name;
    std::function<void(Sketch&)> draw;
    Faces faces;
};

// The printed name also becomes the name of the test, so it has to be unique and made of letters,
// digits and underscores.
void PrintTo(const SideCase& sideCase, std::ostream* out)
{
    *out << sideCase.name;
}

std::vector<SideCase> SideCases()
{
    const Ring whole = Box(0, 0, 10, 3);
    // A neighbour 0.2 thick on the line x = 4 covers 3.9 to 4.1 of the side.
    const Faces split{{Box(0, 0, 3.9, 3)}, {Box(4.1, 0, 10, 3)}};
    return {
        {"Plain", [](Sketch& s) { s.Wall(); }, {{whole}}},
        {"Window", [](Sketch& s) { s.Wall().Opening(2, 0.9, 3.2, 2.1); }, {{whole, Box(2, 0.9, 3.2, 2.1)}}},
        {"Door",
         [](Sketch& s) { s.Wall().Opening(2, 0, 2.9, 2.1); },
         {{{{0, 0}, {2, 0}, {2, 2.1}, {2.9, 2.1}, {2.9, 0}, {10, 0}, {10, 3}, {0, 3}}}}},
        {"OverlappingOpenings",
         [](Sketch& s) { s.Wall().Opening(2, 1, 4, 2).Opening(3, 1.5, 5, 2.5); },
         {{whole, {{2, 1}, {4, 1}, {4, 1.5}, {5, 1.5}, {5, 2.5}, {3, 2.5}, {3, 2}, {2, 2}}}}},
        {"InnerSideOfAMitre",
         [](Sketch& s) {
             // The neighbour runs off in front of the side, so the face ends at its near side, 10
             // - 0.1.
             s.Wall().Neighbour({10, 0}, {10, 4});
         },
         {{Box(0, 0, 9.9, 3)}}},
        {"OuterSideOfAMitre",
         [](Sketch& s) {
             // Here the neighbour lies behind, and the face reaches its far side at 0 - 0.1.
             s.Wall().Neighbour({0, -4}, {0, 0});
         },
         {{Box(-0.1, 0, 10, 3)}}},
        {"FlushButtCorner",
         [](Sketch& s) {
             // The neighbour ends flush with the side and covers 9.95 to 10.15, so its end
             // lengthens the face.
             s.Wall().Neighbour({10.05, s.front}, {10.05, -4});
         },
         {{Box(0, 0, 10.15, 3)}}},
        {"InnerSideOfAButtCorner",
         [](Sketch& s) {
             // The neighbour covers 9.8 to 10 and stands in front, which leaves the side up to
             // 9.8.
             s.Wall().Neighbour({9.9, 4}, {9.9, 0});
         },
         {{Box(0, 0, 9.8, 3)}}},
        {"FullHeightStem",
         [](Sketch& s) {
             s.Wall().Neighbour({4, 3}, {4, 0});
         },
         split},
        {"StemBehind",
         [](Sketch& s) {
             s.Wall().Neighbour({4, -3}, {4, 0});
         },
         {{whole}}},
        {"LowStem",
         [](Sketch& s) {
             s.Wall().Neighbour({4, 0}, {4, 3}, 1.1);
         },
         {{{{0, 0}, {3.9, 0}, {3.9, 1.1}, {4.1, 1.1}, {4.1, 0}, {10, 0}, {10, 3}, {0, 3}}}}},
        {"FloatingStem",
         [](Sketch& s) {
             // With its bottom at 0.5 and a height of 1 it touches no edge of the side, so it
             // leaves a hole instead of a notch.
             s.Wall().Neighbour({4, 3}, {4, 0}, 1, 0.5);
         },
         {{whole, Box(3.9, 0.5, 4.1, 1.5)}}},
        {"StemAcrossAWindow",
         [](Sketch& s) {
             // The stem covers the window from 4 to 4.1. What is left of the window opens into the
             // cut and becomes a notch in the second face.
             s.Wall().Opening(4, 1, 5, 2).Neighbour({4, 3}, {4, 0});
         },
         {{Box(0, 0, 3.9, 3)}, {{{4.1, 0}, {10, 0}, {10, 3}, {4.1, 3}, {4.1, 2}, {5, 2}, {5, 1}, {4.1, 1}}}}},
        // It rises 4 in 3, so its 0.2 of thickness cover 0.25 of the side.
        {"ObliqueStem",
         [](Sketch& s) {
             // Its middle line meets y = front at x = 3.925 + 0.1 * 3 / 4 = 4, and half of the
             // 0.25 to either side gives 3.875 and 4.125.
             s.Wall().Neighbour({7, s.front + 4}, {3.925, s.front - 0.1});
         },
         {{Box(0, 0, 3.875, 3)}, {Box(4.125, 0, 10, 3)}}},
        {"EarlierWallOfACrossing",
         [](Sketch& s) {
             s.Wall().Neighbour({4, 3}, {4, -3});
         },
         split},
        {"LaterWallOfACrossing",
         [](Sketch& s) {
             // The neighbour is added to the host first here. The cut must not depend on that
             // order.
             s.Neighbour({4, 3}, {4, -3}).Wall();
         },
         split},
        {"ParallelNeighbour", [](Sketch& s) { s.Wall().InLine(10, 14); }, {{whole}}},
    };
}

class WallSide : public testing::TestWithParam<SideCase> {};

// Compared exactly: every corner lies on the micrometre grid, and must come back on it.
TEST_P(WallSide, HasTheSameFacesInEveryPose)
{
    // The lowest story is -2 and the levels follow from there, so the stories -1 and 1 of the
    // poses lie at -2.8 and 3.1.
    standin::Host host(LinkedAddOn({-2, {-5.9, -2.8, 0, 3.1}}));
    for (const Pose& pose : AllPoses()) {
        Sketch sketch(host, pose);
        GetParam().draw(sketch);
        ASSERT_EQ(FacesOf(WallModel(sketch.wall), pose.side), Sorted(GetParam().faces)) << pose;
    }
    // Handles that the host gave out while the faces were built must have been released by now.
    EXPECT_EQ(host.Report().liveHandles, 0U);
}

INSTANTIATE_TEST_SUITE_P(, WallSide, testing::ValuesIn(SideCases()), testing::PrintToStringParamName());

TEST(WallModel, EverySideButZeroIsSideOne)
{
    standin::Host host(LinkedAddOn());
    Sketch sketch(host, {.side = 1});
    // The neighbour stands in front of side 1, so a face that begins at 0.1 shows that index 2 was
    // taken as side 1.
    sketch.Wall().Neighbour({0, 0}, {0, 4});
    EXPECT_EQ(FacesOf(WallModel(sketch.wall), 2), Sorted({{Box(0.1, 0, 10, 3)}}));
}

TEST(WallModel, ManyStemsCutASideAsFewDo)
{
    standin::Host host(LinkedAddOn());
    Sketch sketch(host, {});
    sketch.Wall().Opening(8, 1, 9, 2);
    Faces expected;
    double left = 0;
    // Counting in whole centimetres lets no rounding error add up, which the exact comparison
    // needs. The stem at 0.5 leaves a face from 0 to 0.4, and the next one begins at 0.6.
    for (int centimetres = 50; centimetres <= 700; centimetres += 50) {
        sketch.Neighbour({centimetres / 100.0, 3}, {centimetres / 100.0, 0});
        expected.push_back({Box(left, 0, (centimetres - 10) / 100.0, 3)});
        left = (centimetres + 10) / 100.0;
    }
    // The opening lies beyond the last stem, at 7, and so stays a hole in the last of the 15
    // faces.
    expected.push_back({Box(7.1, 0, 10, 3), Box(8, 1, 9, 2)});
    EXPECT_EQ(FacesOf(WallModel(sketch.wall), 0), Sorted(expected));
}

TEST(WallModel, RefusesWhatIsNotAWall)
{
    standin::Host host(LinkedAddOn());
    const API_Guid roof = host.Add(standin::Roof{});
    const std::string text = "Tried to create " + HostApi_Goodies_GetElemTypeName(ElementType::Wall).ToCStr() +
                             "from : " + HostApi_Goodies_GetElemTypeName(ElementType::Roof).ToCStr();
    EXPECT_THAT([&] { WallModel{roof}; }, testing::ThrowsMessage<std::logic_error>(text));
    EXPECT_THROW(WallModel{API_Guid{}}, std::logic_error);
}

TEST(WallModel, DoesWithoutWhatTheHostCannotTell)
{
    standin::Host host(LinkedAddOn({0, {0, 4}}));
    Sketch sketch(host, {.story = 1});
    sketch.Wall().Neighbour({4, 3}, {4, 0}).InLine(10, 14);
    const auto facesWith = [&](const std::function<void(API_FunctionTable&)>& change) {
        // The model is made while the table is still complete, so a change is felt only while the
        // faces are built. The full table is handed back before the next call.
        WallModel model(sketch.wall);
        API_FunctionTable table = host.Table();
        change(table);
        host.HandOver(table);
        Faces faces = FacesOf(std::move(model), 0);
        host.HandOver(host.Table());
        return faces;
    };

    // Without relations no neighbour is known, so the stem leaves no cut. Without 3D information
    // there are no faces at all.
    EXPECT_EQ(facesWith([](auto& table) { table.Element_GetRelations = nullptr; }), Sorted({{Box(0, 0, 10, 3)}}));
    EXPECT_EQ(facesWith([](auto& table) { table.Element_Get3DInfo = nullptr; }), Faces{});
    // A neighbour that cannot be read is not known to be parallel.
    EXPECT_EQ(facesWith([](auto& table) { table.Element_Get = nullptr; }),
              Sorted({{Box(0, 0, 3.9, 3)}, {Box(4.1, 0, 14, 3)}}));

    // Story 1 lies at 4. When its level cannot be found it counts as 0, so the heights come out as
    // 4 to 7 instead of 0 to 3.
    const Faces fromLevelZero = Sorted({{Box(0, 4, 3.9, 7)}, {Box(4.1, 4, 10, 7)}});
    EXPECT_EQ(facesWith([](auto& table) { table.Environment = nullptr; }), fromLevelZero);
    const auto listTooFewStories = [](UInt32, void* list, void*, void*) {
        // There is room for one entry only, so story 1 lies past the end of the list. The check of
        // live handles below covers this handle too.
        static_cast<API_StoryList*>(list)->entries = BMAllocateHandle(sizeof(API_StoryEntry));
        return NoError;
    };
    EXPECT_EQ(facesWith([&](auto& table) { table.Environment = listTooFewStories; }), fromLevelZero);
    EXPECT_EQ(host.Report().liveHandles, 0U);
}

TEST(Direction, OnlyNegativeAnglesAreNormalisedAndZeroHasNoUnitVector)
{
    // -pi / 2 gains a full turn and becomes 3 * pi / 2, while 7 stays as it is, although a full
    // turn is only about 6.28.
    const std::pair<double, double> cases[] = {{-pi / 2, 3 * pi / 2}, {pi, pi}, {7, 7}, {-5 * pi, -pi}};
    // The pair is copied because the angle is changed in place.
    for (auto [angle, expected] : cases) {
        NormalizeAngle0To2Pi(angle);
        EXPECT_NEAR(angle, expected, 1e-12);
    }
    EXPECT_THAT(UnitVector2D(0, 0), testing::FieldsAre(0, 0));
    // The length is 5, so (-3, 4) becomes (-3 / 5, 4 / 5).
    EXPECT_THAT(UnitVector2D(-3, 4), testing::FieldsAre(-0.6, 0.8));
}

} // namespace
