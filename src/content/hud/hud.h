#pragma once

#include "content/theme/node.h"

namespace zv::Vantor {
class HudManager;
}

namespace zv::content {

/// The HUD, and the places that it keeps free for a mode's own pieces. Hide what a mode has no use for.
struct HudParts {
    /// The canvas, which carries the manager, the auto-fire switch and the `GameControlsController`. Components that
    /// wait, such as a countdown, belong here too: the panel is often hidden.
    theme::Node root;
    Ref<Vantor::HudManager> manager;

    // Empty places inside `hudPanel`.

    /// A row at the top centre, before the enemy counter: add a `HudCounter`.
    theme::Node countdown;
    /// A row under the pause button that grows leftwards, for buttons about 76 high.
    theme::Node helpers;
    /// 76 x 76, under the health bar. Set the bar's `btnHealthKit` to what you put here.
    theme::Node healthKit;
    /// 84 x 84, right of the map and under the health bar.
    theme::Node trialShop;
    /// `HudManager::footer`: 420 x 64 at the top centre, hidden. Show it in place of `scoreboard`.
    theme::Node footer;
    /// Covers the panel, over the touch controls.
    theme::Node runnerControls;
    /// The line under the top row that explains mouse look.
    theme::Node pointerHint;
    /// 156 x 156 at the top left. Child 0 is `radar`; a mode with a map of its own hides that and adds its own.
    theme::Node map;

    /// Covers the screen in front of the panel, and stays when that is hidden.
    theme::Node overlay;

    // Pieces that are there already.
    theme::Node radar;
    /// The countdown's place and the enemy counter.
    theme::Node scoreboard;
    theme::Node enemyCounter;
    theme::Node healthBar;
    theme::Node pallets;
    /// All the touch controls.
    theme::Node controls;
    /// Under the scoreboard, hidden.
    theme::Node dragonBar;
};

/// Link `manager` to the mode's `hudmanager`. Without a parent the HUD is a template, to be placed.
HudParts BuildHud(Ref<Object> parent);

}  // namespace zv::content
