/*
 * Runs a grenade from activation to blast. Activate lights the fuse at once or after a delay;
 * OnUpdate then burns it down, moves the grenade and shows the preview. When the fuse is out,
 * explode passes what it caught, body parts aside, through Blast to Apply, which the smoke and
 * toxic kinds extend with a timed buff. In a cover level a blast also opens the player to hits,
 * and OnDisable closes that again.
 */
#include "kit/grenades/grenade.h"

#include "engine/physics/queries.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/alert_sources.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/effects.h"
#include "kit/common/running.h"
#include "kit/common/scratch.h"
#include "kit/common/slow_motion.h"
#include "kit/common/util.h"
#include "kit/grenades/buffs.h"
#include "kit/grenades/grenade_path.h"
#include "kit/health/body_part_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kMaxHandOffset = 0.5f;
constexpr float kHandOffsetRate = 2;
constexpr float kExposureSeconds = 1;

Global<std::vector<Ref<Grenade>>> burning;

/// The player of a cover level, who cannot be hit unless exposed.
Ref<CharacterMotor> ShelteredPlayer() {
    const Ref<Object> player = IsRunning(ModeKind::Cover) ? RunningMode()->player() : nullptr;
    return player ? player->Get<CharacterMotor>() : nullptr;
}

template <class T>
void Afflict(Object& target, float duration, float multiplier) {
    if (!target.Get<CharacterMotor>()) return;
    // A running buff is reused, so a second grenade renews the effect instead of adding another:
    // with 2 of 6 seconds left it has 6 again.
    Ref<T> buff = RunningOn<T>(target);
    if (!buff) buff = target.Add<T>();
    // Both values go in before Launch, which copies Duration to its timer and lets Begin read
    // Multiplier.
    buff->Duration = duration;
    buff->Multiplier = multiplier;
    buff->Launch();
}

}  // namespace

void Grenade::Activate(Ref<Actor> attacker, float delay) {
    attacker_ = attacker;
    activationDelay_ = delay;
    if (delay <= 0) LightFuse();
}

void Grenade::LightFuse() {
    isActivated_ = true;
    fuse_ = Timer;
    // A grenade that is not running yet is listed by OnEnable later, since isActivated_ is already
    // set.
    if (running()) GrenadeList::Register(*this);
}

void Grenade::Fly(Vec3 origin, Vec3 velocity, float gravity) {
    // The path starts at `origin`, not at the object. The gap, at most 0.5, is only added to the
    // shown position and never alters a bounce.
    flight_ = Flight{origin, velocity, ClampLength(object().position() - origin, kMaxHandOffset), gravity};
}

void Grenade::OnEnable() {
    if (isActivated_) GrenadeList::Register(*this);
}

void Grenade::OnDisable() {
    GrenadeList::Unregister(*this);
    Destroy(std::exchange(preview_, {}));
    DisablePlayerGettingHit();
}

void Grenade::OnUpdate() {
    if (activationDelay_ > 0) {
        activationDelay_ -= Time::delta();
        if (activationDelay_ <= 0) LightFuse();
    }
    if (!isActivated_) return;
    // Tested before the countdown, so a fuse that runs out in this update explodes in the next.
    if (fuse_ <= 0) {
        explode();
        return;
    }
    fuse_ -= Time::delta();
    if (flight_) MoveOn();
    UpdatePreview();
}

void Grenade::MoveOn() {
    Flight& flight = *flight_;
    flight.offset = Util::Lerp(flight.offset, Vec3(0), kHandOffsetRate);
    GrenadePath::Step(flight.position, flight.velocity, Time::delta(), flight.gravity, Bounciness);
    object().SetPosition(flight.position + flight.offset);
}

void Grenade::UpdatePreview() {
    // With a Timer of 3 and a PreviewTime of 1 the outline appears once the fuse is below 2.
    if (!ExplosionPreview || fuse_ >= Timer - PreviewTime) return;
    if (!preview_) {
        preview_ = Instantiate(ExplosionPreview);
        preview_->SetActive(true);
    }
    preview_->SetLocalScale(Vec3(2 * ExplosionRadius));
    preview_->SetPosition(object().position());
}

