/*
 * Turns a melee swing into hits. An attack is opened and closed by one pair of calls, and a scan
 * within it switches the trigger collider on and off; a hit needs both to be active. What enters
 * the trigger is traced to its character, filtered, remembered and sent a hit message. Listeners
 * beside the weapon hear of the scan, the hits and the moment, and the effect and sound components
 * here are two such listeners.
 */
#include "kit/motor/melee.h"

#include "engine/physics/collider.h"
#include "kit/common/effects.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kEffectSeconds = 4;

// A type without a case here lands as a fist blow.
HitType BlowOf(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol: return HitType::PistolMelee;
        case WeaponType::Rifle: return HitType::RifleMelee;
        case WeaponType::Shotgun: return HitType::ShotgunMelee;
        case WeaponType::Sniper: return HitType::SniperMelee;
        case WeaponType::Machete: return HitType::Machete;
        default: return HitType::Fist;
    }
}

/// A body part stands for its character.
Object& OwnerOf(Object& struck) {
    // Resolving to the character makes its separate body parts count as one target. A part without
    // a target is struck as itself.
    const Ref<BodyPartHealth> part = BodyPartHealth::Get(struck);
    const Ref<CharacterHealth> health = part ? part->Target() : nullptr;
    return health ? health->object() : struck;
}

}  // namespace

Ref<BaseMelee> LeadingMelee(const WeaponDescription& weapon) {
    const Ref<BaseMelee> right = weapon.RightMelee();
    return right ? right : weapon.LeftMelee();
}

// Listeners are gathered once, so one added later goes unheard. The second call brings the
// collider in line with the flag.
void Melee::OnStart() {
    listeners_ = object().GetAll<IMeleeListener>();
    SetScanning(isScanning_);
}

void Melee::OnUpdate() {
    motor::CountDown(cooldown_);
}

// The cooldown is set as the attack begins, not as it ends, and Request needs both the attack over
// and the cooldown spent.
void Melee::Begin() {
    isAttacking_ = true;
    cooldown_ = Cooldown;
    SetScanning(false);
}

void Melee::End() {
    isAttacking_ = false;
    SetScanning(false);
}

// A repeated call must not clear the struck list, or the same target could be hit again during one
// scan. A new scan within the same attack does start afresh.
void Melee::BeginScan() {
    if (isScanning_) return;
    struck_.clear();
    SetScanning(true);
    motor::Tell(listeners_, &IMeleeListener::OnMeleeAttack);
}

void Melee::Moment() {
    motor::Tell(listeners_, &IMeleeListener::OnMeleeMoment);
}

void Melee::SetScanning(bool scanning) {
    isScanning_ = scanning;
    if (const Ref<Collider> collider = object().Get<Collider>()) collider->SetEnabled(scanning);
}

void Melee::OnTriggerEnter(Collider& other) {
    // A shield is skipped before anything is recorded, so the character behind it can still be
    // hit.
    if (!isAttacking_ || !isScanning_ || !Character || BulletShield::Get(other.object())) return;
    Object& target = OwnerOf(other.object());
    // The first test spares the wielder and whatever hangs from it; the second spares targets
    // already struck in this scan.
    if (target.IsWithin(Character->object()) || std::ranges::count(struck_, Ref<Object>(target))) return;
    struck_.emplace_back(target);
    Strike(target, other);
}

// The hit position is the point of the collider's bounds nearest to the weapon: with bounds from 1
// to 3 on an axis, a weapon at 5 gives 3 and one at 2 stays at 2. The normal points from target to
// attacker rather than off the surface.
void Melee::Strike(Object& target, const Collider& collider) {
    Object& attacker = Character->object();
    const Bounds bounds = collider.bounds();
    target.Send(Msg::OnHit, {.Position = glm::clamp(object().position(), bounds.min, bounds.max),
                             .Normal = Normalized(attacker.position() - target.position()),
                             .Damage = Damage,
                             .Attacker = attacker,
                             .Target = target,
                             .Type = BlowOf(Type),
                             .ReactionDelay = DamageResponseWaitTime});
    motor::Tell(listeners_, &IMeleeListener::OnMeleeHit);
}

Ref<BulletShield> BulletShield::Get(const Object& object) {
    const Ref<BulletShield> shield = object.Get<BulletShield>();
    return shield && shield->running() ? shield : nullptr;
}

void MeleeEffects::Show(Ref<Object> effect) {
    if (!effect) return;
    // Clears out entries that have become null, so the list doesn't grow with each swing.
    std::erase(shown_, nullptr);
    const Ref<Object> copy = shown_.emplace_back(Instantiate(effect, object().position(), {}));
    copy->SetActive(true);
    Destroy(copy, kEffectSeconds);
}

// Copies still waiting for their timed removal go at once, and the list is left empty for the next
// enabling.
void MeleeEffects::OnDisable() {
    for (const Ref<Object>& copy : std::exchange(shown_, {})) Destroy(copy);
}

void MeleeSounds::Play(const std::vector<Sound>& sounds) {
    PlayOneOf(sounds, object().position());
}

}  // namespace zv::Kelvro
