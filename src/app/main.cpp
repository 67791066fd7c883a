#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "app/options.h"
#include "content/scenes/scenes.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/events.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Where the display does not pace the frames, this does.
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 240};

void Play(const Options& options) {
    Window window({.title = "Zavozoder", .size = options.world.screenSize, .fullscreen = options.fullscreen});
    Renderer renderer;
    World world(options.world);
    OpenAudioDevice();
    content::StartGame(options.scene);

    Stopwatch::time_point last = Stopwatch::now();
    const auto step = [&] {
        std::this_thread::sleep_until(last + kShortestFrame);
        const Stopwatch::time_point now = Stopwatch::now();
        PumpEvents(window);
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
    };
    step();
    // The next step is taken while the rasteriser shades this frame, which is shown before that step is drawn.
    while (!world.quitRequested()) {
        renderer.Draw(step);
        window.Present();
    }
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    const std::variant<zv::Options, int> parsed = zv::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const zv::Options& options = std::get<zv::Options>(parsed);
    // Refused before the window opens, which would otherwise stay black.
    if (!zv::content::CanStartIn(options.scene)) return 2;

    bool hadError = false;
    const zv::LogSink console([&](const zv::LogEntry& entry) {
        hadError |= entry.isError();
        if (entry.type != zv::LogType::Message || options.world.testing)
            fmt::print(stderr, "{}\n", zv::Log::Describe(entry));
    });
    zv::Guarded(nullptr, [&] { zv::Play(options); });
    return hadError ? 1 : 0;
}
