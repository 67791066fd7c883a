#include "drive/driver/observations.h"

#include <numeric>

#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "kit/actors/actor.h"
#include "kit/health/character_health.h"
#include "services/adverts/loading_overlays.h"

namespace zv::drive {
namespace {

FighterInfo Describe(const Kelvro::CharacterHealth& health) {
    return {health.object().position(), health.Health, health.Health > 0};
}

template <class Overlay>
void AddRunning(std::vector<std::string>& names) {
    for (const Ref<Overlay>& overlay : FindAll<Overlay>()) {
        if (overlay->running()) names.push_back(overlay->object().name());
    }
}

Timings Summarise(std::vector<double> times) {
    std::ranges::sort(times);
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return {mean, times[times.size() / 2], times[(times.size() * 99 - 1) / 100], times.back()};
}

}  // namespace

std::vector<std::string> OpenMenus() {
    std::vector<std::string> names;
    if (const auto manager = VantorUI::SceneAndMenuManager::instance) {
        for (const VantorUI::MenuInfo& open : manager->menusClones) {
            if (open.menu && open.menu->active()) names.emplace_back(ToText(open.menuState));
        }
    }
    return names;
}

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    if (const auto manager = VantorUI::PopupsManager::instance) {
        for (const auto popup : manager->activePopupsStack) names.emplace_back(ToText(popup));
    }
    return names;
}

std::vector<std::string> OpenOverlays() {
    std::vector<std::string> names;
    AddRunning<AdLoadingMenuController>(names);
    AddRunning<InAppLoadingMenu>(names);
    return names;
}

std::string ModeStep() {
    return RunningMode() ? std::string(RunningMode()->stateName()) : "";
}

std::string Whereabouts() {
    return fmt::format("scene {}, menus [{}], popups [{}], overlays [{}], step [{}]", Scenes::lastReplacingName(),
                       fmt::join(OpenMenus(), " "), fmt::join(OpenPopups(), " "), fmt::join(OpenOverlays(), " "),
                       ModeStep());
}

std::optional<FighterInfo> Player() {
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    const Ref<Kelvro::CharacterHealth> health = player ? player->Get<Kelvro::CharacterHealth>() : nullptr;
    return health ? std::optional(Describe(*health)) : std::nullopt;
}

std::vector<FighterInfo> Enemies() {
    std::vector<FighterInfo> enemies;
    for (const Ref<Kelvro::CharacterHealth>& health : FindAll<Kelvro::CharacterHealth>()) {
        const Ref<Kelvro::Actor> actor = health->object().Get<Kelvro::Actor>();
        if (actor && actor->Side != Kelvro::kPlayerSide) enemies.push_back(Describe(*health));
    }
    return enemies;
}

void Shot(Game& game, const std::string& pngPath) {
    game.renderer().Capture().SavePng(pngPath);
}

BenchResult Bench(Game& game, int frames, const std::function<void()>& beforeFrame) {
    using Stopwatch = std::chrono::steady_clock;
    const auto msSince = [](Stopwatch::time_point start) {
        return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    };
    if (frames < 1) throw Failure("There must be at least one frame");
    Renderer& renderer = game.renderer();
    // A player's game has been drawing all along; the driver's first frame would upload the whole scene.
    renderer.Draw();
    renderer.Finish();

    // As in the game, each frame is drawn while the world takes its next step, and a frame lasts from the end of one
    // to the end of the next.
    BenchResult result;
    std::vector<double> simulation, whole, mainThread;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch::time_point start = Stopwatch::now();
        const double cpuStart = ThreadCpuMs();
        double untimedMs = 0, untimedCpuMs = 0;
        renderer.Draw([&] {
            const Stopwatch::time_point before = Stopwatch::now();
            const double cpuBefore = ThreadCpuMs();
            if (beforeFrame) beforeFrame();
            untimedMs = msSince(before);
            untimedCpuMs = ThreadCpuMs() - cpuBefore;
            game.Step();
            simulation.push_back(msSince(before) - untimedMs);
        });
        renderer.Finish();
        whole.push_back(msSince(start) - untimedMs);
        mainThread.push_back(ThreadCpuMs() - cpuStart - untimedCpuMs);
        result.triangles = std::max(result.triangles, renderer.statistics().triangles);
        result.drawCalls = std::max(result.drawCalls, renderer.statistics().drawCalls);
    }
    result.simulationMs = Summarise(simulation);
    result.frameMs = Summarise(whole);
    result.mainThreadMs = Summarise(mainThread);
    result.rssMb = ResidentMemoryMb();
    return result;
}

}  // namespace zv::drive
