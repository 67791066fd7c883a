#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
struct NavPath;
}

namespace zv::Kelvro {
class Actor;
class Cover;
}  // namespace zv::Kelvro

namespace zv::Kelvro::AIUtil {

/// Fills `actors` (a `Scratch` list, say) with the living ones whose body touches the sphere.
void FindActors(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore = {});
void FindActorsIncludingDead(std::vector<Ref<Actor>>& actors, Vec3 position, float radius, Ref<Actor> ignore = {});

/// No user of the cover or of its neighbours, other than `newcomer`, stands within `threshold` of the position.
bool IsCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer);
bool IsJustThisCoverPositionFree(const Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer);

Ref<Actor> FindClosestActor(Vec3 position, float radius, Ref<Actor> ignore = {});
Ref<Actor> FindClosestActorIncludingDead(Vec3 position, float radius, Ref<Actor> ignore = {});

/// Seen from the actor's standing height. Within `obstacleIgnoreDistance`, walls hide nothing.
bool IsInSight(const Actor& actor, Vec3 target, float maxDistance, float fieldOfView, float obstacleIgnoreDistance = 1);
/// Whether the level blocks the line, other than in its last half metre.
bool IsObstructed(Vec3 origin, Vec3 target);
/// Whether the cover faces the way from `a` to `b`, within the limit for its height.
bool IsGoodAngle(float maxTallAngle, float maxLowAngle, const Cover& cover, Vec3 a, Vec3 b, bool isTall);

bool IsNavigationBlocked(Vec3 origin, Vec3 target);
/// Moves the position onto the navigation mesh, unless that is far away.
bool GetClosestStandablePosition(Vec3& position);
bool IsPositionOnNavMesh(Vec3 position);
/// Between the closest standable positions.
void Path(NavPath& path, Vec3 source, Vec3 target);
/// Whether a walk from `start` through the path's corners comes within `distance` of the point.
bool PassesNear(const NavPath& path, Vec3 start, Vec3 point, float distance);

}  // namespace zv::Kelvro::AIUtil
