/*
 * Drives the follow camera and the player's autopilot through one run between fights. OnEnable
 * takes the controls away, copies the current waypoint and starts a first or a later run. From
 * there the camera goes its own way through delayed calls and OnUpdate, while SendPlayerAfter
 * gives the order to move. OnDisable hands the player back, or leaves that to ResumeAfterRevive if
 * the player has died. Watch has to come first, because without a player OnEnable just switches
 * the object off again.
 */
#include "cover/player/player_follower_vcam_manager.h"

#include "cover/level/cover_manager.h"
#include "cover/player/ai_waypoints_for_player.h"
#include "cover/player/player_parts.h"
#include "engine/animation/virtual_camera.h"
#include "foundation/data_holder.h"
#include "foundation/settings/common_functionality.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;

// In seconds.
constexpr float kDefaultMoveDelay = 0.5f;
// The short wait between the end of the glide and the moment the camera gets its targets.
constexpr float kTransitionTail = 0.02f;

}  // namespace

VirtualCamera& PlayerFollowerVCamManager::virtualComp() const {
    return *PlayerFollowerVcam->Get<VirtualCamera>();
}

void PlayerFollowerVCamManager::Watch(Object& player) {
    player_ = player;
    waypointsForPlayer = player.Get<AIWaypointsForPlayer>();
    AttachCamera();
}

// Watch has already tied the camera to the player, so a pose of its own is set together with a
// detach. Without one the camera stays attached and is only switched on.
void PlayerFollowerVCamManager::FrameStart(const Waypoint& start) const {
    if (start.shouldChangeVCamInitialTransform) {
        PlayerFollowerVcam->SetPose(start.VCamInitialPos, Euler(start.VCamInitialRot));
        DetachCamera();
    }
    PlayerFollowerVcam->SetActive(true);
}

void PlayerFollowerVCamManager::AttachCamera() const {
    virtualComp().follow = virtualComp().lookAt = player_;
}

void PlayerFollowerVCamManager::DetachCamera() const {
    virtualComp().follow = virtualComp().lookAt = nullptr;
}

// Without the stops, a delayed call could still tie the camera to the player after the detach. The
// delayed order to move keeps no id, so it is not called off here.
void PlayerFollowerVCamManager::HoldCamera() {
    for (const SequenceId pending : {transition_, follow_, lookAt_}) Stop(pending);
    shouldLerp_ = false;
    DetachCamera();
}

bool PlayerFollowerVCamManager::IsPlayerDead() const {
    return !player_->Get<CharacterMotor>()->IsAlive;
}

void PlayerFollowerVCamManager::OnEnable() {
    if (!player_ || IsPlayerDead()) return object().SetActive(false);
    // CoverChecker sets this flag before it switches the object on, so the object then only blocks
    // the input and no run begins.
    if (isEnabledByCoverChecker) return;
    TakeOver();
    if (waypointsForPlayer->Waypoints.empty()) waypointsForPlayer->TakeLevelRoute();
    // A copy, because the order to move advances the route while the camera may still be busy with
    // the point that the run started from.
    if (const Waypoint* point = waypointsForPlayer->GetCurrentWaypoint()) currentWayPoint_ = *point;
    SetAimRange();
    // The flag is cleared as it is read, so the opening view is used for one run only.
    std::exchange(enterance_, false) ? StartFirstRun() : StartLaterRun();
    PlayerFollowerVcam->SetActive(true);
    waypointsForPlayer->StopCameraReturn();
}

// A block by CoverChecker passes through without a hand-back, since it never sets isRunUnderWay_.
// After a death the flag stays set, which is how ResumeAfterRevive knows that there is something
// to finish.
void PlayerFollowerVCamManager::OnDisable() {
    // While the scene is being unloaded there is nobody to hand back to.
    if (object().activeSelf() || !isRunUnderWay_ || IsPlayerDead()) return;
    HandBack();
}

void PlayerFollowerVCamManager::ResumeAfterRevive() {
    if (!isRunUnderWay_) return;
    // The object was switched off while the player was dead, and OnDisable skipped the hand-back
    // then, so it is made up for here.
    if (!object().active()) return HandBack();
    CoverManager::instance->ShowControls(false);
    waypointsForPlayer->ResumeRun();
}

void PlayerFollowerVCamManager::TakeOver() {
    isRunUnderWay_ = true;
    playerCamera->checkCoverState = false;
    *VantorUI::CommonFunctionality::IsRestrictedFromMovingAwayFromCovers = false;
    CoverManager::instance->ShowControls(false);

    CharacterMotor& motor = *player_->Get<CharacterMotor>();
    ThirdPersonController& controller = *player_->Get<ThirdPersonController>();
    motor.canPlayerGetHit = motor.isPlayerFiring = controller.FireInput = controller.ZoomInput = false;
    SwitchAutopilot(true);
}

void PlayerFollowerVCamManager::HandBack() {
    isRunUnderWay_ = false;
    SwitchAutopilot(false);
    PlayerFollowerVcam->SetActive(false);
    // With all enemies dead no fight follows, so the controls stay hidden.
    if (!CoverManager::instance->allEnemiesDead()) CoverManager::instance->ShowControls(true);
    playerCamera->shouldMatch = playerCamera->checkCoverState = true;
}

// CoverChecker gets the opposite of the other parts: if it stayed on during a run, it would push
// the player back as soon as they left the cover. Movement also needs the consent of DataHolder.
void PlayerFollowerVCamManager::SwitchAutopilot(bool on) const {
    const Object& player = *player_;
    player.Get<AICoverForPlayer>()->SetEnabled(on);
    player.Get<AIAim>()->SetEnabled(on);
    player.Get<AIMovement>()->SetEnabled(on && DataHolder::IsAIMovementAllowed(player.Get<Actor>()));
    player.Get<FighterBrainForPlayer>()->SetEnabled(on);
    waypointsForPlayer->SetEnabled(on);
    player.Get<CoverChecker>()->SetEnabled(!on);
}

