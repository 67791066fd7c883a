/*
 * Leads the player along the level's route and hands the camera and the controls back at a fight.
 * SetOff leaves the cover and orders the next batch, OrderMove sends the player off, and Arrive
 * stops it, puts it in cover and picks what the camera does. At a stop with rivals OnUpdate glides
 * the camera back in two passes, the first ending in SetEnemiesFireOn and the second in
 * DisableObjects. Orders to move or take cover are repeated after a delay, and only if the player
 * has not moved on.
 */
#include "cover/player/ai_waypoints_for_player.h"

#include "combat/pickups/explosive_barrel.h"
#include "cover/cover_messages.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_guests.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "cover/level/npc_manager_for_cover_levels.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "cover/player/player_parts.h"
#include "engine/animation/virtual_camera.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/settings/common_functionality.h"
#include "kit/camera/third_person_camera.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "story/level/level_controller.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;

// In seconds.
constexpr float kRepeatOrderAfter = 0.7f;
constexpr float kCameraLingers = 0.5f;
constexpr float kCoverHidden = 3;
constexpr float kHandBackAfter = 0.02f;
constexpr int kMillisecondsBetweenRivals = 400;

/// Glides a second.
constexpr float kGlideRate = 0.9f;
// A squared length, so the distance itself is 0.00001.
constexpr float kSamePlaceSquared = 1e-10f;
/// At the first cover the dragon has only just come.
constexpr int kFirstPointWithTurningDragon = 2;

void OpenFire(Object& enemy) {
    AIFireForEnemy& fire = *enemy.Get<AIFireForEnemy>();
    fire.Bursts.Duration = static_cast<float>(Random().Range(4, 11)) / 10;
    fire.Bursts.Wait = Random().Range(0.25f, 0.46f);
    fire.SetEnabled(true);

    // One who moves is woken by its route, at its cover.
    CharacterMotor& motor = *enemy.Get<CharacterMotor>();
    if (!motor.isEnemyStatic) return;
    CoverLevelsNecessities::instance->AlertToPlayer();
    motor.AfterInitializationWait();
    enemy.Get<FighterBrainForEnemy>()->Hunt();
}

Sequence RemoveBarrels() {
    co_await NextFrame();
    for (const auto& barrel : FindAll<Pickables::ExplosiveBarrel>()) Destroy(barrel->object());
}

}  // namespace

void AIWaypointsForPlayer::OnCreate() {
    const Ref<CoverManager> mode = CoverManager::instance;
    if (!mode || !object().Get<Actor>()) return;
    if (mode->currentAIWaypointsForPlayer) Waypoints = mode->currentAIWaypointsForPlayer->Waypoints;
    playerFollowerVCamManager_ = CoverLevelsNecessities::instance->inputDisabler->Get<PlayerFollowerVCamManager>();
}

void AIWaypointsForPlayer::TakeLevelRoute() {
    const Ref<AIWaypointsForPlayer> route = CoverManager::instance->levelController->playerAI->waypointsForPlayer;
    if (!route) return;
    Waypoints = route->Waypoints;
    // The run that is about to be ordered starts from the point that it stands at.
    ToStartVisitingWaypoints();
    // The base update only, so the route moves on now without an extra step of a camera return.
    CoverRoute::OnUpdate();
}

void AIWaypointsForPlayer::OnUpdate() {
    if (isReturningCamera_) ReturnCamera();
    CoverRoute::OnUpdate();
}

bool AIWaypointsForPlayer::HasFightAhead() const {
    // Without a route it will take the level's when the run starts.
    if (Waypoints.empty()) return true;
    // The current point does not count: at index 1 of 4 points it looks at 2 and 3, and at the
    // last point the range is empty and the answer false.
    return std::any_of(Waypoints.begin() + waypoint_ + 1, Waypoints.end(),
                       [](const Waypoint& point) { return point.generateEnemies; });
}

void AIWaypointsForPlayer::SetOff() {
    Message(Msg::ToLeaveCover);
    if (lastTakenCover) {
        if (waypoint_ != 0) ShowLastCover(false);
        // The timer holds its own handle, because lastTakenCover may name the next cover by then,
        // and tests it in case the cover is gone.
        CallAfter(kCoverHidden, [cover = lastTakenCover] {
            if (cover) cover->object().SetActive(true);
        });
    }
    StartSequence(GenerateNPC(GetCurrentWaypoint()->noOfEnemies));
}

Sequence AIWaypointsForPlayer::GenerateNPC(int noOfEnemies) {
    co_await NextFrame();
    // isTesting on the first point keeps rivals away along the whole route, not just at that
    // point.
    if (!Waypoints[0].isTesting && !IsDragonLevelRunning()) CoverManager::instance->batches()->GenerateNPC(noOfEnemies);
}

void AIWaypointsForPlayer::OrderMove(const Waypoint& point) {
    SendMove(point);
    fromWaypoint_ = waypoint_;
    CallAfter(kRepeatOrderAfter, &AIWaypointsForPlayer::ToMove);
}

void AIWaypointsForPlayer::SendMove(const Waypoint& point) {
    Message(point.Run ? Msg::ToRunTo : Msg::ToWalkTo, point.Position);
    Message(Msg::ToFaceWalkDirection);
}

