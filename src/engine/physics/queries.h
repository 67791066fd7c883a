#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

// Questions about the colliders that are switched on, as they stand at this instant. Rays miss a collider that they
// start inside. A direction may have any length, and a distance may be `kInfinity`. Input that is not a number, or a
// direction of no length, finds nothing.
namespace zv {

enum class Triggers { Skip, Include };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    Object& object() const { return collider->object(); }
};

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance = kInfinity, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Skip);
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kAllLayers, Triggers triggers = Triggers::Skip);

// These replace the contents of a list, which the caller may keep to save allocations.

/// Every hit, nearest first.
void CastRayAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance = kInfinity,
                LayerMask layers = kAllLayers, Triggers triggers = Triggers::Skip);
/// Every collider that reaches into the sphere, oldest first.
void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers = kAllLayers,
                   Triggers triggers = Triggers::Skip);

}  // namespace zv
