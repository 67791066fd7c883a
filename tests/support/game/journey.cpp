#include "support/game/journey.h"

#include "engine/input/input.h"

namespace zv::drive {

Journey::~Journey() {
    End();
}

void Journey::End() {
    if (!game_) return;
    game_->Quit();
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

void Journey::Snap(const std::string& name) {
    if (const char* folder = std::getenv("ZAVOZODER_SHOTS")) Shot(game(), fmt::format("{}/{}.png", folder, name));
}

}  // namespace zv::drive
