/*
 * Feeds JSON texts to ReadScene and checks what comes back. Most cases pair a text with the start
 * of the expected InputError message and run through ExpectRefused; those about single steps are
 * first put behind a fixed wall and opening by AfterWall. The last two tests read valid texts and
 * look at the resulting steps.
 */
#include "scene/SceneReader.hpp"

#include <gmock/gmock.h>

namespace {

using namespace standin;
using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

/// The steps follow a wall "w" and its opening "o", so the first of them is step 3.
std::string AfterWall(const std::string& steps)
{
    // The text before `steps` ends in a comma, so at least one step has to follow. Several can be
    // passed, separated by commas; the second is then step 4.
    return R"({"steps": [{"add": "wall", "id": "w", "begin": [0, 0], "end": [4, 0], "thickness": 0.2, "height": 2.5},
        {"add": "opening", "id": "o", "wall": "w", "along": 1, "width": 1, "sill": 0, "height": 2},)" +
           steps + "]}";
}

void ExpectRefused(const std::string& scene, const std::string& start)
{
    // Only the start is compared, so a case pins the place and the first words of a message, not
    // its full wording.
    EXPECT_THAT([&] { ReadScene(scene); }, ThrowsMessage<InputError>(StartsWith(start))) << scene;
}

TEST(SceneReader, RefusesABadFrame)
{
    // The `s` suffix keeps the zero byte and the x behind it; a plain literal would end at the
    // zero and leave a complete scene. The byte F0 opens a four-byte UTF-8 character that never
    // gets its other bytes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[]", "must be a JSON object"},
        {"{}", "steps: is missing"},
        {"{\"steps\": []}\n,", "line 2: malformed JSON"},
        {"{\"steps\": []}\0x"s, "line 1: malformed JSON"},
        {"{\"steps\": \"\xF0", "line 1: malformed JSON"},
        {R"({"steps": [], "steps": []})", "steps: is given twice"},
        {R"({"steps": [], "story": 1})", "story: unknown key"},
        {R"({"steps": [], "stories": {"first": 1}})", "stories: first: must be a whole number"},
        {R"({"steps": [], "stories": {"levels": []}})", "stories: levels: must be a list"},
        {R"({"steps": [], "stories": {"levels": [1e-99999999999]}})", "stories: levels[0]: is out of range"},
    };
    for (const auto& [scene, start] : cases)
        ExpectRefused(scene, start);
}

TEST(SceneReader, NamesTheStepAndTheFieldOfABadStep)
{
    // In cases with two steps the first must be accepted, as the error is expected in step 4. A
    // distance of 0.2 fits the wall's thickness of 0.2, but no longer after the change to 0.1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{}", "step 3: needs one of"},
        {R"({"menu": 1, "snapshot": "s"})", "step 3: snapshot: unknown key"},
        {R"({"menu": 1.5})", "step 3: menu: must be a whole number"},
        {R"({"menu": 1, "fail_call": 0})", "step 3: fail_call: must be a whole number"},
        {R"({"add": "door", "id": "d"})", "step 3: add: must be wall"},
        {R"({"add": "roof", "id": "w"})", "step 3: id: \"w\" is used twice"},
        {R"({"add": "roof", "id": "tile-1"})", "step 3: id: \"tile-1\" is kept"},
        {R"({"add": "roof", "id": "\uDC00"})", "step 3: id: holds a character"},
        {R"({"add": "wall", "id": "v", "begin": [0, 0], "end": [1, 0], "height": 1})", "step 3: thickness: is missing"},
        {R"({"add": "slab", "id": "s", "rings": [[[0, 0], [1, 0]]]})", "step 3: rings[0]: must be a ring"},
        {R"({"add": "slab", "id": "s", "rings": [[[0, 0], [1, 0, 7], [1, 1]]]})", "step 3: rings[0][1][2]: an arc"},
        {R"({"change": "w", "height": 0})", "step 3: height: must be greater than 0"},
        {R"({"change": "w", "story": 1})", "step 3: story: there is no story 1"},
        {R"({"change": "w", "end": [10000001, 0]})", "step 3: end[0]: is out of range"},
        {R"({"change": "w", "width": 1})", "step 3: width: unknown key"},
        {R"({"change": "w", "side1_distance": 0.2}, {"change": "w", "thickness": 0.1})", "step 4: side1_distance"},
        {R"({"change": "o", "wall": "o"})", "step 3: wall: \"o\" is not a wall"},
        {R"({"change": "tile-1"})", "step 3: change: a tile cannot be changed"},
        {R"({"delete": "w"}, {"select": ["o"]})", "step 4: select[0]: \"o\" was deleted with its wall"},
        {R"({"delete": "o"}, {"add": "roof", "id": "o"})", "step 4: id: \"o\" is used twice"},
        {R"({"press": "Wall", "clicks": [1, 2]})", "step 3: clicks[0]: must be [x, y]"},
        {R"({"snapshot": "end"})", "step 3: snapshot: \"end\" is kept"},
        {R"({"snapshot": "s"}, {"snapshot": "s"})", "step 4: snapshot: \"s\" is used twice"},
    };
    for (const auto& [steps, start] : cases)
        ExpectRefused(AfterWall(steps), start);
}

TEST(SceneReader, SkipsAByteOrderMark)
{
    // The three steps are the wall, the opening and the menu command.
    EXPECT_EQ(ReadScene("\xEF\xBB\xBF" + AfterWall(R"({"menu": 1})")).steps.size(), 3U);
}

TEST(SceneReader, AChangeKeepsTheFieldsThatItDoesNotName)
{
    const Scene scene = ReadScene(AfterWall(R"({"change": "w", "flipped": true, "slant": [1.5, 1.25], "arc": 0.5},
        {"change": "w", "bottom": 0.9868011474609375}, {"change": "o", "sill": 0.25})"));

    // Index 3 is the second change of "w". It names only the bottom, so the end must come from the
    // added wall, and the flip, slant and arc from the change before.
    const Wall& wall = std::get<Wall>(std::get<DrawAction>(scene.steps.at(3).action).element);
    EXPECT_EQ(wall.end, (API_Coord{4, 0}));
    EXPECT_TRUE(wall.flipped);
    EXPECT_EQ(wall.slant, (std::array{1.5, 1.25}));
    EXPECT_EQ(wall.arc, 0.5);
    // A quick conversion gets the last digit of this number wrong.
    EXPECT_EQ(wall.bottom, 0.9868011474609375);
    EXPECT_EQ(std::get<DrawAction>(scene.steps.at(4).action).wallId, "w");
}

} // namespace
