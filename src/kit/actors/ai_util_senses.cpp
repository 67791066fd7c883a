/*
 * Answers what an actor can see and where it can walk. The sight tests measure range and angle
 * before casting a ray against the level, and the path helpers pull points onto the navigation
 * mesh before asking for a route.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro::AIUtil {
namespace {

/// What is looked at may lean on a wall or lie on the floor.
constexpr float kTargetMargin = 0.5f;
constexpr float kStandableReach = 3;
constexpr float kOnMeshTolerance = 0.2f;

Ref<Actor> ClosestOf(const std::vector<Ref<Actor>>& actors, Vec3 position) {
    // Taking the minimum of an empty list is undefined, so that case returns an empty reference.
    if (actors.empty()) return {};
    return std::ranges::min(actors, {}, [&](const Ref<Actor>& actor) { return Distance(actor->position(), position); });
}

}  // namespace

Ref<Actor> FindClosestActor(Vec3 position, float radius, Ref<Actor> ignore) {
    Scratch<Ref<Actor>> actors;
    FindActors(*actors, position, radius, ignore);
    return ClosestOf(*actors, position);
}

Ref<Actor> FindClosestActorIncludingDead(Vec3 position, float radius, Ref<Actor> ignore) {
    Scratch<Ref<Actor>> actors;
    FindActorsIncludingDead(*actors, position, radius, ignore);
    return ClosestOf(*actors, position);
}

bool IsInSight(const Actor& actor, Vec3 target, float maxDistance, float fieldOfView, float obstacleIgnoreDistance) {
    const Vec3 eye = actor.StandingTopPosition();
    const float distance = Distance(eye, target);
    // The field of view is the full angle: 160 allows 80 to either side. Both directions are
    // flattened first, so a difference in height alone doesn't hide the target.
    if (distance > maxDistance || Angle(Flat(actor.HeadDirection()), Flat(target - eye)) > fieldOfView / 2)
        return false;
    return distance < obstacleIgnoreDistance || !IsObstructed(eye, target);
}

bool IsObstructed(Vec3 origin, Vec3 target) {
    // For points 4 metres apart, the ray is 3.5 metres long.
    return CastRay(origin, target - origin, Distance(origin, target) - kTargetMargin, Layers::Geometry).has_value();
}

bool IsGoodAngle(float maxTallAngle, float maxLowAngle, const Cover& cover, Vec3 a, Vec3 b, bool isTall) {
    return Angle(cover.Forward(), b - a) <= (isTall ? maxTallAngle : maxLowAngle);
}

bool IsNavigationBlocked(Vec3 origin, Vec3 target) {
    return IsNavLineBlocked(origin, target);
}

bool GetClosestStandablePosition(Vec3& position) {
    const std::optional<Vec3> standable = NearestNavPoint(position, kStandableReach);
    // Without a mesh point in reach, the position keeps its value and the result is false.
    position = standable.value_or(position);
    return standable.has_value();
}

bool IsPositionOnNavMesh(Vec3 position) {
    return NearestNavPoint(position, kOnMeshTolerance).has_value();
}

void Path(NavPath& path, Vec3 source, Vec3 target) {
    // The results are ignored on purpose of the fallback: an end that can't be moved goes to
    // FindPath as it was given.
    GetClosestStandablePosition(source);
    GetClosestStandablePosition(target);
    FindPath(path, source, target);
}

bool PassesNear(const NavPath& path, Vec3 start, Vec3 point, float distance) {
    return std::ranges::any_of(path.corners, [&](Vec3 corner) {
        // The exchange returns the previous corner and stores the current one, so the segments run
        // from start to the first corner, then from corner to corner. A path without corners gives
        // false, even when start is near the point.
        return Util::DistanceToSegment(point, std::exchange(start, corner), corner) < distance;
    });
}

}  // namespace zv::Kelvro::AIUtil
