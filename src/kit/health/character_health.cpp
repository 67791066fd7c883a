/*
 * Keeps a character's health between zero and its maximum and reacts as it changes. A taken hit
 * passes Ignores, gets its damage from the running mode in DamageInMode, and reaches Deal, which
 * lowers the health, raises the events, refreshes the bars and has the motor die at zero.
 * Regeneration and healing change the health too, so Notify compares it with the value last
 * announced instead of relying on who changed it.
 */
#include "kit/health/character_health.h"

#include "engine/effects/paint.h"
#include "engine/ui/image.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"
#include "kit/actors/actor.h"
#include "kit/common/hud.h"
#include "kit/common/running.h"
#include "kit/common/slow_motion.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kKnockOutDamage = 10000;
constexpr int kBossMultiplierWithoutHub = 10;
/// The health kit is offered below this share of full health.
constexpr float kLowHealth = 0.5f;

// In a team match a bot's hit counts this many times, or once more.
constexpr int kOnPlayerMultiplier = 2;
constexpr int kOnTeammateMultiplier = 4;
constexpr int kOnRivalMultiplier = 6;

/// The way back along its normal, else its attacker. A shot's normal runs back along its path, which for the player is
/// the line from the camera through the crosshair, so that what it knocks over falls away from the view and never
/// across it; a blast's points at the barrel.
std::optional<Vec3> SourceOf(const Hit& hit) {
    if (hit.Normal != Vec3(0)) return hit.Position + hit.Normal;
    if (hit.Attacker) return hit.Attacker->position();
    return std::nullopt;
}

void WithdrawHealthKit() {
    if (FighterHud::current) FighterHud::current->setupHealthPowerUp(false);
}

}  // namespace

Ref<CharacterHealth> CharacterHealth::Get(const Object& object) {
    return RunningOn<CharacterHealth>(object);
}

void CharacterHealth::OnCreate() {
    motor_ = object().Get<CharacterMotor>();
    MaxHealth = std::max(MaxHealth, 0.0f);
    // Both start equal, so that the starting health is not announced as a change.
    notifiedHealth_ = Health = std::max(Health, 0.0f);
}

void CharacterHealth::OnLateUpdate() {
    if (isDead_) return;
    SetHealth(Health + Regeneration * Time::delta());
    Notify();
}

void CharacterHealth::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnTakenHit, this, &CharacterHealth::OnTakenHit);
}

bool CharacterHealth::IsPlayer() const {
    return static_cast<bool>(object().Get<ThirdPersonInput>());
}

std::optional<int> CharacterHealth::Side() const {
    const Ref<Actor> actor = object().Get<Actor>();
    return actor ? std::optional(actor->Side) : std::nullopt;
}

void CharacterHealth::SetHealth(float value) {
    Health = std::max(std::min(value, MaxHealth), 0.0f);
}

void CharacterHealth::Notify() {
    // The new value is stored before the events go out, so a handler that leads back here does not
    // raise the same change again.
    const float before = std::exchange(notifiedHealth_, Health);
    if (before == Health) return;
    const bool hasRisen = Health > before;
    Changed(Health);
    (hasRisen ? Healed : Hurt)(Health);
}

void CharacterHealth::OnTakenHit(const Hit& hit) {
    if (Ignores(hit)) return;
    // These are set before Deal, because the motor may die in there and they tell how it came
    // about.
    isKilledByPlayer = hit.isByPlayer;
    killedByHeadShoot = hit.headShot;
    struckFrom_ = SourceOf(hit);
    Deal(DamageInMode(hit));
}

bool CharacterHealth::Ignores(const Hit& hit) const {
    // Grenade::Apply lifts this shelter for its blast by setting canPlayerGetHit.
    const bool isSheltered = IsRunning(ModeKind::Cover) && IsPlayer() && motor_ && !motor_->canPlayerGetHit;
    return isFriendlyFire(hit) || isSheltered || SlowMotion::IsPlaying();
}

bool CharacterHealth::isFriendlyFire(const Hit& hit) const {
    const Ref<Actor> attacker = hit.Attacker ? hit.Attacker->Get<Actor>() : nullptr;
    // A hit without an attacker is never friendly fire. An object without an Actor has an empty
    // side, which equals no attacker's.
    return attacker && attacker->Side == Side();
}

