#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zv {

/// Names a started sequence or delayed call. The default value names none.
enum class SequenceId : std::uint64_t {};

/// Something a sequence can `co_await`; made by the functions below.
class Wait {
public:
    enum class Kind { GameTime, RealTime, PacedRealTime, EndOfFrame, PhysicsStep, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return seconds < 0; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

/// Game time. Zero resumes next frame even while paused; a negative time does not wait.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Real time counted from when the previous such wait was due, so a loop of short waits keeps its pace by resuming
/// several times in a frame.
inline Wait Milliseconds(int count) {
    return Wait(Wait::Kind::PacedRealTime, count / 1000.0);
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
/// Asked once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// A routine that can wait. It does nothing until it is started (`Component::StartSequence`, `Component::StartTask`,
/// `StartDetached`) or awaited by another sequence. Take parameters by value.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Runs a sequence that belongs to nobody and outlives objects and scenes. It takes `Ref`s and values, never `this`.
SequenceId StartDetached(Sequence sequence);
/// Stops a sequence, task or delayed call. One that stops itself runs on to its next wait.
void Stop(SequenceId sequence);
bool IsRunning(SequenceId sequence);

}  // namespace zv
