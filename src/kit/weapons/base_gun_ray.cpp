// Where a gun points and what its shots strike.

#include "engine/physics/queries.h"
#include "kit/actors/actor.h"
#include "kit/common/scratch.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/melee.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

/// A ray from the camera ignores what lies behind the muzzle, but for this much.
constexpr float kMuzzleSlack = 0.5f;
/// A shield stops what comes from the front and a little past its sides.
constexpr float kShieldFacing = -0.2f;
constexpr float kMinFoldedSpread = 0.1f;
constexpr float kNearlyVertical = 0.99f;

// Climbs from the struck object through its parents. The first CharacterHealth found decides: if
// it has no health left the result is null, and the climb goes no higher.
Ref<Object> getHealthTarget(Object& struck) {
    for (Ref<Object> object = struck; object; object = object->parent()) {
        if (const Ref<CharacterHealth> health = CharacterHealth::Get(*object)) {
            return health->Health > 0 ? object : nullptr;
        }
    }
    return nullptr;
}

/// Two angles within a square of that half size; a draw outside its circle is folded back towards the centre.
Vec2 DrawSpread(float half) {
    Vec2 angles{Random().Range(-half, half), Random().Range(-half, half)};
    if (half > kMinFoldedSpread && Length(angles) >= half) {
        angles /= half * Length(angles);
        angles *= Vec2{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
    }
    return angles;
}

}  // namespace

Vec3 BaseGun::Origin() const {
    return (Aim ? *Aim : object()).position();
}
Vec3 BaseGun::Direction() const {
    return (Aim ? *Aim : object()).forward();
}

void BaseGun::SetupRaycastThisFrame(Vec3 origin, Vec3 target) {
    // A ray left from an earlier frame is replaced. One set after the gun's update in a frame is
    // stale by the next, so it never guides a shot.
    if (!HasCustomRay()) ray_ = CustomRay{origin, target, Time::frame()};
}

Ray BaseGun::AimRay() const {
    if (HasCustomRay()) return {ray_->origin, Normalized(ray_->target - ray_->origin)};
    return {Origin(), Direction()};
}

Vec3 BaseGun::Spread(Vec3 direction) const {
    // Halved because DrawSpread takes a half size: an Error of 4 with multiplier 1 and 2 added
    // degrees gives 3, so each angle is drawn from -3 to 3.
    const Vec2 angles = DrawSpread((additionalError_ + Error * errorMultiplier_) / 2);
    // Close to vertical, the cross product with kUp shrinks towards zero and gives no usable axis,
    // so kForward stands in.
    const Vec3 up = std::abs(direction.y) > kNearlyVertical ? kForward : kUp;
    return AngleAxis(angles.x, Normalized(Cross(up, direction))) * AngleAxis(angles.y, up) * direction;
}

std::optional<RayHit> BaseGun::Raycast(const Ray& ray) const {
    // With a camera 3 units from the muzzle, hits up to 2.5 along the ray are skipped. A gap of
    // 0.5 or less is used whole. The cast's length also counts from the ray's origin, not the
    // muzzle. The zv:: is needed because the member Distance hides the function.
    float nearLimit = zv::Distance(Origin(), ray.origin);
    if (nearLimit > kMuzzleSlack) nearLimit -= kMuzzleSlack;

    Scratch<RayHit> hits;
    CastRayAll(*hits, ray.origin, ray.direction, Distance, kAllLayers, Triggers::Include);
    // The first hit that passes is returned, so the result is the nearest one only if the hits
    // come in order of distance.
    for (const RayHit& hit : *hits) {
        if (hit.distance > nearLimit && CanStrike(hit)) return hit;
    }
    return std::nullopt;
}

bool BaseGun::CanStrike(const RayHit& hit) const {
    Object& struck = hit.object();
    if (Character && struck.IsWithin(Character->object())) return false;
    if (hit.collider->isTrigger()) {
        if (BodyPartHealth::Contains(struck)) return true;
        // The dot is 1 for a hit square on the front, 0 at the side and -1 from behind, so shots
        // from behind pass through. Triggers that are neither body part nor shield never stop a
        // shot.
        return BulletShield::Get(struck) && Dot(struck.forward(), hit.normal) >= kShieldFacing;
    }
    const Ref<CharacterHealth> health = CharacterHealth::Get(struck);
    return !health || health->IsRegisteringHits;
}

bool BaseGun::IsFriend(Object& struck) const {
    // A struck shield yields no owner, so a shot at it is not refused, whoever holds it.
    const Ref<Object> owner = BulletShield::Get(struck) ? nullptr : getHealthTarget(struck);
    if (!owner) return false;
    if (ignoresSelf_ && Character && owner.get() == &Character->object()) return true;
    const Ref<Actor> actor = Actors::Get(owner);
    // An empty sparedSide_ equals no side, so without a fire condition no actor is spared here.
    return actor && actor->Side == sparedSide_;
}

Ref<Object> BaseGun::FindCurrentAimedTarget() const {
    const std::optional<RayHit> hit = Raycast(AimRay());
    return hit ? &hit->object() : nullptr;
}

Ref<Object> BaseGun::FindCurrentAimedHealthTarget() const {
    const Ref<Object> struck = FindCurrentAimedTarget();
    return struck ? getHealthTarget(*struck) : nullptr;
}

}  // namespace zv::Kelvro
