/*
 * Deals a single blast around the barrel and then destroys it. `explode` gathers the colliders in
 * reach, `Strike` works out where and from which side each is hit, and `Apply` turns that into a
 * hit message for enemies. Subclasses can replace the last step.
 */
#include "combat/pickups/explosive_barrel.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "foundation/audio/vibration_manager.h"
#include "kit/actors/actor.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/scratch.h"
#include "kit/health/body_part_health.h"

namespace zv::Pickables {
namespace {

using namespace Kelvro;

constexpr float kBlastDamage = 5000;

}  // namespace

void ExplosiveBarrel::explode(bool isByPlayer) {
    // The flag is set before anything is struck, so a call that arrives during the blast ends
    // here.
    if (std::exchange(hasExploded_, true)) return;
    const Vec3 centre = object().position();
    VibrationManager::TriggerHeavyImpact();
    // `Apply` reads this, so it must be set before the strikes.
    isByPlyer = isByPlayer;
    ThirdPersonCamera::Shake(centre, ShakeIntensity, ShakeDuration);
    if (Explosion) Instantiate(Explosion, centre, Quat())->SetActive(true);

    Scratch<Ref<Collider>> caught;
    OverlapSphere(*caught, centre, ExplosionRadius);
    for (const Ref<Collider>& collider : *caught) {
        // Body parts are left out, so that a character is not struck once for each limb.
        if (collider && !collider->object().Get<BodyPartHealth>()) Strike(*collider);
    }
    Destroy(object());
}

void ExplosiveBarrel::Strike(Collider& collider) {
    const Vec3 centre = object().position();
    const Vec3 origin = collider.object().position();
    // Other colliders are judged by their object's position: one whose origin is 5 away escapes a
    // radius of 4.5, even if its surface overlaps the sphere.
    const Vec3 point = dynamic_cast<ConvexCollider*>(&collider) ? collider.ClosestPoint(centre) : origin;
    if (Distance(point, centre) >= ExplosionRadius) return;
    const Vec3 normal = Normalized(centre - point);
    // With the centre inside the collider, the closest point is the centre itself and gives no
    // direction.
    Apply(collider.object(), point, normal != Vec3(0) ? normal : Normalized(point - origin));
}

void ExplosiveBarrel::Apply(Object& target, Vec3 position, Vec3 normal) {
    const Ref<Actor> actor = target.root().Get<Actor>();
    if (!actor || actor->Side == kPlayerSide) return;
    target.Send(Msg::OnHit, {.Position = position,
                             .Normal = normal,
                             .Damage = kBlastDamage,
                             .Target = target,
                             .Type = HitType::Explosion,
                             .isByPlayer = isByPlyer});
}

}  // namespace zv::Pickables
