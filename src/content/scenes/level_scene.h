#pragma once

#include "content/hud/hud.h"

namespace zv::Vantor {
class LevelMode;
}

namespace zv::content {

/// What a level scene may do without.
struct LevelFeatures {
    /// The standard `NPCManager`. A mode with a spawner of its own links that to `npcManager` itself.
    bool waves = true;
    bool countdown = true;
    /// The freeze, speed, health-kit and air-support buttons.
    bool helpers = true;
    /// The pause, revive and result menus of `LevelMenus`. A mode with others calls `AddMenus` itself.
    bool menus = true;
    /// The tutorial's manager, switched off, and its fingers on the HUD.
    bool tutorial = false;
};

/// Gives a mode manager, which sits on a root object of its own, all that levels have in common, and links it: the
/// level manager, the curtain, the combat parts, and under `gameplay` the play camera and the HUD, which it returns.
///
///     const auto manager = NewObject("MazeManager")->Add<Maze::MazeManager>();
///     const HudParts hud = BuildLevelScene(*manager, {.tutorial = true});
HudParts BuildLevelScene(Vantor::LevelMode& mode, LevelFeatures features = {});

}  // namespace zv::content
