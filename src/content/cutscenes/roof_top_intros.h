#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

inline constexpr float kRoofTopIntroSeconds = 6;

/// What the gunner's basket hangs by.
struct GunshipSling {
    /// From the basket's rim on the gunner's left up to the hook.
    Ref<Object> hanger;
    /// From the hook straight up to the helicopter.
    Ref<Object> rope;
};

/// A helicopter, nose to +z, with a gunner's basket slung beneath it. The basket's floor is at the parent's origin.
GunshipSling AddGunship(Ref<Object> parent);

/// The gunship comes up the street, over rivals who are having a party on the roof.
Ref<Object> BuildFlyByIntro();
/// The gunship rises past the parapet behind the rivals' backs.
Ref<Object> BuildRisingIntro();

}  // namespace zv::content
