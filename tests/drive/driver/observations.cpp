/*
 * Reads the state of the running game for the driver: what is open, who is alive, what the camera
 * sees and how fast frames go. Queries that start from a manager, the running mode or the main
 * camera answer with an empty list, an empty string or no value when it is absent. The camera's
 * answers rest on physics queries that tell colliders apart by owner, with the shapes around the
 * lens found once and passed on. Benchmarking differs, as it steps the game forward itself.
 */
#include "drive/driver/observations.h"

#include <numeric>

#include "combat/looks/ragdoll.h"
#include "engine/core/scenes.h"
#include "engine/physics/queries.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/queries.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "kit/actors/actor.h"
#include "kit/common/layers.h"
#include "kit/health/body_part_health.h"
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
        if (overlay->running() && ui::IsSeen(overlay->object())) names.push_back(overlay->object().name());
    }
}

constexpr float kAimReach = 100;
/// Nearer than this to a surface counts as on it, for shapes whose edges the question rounds.
constexpr float kOnSurface = 1e-4f;

/// Whose part a collider is: "player", "rival", "ragdoll" or "scenery".
std::string OwnerOf(const Object& part) {
    // The player is settled first, since the walk below would call a part with any `Actor` above
    // it a rival, whatever its side.
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    if (player && part.IsWithin(*player)) return "player";
    // Climbs from the part to the root, so the nearest marked ancestor decides; an object marked
    // as both counts as a ragdoll.
    for (const Object* at = &part; at; at = at->parent().get()) {
        if (at->Get<Characters::PlayerRagDol>()) return "ragdoll";
        if (at->Get<Kelvro::Actor>()) return "rival";
    }
    return "scenery";
}

/// Solid shapes, and the triggers that stand for a part of a body, such as a head.
bool IsBody(const Collider& collider) {
    return !collider.isTrigger() || collider.object().Get<Kelvro::BodyPartHealth>();
}

bool Contains(const Collider& collider, Vec3 point) {
    // Relies on a point inside the shape being its own closest point, which makes the distance 0.
    return Distance(collider.ClosestPoint(point), point) < kOnSurface;
}

/// A ray misses the shapes that it starts in; the camera sees those first of all.
std::vector<Ref<Collider>> ShapesAround(Vec3 point) {
    std::vector<Ref<Collider>> found;
    OverlapSphere(found, point, kOnSurface, kAllLayers, Triggers::Include);
    std::erase_if(found, [&](const Ref<Collider>& shape) { return !IsBody(*shape) || !Contains(*shape, point); });
    return found;
}

// Among the shapes around the origin only the player's count: a lens inside a wall still reports
// what the ray meets. The hits must come nearest first, as the first body among them is the
// answer. No body within reach gives an empty string.
std::string AimOf(const Ray& line, const std::vector<Ref<Collider>>& around, float reach = kAimReach) {
    for (const Ref<Collider>& shape : around) {
        if (OwnerOf(shape->object()) == "player") return "player";
    }
    std::vector<RayHit> hits;
    CastRayAll(hits, line.origin, line.direction, reach, kAllLayers, Triggers::Include);
    const auto first = std::ranges::find_if(hits, [](const RayHit& hit) { return IsBody(*hit.collider); });
    return first == hits.end() ? "" : OwnerOf(first->object());
}

/// Points across the screen at which the player's cover of it is sampled, and how far from the lens he is looked for.
constexpr int kSamplesAcross = 64;
constexpr int kSamplesDown = 36;
constexpr float kCoverReach = 6;
/// Fainter than this, the player is seen through.
constexpr float kSolidEnough = 0.5f;

