/*
 * Turns what a script wants done into raw touch and key events, and steps the game so that it
 * takes them in. Controls are found through the ui queries by object name, handler name or
 * argument. Holds tests a condition at this moment, and Until repeats that test while the game
 * runs. Tap first makes sure that the touch would land on its control, then goes through TapAt to
 * Drag, which feeds the phases of the touch.
 */
#include "drive/driver/actions.h"

#include <charconv>

#include "drive/driver/observations.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"

namespace zv::drive {
namespace {

/// Apart from the ids that scripts give to fingers they hold down.
constexpr int kFinger = 1000;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::ranges::find(list, value) != list.end();
}

// The object's own name is enough when no argument is asked for, even without handlers. Otherwise
// one and the same handler must carry the argument, and either it or the control must have the
// name. A control PlayBtn bound to Open with "Map" answers to PlayBtn with Map and to Open with
// Map, but not to Open with Shop.
bool Answers(const ui::ControlInfo& control, const std::string& name, const std::string& argument) {
    if (control.name == name && argument.empty()) return true;
    return std::ranges::any_of(control.handlers, [&](const ui::HandlerName& handler) {
        return (handler.name == name || control.name == name) && (argument.empty() || handler.argument == argument);
    });
}

bool CanBeTapped(const ui::ControlInfo& control) {
    return control.interactable && !control.covered;
}

}  // namespace

std::vector<ui::ControlInfo> ControlsNamed(const std::string& name, const std::string& which) {
    const bool byIndex = which.starts_with('#');
    std::vector<ui::ControlInfo> controls = ui::VisibleControls();
    std::erase_if(controls,
                  [&](const ui::ControlInfo& control) { return !Answers(control, name, byIndex ? "" : which); });
    if (!byIndex) return controls;

    // Starts out of range on purpose: from_chars leaves the index alone when it cannot read a
    // number, so "#x" yields an empty list just as a too large index does.
    std::size_t index = controls.size();
    std::from_chars(which.data() + 1, which.data() + which.size(), index);
    if (index >= controls.size()) return {};
    return {controls[index]};
}

bool Holds(Condition condition, const std::string& value) {
    switch (condition) {
        case Condition::Scene: return Scenes::lastReplacingName() == value;
        case Condition::Menu: return Contains(OpenMenus(), value);
        case Condition::Popup: return Contains(OpenPopups(), value);
        case Condition::Step: return ModeStep() == value;
        case Condition::Button: return std::ranges::any_of(ControlsNamed(value), CanBeTapped);
        // Text is dealt with below by searching for a part of it, so "Win" is also found in "You
        // Win". Hidden texts do not count.
        case Condition::Text: break;
    }
    return std::ranges::any_of(ui::VisibleTexts(), [&](const ui::TextInfo& shown) {
        return !shown.hidden && shown.text.find(value) != std::string::npos;
    });
}

float Until(Game& game, Condition condition, const std::string& value, float maxSeconds) {
    return game.WaitUntil([&] { return Holds(condition, value); }, value, maxSeconds);
}

void Tap(Game& game, const std::string& name, const std::string& which) {
    const std::string label = which.empty() ? name : name + " " + which;
    const std::vector<ui::ControlInfo> controls = ControlsNamed(name, which);
    if (controls.empty()) throw Failure(fmt::format("No control {} is visible ({})", label, Whereabouts()));

    // A match that can be tapped is preferred. Failing that, the first match is kept, so that the
    // checks below can tell what stands in the way.
    const auto best = std::ranges::find_if(controls, CanBeTapped);
    const Ref<ui::Control> control = (best == controls.end() ? controls.front() : *best).control;
    ui::ScrollIntoView(control->object());

    // Scrolling may have moved everything, so the earlier rectangles are out of date. The controls
    // are asked for again and the same one is found by its reference.
    const std::vector<ui::ControlInfo> scrolled = ui::VisibleControls();
    const auto place = std::ranges::find(scrolled, control, &ui::ControlInfo::control);
    if (place == scrolled.end()) throw Failure(label + " cannot be scrolled into view");
    const ui::TouchTarget target = ui::TargetAt(place->rect.centre());
    if (target.control != control) {
        throw Failure(
            fmt::format("A touch on {} would land on {}", label, target.object ? target.object->path() : "nothing"));
    }
    if (!place->interactable) throw Failure(label + " is disabled");
    TapAt(game, place->rect.centre());
}

void TapAt(Game& game, Vec2 point) {
    // With no duration the loop in Drag is skipped, which leaves a press and a release one step
    // apart.
    Drag(game, point, point, 0);
}

void Drag(Game& game, Vec2 from, Vec2 to, float seconds) {
    Input::FeedTouch(kFinger, Input::TouchPhase::Began, from);
    game.Step();
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Game::kFrameSeconds;
        Input::FeedTouch(kFinger, Input::TouchPhase::Held, Lerp(from, to, elapsed / seconds));
        game.Step();
    }
    Input::FeedTouch(kFinger, Input::TouchPhase::Ended, to);
    game.Step();
}

void PressKey(Game& game, std::string_view key) {
    // Press and release each get a step of their own, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        Input::FeedKey(key, down);
        game.Step();
    }
}

}  // namespace zv::drive
