#pragma once

#include "content/hud/hud.h"

namespace zv::content {

void AddCountdown(const HudParts& hud);
/// The freeze, speed and health-kit buttons, and the banner of the running power-up.
void AddLevelHelpers(const HudParts& hud);
/// The popup before a fight, as a template.
Ref<Object> BuildPowerUpPopup();

/// What a rival wears while frozen, and the player while fast.
void AddFrozenLook(Object& rival);
void AddSpeedLook(Object& player);

}  // namespace zv::content
