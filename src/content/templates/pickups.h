#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// Each builder returns a new template, switched on, with its origin on the ground.
namespace zv::content {

Ref<Object> BuildHealthKit();
Ref<Object> BuildWeaponPickup();
/// Walking into it starts a rewarded advert, which lends a locked gun.
Ref<Object> BuildAdvertPickup();
/// Solid, and bursts when it is shot.
Ref<Object> BuildBarrel();

}  // namespace zv::content
