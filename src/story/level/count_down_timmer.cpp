/*
 * Counts the level's time down second by second, shows it, and has the running mode wind up when
 * nothing is left. `Run` keeps a single `Count` task going; the other methods steer it by changing
 * `minutes`, `seconds` and `canTimerRun`, which the task reads afresh on each pass.
 */
#include "story/level/count_down_timmer.h"

#include "engine/ui/text.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/modes/mode_manager.h"

namespace zv::Vantor {
namespace {

constexpr int kSecondsInMinute = 60;
constexpr int kLastSeconds = 10;

}  // namespace

void CountDownTimmer::setupTimmer(float target) {
    time = target;
    setupTimmer();
}

void CountDownTimmer::setupTimmer() {
    // Fractions of a second are dropped: 125.7 gives 2 minutes and 5 seconds.
    minutes = static_cast<int>(time) / kSecondsInMinute;
    seconds = static_cast<int>(time) % kSecondsInMinute;
    Show();
}

void CountDownTimmer::startTimmer() {
    setupTimmer();
    Run();
}

void CountDownTimmer::resumeTime() {
    canTimerRun = true;
    startTimmer();
}

void CountDownTimmer::resumeAfterRevive() {
    // Counting on from 00 : 00 would time out again on the next frame, so a spent clock gets the
    // full time.
    if (isTimeOut()) return resumeTime();
    if (!std::exchange(canTimerRun, true)) Run();
}

void CountDownTimmer::lastSeconds() {
    minutes = 0;
    seconds = kLastSeconds;
}

void CountDownTimmer::callManager() {
    if (IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::RoofTop) && !RunningMode()->allEnemiesDead()) {
        RunningMode()->RequestSummary();
    }
}

// As a task it outlasts a cutscene that switches the HUD off.
void CountDownTimmer::Run() {
    // Two counters side by side would each take off a second.
    Stop(timmerRutine_);
    timmerRutine_ = StartTask(Count());
}

Sequence CountDownTimmer::Count() {
    while (canTimerRun) {
        co_await NextFrame();
        // Works in whole seconds to borrow across the minute: 1 minute and 0 seconds is 60 - 1 =
        // 59, shown as 00 : 59.
        const int left = std::max(minutes * kSecondsInMinute + seconds - 1, 0);
        minutes = left / kSecondsInMinute;
        seconds = left % kSecondsInMinute;
        Show();
        if (isTimeOut()) co_return callManager();
        co_await Seconds(1);
        // Jolts for 9 down to 1; at zero the task has already returned.
        if (minutes == 0 && seconds < kLastSeconds) VibrationManager::TriggerHeavyImpact();
    }
}

void CountDownTimmer::Show() const {
    if (timmerText) timmerText->text = fmt::format("{:02} : {:02}", minutes, seconds);
}

}  // namespace zv::Vantor
