#pragma once

#include <optional>
#include <string>

#include "drive/driver/game.h"
#include "engine/ui/queries.h"

// What a player can do, and nothing more: everything here goes through the raw input. All throw `Failure`.
namespace zv::drive {

enum class Condition { Scene, Menu, Popup, Step, Button, Text };

/// Runs until that scene is loaded, that menu or popup is open, the mode is in that step, that button can be tapped or
/// a visible text contains the value. Returns the seconds it took.
float Until(Game& game, Condition condition, const std::string& value, float maxSeconds = 60);
bool Holds(Condition condition, const std::string& value);

/// The visible controls with that handler or object name. `which` narrows them to those bound to that argument, or as
/// "#2" to the third.
std::vector<ui::ControlInfo> ControlsNamed(const std::string& name, const std::string& which = {});

/// Touches the control, having scrolled it into view. Fails if there is none or the touch would land elsewhere.
void Tap(Game& game, const std::string& name, const std::string& which = {});
void TapAt(Game& game, Vec2 point);
void Drag(Game& game, Vec2 from, Vec2 to, float seconds);
void PressKey(Game& game, std::string_view key);

/// That many random taps, drags, back keys and waits, from the game's seed. It never confirms quitting.
void Monkey(Game& game, int count);

}  // namespace zv::drive
