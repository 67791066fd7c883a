/*
 * Records an event for each play-time milestone that is switched on. One sequence walks the
 * milestones in order, and ends early when there is no `ZuntAnalysisManager`.
 */
#include "services/analytics/zunt_session_analytics_manager.h"

#include "engine/platform/outside/local_records.h"
#include "services/analytics/zunt_analysis_manager.h"

namespace zv {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kFirstTick = 1;

}  // namespace

void ZuntSessionAnalyticsManager::SendAnalytics(std::string_view event) {
    // Without a manager the event is still recorded; a manager with `sendAnalytics` off holds it
    // back.
    if (ZuntAnalysisManager::instance && !ZuntAnalysisManager::instance->sendAnalytics) return;
    Use<Analytics>().Record({AnalyticsSink::Service, std::string(event)});
}

Sequence ZuntSessionAnalyticsManager::CountMinutes() {
    co_await RealSeconds(kStartDelay);
    if (!ZuntAnalysisManager::Instance()) co_return;
    co_await RealSeconds(kFirstTick);

    int minutesPassed = 0;
    for (const SessionThreshold threshold : AllValues<SessionThreshold>()) {
        const Milestone& milestone = milestones[static_cast<int>(threshold)];
        // Waits only for the gap since the previous milestone: from 5 to 10 minutes that is 300
        // seconds.
        co_await RealSeconds(60.0f * static_cast<float>(milestone.minutes - minutesPassed));
        // Set before the `isOn` test, so that the time of a skipped milestone is not waited for
        // again.
        minutesPassed = milestone.minutes;
        if (!milestone.isOn) continue;
        SendAnalytics(ToText(threshold));
        currentMinutes = milestone.minutes;
        milestone.onReached();
    }
}

}  // namespace zv
