#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/debug_line.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

// Distances to the target: it leaves the path, is drawn in, and is put on the spot.
constexpr float kPathEnd = 0.3f;
constexpr float kEaseIn = 0.2f;
constexpr float kArrived = 0.03f;
constexpr float kEaseRate = 6;
/// A path that ends farther than this from the target does not reach it.
constexpr float kReach = 0.2f;
/// A target may hang in the air, as a flag or a jumping player does.
constexpr float kVerticalReach = 1.5f;

// Distances from the current leg: it steers back, and looks for a new path.
constexpr float kOffLeg = 0.12f;
constexpr float kLost = 0.5f;

// Distances to a corner: it turns if it is already past it, and in any case.
constexpr float kNearCorner = 0.2f;
constexpr float kAtCorner = 0.07f;
constexpr float kPastCorner = 0.1f;
/// A direction with less than this of the last one announced is a turn.
constexpr float kTurn = 0.9f;

}  // namespace

void Mover::updatePath() {
    AIUtil::Path(path_, object().position(), target_);
    leg_ = 0;
    hasCheckedIfReachable_ = false;
    const Vec3 firstLeg = Flat(Corner(1) - Corner(0));
    if (Length(firstLeg) > kPathEnd) updateDirection(Normalized(firstLeg), true);
}

void Mover::StepToPosition() {
    if (leg_ >= path_.corners.size() || Length(ToCurrentLeg()) >= kLost) updatePath();
    ReportIfUnreachable();
    if (mode_ != Mode::toPosition) return;

    const Vec3 position = object().position();
    const bool isStranded = path_.status == NavPath::Status::Partial && leg_ + 2 >= path_.corners.size() &&
                            Length(Flat(path_.corners.back() - position)) < kPathEnd;
    if (Length(Flat(target_ - position)) >= kPathEnd && !isStranded) {
        FollowPath();
    } else {
        CloseIn();
    }
}

void Mover::ReportIfUnreachable() {
    if (std::exchange(hasCheckedIfReachable_, true)) return;
    const Vec3 miss = path_.corners.empty() ? Vec3() : target_ - path_.corners.back();
    // With no mesh at all it walks straight and hopes; with a mesh, a target far from it is out of reach.
    const bool isOffMesh = path_.corners.empty() && AIUtil::IsPositionOnNavMesh(object().position());
    const bool isUnreachable = isOffMesh || Length(Flat(miss)) > kReach || std::abs(miss.y) > kVerticalReach;
    if (isUnreachable) Message(Msg::OnPositionUnreachable, Vec3(ordered_));
}

void Mover::FollowPath() {
    if (!AIUtil::IsPositionOnNavMesh(Corner(leg_ + 1))) updatePath();
    const Vec3 position = object().position();
    const Vec3 toCorner = Flat(Corner(leg_ + 1) - position);
    if (checkIncomingCollisions(Normalized(toCorner), speed_)) return;

    if (Length(toCorner) < kNearCorner && leg_ + 1 < path_.corners.size()) {
        const bool isPast = Dot(toCorner, Flat(Corner(leg_ + 2) - position)) <= kPastCorner;
        if (Length(toCorner) < kAtCorner || isPast || leg_ + 2 == path_.corners.size()) ++leg_;
    }
    Vec3 direction = Normalized(Flat(Corner(leg_ + 1) - position));
    if (const Vec3 toLeg = ToCurrentLeg(); Length(toLeg) > kOffLeg) direction = Normalized(direction + toLeg);
    if (Dot(direction, announcedDirection_) < kTurn) updateDirection(direction);
    move(direction, speed_, IfBlocked::Replan);
}

void Mover::CloseIn() {
    const Vec3 position = object().position();
    const Vec3 toTarget = Flat(target_ - position);
    // Only ever level: a target in the air or under the floor must not take the feet there.
    if (Length(toTarget) < kArrived) {
        object().SetPosition(position + toTarget);
        mode_ = Mode::none;
    } else if (checkIncomingCollisions(Normalized(toTarget), speed_)) {
        return;
    } else if (Length(toTarget) < kEaseIn) {
        motor_->InputImmediateCoverSearch();
        object().SetPosition(Util::Lerp(position, position + toTarget, kEaseRate));
    } else {
        move(Normalized(toTarget), motor_->IsInCover() ? kRun : kWalk, IfBlocked::Replan);
    }
}

/// The target stands in for the corners past the last.
Vec3 Mover::Corner(std::size_t index) const {
    return index < path_.corners.size() ? path_.corners[index] : target_;
}

Vec3 Mover::ToCurrentLeg() const {
    if (path_.corners.empty()) return {};
    return Util::VectorToSegment(Flat(object().position()), Flat(Corner(leg_)), Flat(Corner(leg_ + 1)));
}

void Mover::DrawDebug() const {
    if (mode_ == Mode::none || mode_ == Mode::inDirection) return;
    if (DebugDestination) DrawDebugLine(object().position(), target_, Rgb(0x3060ff));
    for (std::size_t i = leg_; DebugPath && i + 1 < path_.corners.size(); ++i) {
        DrawDebugLine(Corner(i), Corner(i + 1), Rgb(0x30ff60));
    }
}

}  // namespace zv::Kelvro