float CharacterHealth::DamageInMode(const Hit& hit) const {
    if (IsRunning(ModeKind::Cover) && !IsDragonLevelRunning()) {
        if (hit.isByPlayer) return kKnockOutDamage;
        if (!LevelSystem::LevelConstants::IsCurrentLevelBossMission()) return hit.Damage;
        const Ref<DataHolder> hub = DataHolder::instance;
        // In a boss level without a DataHolder, a hit of 5 that is not the player's does 50.
        return hit.Damage * static_cast<float>(hub ? hub->coverBossPlayerDamageMultiplier : kBossMultiplierWithoutHub);
    }
    // damagePercentage is used as a share: 0.25 with a MaxHealth of 100 would give 25.
    if (IsRunning(ModeKind::FlagCapture)) return hit.isByPlayer ? kKnockOutDamage : MaxHealth * damagePercentage;
    if (IsRunning(ModeKind::TeamMatch) && !hit.isByPlayer) return updateDamageForMultiplayer(hit.Damage);
    return hit.Damage;
}

float CharacterHealth::updateDamageForMultiplayer(float damage) const {
    // The player is tested first, since on kPlayerSide it would otherwise count as a teammate. A
    // hit of 10 on a rival does 60 or 70.
    const int least = IsPlayer()              ? kOnPlayerMultiplier
                      : Side() == kPlayerSide ? kOnTeammateMultiplier
                                              : kOnRivalMultiplier;
    return damage * static_cast<float>(Random().Range(least, least + 2));
}

void CharacterHealth::Deal(float amount) {
    // A character at zero is left alone, so further hits do not call Die again.
    if (Health <= 0 || !IsTakingDamage) return;
    // This multiplier scales damage taken: 0.5 with an amount of 150 takes 75. The one that
    // DamageBuff changes is the motor's.
    SetHealth(Health - DamageMultiplier * amount);
    Notify();
    updatePlayerHealthBar();
    updateDragonHealthBar();
    updateHealthBar();
    if (Health <= 0 && motor_) motor_->Die();
}

void CharacterHealth::Heal(float amount) {
    SetHealth(Health + amount);
    // Health is raised before this, because OnResurrect keeps an amount above zero and refills
    // only an empty one.
    if (Health > 0 && motor_ && !motor_->IsAlive) motor_->Resurrect();
    if (!isDead_) Notify();
    WithdrawHealthKit();
}

void CharacterHealth::heal(float percentage) {
    // Nothing is announced here; the next OnLateUpdate does that for a living character.
    SetHealth(Health + MaxHealth / 100 * percentage);
    removeAllPaintFromPlayer();
    updatePlayerHealthBar();
    // Comes after the bar update, which offers the kit again below half: 20 of 100 healed by 25
    // percent is still only 45.
    WithdrawHealthKit();
}

void CharacterHealth::removeAllPaintFromPlayer() {
    if (const Ref<PaintClearer> clearer = object().Get<PaintClearer>()) clearer->ClearAll();
}

void CharacterHealth::OnResurrect() {
    isDead_ = false;
    if (Health > 0) return;
    updateHealthOnRevive();
    updateHealthBar();
    WithdrawHealthKit();
}

void CharacterHealth::updateHealthOnRevive() {
    if (RunningMode()) Health = MaxHealth;
}

void CharacterHealth::updatePlayerHealthBar() {
    const Ref<FighterHud> hud = FighterHud::current;
    if (!hud || object().tag() != "Player" || Side() != kPlayerSide) return;
    // With a MaxHealth of 100 the kit is offered at 49 but not at 50.
    hud->setupHealthPowerUp(Health < kLowHealth * MaxHealth);
    VibrationManager::TriggerLightImpact();
    hud->ShowPlayerHealth(Fraction());
    if (Health < MaxHealth) hud->doStain();
}

void CharacterHealth::updateHealthBar() {
    if (!healthCanvas || !healthFill) return;
    healthFill->SetFill(Fraction());
    if (Health > 0) return;
    healthCanvas->SetActive(false);
    OnDragonDeath();
}

}  // namespace zv::Kelvro
