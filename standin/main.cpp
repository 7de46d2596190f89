/*
 * Runs one scene from the command line: it reads the arguments, plays the scene in a Host, writes
 * result.json and tiles.svg, and prints a summary. Errors travel as exceptions up to main, which
 * prints one line and returns 2.
 */
#include "gs/Debug.hpp"
#include "output/OutputFiles.hpp"
#include "output/Picture.hpp"
#include "output/ResultJson.hpp"
#include "output/Summary.hpp"
#include "output/Text.hpp"
#include "scene/Player.hpp"
#include "scene/SceneReader.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace standin;
namespace fs = std::filesystem;

constexpr int kExitRefused = 2;

struct Arguments {
    std::string scene;
    std::string out;
    std::string addOn;
    bool debugPrint = false;
};

/// Nothing when only the help was asked for.
std::optional<Arguments> ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    // The link leads to the running executable, so the default add-on is found beside it from any
    // working directory. The --addon option overwrites this value.
    arguments.addOn = fs::read_symlink("/proc/self/exe").replace_filename("Mosaro.so").string();

    CLI::App app("Loads the Mosaro add-on into a stand-in host and plays a scene.", "mosaro-host");
    app.add_option("scene", arguments.scene, "The scene to play")->required()->type_name("SCENE.json");
    app.add_option("--out", arguments.out, "Where result.json and tiles.svg go")->required()->type_name("DIR");
    app.add_option("--addon", arguments.addOn, "The add-on, if not Mosaro.so beside this program")->type_name("FILE");
    app.add_flag("--debug-print", arguments.debugPrint, "Send the host's debug print to standard error");
    try {
        // Other parse errors are not caught here; they reach main and end in kExitRefused.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    return arguments;
}

Recording Play(const Arguments& arguments)
{
    try {
        const Scene scene = ReadSceneFile(arguments.scene);
        Host host({.addOnFile = fs::absolute(arguments.addOn), .stories = scene.stories});
        return PlayScene(scene, host);
    } catch (const InputError& error) {
        // An InputError does not name its file, so the scene's path is added here.
        throw SceneError(arguments.scene, error.what());
    }
}

void Run(const Arguments& arguments)
{
    // The sink must be in place before Play makes the host, or output printed during loading would
    // miss it.
    if (arguments.debugPrint)
        GS::SetDebugSink([](std::string_view text) { std::cerr << text; });
    const Recording recording = Play(arguments);
    // The files come before the summary, so an exception while writing them leaves no summary on
    // standard output.
    WriteOutputFiles(arguments.out,
                     {{"result.json", FormatResult(recording)}, {"tiles.svg", FormatPicture(recording)}});
    std::cout << FormatSummary(recording);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (const std::optional<Arguments> arguments = ParseArguments(argc, argv))
            Run(*arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "mosaro-host: " << OneLine(error.what()) << '\n';
        return kExitRefused;
    }
}
