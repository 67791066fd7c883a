#pragma once

#include "content/hud/hud.h"
#include "engine/core/math.h"

namespace zv::Vantor {
class LevelMode;
}

namespace zv::content {

// The tutorial's course: straight ahead from the origin to the corner, then to the right up to the firing line.
inline constexpr Vec3 kTutorialCorner{0, 0, 10.4f};
inline constexpr Vec3 kTutorialFiringLine{10.4f, 0, 10.4f};

/// The tutorial's manager with its markers, barriers and confetti, switched off, and its fingers on the HUD.
void AddTutorial(Vantor::LevelMode& mode, const HudParts& hud);
/// The walled yard round the course, switched off. Its `CutScenewallManager` has yet to be given the looks.
Ref<Object> AddTutorialYard();

}  // namespace zv::content
