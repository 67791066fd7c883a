#pragma once

#include <array>
#include <string_view>

#include "engine/core/behaviour.h"

namespace zv {

NAMED_ENUM(SessionThreshold, Session_1_Minutes, Session_2_Minutes, Session_3_Minutes, Session_4_Minutes,
           Session_5_Minutes, Session_10_Minutes, Session_15_Minutes, Session_20_Minutes)

/// Reports how long the player has stayed, in real time, up to twenty minutes.
class ZuntSessionAnalyticsManager : public Behaviour<ZuntSessionAnalyticsManager> {
public:
    struct Milestone {
        int minutes = 0;
        bool isOn = true;
        Event<> onReached;
    };

    static inline Ref<ZuntSessionAnalyticsManager> instance;

    /// In the order of `SessionThreshold`.
    std::array<Milestone, 8> milestones{{{1}, {2}, {3}, {4}, {5}, {10}, {15}, {20}}};
    /// The last milestone reported.
    int currentMinutes = 0;

    static void SendAnalytics(std::string_view event);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { StartSequence(CountMinutes()); }
    Sequence CountMinutes();
};

}  // namespace zv
