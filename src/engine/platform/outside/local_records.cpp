/*
 * Turns analytics events and device requests into one JSON line each and appends it to the owner's
 * journal. TimeJson and ParameterJson build fragments for the format strings, and Record also
 * keeps the event in a bounded list in memory.
 */
#include "engine/platform/outside/local_records.h"

#include <fmt/chrono.h>

#include "engine/core/json.h"

namespace zv {
namespace {

constexpr std::size_t kRecentEvents = 256;

// Rounds down to the whole second and writes UTC, with no zone suffix.
std::string TimeJson(Time::WallTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    return fmt::format("\"{:%Y-%m-%dT%H:%M:%S}\"", fmt::gmtime(static_cast<std::time_t>(seconds.count())));
}

std::string ParameterJson(const AnalyticsEvent::Parameter& parameter) {
    const auto* text = std::get_if<std::string>(&parameter.value);
    return fmt::format("{}:{}", QuoteJson(parameter.name),
                       text ? QuoteJson(*text) : fmt::to_string(std::get<double>(parameter.value)));
}

}  // namespace

void Analytics::Record(AnalyticsEvent event) {
    std::vector<std::string> parameters;
    for (const AnalyticsEvent::Parameter& parameter : event.parameters) parameters.push_back(ParameterJson(parameter));
    // Doubled braces print as one, so an event without parameters still ends in
    // `"parameters":{}}`.
    journal_.Append(fmt::format(R"({{"time":{},"sink":"{}","event":{},"parameters":{{{}}}}})",
                                TimeJson(Time::wallClock()), ToText(event.sink), QuoteJson(event.name),
                                fmt::join(parameters, ",")));

    if (recent_.size() == kRecentEvents) recent_.pop_front();
    // Moved last, as the journal line is built from the event's fields.
    recent_.push_back(std::move(event));
}

void DeviceRequests::Schedule(const Notification& notification) {
    // `due` is absolute: asked at 09:30 with 24 hours to go, it says 09:30 on the next day.
    journal_.Append(fmt::format(R"({{"time":{},"request":"notification","due":{},"title":{},"text":{},"data":{}}})",
                                TimeJson(Time::wallClock()), TimeJson(Time::wallClock() + notification.dueIn),
                                QuoteJson(notification.title), QuoteJson(notification.text),
                                QuoteJson(notification.customData)));
}

void DeviceRequests::RequestReview() {
    journal_.Append(fmt::format(R"({{"time":{},"request":"review"}})", TimeJson(Time::wallClock())));
}

}  // namespace zv
