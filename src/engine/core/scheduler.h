#pragma once

#include <list>
#include <vector>

#include "engine/core/world.h"

namespace zv {

/// The clocks behind `Time`, kept in double precision so that hours of play do not drift.
struct Clock : System {
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    /// Game time that no physics step has covered yet.
    double physicsBacklog = 0;
    float delta = 0;
    float realDelta = 0;
    /// The play scale; `stoppedBy` overrules it while any of them lives.
    float scale = 1;
    std::vector<Ref<const Component>> stoppedBy;
    bool held = false;
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
};

/// Runs every sequence, task and delayed call, in the order they were started. Internal to the core.
class Scheduler : public System {
public:
    enum class Lifetime { WhileActive, WhileAlive, Detached };
    enum class Moment { AfterUpdate, AfterPhysicsStep, EndOfFrame };

    SequenceId Start(Sequence sequence, Ref<Component> owner, Lifetime lifetime);
    void Stop(SequenceId id);
    bool IsRunning(SequenceId id) const;
    void StopSequencesOf(const Component& owner);
    /// Stops the sequences whose object is no longer active.
    void StopOrphans();
    // These two free the sequences' frames, so none may be running.
    void StopAll();
    void FreeEnded();

    void Resume(Moment moment);
    /// Parks the sequence that is running.
    void Suspend(Wait& wait, std::coroutine_handle<> waiter);

private:
    struct Job {
        SequenceId id;
        Sequence sequence;
        Ref<Component> owner;
        Lifetime lifetime;
        std::coroutine_handle<> waiter;

        Wait::Kind kind = Wait::Kind::GameTime;
        double due = 0;
        std::function<bool()> condition;
        std::uint64_t parkedInFrame = 0;
        std::uint64_t parkedInPass = 0;
        /// Resumed from a paced wait that fell due at `due`, so the next paced wait counts from there.
        bool catchingUp = false;
        bool over = false;
    };

    static bool IsAlive(const Job& job);
    bool IsDue(Job& job, Moment moment) const;
    void Advance(Job& job);

    /// A list, because jobs start other jobs while they run.
    std::list<Job> jobs_;
    Job* running_ = nullptr;
    std::uint64_t lastId_ = 0;
    std::uint64_t pass_ = 0;
};

}  // namespace zv
