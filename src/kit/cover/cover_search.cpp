/*
 * Gathers the covers around a character and picks from them the one to take, crouch by or climb.
 * Update must run first: it stores the position, radii and settings, and the Find methods answer
 * from that snapshot. Taking and crouching go through doesCoverFit, which holds the cover in use
 * to the leave limits and others to the enter limits; climbing has its own test of direction.
 */
#include "kit/cover/cover_search.h"

#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro {
namespace {

constexpr std::size_t kMaxCovers = 16;
constexpr float kMinUsefulHeight = 0.5f;
/// Another cover this near takes over from the one chosen so far.
constexpr float kTakeoverDistance = 0.3f;
constexpr float kMinClimbAlignment = 0.5f;

}  // namespace

void FindCovers(std::vector<Ref<Cover>>& covers, Vec3 position, float radius) {
    Scratch<Ref<Collider>> triggers;
    OverlapSphere(*triggers, position, radius, Layers::Cover, Triggers::Include);
    covers.clear();
    for (const Ref<Collider>& trigger : *triggers) {
        if (Ref<Cover> cover = CoverSearch::GetCover(trigger->object())) covers.push_back(cover);
    }
}

Ref<Cover> CoverSearch::GetCover(const Object& object) {
    return object.Get<Cover>();
}

void CoverSearch::Update(const CoverState& current, Vec3 position, Vec3 /*head*/, float takeRadius, float crouchRadius,
                         float climbRadius, float capsuleRadius, const CoverSettings& settings) {
    current_ = current.Main;
    settings_ = settings;
    position_ = position;
    crouchRadius_ = crouchRadius;
    capsuleRadius_ = capsuleRadius;
    // One query with the widest radius serves all three uses: radii of 2, 3 and 1 give a query of
    // 3.
    FindCovers(covers_, position, std::max({takeRadius, crouchRadius, climbRadius}));
    if (covers_.size() > kMaxCovers) covers_.resize(kMaxCovers);
}

bool CoverSearch::IsCurrent(const Cover& cover) const {
    return current_.get() == &cover;
}

bool CoverSearch::doesCoverFit(const Cover& cover, bool checkDistance) const {
    // A character standing at height 1 needs a top at 1.5 or more.
    if (cover.Top() < position_.y + kMinUsefulHeight) return false;

    const bool isOld = IsCurrent(cover);
    const float tallRadius = isOld ? settings_.TallSideLeaveRadius : settings_.TallSideEnterRadius;
    const float lowRadius = isOld ? settings_.LowSideLeaveRadius : settings_.LowSideEnterRadius;
    const Vec3 shoulder = cover.Right() * (cover.CheckTall(position_.y) ? tallRadius : lowRadius);
    if (!cover.IsInFront(position_, isOld)) return false;
    // An open side must have room for a shoulder; a side with an adjacent cover is not tested.
    if (!cover.RightAdjacent && !cover.IsInFront(position_ + shoulder, isOld)) return false;
    if (!cover.LeftAdjacent && !cover.IsInFront(position_ - shoulder, isOld)) return false;
    if (!checkDistance) return true;

    // Reach counts from the front of the capsule: with a radius of 0.3, a cover 0.9 straight ahead
    // is 0.6 away.
    const Vec3 chest = position_ + cover.Forward() * capsuleRadius_;
    const float reach = isOld ? settings_.LeaveDistance : settings_.EnterDistance;
    return Distance(chest, cover.ClosestPointTo(position_, 0, 0)) <= reach;
}

Ref<Cover> CoverSearch::FindClosest() const {
    Ref<Cover> choice;
    // The cover in use is kept only while the last query still found it and it fits by the leave
    // limits.
    if (current_ && std::ranges::count(covers_, current_) > 0 && doesCoverFit(*current_, true)) choice = current_;
    for (const Ref<Cover>& cover : covers_) {
        if (!cover || IsCurrent(*cover) || !doesCoverFit(*cover, true)) continue;
        // The first that fits stands, unless a later one is less than 0.3 away.
        if (!choice || Distance(cover->ClosestPointTo(position_, 0, 0), position_) < kTakeoverDistance) choice = cover;
    }
    return choice;
}

bool CoverSearch::FindClosestCrouchPosition(Vec3& position) const {
    bool found = false;
    for (const Ref<Cover>& cover : covers_) {
        if (!cover || cover->IsTall() || !doesCoverFit(*cover, false)) continue;
        const Vec3 point = cover->ClosestPointTo(position_, 0, 0);
        // The cover in use is exempt from the crouch radius. When nothing is found, `position`
        // stays as it was.
        if (!IsCurrent(*cover) && Distance(point, position_) >= crouchRadius_) continue;
        position = point;
        found = true;
    }
    return found;
}

Ref<Cover> CoverSearch::FindClimbCoverInDirection(Vec3 direction) const {
    Ref<Cover> choice;
    float choiceDistance = kInfinity;
    float choiceAlignment = 0;
    for (const Ref<Cover>& cover : covers_) {
        if (!cover) continue;
        const float alignment = Dot(cover->Forward(), direction);
        const Vec3 toCover = cover->ClosestPointTo(position_, 0, 0) - position_;
        if (alignment < kMinClimbAlignment || Dot(toCover, direction) <= 0) continue;
        // A cover must be both nearer and better aligned: after one 2 away at 0.7, one 1 away at
        // 0.6 is passed over.
        if (Length(toCover) >= choiceDistance || alignment <= choiceAlignment) continue;
        choice = cover;
        choiceDistance = Length(toCover);
        choiceAlignment = alignment;
    }
    return choice;
}

}  // namespace zv::Kelvro
