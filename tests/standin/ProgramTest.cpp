// These tests start the real mosaro-host and see only what an outside tool sees.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr const char* kBathroom = MOSARO_SOURCE_DIR "/examples/bathroom.json";
constexpr double kAreaTolerance = 1e-5;

std::string Content(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    // Full precision reads each number as its nearest double, so that ExpectAt can compare values
    // such as 0.30000000000000004 for equality.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

/// The first ring of the rows counts, the others are holes.
double Area(const rapidjson::Value& rows)
{
    // A row [0, x, y] is a corner. A row with another first number ends the ring, and its x and y
    // serve as the corner after the last. For (0, 0), (3, 0), (3, 4) and an end at (0, 0) the
    // products sum to 0 + 12 + 0, half of which is 6. The rows must close with such an end row, as
    // each corner reads the row after it.
    double area = 0;
    double ring = 0;
    for (rapidjson::SizeType row = 0; row < rows.Size(); ++row) {
        if (rows[row][0].GetDouble() == 0) {
            const rapidjson::Value& next = rows[row + 1];
            ring += rows[row][1].GetDouble() * next[2].GetDouble() - next[1].GetDouble() * rows[row][2].GetDouble();
        } else {
            // The absolute value makes a ring's direction of travel irrelevant, and exchange
            // clears the sum for the next ring.
            area += (area == 0 ? 1 : -1) * std::abs(std::exchange(ring, 0)) / 2;
        }
    }
    return area;
}

/// How many tiles of a picture's plan run from the first corner of a wall's outline to the second.
int StripsAlongWholeWalls(const std::string& picture)
{
    // Matches a path of just two points, up to its closing quote. The strip M0 0L4 0 counts if the
    // picture also has M0 0L4 0L, an outline going on from the same two corners. The texts must
    // agree digit for digit.
    const std::regex strip(R"re(d="(M[0-9. ]+L[0-9. ]+)")re");
    int count = 0;
    for (std::sregex_iterator match(picture.begin(), picture.end(), strip), end; match != end; ++match)
        count += picture.find(match->str(1) + "L") != std::string::npos;
    return count;
}

class Program : public Test {
protected:
    void SetUp() override
    {
        std::string pattern = TempDir() + "mosaro host XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override { fs::remove_all(folder); }

    /// Runs the program in the test's folder and returns its exit status.
    int Run(const std::string& arguments)
    {
        // The test's folder is the working folder, so arguments may use short paths. They reach
        // the shell unquoted, and a caller quotes a path with spaces itself.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} >stdout 2>stderr", folder.string(), MOSARO_HOST_PROGRAM, arguments);
        const int status = std::system(command.c_str());
        printed = Content(folder / "stdout");
        errors = Content(folder / "stderr");
        // A failed run leaves result as the last good one had it, so look at it only after a
        // status of 0.
        if (status == 0 && fs::exists(folder / "out/result.json"))
            result = Parsed(Content(folder / "out/result.json"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Play(const std::string& scene, const std::string& options = "")
    {
        std::ofstream(folder / "scene.json") << scene;
        return Run("scene.json --out out " + options);
    }

    const rapidjson::Value& At(const std::string& pointer) const
    {
        // A pointer that leads nowhere throws, which fails the test and names the pointer. The
        // reference holds until the next good run replaces result.
        const rapidjson::Value* value = rapidjson::Pointer(pointer.c_str()).Get(result);
        if (!value)
            throw std::out_of_range(pointer + " is not in the result");
        return *value;
    }

    void ExpectAt(const std::string& pointer, const std::string& json) const
    {
        EXPECT_TRUE(At(pointer) == Parsed(json)) << pointer << " is not " << json;
    }

    std::vector<double> Areas(const std::string& snapshot, const std::string& base) const
    {
        std::vector<double> areas;
        for (const rapidjson::Value& tile : At("/snapshots/" + snapshot + "/tiles").GetArray()) {
            if (tile["base"] == base.c_str())
                areas.push_back(Area(tile["params"]["mm_coords"]));
        }
        return areas;
    }

    void ExpectOneLine(const std::string& part) const
    {
        EXPECT_THAT(errors, AllOf(HasSubstr(part), MatchesRegex("mosaro-host: [^\n]*\n")));
    }

    /// The names and contents of all that lies in the output folder.
    std::map<fs::path, std::string> Output() const
    {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "out"))
            files[entry.path().filename()] = entry.is_directory() ? "" : Content(entry.path());
        return files;
    }

    fs::path folder;
    std::string printed;
    std::string errors;
    rapidjson::Document result;
};

TEST_F(Program, RefusesABadSceneInOneLineAndKeepsEarlierOutput)
{
    ASSERT_EQ(Play(R"({"steps": [{"menu": 3}]})"), 0) << errors;
    const auto earlier = Output();
    const std::string wall = R"({"steps": [{"add": "wall", "id": "w", "thickness": 1, "height": 1, "begin": [0, 0], )";
    // The raw strings leave \n to the JSON parser, so the unknown id holds a real line break,
    // which the message shows as a space to stay on one line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1: malformed JSON"},
        {wall, "line 1: malformed JSON"},
        {std::string(500'000, '['), "line 1: malformed JSON: Nested too deeply"},
        {wall + R"("end": "east"}]})", "step 1: end: "},
        {wall + R"("end": [0, 0]}]})", "step 1: end: "},
        {wall + R"("end": [1, 1e300]}]})", "step 1: end[1]: "},
        {R"({"steps": [{"menu": 3}, {"delete": "two\nlines"}]})", "step 2: delete: unknown id \"two lines\""},
        {R"({"steps": [{"menu": 3}, {"select": ["tile-1"]}]})", "step 2: select: unknown id \"tile-1\""},
        {R"({"steps": [{"press": "Wall"}]})", "step 1: press: "},
        {R"({"steps": [{"resize_palette": [80, 80]}]})", "step 1: resize_palette: "},
    };
    for (const auto& [scene, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(Play(scene), 2);
        ExpectOneLine("scene.json: " + message);
        EXPECT_EQ(Output(), earlier);
    }

    // Menu 1 has opened the palette here, unlike in the case above, but nothing is selected, so
    // the button cannot be pressed.
    EXPECT_EQ(Play(R"({"steps": [{"menu": 1}, {"press": "Wall"}]})"), 2) << "the button is disabled";
    EXPECT_THAT(errors, HasSubstr("scene.json: step 2: press: "));
    EXPECT_EQ(Output(), earlier);
}

TEST_F(Program, RefusesBadArguments)
{
    // Provides the scene.json and the out folder that the cases use, two of them in the wrong
    // role: out as a scene and scene.json as a folder.
    ASSERT_EQ(Play(R"({"steps": []})"), 0) << errors;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"scene.json", "--out"},
        {"scene.json --out out --fast", "--fast"},
        {"missing.json --out out", "missing.json: cannot be read"},
        {"out --out out", "out: cannot be read"},
        {"scene.json --out scene.json/out", "scene.json/out: cannot be written"},
        {"scene.json --out out --addon missing.so", "missing.so"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        ExpectOneLine(message);
    }
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(printed, HasSubstr("--debug-print"));
}

TEST_F(Program, ReplacesNeitherFileWhenOneCannotBeWritten)
{
    ASSERT_EQ(Play(R"({"steps": []})"), 0) << errors;
    fs::remove(folder / "out/tiles.svg");
    // A folder of that name keeps the picture from being written. The new scene has a step where
    // the old one had none, so a result.json replaced all the same would show in the comparison.
    fs::create_directory(folder / "out/tiles.svg");
    const auto earlier = Output();

    EXPECT_EQ(Play(R"({"steps": [{"menu": 3}]})"), 2);
    ExpectOneLine("out/tiles.svg: cannot be written");
    EXPECT_EQ(Output(), earlier);
}

TEST_F(Program, ReportsWhatTheMenuShows)
{
    // Menu 9 makes one host call and shows nothing. The last step repeats the first with its first
    // host call failing, and the dialog stays away. The result counts steps from 0, the printed
    // lines from 1.
    ASSERT_EQ(Play(R"({"steps": [{"menu": 3}, {"menu": 2}, {"menu": 9}, {"menu": 3, "fail_call": 1}]})"), 0) << errors;

    ExpectAt("/steps/0/shown", R"([{"kind": "dialog", "text": "Version: 3.7.1.81 Date: 2023-11-13"}])");
    ExpectAt("/steps/1/shown", R"([{"kind": "opened", "text": "https://)" MOSARO_WEB_HOST R"(/mosaro_userguide"}])");
    ExpectAt("/steps/2/shown", "[]");
    ExpectAt("/steps/2/host_calls", "1");
    ExpectAt("/steps/3/shown", "[]");
    EXPECT_TRUE(At("/steps/3/seconds").IsDouble());
    ExpectAt("/snapshots",
             R"({"end": {"tiles": [], "links": [], "palette": null, "libraries": [], "texturesPath": ""}})");
    EXPECT_THAT(printed, StartsWith("step 1, dialog: Version: 3.7.1.81 Date: 2023-11-13\n"));
}

TEST_F(Program, TilesTheBathroomAndFollowsItsEdits)
{
    ASSERT_EQ(Run(fmt::format("'{}' --out out", kBathroom)), 0) << errors;

    // Each base with the areas of its tiles after laying and at the end. The end areas add up to
    // 8.2 + 5.7 + 3.625 + 6.125 + 7.5 + 12 = 43.15, the total printed below. The north wall ends
    // with two tiles, which may come in either order.
    const std::vector<std::tuple<std::string, std::vector<double>, std::vector<double>>> expected{
        {"south", {8.2}, {8.2}}, {"east", {6.3}, {5.7}},    {"north", {10.0}, {3.625, 6.125}},
        {"west", {7.5}, {7.5}},  {"floor", {12.0}, {12.0}},
    };
    for (const auto& [base, laid, end] : expected) {
        EXPECT_THAT(Areas("laid", base), UnorderedPointwise(DoubleNear(kAreaTolerance), laid)) << base;
        EXPECT_THAT(Areas("end", base), UnorderedPointwise(DoubleNear(kAreaTolerance), end)) << base;
    }
    EXPECT_EQ(At("/steps").Size(), 15U);
    for (const rapidjson::Value& step : At("/steps").GetArray())
        EXPECT_EQ(step["live_handles"].GetInt(), 0);
    // 3.000 x 2.500 would be 7.5, so the table gives a tile's full extent beside an area of 5.7
    // that leaves out what is cut from it.
    EXPECT_THAT(printed, ContainsRegex("tile-2 +east +1 +3.000 x 2.500 +1 +5.700\n"));
    EXPECT_THAT(printed, ContainsRegex("total +43.150\n"));
    const std::string picture = Content(folder / "out/tiles.svg");
    EXPECT_THAT(picture, AllOf(HasSubstr("tile-2 on east, side 1"), HasSubstr("3.00 × 2.50 m, 5.700 m²")));
    EXPECT_EQ(StripsAlongWholeWalls(picture), 3) << "all but the two tiles of the north wall";
    EXPECT_THAT(errors, Not(HasSubstr("Vertice Indexes")));

    ASSERT_EQ(Run(fmt::format("'{}' --out out --debug-print", kBathroom)), 0);
    EXPECT_THAT(errors, HasSubstr("Vertice Indexes"));
}

TEST_F(Program, KeepsWhatIsNotPrintableOutOfTheTableAndThePicture)
{
    // The escapes are left to the JSON parser: two control characters, and U+FFFE and U+FFFF,
    // which XML does not allow. Each becomes a space in the table and the picture, while é and 𝄞,
    // which takes four bytes in UTF-8, remain. The result keeps the id as it was given.
    const std::string id = R"("a\u007Fb\u009Bc\uFFFEd\uFFFFé𝄞")";
    ASSERT_EQ(Play(R"({"steps": [{"menu": 1}, {"add": "slab", "rings": [[[0, 0], [1, 0], [1, 1]]], "id": )" + id +
                   R"(}, {"select": [)" + id + R"(]}, {"press": "Slab"}]})"),
              0)
        << errors;
    EXPECT_THAT(printed, HasSubstr("a b c d é𝄞"));
    EXPECT_THAT(Content(folder / "out/tiles.svg"), HasSubstr("tile-1 on a b c d é𝄞<"));
    ExpectAt("/snapshots/end/tiles/0/base", id);
}

TEST_F(Program, RecordsTilesLinksAndThePalette)
{
    // The tile's level is 0.1 + 0.2, in doubles 0.30000000000000004. Its position is the slab's
    // first corner (1, 2) and its corners count from there, so (4, 6) becomes (3, 4). After tile-1
    // is deleted the next tile is tile-2, as the number is not used again.
    ASSERT_EQ(Play(R"({"stories": {"first": -1, "levels": [-3, 0]}, "steps": [
        {"menu": 1},
        {"add": "slab", "id": "<a&b>", "story": -1, "level": 0.1, "offset": 0.2, "rings": [[[1, 2], [4, 2], [4, 6]]]},
        {"select": ["<a&b>"]}, {"press": "Slab"}, {"snapshot": "first"},
        {"select": ["tile-1"]}, {"delete": "tile-1"},
        {"select": ["<a&b>"]}, {"press": "Slab"},
        {"press": "Texture folder", "folder": ")" +
                   folder.string() + R"("},
        {"resize_palette": [60, 200]}, {"snapshot": "narrow"}, {"resize_palette": [40, 40]}]})"),
              0)
        << errors;

    ExpectAt("/snapshots/first/tiles", R"([{"id": "tile-1", "base": "<a&b>", "part": "slab", "story": -1,
        "position": [1, 2], "angle": 0, "level": 0.30000000000000004,
        "params": {"mm_coords": [[0, 0, 0], [0, 3, 0], [0, 3, 4], [-1, 0, 0]]}}])");
    ExpectAt("/snapshots/end/links", R"([["<a&b>", "tile-2", 4], ["tile-2", "<a&b>", 5]])");
    ExpectAt("/snapshots/first/palette/visible", "true");
    ExpectAt("/snapshots/first/palette/rows/1",
             R"({"text": "Slab", "enabled": true, "button": [0, 44], "label": "right"})");
    // At a width of 60 the label moves from the right of the button to below it. At 40 by 40 the
    // Roof row shows neither button nor label.
    ExpectAt("/snapshots/narrow/palette/rows/0/label", R"("below")");
    ExpectAt("/snapshots/end/palette/rows/2", R"({"text": "Roof", "enabled": false, "button": null, "label": null})");
    const rapidjson::Value& libraries = At("/snapshots/end/libraries");
    EXPECT_EQ(libraries[libraries.Size() - 1].GetString(), folder);
    EXPECT_THAT(At("/snapshots/end/texturesPath").GetString(), HasSubstr("movra_Mosaro/textures"));
    EXPECT_THAT(Content(folder / "out/tiles.svg"), HasSubstr("tile-2 on &#60;a&#38;b&#62;<"));
}

} // namespace