void AIWaypointsForPlayer::ToMove() {
    // If waypoint_ has changed since the order, this repeat is out of date and does nothing; an
    // order for a later point has its own timer.
    if (object().Get<FighterBrainForPlayer>()->hasMoveTarget() && waypoint_ == fromWaypoint_) ResumeRun();
}

void AIWaypointsForPlayer::ResumeRun() {
    if (!isWaiting_ && GetCurrentWaypoint()) SendMove(*GetCurrentWaypoint());
}

void AIWaypointsForPlayer::Arrive(const Waypoint& point) {
    Message(Msg::ToStopMoving);
    if (point.takeCover) {
        TellCover(point);
        Message(Msg::ToTakeCover);
        CallAfter(kRepeatOrderAfter, &AIWaypointsForPlayer::TakeCover);
    }
    if (!playerFollowerVCamManager_->IsRunUnderWay()) return;
    playerFollowerVCamManager_->DetachCamera();
    // A stop with rivals starts the camera's glide back to the player's view; a mere stop on the
    // way attaches it again.
    CallAfter(kCameraLingers, point.generateEnemies ? &AIWaypointsForPlayer::DisabInputDisabler
                                                    : &AIWaypointsForPlayer::EnabInputDisabler);
}

void AIWaypointsForPlayer::TakeCover() {
    if (!isWaiting_) return;
    if (!object().Get<CharacterMotor>()->IsInCover()) {
        TellCover(*GetCurrentWaypoint());
        Message(Msg::ToTakeCover);
    }
    isOnLastWaypoint_ = waypoint_ + 1 == std::ssize(Waypoints);
    if (isOnLastWaypoint_) StartSequence(RemoveBarrels());
}

void AIWaypointsForPlayer::EnabInputDisabler() {
    StopCameraReturn();
    playerFollowerVCamManager_->AttachCamera();
}

void AIWaypointsForPlayer::DisabInputDisabler() {
    playerFollowerVCamManager_->HoldCamera();
    // Comes after HoldCamera, since the glide starts from the pose that the camera has now.
    BeginGlide();
    isReturningCamera_ = true;
    isSecondTime_ = false;
    const Ref<DragonBoss> dragon = CoverManager::instance->dragonBoss();
    if (dragon && waypoint_ >= kFirstPointWithTurningDragon) dragon->SetLookAtPlayer();
}

void AIWaypointsForPlayer::BeginGlide() {
    const CoverLevelsNecessities& level = *CoverLevelsNecessities::instance;
    const Waypoint& stop = *GetCurrentWaypoint();
    const Object& from = level.vCam->object();
    const Object& to = level.playerCamera->GetPlayerCameraTransform(stop.horizontal, stop.vertical);
    // lerpTime is not given, so it starts afresh with each glide.
    glide_ = {from.position(), from.rotation(), to.position(), to.rotation()};
}

void AIWaypointsForPlayer::ReturnCamera() {
    // At 0.9 a second, lerpTime reaches 1 after about 1.1 seconds.
    glide_.lerpTime += Time::delta() * kGlideRate;
    const Vec3 position = Lerp(glide_.startPosition, glide_.endPosition, glide_.lerpTime);
    CoverLevelsNecessities::instance->vCam->object().SetPose(
        position, Slerp(glide_.startRotation, glide_.endRotation, glide_.lerpTime));
    if (SquaredLength(position - glide_.endPosition) >= kSamePlaceSquared) return;

    // The target is measured again, as the player's camera can have moved during the first glide.
    // isSecondTime_ is still false at the end of that one, which turns the rivals' fire on; the
    // second pass finds it true and ends the return.
    BeginGlide();
    if (!std::exchange(isSecondTime_, true)) return SetEnemiesFireOn();
    StopCameraReturn();
    CallAfter(kHandBackAfter, &AIWaypointsForPlayer::DisableObjects);
}

void AIWaypointsForPlayer::DisableObjects() {
    *VantorUI::CommonFunctionality::IsRestrictedFromMovingAwayFromCovers = false;
    // The camera manager sits on inputDisabler, so the camera is attached before that object is
    // switched off. StartPendingRun comes last, after both.
    EnabInputDisabler();
    CoverLevelsNecessities& level = *CoverLevelsNecessities::instance;
    level.inputDisabler->SetActive(false);
    level.StartPendingRun();
}

// It runs in real time, so a rival may be gone by its turn.
Sequence AIWaypointsForPlayer::ArmBatch() {
    while (CoverManager::instance->batches()->IsBatchArriving()) co_await NextFrame();
    // Taking the list leaves it empty for the next batch, and nothing added during the waits
    // disturbs this loop.
    const auto batch = std::exchange(CoverLevelsNecessities::instance->currentBatchNPCList, {});
    for (const Ref<Object>& enemy : batch) {
        if (!enemy || !enemy->Get<Actor>()->IsAlive()) continue;
        OpenFire(*enemy);
        // Three living rivals open fire at about 0, 400 and 800 milliseconds; one who is skipped
        // costs no wait.
        co_await Milliseconds(kMillisecondsBetweenRivals);
    }
}

}  // namespace zv::DrumelCoverSystem
