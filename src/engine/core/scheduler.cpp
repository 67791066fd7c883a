/*
 * Runs coroutines as jobs in a list. Start runs a new one up to its first wait, Suspend records in
 * the running job what it waits for, and Resume goes through the list and advances the jobs that
 * are due at that moment. Stop only marks a job as over; its frame lives until FreeEnded or
 * StopAll.
 */
#include "engine/core/scheduler.h"

#include "engine/core/object.h"

namespace zv {
namespace {

/// Frame times are floats, so sixty sixtieths may fall a hair short of a second.
constexpr double kTolerance = 1e-5;

}  // namespace

SequenceId Scheduler::Start(Sequence sequence, Ref<Component> owner, Lifetime lifetime) {
    // Read before the move below, which empties the sequence.
    const std::coroutine_handle<> start = sequence.handle_;
    Job& job = jobs_.emplace_back(Job{SequenceId{++lastId_}, std::move(sequence), owner, lifetime, start});
    Advance(job);
    return job.id;
}

void Scheduler::Stop(SequenceId id) {
    const auto job = std::ranges::find(jobs_, id, &Job::id);
    if (job != jobs_.end()) job->over = true;
}

bool Scheduler::IsRunning(SequenceId id) const {
    const auto job = std::ranges::find(jobs_, id, &Job::id);
    return job != jobs_.end() && IsAlive(*job);
}

void Scheduler::StopSequencesOf(const Component& owner) {
    for (Job& job : jobs_) {
        if (job.lifetime == Lifetime::WhileActive && job.owner.id() == owner.id()) job.over = true;
    }
}

void Scheduler::StopOrphans() {
    // This is final: a WhileActive job whose owner is inactive now stays ended even if the owner
    // is switched on again.
    for (Job& job : jobs_) job.over = !IsAlive(job);
}

void Scheduler::StopAll() {
    std::list<Job> ended = std::exchange(jobs_, {});
}

bool Scheduler::IsAlive(const Job& job) {
    if (job.over) return false;
    if (job.lifetime == Lifetime::Detached) return true;
    const Component* owner = job.owner.get();
    return owner && !owner->doomed() && (job.lifetime == Lifetime::WhileAlive || owner->object().active());
}

void Scheduler::Resume(Moment moment) {
    ++pass_;
    for (Job& job : jobs_) {
        while (IsAlive(job) && IsDue(job, moment)) {
            job.catchingUp = job.kind == Wait::Kind::PacedRealTime;
            Advance(job);
        }
    }
    FreeEnded();
}

void Scheduler::FreeEnded() {
    jobs_.remove_if([](const Job& job) { return !IsAlive(job); });
}

bool Scheduler::IsDue(Job& job, Moment moment) const {
    using enum Wait::Kind;
    if (job.kind == EndOfFrame) return moment == Moment::EndOfFrame && job.parkedInPass != pass_;
    // Compares passes and not frames, so that a loop of such waits can go on at each of several
    // physics steps in one frame, yet only once per step.
    if (job.kind == PhysicsStep) return moment == Moment::AfterPhysicsStep && job.parkedInPass != pass_;

    const Clock& clock = Use<Clock>();
    if (moment != Moment::AfterUpdate || (job.parkedInFrame == clock.frame && !job.catchingUp)) return false;
    if (job.kind != Condition) return job.due <= (job.kind == GameTime ? clock.now : clock.realNow) + kTolerance;

    bool holds = false;
    bool answered = false;
    Guarded(job.owner.get(), [&] {
        holds = job.condition();
        answered = true;
    });
    // A condition that throws leaves answered false, which ends the job instead of asking again
    // next frame.
    job.over |= !answered;
    return holds;
}

void Scheduler::Advance(Job& job) {
    // A sequence can start another while it runs, so the outer job is put back for its own next
    // Suspend.
    Job* const outer = std::exchange(running_, &job);
    Guarded(job.owner.get(), [&] {
        job.waiter.resume();
        if (!job.sequence.handle_.done()) return;
        job.over = true;
        job.sequence.await_resume();
    });
    running_ = outer;
}

void Scheduler::Suspend(Wait& wait, std::coroutine_handle<> waiter) {
    const Clock& clock = Use<Clock>();
    Job& job = *running_;
    // Milliseconds(5) parked at 0 is due at 0.005. If the next frame comes at 0.016, it resumes
    // and parks for 0.010, then 0.015, then 0.020, so the loop runs three times in that frame. A
    // paced wait of zero would stay due forever, so it ends the catching up.
    job.catchingUp &= wait.kind == Wait::Kind::PacedRealTime && wait.seconds > 0;
    const double from = job.catchingUp ? job.due : wait.kind == Wait::Kind::GameTime ? clock.now : clock.realNow;
    job.waiter = waiter;
    job.kind = wait.kind;
    job.due = from + wait.seconds;
    job.condition = std::move(wait.condition);
    job.parkedInFrame = clock.frame;
    job.parkedInPass = pass_;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Use<Scheduler>().Suspend(*this, waiter);
}

SequenceId StartDetached(Sequence sequence) {
    return Use<Scheduler>().Start(std::move(sequence), {}, Scheduler::Lifetime::Detached);
}

void Stop(SequenceId sequence) {
    Use<Scheduler>().Stop(sequence);
}

bool IsRunning(SequenceId sequence) {
    return Use<Scheduler>().IsRunning(sequence);
}

}  // namespace zv
