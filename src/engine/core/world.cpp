/*
 * Runs the world frame by frame and keeps its clocks. Step advances the clock once, then takes
 * ticks, sequences and system stages through a fixed order, with as many physics steps in the
 * middle as the backlog of game time allows. The Time functions read and change the same Clock
 * system, so a new scale or stop reaches the frame's delta only at the next advance. Systems are
 * installed on first use and end in reverse order, while the world can still be found.
 */
#include "engine/core/world.h"

#include <ctime>

#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene_table.h"
#include "engine/core/scheduler.h"
#include "engine/core/ticker.h"

namespace zv {
namespace {

/// A longer frame counts as this much game time, so a hitch slows the game down instead of making it leap.
constexpr float kLongestGameFrame = 0.1f;

World* currentWorld = nullptr;

// Made on the first call, so registering works during static initialisation too. The resets stay
// in the list and run at the end of every later world as well.
std::vector<std::function<void()>>& GlobalResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

/// A holder that was destroyed without resuming no longer stops play.
bool AnyStopHolds(Clock& clock) {
    std::erase_if(clock.stoppedBy, [](const Ref<const Component>& holder) { return !holder; });
    return !clock.stoppedBy.empty();
}

void AdvanceClock(float realSeconds) {
    Clock& clock = Use<Clock>();
    // A negative or non-finite frame time counts as 0, so no clock runs backwards or turns into
    // NaN.
    clock.realDelta = std::isfinite(realSeconds) ? std::max(realSeconds, 0.0f) : 0;
    // At scale 1 a hitch of 0.5 s adds 0.1 s of game time but the full 0.5 s of real time.
    clock.delta = clock.held ? 0 : std::min(clock.realDelta, kLongestGameFrame) * Time::scale();
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.physicsBacklog += clock.delta;
    ++clock.frame;
}

}  // namespace

World::World(WorldSettings settings) : settings_(std::move(settings)) {
    if (currentWorld) throw std::logic_error("Only one world can exist at a time");
    // Set before the first Use below, which finds the world through current().
    currentWorld = this;
    // Made first, these end last.
    Use<Clock>();
    Use<Lifecycle>();
    Use<Scheduler>();
}

World::~World() {
    quitting();
    Lifecycle& lifecycle = Use<Lifecycle>();
    // Repeats until no root is left, since objects may create others while they are being
    // destroyed.
    while (!lifecycle.roots().empty()) {
        lifecycle.DoomRoots([](SceneId) { return true; });
        lifecycle.Sweep();
    }
    Use<Scheduler>().StopAll();
    for (const auto& reset : GlobalResets()) reset();
    while (!systems_.empty()) {
        // Taken out of the list first, so a system that its destructor brings into use can be
        // appended and is ended by a later pass.
        Installed last = std::move(systems_.back());
        systems_.pop_back();
        // The slot still points at the system while its destructor runs, so a Use from there does
        // not make a second one.
        last.system.reset();
        *last.slot = nullptr;
    }
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("There is no world");
    return *currentWorld;
}

void World::Install(System*& slot, std::unique_ptr<System> system) {
    slot = system.get();
    systems_.push_back({&slot, std::move(system)});
}

void World::Step(float realSeconds) {
    Ticker& ticker = Use<Ticker>();
    Scheduler& scheduler = Use<Scheduler>();

    AdvanceClock(realSeconds);
    Use<SceneTable>().RunPendingLoads();
    ticker.RunStarts();
    for (const Stage stage : {Stage::Services, Stage::Input, Stage::Widgets}) RunStage(stage);

    RunPhysicsSteps();
    RunStage(Stage::Interpolation);

    ticker.RunTick(Tick::Update);
    scheduler.Resume(Scheduler::Moment::AfterUpdate);
    ticker.RunStarts();
    for (const Stage stage : {Stage::Timelines, Stage::Animation}) RunStage(stage);

    ticker.RunTick(Tick::Late);
    for (const Stage stage : {Stage::Cameras, Stage::Effects}) RunStage(stage);

    scheduler.Resume(Scheduler::Moment::EndOfFrame);
    // Starts what the end-of-frame sequences enabled, ahead of this frame's Layout.
    ticker.RunStarts();
    Use<Lifecycle>().Sweep();
    for (const Stage stage : {Stage::Layout, Stage::Audio, Stage::Storage}) RunStage(stage);
}

// A system installed during a stage goes to the end of the list and still runs in that stage.
// Between stages, as during component ticks, stage() is empty.
void World::RunStage(Stage stage) {
    stage_ = stage;
    // By index, because a system may bring another into use.
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded(nullptr, [&] { systems_[i].system->Run(stage); });
    stage_.reset();
}

void World::RunPhysicsSteps() {
    Clock& clock = Use<Clock>();
    clock.inPhysicsStep = true;
    // A backlog of 0.05 s gives two steps and leaves 0.01 s for later frames. A stop made inside a
    // step does not cancel the steps already due.
    while (clock.physicsBacklog >= Time::kPhysicsStep) {
        clock.physicsBacklog -= Time::kPhysicsStep;
        Use<Ticker>().RunTick(Tick::Physics);
        RunStage(Stage::Physics);
        Use<Scheduler>().Resume(Scheduler::Moment::AfterPhysicsStep);
    }
    clock.inPhysicsStep = false;
}

void World::SkipWallClock(std::chrono::milliseconds time) {
    if (settings_.wallClock) *settings_.wallClock += time;
}

void World::SetFocused(bool focused) {
    // The new value is stored before the event fires, so listeners that ask focused() see it;
    // setting the same value again fires nothing.
    if (std::exchange(focused_, focused) != focused) focusChanged(focused);
}

void World::SetInForeground(bool inForeground) {
    if (std::exchange(inForeground_, inForeground) != inForeground) foregroundChanged(inForeground);
}

void detail::OnWorldEnd(std::function<void()> reset) {
    GlobalResets().push_back(std::move(reset));
}

float Time::delta() {
    return inPhysicsStep() ? kPhysicsStep : Use<Clock>().delta;
}
float Time::realDelta() {
    return Use<Clock>().realDelta;
}
float Time::now() {
    return static_cast<float>(Use<Clock>().now);
}
float Time::realNow() {
    return static_cast<float>(Use<Clock>().realNow);
}
float Time::sinceSceneLoad() {
    return static_cast<float>(Use<Clock>().now - Use<Clock>().sceneLoadedAt);
}
std::uint64_t Time::frame() {
    return Use<Clock>().frame;
}
bool Time::inPhysicsStep() {
    return Use<Clock>().inPhysicsStep;
}
float Time::stepFraction() {
    // A remainder of 0.01 s gives 0.5. The clamp matters inside physics steps, where more than one
    // step may still be due.
    return Clamp01(static_cast<float>(Use<Clock>().physicsBacklog) / kPhysicsStep);
}
float Time::scale() {
    Clock& clock = Use<Clock>();
    return AnyStopHolds(clock) ? 0 : clock.scale;
}
float Time::playScale() {
    return Use<Clock>().scale;
}

void Time::SetHeld(bool held) {
    Use<Clock>().held = held;
}

void Time::SetScale(float scale) {
    // A refused value leaves the old scale in place; 0 is accepted.
    if (!std::isfinite(scale) || scale < 0) return Log::Error("The time scale cannot be {}", scale);
    Use<Clock>().scale = scale;
}

void Time::Stop(const Component& holder) {
    std::vector<Ref<const Component>>& holders = Use<Clock>().stoppedBy;
    if (std::ranges::find(holders, Ref<const Component>(holder)) == holders.end()) holders.emplace_back(holder);
}

void Time::Resume(const Component& holder) {
    std::erase(Use<Clock>().stoppedBy, Ref<const Component>(holder));
}

bool Time::IsStopped() {
    return AnyStopHolds(Use<Clock>());
}

Time::WallTime Time::wallClock() {
    using namespace std::chrono;
    if (const std::optional<WallTime>& start = World::current().settings().wallClock) {
        // Uses unscaled real time, so the injected clock moves on through pauses and slow motion.
        return *start + round<milliseconds>(duration<double>(Use<Clock>().realNow));
    }
    const system_clock::time_point now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // The offset is the local zone's seconds east of UTC at this moment, 3600 for an hour ahead,
    // and turns UTC into local time.
    return WallTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace zv
