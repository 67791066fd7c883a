/*
 * Carries out a component's requests to the lifecycle and the scheduler, and numbers the concrete
 * component classes. Delayed calls are small coroutines started as tasks, so they follow the rules
 * of tasks and end with the component. The class numbers index the answers that each type filter
 * remembers.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <atomic>

#include "engine/core/lifecycle.h"
#include "engine/core/scheduler.h"

namespace zv {
namespace {

std::size_t typeCount = 0;

/// "Door" for `zv::game::Door` and for a pointer to it.
std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = full ? full.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Searching back from the first `<` skips colons in template arguments: `zv::Pool<zv::Door>`
    // gives `Pool<zv::Door>`. Without a colon, `npos + 1` wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

Sequence CallOnce(float seconds, std::function<void()> call) {
    co_await Seconds(std::max(seconds, 0.0f));
    call();
}

Sequence CallRepeatedly(float firstAfter, float interval, std::function<void()> call) {
    // Each due time follows from the one before, not from when the call ran, so delays do not add
    // up: 1 and 0.5 give 1, 1.5 and 2 seconds after the start. Calls that are overdue follow one
    // another after tiny waits.
    for (float due = Time::now() + firstAfter;; due += interval) {
        co_await Seconds(std::max(due - Time::now(), 1e-6f));
        call();
    }
}

}  // namespace

ComponentType::ComponentType(const std::type_info& info, int updateOrder, bool physics, bool update, bool late)
    : name(ShortName(info)), index(typeCount++), updateOrder(updateOrder), ticks{physics, update, late} {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A constructor may choose the starting value, before there is an object.
    if (object_) Use<Lifecycle>().Reconcile(*this);
}

// Needs the object, so unlike `SetEnabled` it cannot be used in a constructor. An empty id means
// that nothing was started.
SequenceId Component::StartSequence(Sequence sequence) {
    if (!object_->active() || doomed()) return {};
    return Use<Scheduler>().Start(std::move(sequence), this, Scheduler::Lifetime::WhileActive);
}

void Component::StopSequences() {
    Use<Scheduler>().StopSequencesOf(*this);
}

SequenceId Component::StartTask(Sequence sequence) {
    if (object_->inTemplate() || doomed()) return {};
    return Use<Scheduler>().Start(std::move(sequence), this, Scheduler::Lifetime::WhileAlive);
}

SequenceId Component::CallAfter(float seconds, std::function<void()> call) {
    return StartTask(CallOnce(seconds, std::move(call)));
}

SequenceId Component::CallEvery(float firstAfter, float interval, std::function<void()> call) {
    return StartTask(CallRepeatedly(firstAfter, interval, std::move(call)));
}

// The mark is part of `state_`, which copying leaves out, so a copied component has to call this
// again.
void Component::WatchMoves() {
    state_.watchesMoves = true;
    object_->watched_ = true;
}

detail::TypeFilter::TypeFilter(bool (*test)(const Component&)) : test_(test) {
    static std::atomic<std::size_t> filterCount = 0;
    id_ = filterCount++;
}

bool detail::TypeFilter::Learn(const Component& component) {
    // Asking for the type may itself register the class, so it comes before `typeCount` is read;
    // the resized table then has room for this index.
    const std::size_t index = component.type().index;
    if (index >= answers_.size()) answers_.resize(typeCount, -1);
    answers_[index] = test_(component);
    return answers_[index];
}

void detail::ThrowMissing(const std::type_info& pointerType) {
    throw MissingReference(
        fmt::format("Missing reference: the {} is destroyed or was never set", ShortName(pointerType)));
}

}  // namespace zv
