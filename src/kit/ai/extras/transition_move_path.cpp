/*
 * Runs a character from waypoint to waypoint along its current lane. startTransitionPath prepares
 * the points and gives the first order through SetOff; FollowRoute then checks each frame for
 * arrival and orders the next leg. The lanes share one waypoint index, so a lane change carries on
 * at the same index in the new lane.
 */
#include "kit/ai/extras/transition_move_path.h"

#include "foundation/settings/shooting_constants.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_movement.h"

namespace zv {
namespace {

constexpr float kArrivalRadius = 0.1f;

}  // namespace

void LaneRunner::OnEnable() {
    if (runOnStart) startTransitionPath();
}

const LaneRunner::Track& LaneRunner::Lane(int track) const {
    return track < 0 ? leftTrack : track > 0 ? rightTrack : middleTrack;
}

void LaneRunner::SetOff() {
    movement_ = object().Get<Kelvro::AIMovement>();
    aim_ = object().GetOrAdd<Kelvro::AIAim>();
    startMovement_ = true;
    SetPlayerMovement();
}

void LaneRunner::FollowRoute() {
    // The range test also covers an empty lane and one shorter than the lane just left.
    if (!startMovement_ || currentDestinationIndex_ >= waypointArray().size()) return;
    if (Distance(object().position(), waypointArray()[currentDestinationIndex_]->position()) >= kArrivalRadius) return;
    // With three waypoints, arrival at index 1 gives 2 < 3 and moves on to 2; arrival there gives
    // 3 < 3 and ends the run.
    startMovement_ = currentDestinationIndex_ + 1 < waypointArray().size();
    if (!startMovement_) return;
    ++currentDestinationIndex_;
    SetPlayerMovement();
}

Sequence LaneRunner::StartMovement(float wait) {
    co_await Seconds(wait);
    startTransitionPath();
}

Sequence LaneRunner::StopMovement(float wait) {
    co_await Seconds(wait);
    startMovement_ = false;
    if (movement_) movement_->SetEnabled(false);
}

void TransitionMovePath::startTransitionPath() {
    SetPointsYAxis();
    ShootingConstants::holdAutoFireOff(this);
    SetOff();
}

void TransitionMovePath::OnDisable() {
    // However the runner goes, its scene closing included.
    ShootingConstants::letGoOfAutoFire(this);
}

void TransitionMovePath::SetPointsYAxis() {
    for (const Track* track : {&leftTrack, &middleTrack, &rightTrack}) {
        for (const Ref<Object>& point : *track)
            point->SetPosition(Flat(point->position()) + kUp * object().position().y);
    }
}

void TransitionMovePath::SetPlayerMovement() {
    if (!movement_ || currentDestinationIndex_ >= waypointArray().size()) return;
    const Vec3 destination = waypointArray()[currentDestinationIndex_]->position();
    movement_->ToRunTo(destination);
    if (currentDestinationIndex_ == 0) return;
    // The order matters: this points body and weapon along the walk, then ToAimAt replaces the
    // weapon's focus.
    aim_->ToFaceWalkDirection();
    aim_->ToAimAt(destination);
}

void TransitionMovePath::ChangeTrack(int index) {
    // The first test refuses a step past an outer lane: at 1 a further 1 does nothing, while -1
    // leads back to 0.
    if (index == currentTrack_ || std::abs(index) != 1) return;
    currentTrack_ += index;
    object().SetPosition(object().position() + object().right() * (static_cast<float>(index) * laneWidth));
    SetPlayerMovement();
}

}  // namespace zv
