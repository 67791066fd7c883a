#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

inline constexpr float kRoofTopIntroSeconds = 6;

/// A helicopter, nose to +z, with a gunner's basket slung beneath it. The basket's floor is at the parent's origin.
/// Returns the basket's hanger, from its rim up to the hook at the end of the helicopter's rope.
Ref<Object> AddGunship(Ref<Object> parent);

/// The gunship comes up the street, over rivals who are having a party on the roof.
Ref<Object> BuildFlyByIntro();
/// The gunship rises past the parapet behind the rivals' backs.
Ref<Object> BuildRisingIntro();

}  // namespace zv::content
