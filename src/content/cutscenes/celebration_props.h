#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}
namespace zv::Celebration_NS {
class CelebrationSetup;
}

namespace zv::content {

/// A burst of confetti thin enough to see a dancer through; a template, like the effects of effects.h.
Ref<Object> BuildPartyPopper();

/// A new child, switched off, with its dances, confetti and sounds.
Ref<Celebration_NS::CelebrationSetup> AddCelebrationSetup(Ref<Object> parent);

/// A template with a `CoinsChestManager`, switched off. The chest lands on its origin, facing +z, which needs 5 m of
/// clear ground in front for the camera that sweeps in from `onPlayerCamera`.
Ref<Object> BuildCoinsChest();

}  // namespace zv::content
