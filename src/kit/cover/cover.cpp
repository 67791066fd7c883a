/*
 * Answers geometric questions about one cover, links it to its neighbours and keeps the list of
 * its users. Positions are measured along the front line, which starts at LeftCorner and runs
 * along Right, while Forward points into the wall. Corner, closest point and climb queries build
 * on that frame, and the heading tests compare angles with Angle. Neighbours are linked in
 * OnStart, and GetClimbAt later relies on those links at the ends of the line.
 */
#include "kit/cover/cover.h"

#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "kit/common/util.h"

namespace zv::Kelvro {
namespace {

constexpr float kFacingDot = 0.95f;
constexpr float kLenientFacingDot = 0.85f;

// A neighbour may turn far towards the fighter, but only a little away.
constexpr float kInwardTurn = 120;
constexpr float kOutwardTurn = 60;

// The probes that decide a climb, in metres.
constexpr float kAboveTop = 0.1f;
constexpr float kLedgeDepth = 0.5f;
constexpr float kHeadRoom = 2;
constexpr float kNearSideProbe = 0.2f;
constexpr float kTopSideProbe = 0.3f;
constexpr float kLandingDrop = 0.5f;

bool IsBlocked(Vec3 origin, Vec3 direction, float distance) {
    return CastRay(origin, direction, distance, Layers::Geometry).has_value();
}

bool IsWithin(float value, float min, float max) {
    return value >= min && value <= max;
}

}  // namespace

float Cover::Angle() const {
    return Repeat(Util::HorizontalAngle(object().forward()), 360);
}
Vec3 Cover::Forward() const {
    return Normalized(Flat(object().forward()));
}
Vec3 Cover::Right() const {
    return Cross(kUp, Forward());
}

Vec3 Cover::LeftCorner(float y, float offset) const {
    return Flat(object().position()) + kUp * y - Forward() * (Depth() / 2) + Left() * (Width() / 2 + offset);
}

Vec3 Cover::RightCorner(float y, float offset) const {
    // Goes from the left end back across the whole width. With a width of 4 and an offset of 0.5,
    // the distance to the left is 2 - 4.5 = -2.5, which is half a metre past the right end.
    return LeftCorner(y, -Width() - offset);
}

Vec3 Cover::ClosestPointTo(Vec3 point, float sideRadius, float frontRadius) const {
    return ClosestPointTo(point, sideRadius, sideRadius, frontRadius);
}

Vec3 Cover::ClosestPointTo(Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const {
    const Vec3 corner = LeftCorner(point.y);
    const Vec3 right = Right();
    const float leftEnd = leftSideRadius;
    const float rightEnd = Width() - rightSideRadius;
    // The bounds are put in order because radii wider than the cover swap them, and std::clamp
    // needs the lower one first. A width of 0.4 with radii of 0.3 gives ends of 0.3 and 0.1, so
    // the point stays between those.
    const float along =
        std::clamp(Dot(point - corner, right), std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
    return corner + right * along - Forward() * frontRadius;
}

bool Cover::IsInFront(Vec3 observer, bool isOld) const {
    // Between the ends the nearest point is straight ahead and the dot is 1; past an end it falls
    // with the angle. From 1 m out, 0.3 m past the end gives about 0.96 and passes, while 0.5 m
    // gives about 0.89 and passes only for the old cover.
    const Vec3 toCover = Normalized(ClosestPointTo(observer, 0, 0) - observer);
    return Dot(toCover, Forward()) >= (isOld ? kLenientFacingDot : kFacingDot);
}

bool Cover::IsByLeftCorner(Vec3 position, float distance) const {
    return Distance(position, LeftCorner(position.y)) <= distance;
}

bool Cover::IsByRightCorner(Vec3 position, float distance) const {
    return Distance(position, RightCorner(position.y)) <= distance;
}

int Cover::ClosestCornerTo(Vec3 point, float radius, Vec3& position) const {
    return ClosestCornerToSegment(point, point, radius, position);
}

int Cover::ClosestCornerToSegment(Vec3 a, Vec3 b, float radius, Vec3& position) const {
    // The negative offset moves both corners inwards by the radius. A corner is chosen however far
    // away it is, and a tie goes to the right.
    const Vec3 left = LeftCorner(a.y, -radius);
    const Vec3 right = RightCorner(a.y, -radius);
    const bool isLeft = Util::DistanceToSegment(left, a, b) < Util::DistanceToSegment(right, a, b);
    position = isLeft ? left : right;
    return isLeft ? -1 : 1;
}

bool Cover::IsTurnedBy(const Cover& other, float minAngle, float maxAngle) const {
    // The angle is signed, with negative to the left. For a cover heading 0, a left neighbour
    // heading 270 is turned by -90 and fits its range of -120 to 60; one heading 90 does not.
    return IsWithin(DeltaAngle(Angle(), other.Angle()), minAngle, maxAngle);
}

bool Cover::isAdjacent(const Cover& other, Vec3 position, float minAngle, float maxAngle) const {
    return IsTurnedBy(other, minAngle, maxAngle) &&
           Distance(position, other.ClosestPointTo(position, 0, 0)) <= AdjacentDistance;
}

bool Cover::IsLeftAdjacent(const Cover& other, Vec3 position) const {
    return isAdjacent(other, position, -kInwardTurn, kOutwardTurn);
}

bool Cover::IsRightAdjacent(const Cover& other, Vec3 position) const {
    return isAdjacent(other, position, -kOutwardTurn, kInwardTurn);
}

bool Cover::IsFront(float angle, float margin) const {
    return std::abs(DeltaAngle(angle, Angle())) <= 90 - margin;
}
bool Cover::IsBack(float angle, float margin) const {
    return std::abs(DeltaAngle(angle, Angle())) >= 90 + margin;
}
bool Cover::IsLeft(float angle, float margin) const {
    // Measured from the heading to the cover, the reverse of IsTurnedBy, so left is positive here:
    // heading 270 against a cover at 0 gives 90. Without a margin the limits are shared, and a
    // heading straight into the cover is both left and right.
    return IsWithin(DeltaAngle(angle, Angle()), margin, 180 - margin);
}

bool Cover::IsRight(float angle, float margin) const {
    return IsWithin(DeltaAngle(angle, Angle()), margin - 180, -margin);
}

CoverClimb Cover::GetClimbAt(Vec3 position, float radius, float maxClimbHeight, float maxVaultHeight,
                             float maxVaultDistance) const {
    const Vec3 corner = LeftCorner(Top());
    const float along = Dot(position - corner, Right());
    // Past an end, a climb is allowed only where a neighbour continues the cover.
    if ((along < 0 && !LeftAdjacent) || (along > Width() && !RightAdjacent)) return CoverClimb::No;
    if (Height() > std::max(maxClimbHeight, maxVaultHeight)) return CoverClimb::No;

    const Vec3 forward = Forward();
    bool hasLanding = false;
    // The middle and both sides of the body are probed, and one blocked probe refuses the climb.
    // The rays test for space just over the top, then for head room on the near side and above the
    // top.
    for (const float shift : {-radius, 0.0f, radius}) {
        const Vec3 edge = corner + Right() * (along + shift);
        const Vec3 above = edge + kUp * kAboveTop;
        if (IsBlocked(above, forward, kLedgeDepth) ||
            IsBlocked(edge - (kUp + forward) * kNearSideProbe, kUp, kHeadRoom) ||
            IsBlocked(above + forward * kTopSideProbe, kUp, kHeadRoom)) {
            return CoverClimb::No;
        }
        // Looks from 0.1 m above the top to 0.4 m below it, at the vault's far end. Ground found
        // by any of the three probes means there is something to stand on, so the result is a
        // climb; a drop deeper than that leaves a vault, if the cover is low enough.
        hasLanding = hasLanding || IsBlocked(above + forward * maxVaultDistance, -kUp, kLandingDrop);
    }
    return hasLanding || Height() >= maxVaultHeight ? CoverClimb::Climb : CoverClimb::Vault;
}

void Cover::RegisterUser(Ref<Actor> actor, Vec3 position) {
    // Removing first keeps one entry per actor, with its newest position. It also clears out
    // entries whose actor is gone.
    UnregisterUser(actor);
    users_.push_back({actor, position});
}

void Cover::UnregisterUser(Ref<Actor> actor) {
    std::erase_if(users_, [&](const CoverUser& user) { return !user.Actor || user.Actor == actor; });
}

void Cover::OnStart() {
    // The link is written on both sides, so a neighbour that starts later finds its side filled
    // and skips the search. A link set beforehand is left alone.
    if (!LeftAdjacent && (LeftAdjacent = FindNeighbour(-1))) LeftAdjacent->RightAdjacent = self();
    if (!RightAdjacent && (RightAdjacent = FindNeighbour(1))) RightAdjacent->LeftAdjacent = self();
}

Ref<Cover> Cover::FindNeighbour(int side) const {
    const bool isLeft = side < 0;
    const float y = Bottom();
    const Vec3 corner = isLeft ? LeftCorner(y) : RightCorner(y);
    Ref<Cover> nearest;
    float nearestGap = kInfinity;
    for (const Ref<Cover>& other : FindAll<Cover>()) {
        // Both corners are taken at this cover's bottom height, so the gap is purely horizontal.
        // Opposite ends are compared, as the left end of one cover meets the right end of the
        // next.
        const float gap = Distance(corner, isLeft ? other->RightCorner(y) : other->LeftCorner(y));
        if (other.get() == this || gap > AdjacentDistance || gap >= nearestGap) continue;
        if (isLeft ? !IsTurnedBy(*other, -kInwardTurn, kOutwardTurn)
                   : !IsTurnedBy(*other, -kOutwardTurn, kInwardTurn)) {
            continue;
        }
        nearest = other;
        nearestGap = gap;
    }
    return nearest;
}

}  // namespace zv::Kelvro
