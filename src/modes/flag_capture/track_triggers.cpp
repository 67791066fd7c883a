/*
 * Trigger volumes along the track answer the player's passing: a checkpoint stores the place to
 * come back to, an enabler wakes hazards, and the tutorial steps show a finger or end the lesson.
 * Listed objects are switched off when their trigger is enabled and on when the player arrives. A
 * moving hazard works from a timer instead: it notes its pose on being enabled, then returns to it
 * and switches off, ready for another start.
 */
#include "modes/flag_capture/track_triggers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/settings/tutorial_constants.h"
#include "modes/flag_capture/collision_detector.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/player_movement.h"

namespace zv::Activity::FlagCapture {
namespace {

constexpr float kHazardSeconds = 4;
constexpr float kHitEffectSeconds = 2;

void SwitchAll(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) object->SetActive(on);
}

}  // namespace

void SpawnPointManager::OnTriggerEnter(Collider& other) {
    const Ref<PlayerMovement> runner = PlayerMovement::OfPlayer();
    if (!runner || !IsPlayer(other.object())) return;
    // The exchange stores this checkpoint before the comparison, so listeners to `reached` already
    // find the new revival point. Entering the same checkpoint again raises nothing.
    if (!NearlyEqual(std::exchange(runner->pointOfRevival, object().position()), object().position())) reached();
}

void TriggerObjectsEnabler::OnEnable() {
    SwitchAll(objectsToEnable, false);
}

void TriggerObjectsEnabler::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other.object())) SwitchAll(objectsToEnable, true);
}

void PositionReset::OnEnable() {
    initial_ = {object().position(), object().rotation()};
    // Clearing first keeps saved pose i in step with connectedObjects[i] after a second enabling,
    // which ResetObjects relies on.
    initialTransformOfConnectedObjects_.clear();
    for (const Ref<Object>& other : connectedObjects) {
        initialTransformOfConnectedObjects_.push_back({other->position(), other->rotation()});
    }
    reset_ = CallAfter(kHazardSeconds, &PositionReset::ResetSelfPosition);
}

void PositionReset::OnDisable() {
    // A timer left over from this run would otherwise cut the next one short, and the leftover
    // velocity would carry into it.
    Stop(reset_);
    if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->velocity = {};
}

void PositionReset::ResetSelfPosition() {
    PutAway(object(), initial_);
}

void PositionReset::ResetObjects() {
    for (std::size_t i = 0; i < initialTransformOfConnectedObjects_.size(); ++i) {
        PutAway(*connectedObjects[i], initialTransformOfConnectedObjects_[i]);
    }
    ResetSelfPosition();
}

void PositionReset::PutAway(Object& target, const Pose& pose) {
    target.SetPose(pose.position, pose.rotation);
    target.SetActive(false);
}

void HitEffectTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.object())) return;
    hitEffect->SetActive(true);
    CallAfter(kHitEffectSeconds, &HitEffectTrigger::DisableHitEffect);
}

void HitEffectTrigger::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.collider);
}

void FlagCaptureTutorialLevelSetup::OnEnable() {
    if (TutorialConstants::IsFlagCaptureActvityTutorialPlayed()) object().SetActive(false);
}

void FlagCaptureTutorialTriggers::OnEnable() {
    SwitchAll(hurdlesToDisableForTutorial, false);
}

void FlagCaptureTutorialTriggers::OnTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    const Ref<FlagCaptureManager> mode = FlagCaptureManager::instance;
    if (!isFinishTrigger) {
        if (mode) mode->flagCaptureHud->TurnOnTutorialFinger(isLeftTrigger);
        return;
    }
    if (mode) {
        SwitchAll(hurdlesToDisableForTutorial, true);
        mode->flagCaptureHud->SetTutorialFinished();
    }
    // Switching off the parent takes the remaining tutorial steps under it away as well.
    object().parent()->SetActive(false);
}

}  // namespace zv::Activity::FlagCapture
