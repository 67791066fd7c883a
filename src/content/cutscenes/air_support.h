#pragma once

#include "content/hud/hud.h"

namespace zv::content {

/// The air-strike and air-drop buttons, among the HUD's helpers, with the strike and the crate that they call.
void AddAirSupport(const HudParts& hud);

}  // namespace zv::content
