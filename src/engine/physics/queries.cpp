/*
 * Answers ray and sphere questions from the collider table in two passes: the table offers
 * candidates, then the exact shape decides. Both ray queries share `ForEachHit` and differ in
 * whether they shorten its reach as hits come in.
 */
#include "engine/physics/queries.h"

#include "engine/physics/collider_table.h"

namespace zv {
namespace {

bool Wanted(const ColliderEntry& entry, Triggers triggers) {
    return !entry.isTrigger || triggers == Triggers::Include;
}

/// Equal distances go by age, so that the tree's layout never shows.
bool Nearer(const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
}

/// Hands `take` each hit within `reach`, which `take` may shorten.
template <class Take>
void ForEachHit(Vec3 origin, Vec3 direction, const float& reach, LayerMask layers, Triggers triggers, Take take) {
    // Written as a negation so that a reach that is not a number fails too, while infinity passes.
    if (!IsFinite(origin) || !IsFinite(direction) || !(reach >= 0)) return;
    // `Shape::CastRay` needs a direction of length 1, and its distances are then true lengths.
    const Ray ray{origin, Normalized(direction)};
    if (ray.direction == Vec3()) return;
    Colliders().VisitAlong(ray, reach, [&](const ColliderEntry& entry) {
        if (!(entry.layer & layers) || !Wanted(entry, triggers)) return;
        if (const auto hit = entry.shape.CastRay(ray, reach)) {
            take(RayHit{entry.collider, ray.At(hit->distance), hit->normal, hit->distance});
        }
    });
}

}  // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    std::optional<RayHit> nearest;
    ForEachHit(origin, direction, distance, layers, triggers, [&](const RayHit& hit) {
        if (!nearest || Nearer(hit, *nearest)) nearest = hit;
        // `ForEachHit` holds this by reference, so later shapes are tested against the shorter
        // reach. After a hit at 5, one at 7 is refused, but another at exactly 5 still arrives and
        // `Nearer` settles it by age.
        distance = hit.distance;
    });
    return nearest;
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

void CastRayAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                Triggers triggers) {
    hits.clear();
    ForEachHit(origin, direction, distance, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, Nearer);
}

void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    found.clear();
    if (!IsFinite(center) || !(radius >= 0)) return;
    // Kept between calls to save allocations, so calls must not overlap.
    static std::vector<const ColliderEntry*> near;
    Colliders().Gather(near, {center - radius, center + radius}, layers);
    for (const ColliderEntry* entry : near) {
        // A default `Shape` with a centre is a capsule without length or radius: a point. The box
        // gathered above is wider than the sphere: for radius 1, a point at (0.9, 0.9, 0) is in
        // the box but 1.27 away.
        if (Wanted(*entry, triggers) && GapBetween(Shape{.centre = center}, entry->shape).distance <= radius) {
            found.push_back(entry->collider);
        }
    }
}

}  // namespace zv
