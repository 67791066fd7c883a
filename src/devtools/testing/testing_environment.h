#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

// Small instruments for measuring and steering a level.
namespace zv::TestingEnviroment {

/// Shortcuts on the save, for any panel.
class CommonTests : public Behaviour<CommonTests> {
public:
    void clearPref() const;
    void add1000Coin() const;
    void zeroCoin() const;
};

/// Keeps the frame-rate label across scenes in the testing mode, and else removes its own object.
class FPSController : public Behaviour<FPSController> {
public:
    Ref<Object> FPS;

private:
    void OnCreate() override;
};

/// Writes the mean frame rate into its object's text. The label stands still while game time does.
class FPSTest : public Behaviour<FPSTest> {
public:
    float updateInterval = 0.5f;
    float fpsRate = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ui::Text> txt_;
    float accum_ = 0;
    int frames_ = 0;
    float timeleft_ = 0;
};

/// Measures the game time between two presses of its button.
class StopWatch : public Behaviour<StopWatch> {
public:
    Ref<ui::Text> startEndTxt;
    Ref<ui::Text> timerTxt;
    bool istimerStart = false;
    float levelStartTime = 0;
    float totalSession = 0;
    std::string finalTime;

    void timerToggleButton();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowAction() const;
};

/// Shows the current episode and level, and holds the shortcuts of cover levels and the flag run.
class LevelsInfoSetter : public Behaviour<LevelsInfoSetter> {
public:
    /// Either may be unset.
    Ref<ui::Text> lblEpisode;
    Ref<ui::Text> lblLevel;

    /// Holds the trigger down, or lets it go, in a cover level or the flag run.
    void EnableFire() const;
    // These two are for the flag run.
    void OnSetDifficulty(float damagePercentage) const;
    /// Puts the runner close to the flag.
    void OnWin() const;

private:
    void OnEnable() override;
};

}  // namespace zv::TestingEnviroment

namespace zv::Testing {

class DebugTag : public Behaviour<DebugTag> {
public:
    /// Logs its object's tag, as an error.
    void debugTag() const { Log::Error("{}", object().tag()); }
};

}  // namespace zv::Testing

namespace zv::Characters {

/// Logs its object's distance from the player every frame. Add it to whatever is being measured.
class ForTesting : public Behaviour<ForTesting> {
public:
    Ref<Object> player;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace zv::Characters
