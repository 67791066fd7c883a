/*
 * Queues scene loads, carries them out and builds templates on demand. Scenes::Load and
 * LoadAdditive note down a scene's index, and RunPendingLoads later unloads and builds what was
 * asked for. Build points the lifecycle's targetScene at the scene while its function runs,
 * whereas Activate moves it until further notice. Templates have a table of their own, where
 * LoadTemplate builds an entry on first use and again once the built object is gone.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene_table.h"
#include "engine/core/scheduler.h"

namespace zv {
namespace {

SceneTable& Table() {
    return Use<SceneTable>();
}

std::optional<int> RequireScene(std::string_view name) {
    const int index = Table().IndexOf(name);
    if (index >= 0) return index;
    Log::Error("There is no scene \"{}\"", name);
    return std::nullopt;
}

struct TemplateTable : System {
    struct Entry {
        std::function<Ref<Object>()> build;
        Ref<Object> built;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

int SceneTable::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

const std::string& SceneTable::NameOf(int index) const {
    static const std::string kNone;
    return index < 0 ? kNone : scenes[index].name;
}

void SceneTable::RunPendingLoads() {
    // Both kinds of request are taken out before anything runs, so a load asked for by a farewell,
    // a handler or a build waits for the next call.
    const std::vector<int> additions = std::exchange(pendingAdditions, {});
    if (const std::optional<int> index = std::exchange(pendingReplacement, std::nullopt)) {
        // The additions were asked for by scenes that are now going.
        UnloadAll();
        lastReplacing = *index;
        // Comes before Build, which puts back the targetScene it found: that has to be the new
        // scene, not one just unloaded.
        Activate(*index);
        Use<Clock>().sceneLoadedAt = Use<Clock>().now;
        Build(*index);
        return;
    }
    for (const int index : additions) {
        // A scene asked for twice is built once: the first Build sets loaded, and the second
        // request finds it set.
        if (!scenes[index].loaded) Build(index);
    }
}

void SceneTable::UnloadAll() {
    Lifecycle& lifecycle = Use<Lifecycle>();
    const auto goes = [](SceneId scene) { return scene != kPersistentScene; };
    // A farewell may make new objects, which go too.
    while (std::ranges::any_of(lifecycle.roots(), [&](const Object* root) { return goes(root->scene()); })) {
        lifecycle.DoomRoots(goes);
        lifecycle.Sweep();
    }
    // Runs after the sweep, so handlers of unloaded find the objects of all the replaced scenes
    // gone.
    for (int index = 0; index < std::ssize(scenes); ++index) MarkUnloaded(index);
}

void SceneTable::MarkUnloaded(int index) {
    if (std::exchange(scenes[index].loaded, false)) unloaded(scenes[index].name);
}

void SceneTable::Activate(int index) {
    active = index;
    Use<Lifecycle>().targetScene = SceneId{index};
}

void SceneTable::Build(int index) {
    Lifecycle& lifecycle = Use<Lifecycle>();
    // With scene 0 active and scene 2 added, targetScene goes from 0 to 2 and back to 0, so roots
    // made later join scene 0.
    const SceneId outer = std::exchange(lifecycle.targetScene, SceneId{index});
    lifecycle.Hold();
    Guarded(nullptr, scenes[index].build);
    lifecycle.targetScene = outer;
    // Set before the objects wake, so that IsLoaded already answers true in their first callbacks.
    scenes[index].loaded = true;
    lifecycle.WakeHeld();
    loaded(scenes[index].name);
}

void Scenes::Define(std::string name, std::function<void()> build) {
    if (IsDefined(name)) return Log::Error("The scene \"{}\" is defined twice", name);
    Table().scenes.push_back({std::move(name), std::move(build)});
}

bool Scenes::IsDefined(std::string_view name) {
    return Table().IndexOf(name) >= 0;
}

void Scenes::Load(std::string_view name) {
    if (const std::optional<int> index = RequireScene(name)) Load(*index);
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(Table().scenes)) return Log::Error("There is no scene number {}", index);
    Table().pendingReplacement = index;
}

void Scenes::LoadAdditive(std::string_view name) {
    if (const std::optional<int> index = RequireScene(name)) Table().pendingAdditions.push_back(*index);
}

bool Scenes::IsLoaded(std::string_view name) {
    const int index = Table().IndexOf(name);
    return index >= 0 && Table().scenes[index].loaded;
}

void Scenes::Merge(std::string_view from, std::string_view into) {
    if (!IsLoaded(from) || !IsLoaded(into) || from == into) {
        return Log::Error("Cannot merge \"{}\" into \"{}\": they must be two loaded scenes", from, into);
    }
    SceneTable& table = Table();
    const int source = table.IndexOf(from);
    const int target = table.IndexOf(into);
    Lifecycle& lifecycle = Use<Lifecycle>();
    for (Object* root : lifecycle.roots()) {
        if (root->scene() == SceneId{source}) lifecycle.MoveToScene(*root, SceneId{target});
    }
    // Comes before MarkUnloaded, so handlers of unloaded already see the new active scene and new
    // roots no longer join the emptied one.
    if (table.active == source) table.Activate(target);
    table.MarkUnloaded(source);
}

const std::string& Scenes::activeName() {
    return Table().NameOf(Table().active);
}

int Scenes::activeIndex() {
    return Table().active;
}

const std::string& Scenes::lastReplacingName() {
    return Table().NameOf(Table().lastReplacing);
}

Event<const std::string&>& Scenes::loaded() {
    return Table().loaded;
}

Event<const std::string&>& Scenes::unloaded() {
    return Table().unloaded;
}

// Remembering the scene found here lets scopes nest: the inner one puts back the persistent scene,
// the outer one the scene before.
PersistentScope::PersistentScope() : outer_(std::exchange(Use<Lifecycle>().targetScene, kPersistentScene)) {}

PersistentScope::~PersistentScope() {
    Use<Lifecycle>().targetScene = outer_;
}

void DefineTemplate(std::string name, std::function<Ref<Object>()> build) {
    // Defining a name again also drops the handle to what was built, so the next LoadTemplate runs
    // the new function.
    Use<TemplateTable>().entries[std::move(name)] = {std::move(build)};
}

Ref<Object> LoadTemplate(std::string_view name) {
    auto& entries = Use<TemplateTable>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) return {};
    TemplateTable::Entry& entry = found->second;
    if (!entry.built || entry.built->doomed()) entry.built = entry.build();
    return entry.built;
}

}  // namespace zv
