#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace zv {

/// Where in the frame a system does its work. One frame is:
///
///   scene loads, Services, Input, Widgets,
///   for each physics step due: OnPhysicsStep, Physics,
///   Interpolation, OnUpdate, sequences and delayed calls, Timelines, Animation, OnLateUpdate,
///   Cameras, Effects, end-of-frame sequences, removal of what was destroyed, Layout, Audio, Storage.
///
/// Pending `OnStart` calls run before each kind of tick. Drawing happens between frames and changes nothing.
enum class Stage {
    Services,
    Input,
    Widgets,
    Physics,
    Interpolation,
    Timelines,
    Animation,
    Cameras,
    Effects,
    Layout,
    Audio,
    Storage
};

/// A part of the engine with state of its own. The world makes it on the first `Use` and ends it after every object.
class System {
public:
    virtual ~System() = default;
    System(const System&) = delete;

    /// Called at every stage of every frame; do your work at yours.
    virtual void Run(Stage) {}

protected:
    System() = default;
};

struct WorldSettings {
    Size screenSize{1280, 720};
    std::uint64_t seed = 1;
    /// Saves and logs go here. Empty: nothing is written.
    std::string dataDirectory;
    /// When set, the wall clock starts here and follows the world's real time instead of the machine's clock.
    std::optional<Time::WallTime> wallClock;
    /// The developers' testing mode.
    bool testing = false;
    /// Where remote values are fetched from. Empty: the shipped ones.
    std::string remoteConfigUrl;
};

/// Everything that runs: scenes, clocks and systems. One exists at a time, owned by the program or a test.
class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;

    static World& current();

    /// Runs one frame that took that much real time.
    void Step(float realSeconds);

    /// The stage that is running, if any.
    std::optional<Stage> stage() const { return stage_; }

    const WorldSettings& settings() const { return settings_; }
    void SetScreenSize(Size size) { settings_.screenSize = size; }
    /// Moves an injected wall clock on without running frames.
    void SkipWallClock(std::chrono::milliseconds time);

    /// The window has the keyboard and the pointer.
    bool focused() const { return focused_; }
    void SetFocused(bool focused);
    /// Not minimised, nor sent to the background by the system. A desktop window that only lost the focus is still in
    /// front.
    bool inForeground() const { return inForeground_; }
    void SetInForeground(bool inForeground);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The window lost the keyboard and pointer (false) or has them back (true).
    Event<bool> focusChanged;
    /// The game went to the background (false) or came back (true).
    Event<bool> foregroundChanged;
    /// The world is about to end; every object is still there.
    Event<> quitting;

    /// Takes ownership of a system and clears `slot` when it ends. Called by `Use`.
    void Install(System*& slot, std::unique_ptr<System> system);

private:
    struct Installed {
        System** slot;
        std::unique_ptr<System> system;
    };

    void RunStage(Stage stage);
    void RunPhysicsSteps();

    WorldSettings settings_;
    std::vector<Installed> systems_;
    std::optional<Stage> stage_;
    bool focused_ = true;
    bool inForeground_ = true;
    bool quitRequested_ = false;
};

namespace detail {
template <class T>
inline System* systemSlot = nullptr;
}

/// The current world's one `T`, made on first use.
template <class T>
T& Use() {
    if (!detail::systemSlot<T>) World::current().Install(detail::systemSlot<T>, std::make_unique<T>());
    return static_cast<T&>(*detail::systemSlot<T>);
}

/// In pixels.
inline Size ScreenSize() {
    return World::current().settings().screenSize;
}

}  // namespace zv
