#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/platform/outside/journal.h"

// The services that only take note: each writes JSON lines into the data folder and contacts nobody.

namespace zv {

/// Where an analytics event is meant to go.
NAMED_ENUM(AnalyticsSink, Engine, Service)

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    AnalyticsSink sink{};
    std::string name;
    std::vector<Parameter> parameters;
};

/// `Use<Analytics>()`; writes "analytics.jsonl".
class Analytics : public System {
public:
    void Record(AnalyticsEvent event);
    /// The latest events, oldest first.
    const std::deque<AnalyticsEvent>& recent() const { return recent_; }

private:
    Journal journal_{DataPath("analytics.jsonl")};
    std::deque<AnalyticsEvent> recent_;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::hours dueIn{};
    /// Handed back to the game when it is opened from the notification.
    std::string customData;
};

/// What a phone would be asked to do: `Use<DeviceRequests>()`; writes "requests.jsonl".
class DeviceRequests : public System {
public:
    void Schedule(const Notification& notification);
    /// Asks the store to let the player review the game.
    void RequestReview();

private:
    Journal journal_{DataPath("requests.jsonl")};
};

}  // namespace zv
