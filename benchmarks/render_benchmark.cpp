#include <benchmark/benchmark.h>

#include "content/effects/effects.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "support/game/paint_yard.h"

namespace zv {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmUpFrames = 40;

/// Target: 60 frames a second at 1280x720, in software. The camera keeps swinging, so that shadows are redone.
void BusiestFrame(benchmark::State& state) {
    const Window window({.offscreen = true});
    Renderer renderer;
    World world;
    SetQualityLevel(state.range(0));
    Object& camera = BuildPaintYard()->object();
    // As in the game, the world takes its next step while the rasteriser finishes a frame.
    const auto frame = [&] {
        renderer.Draw([&] {
            world.Step(kFrameSeconds);
            camera.SetRotation(Euler(8, 12 * std::sin(Time::now() * 2), 0));
        });
        renderer.Finish();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    // The game's own thread transforms and sets up every triangle; only pixels are filled on the others.
    const double cpuStart = ThreadCpuMs();
    for (auto _ : state) frame();
    const double mainThreadMs = (ThreadCpuMs() - cpuStart) / static_cast<double>(state.iterations());

    state.counters["mainThreadMs"] = mainThreadMs;
    state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    state.counters["triangles"] = renderer.statistics().triangles;
    state.counters["shadowTriangles"] = renderer.statistics().shadowTriangles;
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
}
BENCHMARK(BusiestFrame)
    ->ArgName("quality")
    ->Arg(kStandardQuality)
    ->Arg(kLowEndQuality)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void SplashOnFighter(benchmark::State& state) {
    World world;
    BuildPaintYard();
    const Splat splat = content::AllSplats().front();
    for (auto _ : state) {
        world.Step(kFrameSeconds);
        Use<Paint>().Splash(splat, {0, 1.2f, -0.3f}, kForward, 0.67f);
    }
}
BENCHMARK(SplashOnFighter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
