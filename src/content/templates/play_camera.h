#pragma once

#include "engine/core/object.h"

namespace zv::Kelvro {
class ThirdPersonCamera;
class ThirdPersonController;
}  // namespace zv::Kelvro

namespace zv::content {

/// Puts the over-the-shoulder main camera into the scene, with its ears, fader and `Crosshair`. It needs a `Target`.
Ref<Kelvro::ThirdPersonCamera> BuildPlayCamera();
/// Gives the player's controller the overlay that it shows while looking through a scope.
void AddScopeOverlay(Kelvro::ThirdPersonController& controller);

}  // namespace zv::content