/// Whether most of him, by size, is drawn solid enough to hide what lies behind.
bool IsPlayerDrawn(const Object& player) {
    // Volumes of bounding boxes stand for size. With 3 solid out of 5 the test is 6 > 5 and he
    // counts as drawn; exactly half does not, nor does a player with no model to count, where it
    // is 0 > 0.
    float solid = 0;
    float whole = 0;
    for (const Ref<Model>& model : player.GetAllInTree<Model>()) {
        if (!model->running() || model->object().layer() == Kelvro::Layers::kMarkerLayer) continue;
        const Vec3 size = model->WorldBounds().max - model->WorldBounds().min;
        const float volume = size.x * size.y * size.z;
        whole += volume;
        if (model->opacity >= kSolidEnough) solid += volume;
    }
    return solid * 2 > whole;
}

// Casts 64 * 36 = 2304 rays, so a missing or faint player is ruled out first. 576 rays on him give
// 0.25. A lens within his body makes each ray answer "player", hence a share of 1.
float ShareOfViewOnPlayer(const Camera& camera, const std::vector<Ref<Collider>>& around) {
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    if (!player || !IsPlayerDrawn(*player)) return 0;
    int covered = 0;
    for (int row = 0; row < kSamplesDown; ++row) {
        for (int column = 0; column < kSamplesAcross; ++column) {
            // The half puts each sample in the middle of its cell: column 0 looks at 0.5 / 64 of
            // the width, not at the very edge.
            const Ray ray = camera.ViewportRay({(static_cast<float>(column) + 0.5f) / kSamplesAcross,
                                                (static_cast<float>(row) + 0.5f) / kSamplesDown});
            if (AimOf(ray, around, kCoverReach) == "player") ++covered;
        }
    }
    return static_cast<float>(covered) / (kSamplesAcross * kSamplesDown);
}

// Needs at least one time, which `Bench` ensures by refusing fewer than one frame. With 100 times
// the median is at index 50 and p99 at (9900 - 1) / 100 = 98, just below the worst; with a single
// time all four figures are the same.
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
            // Being listed is not enough: an entry may have no menu, or one that is switched off.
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
        // Health without an `Actor` is passed over; the dead are still listed, with `alive` false.
        if (actor && actor->Side != Kelvro::kPlayerSide) enemies.push_back(Describe(*health));
    }
    return enemies;
}

std::optional<CameraInfo> PlayCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Object& eye = camera->object();
    // Found once for the eye's position and used three times: for `inside`, for the aim and for
    // the sampled share.
    const std::vector<Ref<Collider>> around = ShapesAround(eye.position());
    const bool inside = std::ranges::any_of(around, [](const Ref<Collider>& shape) {
        // A body part's trigger with no known owner above it also comes out as "scenery", so
        // triggers are ruled out here.
        return OwnerOf(shape->object()) == "scenery" && !shape->isTrigger();
    });
    return CameraInfo{eye.position(), inside, AimOf({eye.position(), eye.forward()}, around),
                      ShareOfViewOnPlayer(*camera, around)};
}

void Shot(Game& game, const std::string& pngPath) {
    game.renderer().Capture().SavePng(pngPath);
}

// The step runs inside the callback given to `Draw`, and `Finish` ends the frame. Time spent in
// `beforeFrame` is measured on both clocks and taken off: a frame of 20 ms with 4 ms in the hook
// is recorded as 16.
BenchResult Bench(Game& game, int frames, const std::function<void()>& beforeFrame) {
    using Stopwatch = std::chrono::steady_clock;
    const auto msSince = [](Stopwatch::time_point start) {
        return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    };
    if (frames < 1) throw Failure("There must be at least one frame");
    Renderer& renderer = game.renderer();
    // A player's game has been drawing all along; the driver's first frame would upload the whole scene.
    renderer.Draw();
    // Waits for that drawing to end, or its leftover work would count towards the first timed
    // frame.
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
            // `before` was read ahead of the hook, so the hook's time comes off and the step alone
            // is left.
            simulation.push_back(msSince(before) - untimedMs);
        });
        // A frame is over only when the rasteriser is done, so this wait must come before the
        // clocks are read.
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
