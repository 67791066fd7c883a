/*
 * Replaces one of the player's shots with a slow-motion ball and plays out its flight.
 * `SlowmoCheck` decides for each shot whether to take it over; if so, it clears the HUD, holds the
 * player's fire, pins the victim and launches a copy of a random template. The follower on that
 * copy lowers the time scale, flies to its fixed target and, on arrival, starts two sequences: one
 * restores time, the other shows the burst and puts the ball away. Manager and follower share
 * `isSlowmoBeingPlayed`, which the follower sets when it is switched on.
 */
#include "combat/bullets/slowmo_bullet.h"

#include "combat/bullets/bullet_add_ons.h"
#include "combat/hud/hud_manager.h"
#include "engine/core/pools.h"
#include "engine/physics/rigid_body.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_core.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/camera/crosshair.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/projectile.h"

namespace zv::Vantor::Slowmo {
namespace {

using namespace Kelvro;

/// A shorter flight would be over before it was seen.
constexpr float kLeastDistance = 5;
// Degrees per frame, not per second: a full turn takes eight frames at whatever frame rate.
constexpr float kSpinPerFrame = 45;
constexpr float kArrivalDistance = 0.001f;

// Seconds from the arrival.
constexpr float kStopsAfter = 0.1f;
constexpr float kPaintEndsAfter = 0.3f;
constexpr float kLeavesAfter = 2;

void HoldFire(ThirdPersonInput& input) {
    input.controller()->FireInput = false;
    input.motor()->canPlayerGetHit = input.motor()->isPlayerFiring = false;
}

}  // namespace

void SlowmoBulletFollowerManager::OnCreate() {
    instance = this;
    current = this;
}

// A body part is traced to the fighter whose health it belongs to; anything else is tested as it
// is. No target gives false.
bool SlowmoBulletFollowerManager::isNpc(Ref<Object> target) {
    if (!target) return false;
    const Ref<BodyPartHealth> part = target->Get<BodyPartHealth>();
    const Object& fighter = part && part->Target() ? part->Target()->object() : *target;
    const Ref<Actor> actor = fighter.Get<Actor>();
    const Ref<CharacterMotor> motor = fighter.Get<CharacterMotor>();
    return actor && actor->Side != kPlayerSide && motor && motor->IsAlive && fighter.Get<FighterCore>();
}

bool SlowmoBulletFollowerManager::Qualifies(const Hit& hit, Vec3 origin) const {
    // `isNpc` comes before the distance because it turns away a missing target, which the next
    // line dereferences.
    return hit.isByPlayer && shouldDoSlowmoBullet && !slowmoBulletVariants.empty() && isNpc(hit.Target) &&
           Distance(hit.Target->position(), origin) > kLeastDistance;
}

void SlowmoBulletFollowerManager::SlowmoCheck(const Hit& hitStruct, Object& bullet, Ref<CharacterMotor> Character,
                                              Vec3 Origin) {
    if (Qualifies(hitStruct, Origin)) {
        if (Character && !Character->IsAlive) return;
        // Disarmed at once, so that one arming yields one slow-motion shot.
        shouldDoSlowmoBullet = false;
        SetupSlowmo(*hitStruct.Target);
        // To the very point the shot struck, which lies on the figure: the rival's position is at its feet.
        Launch(Origin, hitStruct.Position);
    } else if (!hitStruct.isByPlayer || !isSlowmoBeingPlayed) {
        // An ordinary shot: the bullet arrives here switched off and is let go. Rivals' shots take
        // this way even during the slow motion.
        bullet.SetActive(true);
    } else {
        // The player's other shots during the slow motion are not let go, and the projectiles
        // already flying return to their pools.
        for (const Ref<Projectile>& flying : FindAll<Projectile>()) Pools::Despawn(flying->object());
    }
}

void SlowmoBulletFollowerManager::SetupSlowmo(Object& target) {
    if (const Ref<Crosshair> crosshair = Find<Crosshair>()) crosshair->SetEnabled(false);
    slowmoStarting();
    if (HudManager::instance && HudManager::instance->hudPanel) HudManager::instance->hudPanel->SetActive(false);
    if (const Ref<ThirdPersonInput> input = object().Get<ThirdPersonInput>()) HoldFire(*input);
    // The ball flies to a point fixed at launch, so the victim is kept from walking or being
    // pushed away from it. The target may be a body part, hence the search upwards.
    if (const Ref<Mover> legs = target.GetUpward<Mover>()) legs->SetEnabled(false);
    if (const Ref<RigidBody> body = target.GetUpward<RigidBody>()) body->locks = kLockPosition | kLockRotation;
}

void SlowmoBulletFollowerManager::Launch(Vec3 origin, Vec3 target) {
    slowmoBulletHolder = Instantiate(Random().Pick(slowmoBulletVariants), origin, LookRotation(target - origin));
    // The target is set before the copy is switched on, so the first update already flies the
    // right way. The search includes inactive children, as the copy may still be off.
    slowmoBulletHolder->GetInTree<SlowmoBulletFollower>(Inactive::Include)->targetPos = target;
    slowmoBulletHolder->SetActive(true);
}

void SlowmoBulletFollower::OnEnable() {
    if (bloodEffect) bloodEffect->SetActive(false);
    const Ref<SlowmoBulletFollowerManager> manager = SlowmoBulletFollowerManager::instance;
    // A second ball removes itself while another is being played. As `shouldMoveBullet` is not yet
    // set, its `OnDisable` leaves the first one's time scale alone.
    if (manager && std::exchange(manager->isSlowmoBeingPlayed, true)) return Destroy(object());
    Time::SetScale(timeScale);
    shouldMoveBullet = true;
}

// The level may be left in mid-flight.
void SlowmoBulletFollower::OnDisable() {
    if (std::exchange(shouldMoveBullet, false)) Time::SetScale(1);
}

void SlowmoBulletFollower::OnUpdate() {
    if (!shouldMoveBullet) return;
    // The rise is itself measured in slowed time, so it starts gently. With the defaults, going
    // from 0.05 to 1 takes 0.95 / 0.5 = 1.9 seconds of game time, or 19 m of flight.
    Time::SetScale(std::min(Time::playScale() + timeScaleSpeed * Time::delta(), 1.0f));
    object().SetPose(MoveTowards(object().position(), targetPos, bulletSpeed * Time::delta()),
                     object().rotation() * AngleAxis(kSpinPerFrame, kForward));
    if (Distance(object().position(), targetPos) < kArrivalDistance) Arrive();
}

void SlowmoBulletFollower::OnParticleCollision(Object& other) {
    if (SlowmoBulletFollowerManager::isNpc(other)) Arrive();
}

void SlowmoBulletFollower::Arrive() {
    // Updates keep calling this until `StopSoon` ends the flight, and particle hits may call it as
    // well; the exchange starts the sequences just once.
    if (!std::exchange(hasArrived_, true)) {
        StartSequence(StopSoon());
        StartSequence(Burst());
    }
    if (IsRunning(ModeKind::Cover, ModeKind::Story, ModeKind::Maze, ModeKind::RoofTop)) {
        RunningMode()->killAllAliveEnemies();
    }
}

Sequence SlowmoBulletFollower::StopSoon() {
    // Real seconds, because time may still be slowed: at a scale of 0.1, the same wait in game
    // time would last a full second.
    co_await RealSeconds(kStopsAfter);
    shouldMoveBullet = false;
    co_await EndOfFrame();
    Time::SetScale(1);
}

Sequence SlowmoBulletFollower::Burst() {
    if (bloodEffect) {
        bloodEffect->SetPosition(targetPos);
        bloodEffect->SetActive(true);
    }
    arrived();
    // Shrunk to nothing but left switched on, since its paint components have another 0.3 seconds
    // to work.
    object().SetLocalScale(Vec3(0));
    co_await Seconds(kPaintEndsAfter);
    Destroy(object().Get<SurfacePainter>());
    Destroy(object().Get<PaintDecal>());
    Destroy(object().Get<PaintShufller>());
    // The remaining 2 - 0.3 = 1.7 seconds, so that the ball leaves two seconds after its arrival.
    co_await Seconds(kLeavesAfter - kPaintEndsAfter);
    Time::SetScale(1);
    if (const Ref<Object> holder = object().parent()) holder->SetActive(false);
}

void SlowmoBulletFollower::doPaint() {
    Pools::Spawn("PAINT", targetPos, object().localRotation());
}

}  // namespace zv::Vantor::Slowmo