void Grenade::explode() {
    VibrationManager::TriggerHeavyImpact();
    ThirdPersonCamera::Shake(object().position(), ShakeIntensity, ShakeDuration);
    ShowExplosion();

    Scratch<Ref<Collider>> caught;
    OverlapSphere(*caught, object().position(), ExplosionRadius);
    for (const Ref<Collider>& collider : *caught) {
        // Body parts are left out because each would forward a hit of its own to the character's
        // health.
        if (collider && !BodyPartHealth::Contains(collider->object())) Blast(*collider);
    }
    Destroy(object());
}

void Grenade::ShowExplosion() {
    PlayOneOf(ExplosionSounds, object().position());
    if (!Explosion) return;
    // On the template, since the copy raises its alert as it appears.
    if (const Ref<Alert> alert = Explosion->Get<Alert>()) alert->Generator = attacker_;
    Instantiate(Explosion, object().position(), Quat())->SetActive(true);
}

void Grenade::Blast(Collider& collider) {
    const Vec3 centre = object().position();
    Object& target = collider.object();
    const Vec3 point = Ref<Collider>(collider).As<ConvexCollider>() ? collider.ClosestPoint(centre) : target.position();
    const float distance = Distance(centre, point);
    // Needed although the sphere found the collider: for one that is not convex the distance runs
    // to the object's position, which may lie outside the radius.
    if (distance >= ExplosionRadius) return;
    // At 1.5 from the centre with a radius of 4.5 the fraction is 2/3, so a CenterDamage of 150
    // deals 100. At distance 0 the centre gives no direction, and the normal runs from the
    // object's position to the point instead.
    Apply(target, point, Normalized(distance > 0 ? centre - point : point - target.position()),
          1 - distance / ExplosionRadius);
}

void Grenade::Apply(Object& target, Vec3 position, Vec3 normal, float fraction) {
    if (const Ref<CharacterMotor> player = ShelteredPlayer()) {
        if (SlowMotion::IsPlaying()) return;
        // Raised before the hit is sent, since CharacterHealth ignores hits on a player in a cover
        // level while this is false.
        player->canPlayerGetHit = hasExposedPlayer_ = true;
        CallAfter(kExposureSeconds, &Grenade::DisablePlayerGettingHit);
    }
    const float damage = CenterDamage * fraction;
    if (damage > 0) target.Send(Msg::OnHit, Hit{position, normal, damage, nullptr, target, HitType::Explosion});
}

// Only a grenade that has exposed the player shelters them again: rivals put theirs away all the time.
void Grenade::DisablePlayerGettingHit() {
    const Ref<CharacterMotor> player = std::exchange(hasExposedPlayer_, false) ? ShelteredPlayer() : nullptr;
    if (player) player->canPlayerGetHit = false;
}

void SmokeGrenade::Apply(Object& target, Vec3 position, Vec3 normal, float fraction) {
    Grenade::Apply(target, position, normal, fraction);
    Afflict<VisionBuff>(target, Duration, VisionMultiplier);
}

void ToxicGrenade::Apply(Object& target, Vec3 position, Vec3 normal, float fraction) {
    Grenade::Apply(target, position, normal, fraction);
    Afflict<DamageBuff>(target, Duration, DamageMultiplier);
}

namespace GrenadeList {

void Register(Grenade& grenade) {
    // LightFuse and OnEnable can both add the same grenade; it is listed once.
    if (std::ranges::count(*burning, grenade.self()) == 0) burning->push_back(grenade);
}

void Unregister(Grenade& grenade) {
    std::erase(*burning, grenade.self());
}
const std::vector<Ref<Grenade>>& All() {
    return *burning;
}
int Count() {
    return static_cast<int>(burning->size());
}
Ref<Grenade> Get(int index) {
    // An index outside the list throws std::out_of_range.
    return burning->at(index);
}

}  // namespace GrenadeList
}  // namespace zv::Kelvro
