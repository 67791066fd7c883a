/*
 * Walks the character to a position and tells when it has been looked at. A request moves the
 * position to a cover if one is close, picks a detour past an end of that cover when the character
 * is on the wrong side of it, and starts the walk. The update drops the detour once it has been
 * passed, heads for the position itself, and tests nearness and sight until the place counts as
 * verified. A walking target that cannot be reached completes the check just as a sighting does.
 */
#include "kit/ai/search/ai_investigation.h"

#include "engine/navigation/navigation.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro {
namespace {

/// This far short of a cover's line counts as past it.
constexpr float kLineMargin = 0.2f;
constexpr float kRadiusMargin = 0.1f;
constexpr float kSameTarget = 0.2f;

struct Approach {
    Vec3 position;
    float pathLength = kInfinity;
    bool isUsable = false;
};

/// The way from `start` to a place past one end of a cover.
Approach TryApproach(Vec3 start, Vec3 corner, Vec3 beyond) {
    if (!AIUtil::GetClosestStandablePosition(beyond) || AIUtil::IsNavigationBlocked(corner, beyond)) return {};
    NavPath path;
    return {beyond, FindPath(path, start, beyond) ? path.length() : kInfinity, true};
}

}  // namespace

void AIInvestigation::OnCreate() {
    actor_ = object().Get<Actor>();
}

void AIInvestigation::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::InvestigationCheck) && running() && actor_) Message(Msg::InvestigationResponse);
    envelope.Deliver(Msg::ToInvestigatePosition, this, &AIInvestigation::ToInvestigatePosition);
    envelope.Deliver(Msg::ToStopInvestigation, this, &AIInvestigation::ToStopInvestigation);
    envelope.Deliver(Msg::OnPositionUnreachable, this, &AIInvestigation::OnPositionUnreachable);
}

void AIInvestigation::ToInvestigatePosition(Vec3 position) {
    isInvestigating_ = true;
    askedPosition_ = position_ = position;
    if (!Util::GetClosestCover(position, CoverSearchDistance, cover_, position_)) {
        cover_ = nullptr;
        position_ = position;
    }
    verifyDistance_ = Util::GetViewDistance(position_, VerifyDistance, true);
    approach_.reset();
    if (cover_ && !IsOnCoverSideOf(position_)) approach_ = FindApproach();
    if (!running()) return;
    WalkTo(approach_.value_or(position_));
    Message(Msg::OnInvestigationStart);
}

void AIInvestigation::ToStopInvestigation() {
    isInvestigating_ = false;
    walkingTo_.reset();
    Message(Msg::OnInvestigationStop);
}

void AIInvestigation::OnPositionUnreachable(Vec3 position) {
    // Failures of other walks are ignored: the position must lie within 0.2 of its own last order.
    if (isInvestigating_ && walkingTo_ && Distance(position, *walkingTo_) < kSameTarget) Complete();
}

void AIInvestigation::OnUpdate() {
    if (!isInvestigating_ || !actor_ || !actor_->IsAlive()) return;
    // Without a cover the detour serves nothing, and `IsOnCoverSideOf` reads `cover_`, so the null
    // test has to come first.
    if (approach_ && (!cover_ || IsOnCoverSideOf(*approach_))) {
        approach_.reset();
        WalkTo(position_);
    }
    const Vec3 along = cover_ ? cover_->Right() * VerifyRadius : Vec3();
    // At a cover the points `VerifyRadius` to either side must be seen as well, so one clear spot
    // in the middle is not enough.
    if (IsVerified(position_) && (!cover_ || (IsVerified(position_ + along) && IsVerified(position_ - along))))
        Complete();
}

/// Whether the character has come level with that point, on the side where people hide.
bool AIInvestigation::IsOnCoverSideOf(Vec3 point) const {
    // With the cover facing +z and the point at z 5, a character at 5.1 still passes (-0.1 + 0.2)
    // and one at 5.3 does not (-0.3 + 0.2).
    return Dot(cover_->Forward(), point - object().position()) + kLineMargin > 0;
}

Vec3 AIInvestigation::FindApproach() const {
    Vec3 approach = askedPosition_;
    if (Vec3 start = object().position(); AIUtil::GetClosestStandablePosition(start)) {
        const float floor = cover_->Bottom();
        const Vec3 back = -cover_->Forward();
        const Approach left =
            TryApproach(start, cover_->LeftCorner(floor) + back, cover_->LeftCorner(floor, CoverOffset) + back);
        const Approach right =
            TryApproach(start, cover_->RightCorner(floor) + back, cover_->RightCorner(floor, CoverOffset) + back);
        // The shorter way wins. A usable end without a path has infinite length, so it loses to
        // one that has a path. If neither end is usable, the asked position stands.
        const Approach& best = !right.isUsable || left.pathLength < right.pathLength ? left : right;
        if (best.isUsable) approach = best.position;
    }
    if (Distance(approach, position_) <= verifyDistance_ - VerifyRadius) return approach;
    // With a `verifyDistance_` of 10 and a radius of 1, an approach 9 away or nearer is kept; one
    // 15 away is replaced by a point at 10.9 in the same direction.
    return position_ + Normalized(approach - position_) * (verifyDistance_ + VerifyRadius - kRadiusMargin);
}

void AIInvestigation::WalkTo(Vec3 position) {
    walkingTo_ = position;
    Message(Msg::ToWalkTo, position);
}

bool AIInvestigation::IsVerified(Vec3 point) const {
    return Distance(object().position(), point) <= VerifyRadius + kRadiusMargin ||
           AIUtil::IsInSight(*actor_, point + kUp * VerifyHeight, verifyDistance_, FieldOfView);
}

void AIInvestigation::Complete() {
    // Any of these messages may start another investigation.
    const Vec3 asked = askedPosition_;
    const Vec3 position = position_;
    // Cleared first, so that a target set by a handler of these messages is not lost.
    walkingTo_.reset();
    Message(Msg::ToMarkPointInspected, position);
    if (asked != position) Message(Msg::OnPointInvestigated, asked);
    Message(Msg::OnPointInvestigated, position);
}

}  // namespace zv::Kelvro
