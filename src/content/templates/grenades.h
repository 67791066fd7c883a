#pragma once

#include "engine/core/object.h"

namespace zv::Kelvro {
class ThirdPersonController;
}

namespace zv::content {

/// A new template of a paint bomb, switched off, for a hand's holder.
Ref<Object> BuildGrenade();
/// Gives the player's controller the arc and the ring that show where a throw will land.
void AddGrenadePreviews(Kelvro::ThirdPersonController& controller);

}  // namespace zv::content