void PlayerFollowerVCamManager::SetAimRange() const {
    ThirdPersonInput& input = *player_->Get<ThirdPersonInput>();
    // Read before the order to move goes out, while the point ahead still counts as the next one.
    // Its custom angles are used if it has them; otherwise, or at the end of the route, the input
    // works out the range itself.
    const Waypoint* next = waypointsForPlayer->GetNextWaypoint();
    input.hasSetHorizontal = false;
    input.shouldCalculateHorizontalRange = !next || !next->useCustomHorizontalAngles;
    if (input.shouldCalculateHorizontalRange) return;
    input.horizontalMin = next->horizontalMin;
    input.horizontalMax = next->horizontalMax;
}

void PlayerFollowerVCamManager::StartFirstRun() {
    FrameStart(currentWayPoint_);
    if (currentWayPoint_.shouldChangeVCamInitialTransform) SetVCamInitialFollowAndLookAtTargets();
    SendPlayerAfter(0);
}

// Without custom settings the camera is left as it is and the player sets off at once. Otherwise
// the follow camera starts from the pose of the play camera, so that the view does not jump. The
// camera and the player have separate delays: with a delayBeforeTansition of 1 and no move delay
// set, the player leaves after 0.5 seconds and the glide begins half a second later.
void PlayerFollowerVCamManager::StartLaterRun() {
    const Waypoint& point = currentWayPoint_;
    if (!point.useCustomSettings) return SendPlayerAfter(0);
    PlayerFollowerVcam->SetPose(playerCamera->object().position(), playerCamera->object().rotation());
    DetachCamera();
    if (point.dontTansition) {
        SetVCamFollowAndLookAtTargets();
        return SendPlayerAfter(0);
    }
    if (point.delayBeforeTansition > 0) {
        transition_ = CallAfter(point.delayBeforeTansition, &PlayerFollowerVCamManager::StartTransition);
    } else {
        StartTransition();
    }
    SendPlayerAfter(point.shouldSetPlayerMoveDelay ? point.playerMoveDelay : kDefaultMoveDelay);
}

void PlayerFollowerVCamManager::SendPlayerAfter(float delay) {
    // A route that stands still gets no order, but the run stays under way and the controls stay
    // hidden.
    if (!waypointsForPlayer->MayMove()) return;
    if (delay <= 0) return TellPlayerToMove();
    CallAfter(delay, &PlayerFollowerVCamManager::TellPlayerToMove);
}

void PlayerFollowerVCamManager::TellPlayerToMove() {
    waypointsForPlayer->ToMoveToNextPoint();
    waypointsForPlayer->ToStartPatroling();
}

void PlayerFollowerVCamManager::StartTransition() {
    lerpTime_ = 0;
    shouldLerp_ = true;
}

void PlayerFollowerVCamManager::OnUpdate() {
    if (!shouldLerp_) return;
    // lerpTime_ is a share of the way and not seconds: at a transitionSpeed of 2 the glide takes
    // about half a second.
    lerpTime_ += Time::delta() * currentWayPoint_.transitionSpeed;
    // The play camera's object has been showing the follow camera's view; this puts it back over the shoulder.
    playerCamera->UpdatePosition();
    const Object& from = playerCamera->object();
    // The start is read anew each frame, so the glide leaves from wherever the play camera is now.
    // At 0.25 the view is a quarter of the way from there to the waypoint's pose.
    PlayerFollowerVcam->SetPose(Lerp(from.position(), currentWayPoint_.VcamPosition, lerpTime_),
                                Slerp(from.rotation(), Euler(currentWayPoint_.VcamRotation), lerpTime_));
    if (lerpTime_ < 1) return;
    shouldLerp_ = false;
    // Kept in transition_, which the delay before the glide no longer needs, so HoldCamera can
    // call off either stage.
    transition_ = CallAfter(kTransitionTail, &PlayerFollowerVCamManager::SetVCamFollowAndLookAtTargets);
}

// A point that sets neither target leaves the camera standing where it is.
void PlayerFollowerVCamManager::SetVCamFollowAndLookAtTargets() {
    const Waypoint& point = currentWayPoint_;
    if (point.shouldSetFollow) FollowAfter(point.followDelay, point.followOffset);
    if (point.shouldSetLookAt) LookAtAfter(point.looKAtDelay, point.lookAtOffset);
    shouldLerp_ = false;
}

void PlayerFollowerVCamManager::SetVCamInitialFollowAndLookAtTargets() {
    const Waypoint& point = currentWayPoint_;
    if (point.shouldSetInitialFollow) FollowAfter(point.initialFollowDelay, point.initialFollowOffset);
    if (point.shouldSetInitialLookAt) LookAtAfter(point.initialLookAtDelay, point.initialLookAtOffset);
}

void PlayerFollowerVCamManager::FollowAfter(float delay, Vec3 offset) {
    // The offset is captured by value, since currentWayPoint_ may have changed by the time the
    // delay is over. It is set before the target, so the camera never follows with the old offset.
    follow_ = CallAfter(delay, [this, offset] {
        virtualComp().followOffset = offset;
        virtualComp().follow = player_;
    });
}

void PlayerFollowerVCamManager::LookAtAfter(float delay, Vec3 offset) {
    lookAt_ = CallAfter(delay, [this, offset] {
        virtualComp().lookAtOffset = offset;
        virtualComp().lookAt = player_;
    });
}

}  // namespace zv::DrumelCoverSystem
