#include "drive/driver/game.h"

#include <filesystem>
#include <fstream>

#include "content/scenes/scenes.h"
#include "drive/driver/observations.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace zv::drive {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

constexpr Time::WallTime kDefaultLaunchTime = local_days(year(2027) / January / 4) + hours(12);

}  // namespace

Game::Game(Options options)
    : options_(std::move(options)), sink_([this](const LogEntry& entry) {
          if (options_.echoLog) fmt::print(stderr, "{}\n", Log::Describe(entry));
          if (entry.isError()) errors_.push_back(Log::Describe(entry));
      }) {
    WorldSettings& world = options_.world;
    if (world.dataDirectory.empty()) world.dataDirectory = temporaryFolder_.emplace().path();
    if (!world.wallClock) world.wallClock = kDefaultLaunchTime;
    Launch();
}

Game::~Game() {
    Quit();
}

void Game::Launch() {
    world_ = std::make_unique<World>(options_.world);
    for (const auto& [key, value] : std::exchange(options_.saved, {})) Preferences::Set(key, value);
    SetAdverts(options_.adverts);
    content::StartGame(options_.scene, options_.standIns);
    Step();
}

void Game::Quit() {
    if (world_) options_.world.wallClock = Time::wallClock();
    world_.reset();
}

void Game::Relaunch(milliseconds later) {
    Quit();
    *options_.world.wallClock += later;
    Launch();
}

void Game::Kill(milliseconds later) {
    // The store commits each frame's changes in one transaction as the frame ends, so a kill at any instant leaves the
    // save and its write-ahead log as they stand between two frames, and a copy of the two is what it leaves. The
    // log's index beside them is rebuilt from the log by the next opening, whatever the kill left of it.
    const fs::path folder = options_.world.dataDirectory;
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const char* name : {"save.db", "save.db-wal"}) {
        if (std::optional<std::string> bytes = ReadFile((folder / name).string())) kept.emplace_back(name, *bytes);
    }
    Quit();
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) fs::remove(folder / name);
    for (const auto& [name, bytes] : kept) std::ofstream(folder / name, std::ios::binary) << bytes;
    *options_.world.wallClock += later;
    Launch();
}

void Game::Step() {
    if (!world_->quitRequested()) world_->Step(kFrameSeconds);
}

void Game::Wait(float seconds) {
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

float Game::WaitUntil(const std::function<bool()>& condition, std::string_view what, float maxSeconds) {
    float seconds = 0;
    for (int frames = 1; !condition(); ++frames) {
        if (seconds >= maxSeconds)
            throw Failure(fmt::format("Waited {} s for {} ({})", maxSeconds, what, Whereabouts()));
        Step();
        seconds = static_cast<float>(frames) * kFrameSeconds;
    }
    return seconds;
}

void Game::SetAdverts(Adverts adverts) {
    using enum AdvertScript;
    // In the order of `Adverts`.
    constexpr AdvertScript kScripts[] = {Reward, Cancel, NoFill, DisplayFailure, Reward, Player};
    options_.adverts = adverts;
    Use<HouseAdverts>().script = kScripts[static_cast<int>(adverts)];
    Use<SystemInfo>().internetReachable = adverts != Adverts::Offline;
}

Renderer& Game::renderer() {
    // One context serves every game of the process, and is left for the system to take down.
    [[maybe_unused]] static const Window* const kWindow = new Window({.size = ScreenSize(), .offscreen = true});
    static Renderer* const kRenderer = new Renderer();
    return *kRenderer;
}

}  // namespace zv::drive
