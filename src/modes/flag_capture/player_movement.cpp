/*
 * Steers the runner along a route of waypoints in three lanes and takes swipes as lane changes.
 * `ChangeTrack` picks the lane and starts a slide; each physics step then moves the slide on,
 * looks for a fall and follows the route. Putting the runner elsewhere goes through `StandAt`,
 * which clears the slide, the walk and the velocity; `PutDown` also restarts the fall watch and, a
 * second later, the run. `SwipeManager` reads the first touch and passes sideways swipes to
 * `ChangeTrack`.
 */
#include "modes/flag_capture/player_movement.h"

#include "combat/controls/auto_fire.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/control/third_person_controller.h"
#include "kit/motor/character_motor.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/flag_capture_views.h"

namespace zv::Activity::FlagCapture {
namespace {

using namespace Kelvro;

constexpr float kSlowDown = 1.1f;
/// Metres in a physics step.
constexpr float kSlideStep = 0.1f;
constexpr float kLaneSnap = 0.2f;
/// No change of lane this near to a route point.
constexpr float kNearPoint = 1;
constexpr float kHeightOverStart = 1.3f;
constexpr float kHeightOverCheckpoint = 0.3f;
constexpr float kSecondsToRunOn = 1;
constexpr float kShortCutRunUp = 4;

constexpr float kSwipePixels = 100;
constexpr float kSecondsBetweenSwipes = 0.7f;

}  // namespace

Ref<PlayerMovement> PlayerMovement::OfPlayer() {
    const Ref<Object> player = FlagCaptureManager::instance ? FlagCaptureManager::instance->player() : nullptr;
    return player ? player->Get<PlayerMovement>() : nullptr;
}

void PlayerMovement::startTransitionPath() {
    // The fire zone works the trigger. The saved setting is left alone, so that no way out of the run can lose it.
    if (const auto autoFire = object().Get<Vantor::AutoFire>()) autoFire->SetEnabled(false);
    object().Get<ThirdPersonController>()->ImmediateTurns = false;
    motor_ = object().Get<CharacterMotor>();
    // A speed of 5.5 becomes 5. Each call divides again, so this belongs to a single start.
    motor_->Speed /= kSlowDown;
    motor_->MoveMultiplier /= kSlowDown;
    SetOff();
    aim_->AccuracyError = 0;
    bulletRange->SetParent(object());
    bulletRange->SetLocalPose(offset, {});
}

void PlayerMovement::SetPlayerMovement() {
    if (!movement_) return;
    // Point 0 is the start, where the runner is put down, so the first point to run to is 1.
    currentDestinationIndex_ = std::max<std::size_t>(currentDestinationIndex_, 1);
    movement_->ToRunTo(waypointArray().at(currentDestinationIndex_)->position());
    aim_->ToFaceWalkDirection();
}

void PlayerMovement::OnPhysicsStep() {
    if (shiftLane) Slide();
    if (checkPlayerFall) WatchForFall();
    FollowRoute();
}

void PlayerMovement::Slide() {
    Vec3 position = object().position() + object().right() * (kSlideStep * static_cast<float>(pressedButtonIndex));
    // Lanes are told apart by world z. For a lane at 2, a runner at 1.85 is within 0.2 and is set
    // to exactly 2, which ends the slide.
    const float laneZ = middleLaneOffset + (currentTrack_ == 0 ? 0 : displacements.at(currentDestinationIndex_));
    if (std::abs(position.z - laneZ) <= kLaneSnap) {
        position.z = laneZ;
        shiftLane = false;
    }
    object().SetPosition(position);
}

void PlayerMovement::WatchForFall() {
    if (object().position().y >= minHightForFail) return;
    // Turned off so that one fall is reported once; `PutDown` turns it on again.
    checkPlayerFall = false;
    if (FlagCaptureManager::instance) FlagCaptureManager::instance->cameras()->DisableAllCameras();
}

// The index is -1 or 1. Refusing one equal to `currentTrack_` keeps the lane between -1 and 1:
// from lane 1 another 1 is ignored, while -1 leads back to 0.
void PlayerMovement::ChangeTrack(int index) {
    if (!motor_ || !motor_->IsAlive || index == currentTrack_) return;
    if (!ShouldChangeTrack(waypointArray()) || !ShouldChangeTrack(Lane(currentTrack_ + index))) return;
    currentTrack_ += index;
    pressedButtonIndex = index;
    shiftLane = true;
    SetPlayerMovement();
}

bool PlayerMovement::ShouldChangeTrack(const Track& trackPoints) const {
    return Distance(object().position(), trackPoints.at(currentDestinationIndex_)->position()) >= kNearPoint;
}

void PlayerMovement::SetPlayerPosToPoint(int spawnPoint) {
    PutDown(middleTrack.at(spawnPoint)->position(), kHeightOverStart);
}

void PlayerMovement::SetPlayerPosToLastPoint() {
    PutDown({pointOfRevival.x, pointOfRevival.y, middleLaneOffset}, kHeightOverCheckpoint);
}

void PlayerMovement::PutDown(Vec3 point, float height) {
    currentTrack_ = 0;
    // Stored without the added height, so that repeated revivals at one checkpoint do not climb:
    // with y at 2 the runner is set at 2.3 each time.
    pointOfRevival = point;
    StandAt(point + kUp * height);
    checkPlayerFall = true;
    CallAfter(kSecondsToRunOn, &PlayerMovement::SetPlayerMovement);
}

void PlayerMovement::StandAt(Vec3 position) {
    shiftLane = false;
    if (movement_) movement_->ToStopMoving();
    object().SetPosition(position);
    object().Get<RigidBody>()->velocity = {};
}

void PlayerMovement::SetPlayerPosToLastPointOfPath() {
    currentDestinationIndex_ = waypointArray().size() - 1;
    // Stands the runner 4 metres short of the last point, which leaves it a stretch to run.
    StandAt(waypointArray().back()->position() - object().forward() * kShortCutRunUp);
    SetPlayerMovement();
}

void PlayerMovement::HaltAtEnd() {
    startMovement_ = false;
    if (aim_) aim_->ToFaceWalkDirection();
    // Takes the place on the ground from the last point but keeps the runner's own height.
    StandAt(Flat(waypointArray().back()->position()) + kUp * object().position().y);
}

void PlayerMovement::SetCelebrationLookAt() {
    object().SetRotation(waypointArray().back()->rotation());
    object().Get<RigidBody>()->velocity = {};
}

void LaneShiftStopper::OnCollisionStay(const Collision& collision) {
    const Object& other = collision.collider.object();
    const Ref<PlayerMovement> runner = other.Get<PlayerMovement>();
    if (!runner) return;
    // It goes on brushing the barrier for a moment as it slides away again.
    const Vec3 slide = other.right() * static_cast<float>(runner->pressedButtonIndex);
    if (Dot(slide, collision.normal) > 0) runner->shiftLane = false;
}

void SwipeManager::OnUpdate() {
    gestures = Gestures{};
    if (!canSwipe || Input::touches().empty()) return Reset();
    const Input::Touch& touch = Input::touches().front();
    if (touch.phase == Input::TouchPhase::Began) {
        gestures->tap = true;
        startTouch_ = touch.position;
    } else if (touch.phase == Input::TouchPhase::Ended) {
        Reset();
    }
    if (startTouch_ && Length(touch.position - *startTouch_) > kSwipePixels) Recognise(touch.position - *startTouch_);
}

// A delta of (-120, 40) is mostly sideways, so it counts as left and gives -1. Vertical swipes,
// and ties, just set a flag, while a sideways one also blocks swiping for 0.7 seconds.
void SwipeManager::Recognise(Vec2 swipeDelta) {
    Reset();
    if (std::abs(swipeDelta.x) <= std::abs(swipeDelta.y)) {
        (swipeDelta.y > 0 ? gestures->swipeDown : gestures->swipeUp) = true;
        return;
    }
    (swipeDelta.x < 0 ? gestures->swipeLeft : gestures->swipeRight) = true;
    OnChangeTrack(swipeDelta.x < 0 ? -1 : 1);
    canSwipe = false;
    CallAfter(kSecondsBetweenSwipes, &SwipeManager::EnableSwipe);
}

void SwipeManager::OnChangeTrack(int index) {
    if (const Ref<PlayerMovement> movePath = PlayerMovement::OfPlayer()) movePath->ChangeTrack(index);
}

}  // namespace zv::Activity::FlagCapture
