// What one edit costs, as the edited side and as the project grow. Times are those spent inside the add-on's callbacks.

#include "support/HostTest.hpp"
#include "support/Tiles.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdlib>
#include <map>

namespace {

constexpr double kThickness = 0.2;
constexpr double kHeight = 2.5;

/// A wall along the x axis whose tiled side is cut by full-height stems, one a metre. Returns the middle stem.
API_Guid AddTiledComb(standin::Host& host, int stemCount)
{
    // The spine runs one metre past the last stem, so 64 stems at x = 1 to 64 cut a 65 m wall into
    // 65 faces.
    const API_Guid spine = host.Add(standin::Wall{{0, 0}, {stemCount + 1.0, 0}, kThickness, kHeight});
    std::vector<API_Guid> stems;
    for (double x = 1; x <= stemCount; ++x)
        stems.push_back(host.Add(standin::Wall{{x, 0}, {x, 2}, kThickness, kHeight}));
    TileWall(host, spine, 1);
    // Needs at least one stem. Of 64 it takes index 32, which stands at x = 33.
    return stems[stems.size() / 2];
}

/// Rooms of four walls, tiled inside, in rows well away from the comb.
void AddTiledRooms(standin::Host& host, int wallCount)
{
    for (int room = 0; room < wallCount / 4; ++room) {
        const auto [row, column] = std::div(room, 50);
        // A room measures 4 m by 3 m, so steps of 6 m and 5 m keep neighbours 2 m apart. The
        // comb's stems end at y = 2.
        const double x = 6.0 * column;
        const double y = 10 + 5.0 * row;
        const std::array<API_Coord, 4> corners{{{x, y}, {x + 4, y}, {x + 4, y + 3}, {x, y + 3}}};
        std::vector<API_Guid> walls;
        for (std::size_t i = 0; i < corners.size(); ++i)
            walls.push_back(host.Add(standin::Wall{corners[i], corners[(i + 1) % 4], kThickness, kHeight}));
        for (const API_Guid& wall : walls)
            TileWall(host, wall, 1);
    }
}

// Builds the project once per call, outside the timed loop, and then moves a single stem in each
// iteration.
void MoveStem(benchmark::State& state, int stemCount, int otherWallCount)
{
    standin::Host host(LoadedAddOn());
    host.Menu(1);
    AddTiledRooms(host, otherWallCount);
    const API_Guid guid = AddTiledComb(host, stemCount);
    // A room wall counts for one tile and the comb for stemCount + 1. A wall count that is not a
    // multiple of 4 would fail here, because AddTiledRooms drops the remainder.
    if (host.Objects().size() != static_cast<std::size_t>(otherWallCount + stemCount + 1))
        throw std::logic_error("the project did not get one tile for each face");

    auto stem = std::get<standin::Wall>(*host.FindDrawn(guid));
    double shift = 0.1;
    for ([[maybe_unused]] auto iteration : state) {
        // The sign of the shift alternates, so the stem goes from x = 33 to 33.1 and back. Each
        // iteration is a real change, yet the stem never drifts towards its neighbour.
        stem.begin.x += shift;
        stem.end.x += shift;
        shift = -shift;
        host.BeginStep();
        host.Change(guid, stem);
        state.SetIterationTime(host.Report().seconds);
    }
    state.counters["host_calls"] = static_cast<double>(host.Report().hostCalls);
}

void Stems(benchmark::State& state)
{
    MoveStem(state, static_cast<int>(state.range(0)), 0);
}

void Walls(benchmark::State& state)
{
    // The three stems and the spine take 4 walls of the total: 100 leaves 96 for 24 rooms, 10000
    // leaves 9996 for 2499.
    constexpr int kStems = 3;
    MoveStem(state, kStems, static_cast<int>(state.range(0)) - kStems - 1);
}

// Keep the arguments ascending: RatioReporter takes the first run as the small case and the last
// as the large one.
BENCHMARK(Stems)->Arg(64)->Arg(256)->UseManualTime()->Unit(benchmark::kMicrosecond);
// With a fixed iteration count the library need not call the function repeatedly to find one,
// which would build the large project again each time.
BENCHMARK(Walls)->Arg(100)->Arg(10000)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Ends the table with the ratio of each benchmark's large case to its small one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        if (runs.front().run_type == Run::RT_Iteration)
            cases[runs.front().run_name.function_name].push_back(runs.front());
    }

    void Finalize() override
    {
        for (const auto& [name, runs] : cases) {
            // If a filter leaves one case, both references name the same run and the ratios come
            // out as 1.00.
            const Run& small = runs.front();
            const Run& large = runs.back();
            GetOutputStream() << fmt::format(
                "{} {} against {}: {:.2f} times the host calls, {:.2f} times the time\n", name, large.run_name.args,
                small.run_name.args, large.counters.at("host_calls").value / small.counters.at("host_calls").value,
                large.GetAdjustedRealTime() / small.GetAdjustedRealTime());
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in KiB. It is the peak of the whole process, not of one benchmark.
        GetOutputStream() << fmt::format("Peak memory: {} MiB\n", usage.ru_maxrss / 1024);
    }

private:
    std::map<std::string, std::vector<Run>> cases;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
