#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver/actions.h"
#include "drive/driver/observations.h"

namespace zv::drive {

/// A test that plays the real game through its controls. A step that cannot be done throws and so ends the test, and
/// any logged error fails it.
class Journey : public ::testing::Test {
protected:
    ~Journey() override;

    /// Starts the game; one that is running is quit first, and its save is forgotten.
    void Launch(Options options = {});
    Game& game() { return *game_; }

    void Wait(float seconds) { game().Wait(seconds); }
    /// Waits until the control can be tapped, then taps it.
    void Tap(const std::string& name, const std::string& which = {});
    void PressBack();
    void UntilScene(const std::string& name) { Until(game(), Condition::Scene, name); }
    void UntilMenu(const std::string& name) { Until(game(), Condition::Menu, name); }
    void UntilPopup(const std::string& name) { Until(game(), Condition::Popup, name); }
    void UntilStep(const std::string& name) { Until(game(), Condition::Step, name); }
    void UntilText(const std::string& text) { Until(game(), Condition::Text, text); }
    /// Lets the autopilot play until the condition holds.
    void PlayUntil(const std::function<bool()>& condition, float maxSeconds = 90, bool immortal = false);
    static bool Shows(const std::string& text) { return Holds(Condition::Text, text); }

    /// Saves a picture as NAME.png when the ZAVOZODER_SHOTS variable names a folder.
    void Snap(const std::string& name);
    /// Runs on, with a `Snap` at each interval.
    void Film(const std::string& name, int frames, float interval);

private:
    void End();

    std::optional<Game> game_;
};

}  // namespace zv::drive
