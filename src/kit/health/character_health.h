#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"
#include "kit/motor/motor_listeners.h"

namespace zv {
class Animator;
class AnimatorController;
namespace ui {
class Image;
}
}  // namespace zv

namespace zv::Kelvro {

class CharacterMotor;

/// A fighter's health: applies the running mode's damage rules, keeps the bars current, and reports the death.
class CharacterHealth : public Behaviour<CharacterHealth>, public ICharacterHealthListener {
public:
    float Health = 100;
    float MaxHealth = 100;
    /// A second, while alive.
    float Regeneration = 0;
    float DamageMultiplier = 1;
    bool IsTakingDamage = true;
    /// When false, shots pass through the capsule and strike only body parts.
    bool IsRegisteringHits = true;
    /// The share of `MaxHealth` that a rival's hit takes in the flag-capture run.
    float damagePercentage = 0.02f;

    /// The route of a moving cover enemy; its object goes when the enemy dies.
    Ref<Component> movementWayPoint;
    /// The bar over the character's head, and its fill.
    Ref<Object> healthCanvas;
    Ref<ui::Image> healthFill;
    /// A rival plays one of these when it dies.
    std::shared_ptr<const AnimatorController> death1;
    std::shared_ptr<const AnimatorController> death2;

    // Of the last hit taken.
    bool killedByHeadShoot = false;
    bool isKilledByPlayer = false;

    Ref<Animator> dragonAnimator;
    float dragonPreviousHealth = 0;
    float dragonMinHealthLossForNextWaypointMovement = 0;
    bool shouldDragonMoveToNextWaypoint = true;

    Event<> Died;
    // With the new health.
    Event<float> Changed;
    Event<float> Hurt;
    Event<float> Healed;

    /// The enabled health of that very object.
    static Ref<CharacterHealth> Get(const Object& object);
    static bool Contains(const Object& object) { return static_cast<bool>(Get(object)); }

    float Fraction() const { return MaxHealth > 0 ? Health / MaxHealth : 0; }

    void OnTakenHit(const Hit& hit);
    /// Takes health with no regard to the mode's rules.
    void Deal(float amount);
    /// Brings a dead character back too.
    void Heal(float amount);
    /// The health kit: a percentage of `MaxHealth`, and a clean suit. It never resurrects.
    void heal(float percentage);
    void removeAllPaintFromPlayer();

    void OnDead() override;
    void OnResurrect() override;

    /// What shows the body once it has fallen: the ragdoll that lies in its place, or the body itself.
    Object& fallenBody() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Receive(const Envelope& envelope) override;

    bool IsPlayer() const;
    std::optional<int> Side() const;
    void SetHealth(float value);
    void Notify();

    bool Ignores(const Hit& hit) const;
    bool isFriendlyFire(const Hit& hit) const;
    float DamageInMode(const Hit& hit) const;
    float updateDamageForMultiplayer(float damage) const;
    void updateHealthOnRevive();

    void updatePlayerHealthBar();
    void updateHealthBar();

    void updateWaypoint();
    void doDeathAnimation();
    void PlayDeathClip();
    /// Along the ground, away from whatever struck last.
    Vec3 PushAway() const;
    Sequence LieDown();
    void StartSetPiece();
    void StartCoverSetPiece();
    void LeaveAfter(float removalSeconds, float setPieceSeconds, void (CharacterHealth::*setPiece)());
    void doBallonEscape();
    void doBallonEscapeWithTransition();
    void doCreateDragonEatSystem();
    void updateManagerOnCharacterKill();

    bool IsDragon() const;
    void updateDragonHealthBar();
    void TurnOffDragonHurtAnimation();
    void OnDragonDeath();

    Ref<CharacterMotor> motor_;
    bool isDead_ = false;
    /// Where the last hit came from, when that can be told.
    std::optional<Vec3> struckFrom_;
    Ref<Object> ragdoll_;
    float notifiedHealth_ = 0;
};

/// The healths of the fighters that a component of type `Driver` (a brain, say) drives, in creation order.
template <class Driver>
std::vector<Ref<CharacterHealth>> HealthsOf() {
    std::vector<Ref<CharacterHealth>> healths;
    for (const Ref<Driver>& driver : FindAll<Driver>()) {
        if (const Ref<CharacterHealth> health = driver->object().template Get<CharacterHealth>())
            healths.push_back(health);
    }
    return healths;
}

}  // namespace zv::Kelvro
