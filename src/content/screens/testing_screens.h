#pragma once

#include "content/theme/node.h"

// What developers see with `--testing`. A panel starts hidden: give it to its screen's `testingButtons`.
namespace zv::content {

theme::Node SettingsTestingPanel(theme::Node body);
theme::Node ModeTestingPanel(theme::Node body);
theme::Node MissionTestingPanel(theme::Node body);
theme::Node WeaponTestingPanel(theme::Node body);
theme::Node CharacterTestingPanel(theme::Node body);
/// For the unlocked and activity popups.
theme::Node ActivityTestingPanel(theme::Node body);
theme::Node HudTestingPanel(theme::Node hudPanel);

/// The frame rate, the log viewer and the console, over every scene. Nothing outside the testing mode.
void AddTestingTools();

}  // namespace zv::content
