/*
 * Tells the player and the rivals apart by the collider that was touched, and acts on the touch.
 * While a `FlagCaptureManager` exists, a touch starts `Crash`, which shows paint for a while and
 * has the manager send the runner back. Otherwise, in a dragon level, the player entering the zone
 * sets the indicator to alert and may begin `StartFire`, which calls itself again until the player
 * can no longer be hit.
 */
#include "modes/flag_capture/collision_detector.h"

#include "engine/effects/paint.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "foundation/effects/swings.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_core.h"
#include "kit/control/third_person_input.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_parts.h"
#include "modes/flag_capture/flag_capture_manager.h"

namespace zv::Activity::FlagCapture {
namespace {

using namespace Kelvro;

// Real seconds.
constexpr float kBeforeCrash = 0.01f;
constexpr float kBeforePaint = 0.001f;
constexpr float kPaintLasts = 2;

// The dragon's, in game time.
constexpr float kRoundSeconds = 2;
constexpr float kBetweenRounds = 4;

Ref<DragonMode::AttackIndicatorController> IndicatorOf(const Object& dragon) {
    return dragon.GetInTree<DragonMode::AttackIndicatorController>(Inactive::Include);
}

bool CanPlayerGetHit() {
    const CharacterMotor& motor = *RunningMode()->player()->Get<CharacterMotor>();
    return motor.IsAlive && motor.canPlayerGetHit;
}

}  // namespace

// A dead fighter, or an object without a motor or an `Actor`, gives null, so a runner already
// knocked down sets off no further hazard.
Ref<Object> FighterOf(Object& target) {
    const Ref<BodyPartHealth> part = target.Get<BodyPartHealth>();
    Object& owner = part && part->Target() ? part->Target()->object() : target;
    const Ref<CharacterMotor> motor = owner.Get<CharacterMotor>();
    return motor && motor->IsAlive && owner.Get<Actor>() ? &owner : nullptr;
}

// The side alone is not enough: an ally on `kPlayerSide` without a `ThirdPersonInput` is neither
// the player here nor a rival in `isNpc`.
bool IsPlayer(Object& target) {
    const Ref<Object> fighter = FighterOf(target);
    return fighter && fighter->Get<Actor>()->Side == kPlayerSide && fighter->Get<ThirdPersonInput>();
}

bool isNpc(Object& target) {
    const Ref<Object> fighter = FighterOf(target);
    return fighter && fighter->Get<Actor>()->Side != kPlayerSide && fighter->Get<FighterCore>();
}

void CollisionDetector::OnCollisionEnter(const Collision& collision) {
    if (FlagCaptureManager::instance && isNpc(collision.collider.object())) StartTask(Crash());
}

void CollisionDetector::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.object())) return;
    if (FlagCaptureManager::instance) {
        StartTask(Crash());
    } else if (const Ref<Object> dragon = DragonMode::LevelDragon(); dragon && isDetecting) {
        IndicatorOf(*dragon)->ChangeStateToAlert();
        if (CanPlayerGetHit()) StartFire();
    }
}

void CollisionDetector::OnTriggerExit(Collider& other) {
    const Ref<Object> dragon = DragonMode::LevelDragon();
    if (dragon && IsPlayer(other.object())) IndicatorOf(*dragon)->ChangeStateToIdle();
}

// A round fires for 2 seconds and the next test comes 4 seconds after it began, which leaves 2
// seconds of quiet. Leaving the zone does not end the chain; a failed `CanPlayerGetHit` does,
// since that path makes no new `CallAfter`.
void CollisionDetector::StartFire() {
    if (!CanPlayerGetHit()) return SetSnakeToRotation();
    Watch(false);
    DragonMode::LevelDragon()->Get<DragonMode::AIWaypointsForDragon>()->FireAndDontStartAgain(kRoundSeconds);
    CallAfter(kBetweenRounds, &CollisionDetector::StartFire);
}

void CollisionDetector::SetSnakeToRotation() {
    Watch(true);
    if (const Ref<Rotator> rotator = object().GetUpward<Rotator>()) rotator->StartRotationFromCurrentPosition();
}

void CollisionDetector::Watch(bool watching) {
    isDetecting = watching;
    if (const Ref<Rotator> rotator = object().GetUpward<Rotator>()) rotator->shouldRotate = watching;
    if (const Ref<Model> zone = object().Get<Model>()) zone->SetEnabled(watching);
}

// The manager acts 0.01 seconds after the touch, the paint comes on 0.001 later and goes off at
// about 2.01. Switching it on is a task of its own, so that the knock-down need not wait for it.
Sequence CollisionDetector::Crash() {
    co_await RealSeconds(kBeforeCrash);
    StartTask(SetPaintScriptActiveState(kBeforePaint, true));
    FlagCaptureManager::instance->SetPlayerToSpawn();
    co_await SetPaintScriptActiveState(kPaintLasts, false);
}

Sequence CollisionDetector::SetPaintScriptActiveState(float wait, bool state) {
    co_await RealSeconds(wait);
    if (const Ref<SurfacePainter> painter = object().Get<SurfacePainter>()) painter->SetEnabled(state);
}

}  // namespace zv::Activity::FlagCapture
