#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

/// Reuses copies of short-lived objects. A pool has the name of a template (`DefineTemplate`) or is keyed by the
/// original itself; it grows on demand and empties with its scene.
namespace zv::Pools {

/// Makes sure that many copies are waiting, to keep the cost out of play.
void Warm(std::string_view name, int count);
/// A copy, placed and then switched on. Empty, with an error logged, when there is no such template.
Ref<Object> Spawn(std::string_view name, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
Ref<Object> Spawn(Ref<Object> original, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
/// A copy that is still switched off, for the caller to set up and switch on.
Ref<Object> Take(std::string_view name);
Ref<Object> Take(Ref<Object> original);
/// Switches a copy off and takes it back; an object from no pool is destroyed. Doing it twice is harmless.
void Despawn(Ref<Object> copy);
/// After that much game time, unless it has been taken back meanwhile. Replaces an earlier such request.
void Despawn(Ref<Object> copy, float seconds);

}  // namespace zv::Pools
