/*
 * Turns each log call into an entry that names the owner of the running callback, and feeds it to
 * the living sinks. It goes to stderr when there are none or when a sink logs while being fed,
 * which would otherwise recurse. The sink list, the feeding flag and the owner's id are shared
 * without a lock, so they must not be used from two threads at once.
 */
#include "engine/core/log.h"

#include "engine/core/object.h"

namespace zv {
namespace {

std::vector<const LogSink*> sinks;
bool feedingSinks = false;
EntityId callbackOwner = 0;

std::string DescribeCallbackOwner() {
    // Held as an id, not a pointer, so an owner removed during its own callback resolves to
    // nothing.
    const Entity* owner = detail::Resolve(callbackOwner);
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        return fmt::format("{} on {}", component->type().name, component->object().path());
    }
    return owner ? static_cast<const Object*>(owner)->path() : std::string();
}

}  // namespace

LogSink::LogSink(std::function<void(const LogEntry&)> onEntry) : onEntry_(std::move(onEntry)) {
    sinks.push_back(this);
}

LogSink::~LogSink() {
    std::erase(sinks, this);
}

void Log::Write(LogType type, std::string text) {
    const LogEntry entry{type, std::move(text), DescribeCallbackOwner()};
    if (sinks.empty() || feedingSinks) {
        fmt::print(stderr, "{}\n", Describe(entry));
        return;
    }
    feedingSinks = true;
    // Goes by index, since a sink that registers another one may move the vector's storage.
    for (std::size_t i = 0; i < sinks.size(); ++i) Guarded(nullptr, [&] { (*sinks[i])(entry); });
    feedingSinks = false;
}

std::string Log::Describe(const LogEntry& entry) {
    // Indexed by `LogType`, so the order must match that enumeration.
    static constexpr const char* kLabels[] = {"info", "warning", "error", "assert", "exception"};
    const std::string line = fmt::format("{}: {}", kLabels[static_cast<int>(entry.type)], entry.text);
    return entry.where.empty() || entry.type == LogType::Message ? line : fmt::format("{} ({})", line, entry.where);
}

void detail::ReportException() {
    try {
        // Rethrows the exception being handled, so this must be called from within a `catch`
        // block.
        throw;
    } catch (const std::exception& exception) {
        Log::Write(LogType::Exception, exception.what());
    }
}

// Scopes nest: each remembers the outer owner and puts it back at its end.
detail::CallbackScope::CallbackScope(const Entity* owner)
    : outer_(std::exchange(callbackOwner, owner ? owner->id() : 0)) {}

detail::CallbackScope::~CallbackScope() {
    callbackOwner = outer_;
}

}  // namespace zv
