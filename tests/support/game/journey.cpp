/*
 * Holds one running game at a time for a test and drives it by taps, keys and the autopilot.
 * Launch and the destructor both go through End, which quits the game, turns its logged errors
 * into test failures and then drops it.
 */
#include "support/game/journey.h"

#include "drive/driver/autoplay.h"
#include "engine/input/input.h"

namespace zv::drive {

Journey::~Journey() {
    End();
}

void Journey::End() {
    if (!game_) return;
    game_->Quit();
    // Copied after Quit, so that errors logged while quitting count too, and before the reset that
    // destroys the game.
    std::vector<std::string> errors = game_->errors();
    // A fault in a per-frame callback repeats; the first few tell the story.
    errors.resize(std::min<std::size_t>(errors.size(), 8));
    for (const std::string& error : errors) ADD_FAILURE() << "Logged " << error;
    game_.reset();
}

void Journey::Launch(Options options) {
    End();
    game_.emplace(std::move(options));
}

void Journey::Tap(const std::string& name, const std::string& which) {
    game().WaitUntil([&] { return Holds(Condition::Button, name) && !ControlsNamed(name, which).empty(); },
                     name + " " + which);
    drive::Tap(game(), name, which);
}

void Journey::PressBack() {
    PressKey(game(), Input::kBackKey);
}

void Journey::PlayUntil(const std::function<bool()>& condition, float maxSeconds, bool immortal) {
    Autopilot pilot(immortal);
    const auto playOn = [&] {
        // Tested before the pilot acts, so that it makes no further move once the condition holds.
        if (condition()) return true;
        pilot.Think();
        return false;
    };
    game().WaitUntil(playOn, "the autopilot", maxSeconds);
}

void Journey::Film(const std::string& name, int frames, float interval) {
    for (int frame = 0; frame < frames; ++frame, Wait(interval)) Snap(fmt::format("{}_{:02}", name, frame));
}

void Journey::Snap(const std::string& name) {
    if (const char* folder = std::getenv("ZAVOZODER_SHOTS")) Shot(game(), fmt::format("{}/{}.png", folder, name));
}

}  // namespace zv::drive
