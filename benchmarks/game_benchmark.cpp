/*
 * Plays whole levels under the autopilot and reports what they cost. Each `LEVEL` entry registers
 * one run of `Level`, which starts a fresh game from a save at the given episode and level. The
 * autopilot thinks along throughout, first until the mode reaches GAMEPLAY and then through the
 * measured stretch, whose figures become the counters.
 */
#include <benchmark/benchmark.h>

#include "drive/driver/actions.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/observations.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

/// Loads a level, drawing as a player's game would, and then plays ten seconds of it. Times are milliseconds.
void Level(benchmark::State& state, const char* scene, int episode, int level) {
    for (auto _ : state) {
        Game game({.scene = scene, .saved = Save().AtLevel(episode, level)});
        Autopilot pilot(true);
        const auto think = [&] { pilot.Think(); };
        // Only this first batch feeds `build` and `firstFrame`; the results of the batches that
        // the loop runs until GAMEPLAY are dropped.
        const BenchResult loading = Bench(game, 30, think);
        while (ModeStep() != "GAMEPLAY") Bench(game, 30, think);
        const BenchResult play = Bench(game, 600, think);
        state.counters = {{"build", loading.simulationMs.worst},
                          {"firstFrame", loading.frameMs.worst},
                          {"frame", play.frameMs.median},
                          {"frame99", play.frameMs.p99},
                          {"frameMax", play.frameMs.worst},
                          {"main", play.mainThreadMs.mean},
                          {"drawCalls", play.drawCalls},
                          {"sim", play.simulationMs.mean},
                          {"sim99", play.simulationMs.p99},
                          {"triangles", play.triangles},
                          {"MB", play.rssMb}};
    }
}

// One iteration, because the body assigns the whole counter map: a second pass would replace the
// first one's figures.
#define LEVEL(name, ...) BENCHMARK_CAPTURE(Level, name, __VA_ARGS__)->Iterations(1)->Unit(benchmark::kSecond)

LEVEL(Maze12, "Maze", 0, 11);
LEVEL(Story11, "STORY", 1, 10);
LEVEL(RoofTop, "BOSS", 1, 11);
LEVEL(Dragon, "DRAGON", 1, 3);
LEVEL(FlagRun, "FLAGCAPTURE", 1, 7);
LEVEL(Cover11, "COVER", 2, 10);
LEVEL(TeamMatch, "MULTIPLAYER", 2, 11);

}  // namespace
}  // namespace zv::drive
