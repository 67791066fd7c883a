#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv::Vantor {

/// The level's clock, on the root of the HUD. When it runs out it ends a story, maze or roof-top level.
class CountDownTimmer : public Behaviour<CountDownTimmer> {
public:
    /// The level's full time, in seconds.
    float time = 0;
    Ref<ui::Text> timmerText;
    /// What is left.
    int minutes = 0;
    int seconds = 0;
    bool canTimerRun = true;

    void setupTimmer(float target);
    /// Winds the clock back to `time`.
    void setupTimmer();
    /// Counts down from the full time; the first second goes at once.
    void startTimmer();
    void stopTimmer() { canTimerRun = false; }
    /// Starts a stopped clock with the full time.
    void resumeTime();
    /// Starts a stopped clock with what was left, or with the full time when nothing was.
    void resumeAfterRevive();
    bool isTimeOut() const { return minutes <= 0 && seconds <= 0; }
    /// A short cut to the last ten seconds.
    void lastSeconds();
    static void callManager();

private:
    void Run();
    Sequence Count();
    void Show() const;

    SequenceId timmerRutine_{};
};

}  // namespace zv::Vantor
