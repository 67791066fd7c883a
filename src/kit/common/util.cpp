/*
 * Supplies the arithmetic of smoothing and angles and puts line and zone questions to the physics
 * world. The smoothing functions turn a rate into this frame's share of the gap through Approach,
 * while the Move functions take a plain step and don't look at the clock. Angles are in degrees,
 * with heading 0 along +z and 90 along +x. The GetClosest functions for rays share FirstHit and
 * differ only in their layers and in what they skip.
 */
#include "kit/common/util.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "kit/actors/actor.h"
#include "kit/actors/zones.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_search.h"

namespace zv::Kelvro::Util {
namespace {

constexpr float kStandingRoom = 0.3f;
constexpr float kZoneReach = 1;

template <class Skip>
std::optional<RayHit> FirstHit(Vec3 origin, Vec3 target, float minDistance, LayerMask layers, Skip skip) {
    // The loop doesn't sort, so it relies on CastRayAll to list hits from near to far. The hit is
    // returned by value, because the list goes back to the spares on return.
    Scratch<RayHit> hits;
    CastRayAll(*hits, origin, target - origin, Distance(origin, target), layers);
    for (const RayHit& hit : *hits) {
        if (hit.distance > minDistance && !skip(hit.object())) return hit;
    }
    return std::nullopt;
}

Vec3 PointOr(const std::optional<RayHit>& hit, Vec3 fallback) {
    return hit ? hit->point : fallback;
}

}  // namespace

float Approach(float rate) {
    // What is left of the gap shrinks by exp(-2 * rate * dt), and such factors multiply, so two
    // frames of 0.01 s leave as much as one of 0.02 s. At rate 10, a frame of 0.02 s closes 1 -
    // exp(-0.4), about 33 %.
    return Clamp01(1 - std::exp(-2 * rate * Time::delta()));
}
float Lerp(float value, float target, float rate) {
    return zv::Lerp(value, target, Approach(rate));
}
Vec3 Lerp(Vec3 value, Vec3 target, float rate) {
    return zv::Lerp(value, target, Approach(rate));
}
Quat Lerp(Quat value, Quat target, float rate) {
    // The bare rate goes on to Slerp below, which applies Approach itself; converting it here as
    // well would smooth twice.
    return Slerp(value, target, rate);
}
float LerpAngle(float value, float target, float rate) {
    return value + DeltaAngle(value, target) * Approach(rate);
}
Vec3 Slerp(Vec3 value, Vec3 target, float rate) {
    return zv::Slerp(value, target, Approach(rate));
}
Quat Slerp(Quat value, Quat target, float rate) {
    return zv::Slerp(value, target, Approach(rate));
}
float Move(float value, float target, float step) {
    return MoveTowards(value, target, step);
}
Vec3 Move(Vec3 value, Vec3 target, float step) {
    return MoveTowards(value, target, step);
}

float MoveAngle(float value, float target, float step) {
    const float gap = DeltaAngle(value, target);
    // Within reach the target itself is returned, so the result isn't wrapped to match value. From
    // 350 to 10, a step of 5 gives 355 and a step of 30 gives 10, not 370.
    return std::abs(gap) <= step ? target : value + Sign(gap) * step;
}

Vec3 HorizontalVector(float angle) {
    return {std::sin(Radians(angle)), 0, std::cos(Radians(angle))};
}
Vec3 Vector(float horizontal, float vertical) {
    return Euler(vertical, horizontal, 0) * kForward;
}

float HorizontalAngle(Vec3 vector) {
    return vector.x == 0 && vector.z == 0 ? 0 : Degrees(std::atan2(vector.x, vector.z));
}

float VerticalAngle(Vec3 vector) {
    return -Degrees(std::atan2(vector.y, Length(Flat(vector))));
}

float FindDeltaPath(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 path = Flat(b - a);
    const float squaredLength = SquaredLength(path);
    // The path is flat, so the point's height drops out of the dot product. Between x = 0 and x =
    // 10, a point at x = 15 gives 1.5. If b is straight above a, the answer is 0.
    return squaredLength > 0 ? Dot(point - a, path) / squaredLength : 0;
}

Vec3 FindClosestToPath(Vec3 a, Vec3 b, Vec3 point) {
    return zv::Lerp(a, b, FindDeltaPath(a, b, point));
}

Vec3 VectorToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const float squaredLength = SquaredLength(b - a);
    return zv::Lerp(a, b, squaredLength > 0 ? Dot(point - a, b - a) / squaredLength : 0) - point;
}

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    return Length(VectorToSegment(point, a, b));
}

bool InHiearchyOf(Ref<Object> target, Ref<Object> parent) {
    return target && parent && target->IsWithin(*parent);
}

bool IsFree(Ref<Object> self, Vec3 origin, Vec3 direction, float distance, bool coverMeansFree, bool actorMeansFree) {
    Scratch<RayHit> hits;
    CastRayAll(*hits, origin, direction, distance, kAllLayers, coverMeansFree ? Triggers::Include : Triggers::Skip);
    // A solid hit only clears the flag and the walk goes on, because a cover or an actor later in
    // the list can still make the line free. The outcome doesn't depend on the order of the hits.
    bool isFree = true;
    for (const RayHit& hit : *hits) {
        if (hit.collider->isTrigger()) {
            if (CoverSearch::GetCover(hit.object())) return true;
        } else if (!InHiearchyOf(hit.object(), self)) {
            if (actorMeansFree && Actors::Get(hit.object())) return true;
            isFree = false;
        }
    }
    return isFree;
}

float RandomUnobstructedAngle(Ref<Object> self, Vec3 position, float current, float angleRange, float maxObstruction,
                              int attempts) {
    // The first attempts stay near current and the rest look anywhere: of 5 attempts, those with
    // left at 5, 4 and 3 are near, then 2 and 1 are not. An angleRange of 60 means up to 30
    // degrees to either side.
    for (int left = attempts; left > 0; --left) {
        const float angle =
            left > attempts / 2 ? current + Random().Range(-0.5f, 0.5f) * angleRange : Random().Range(0.0f, 360.0f);
        if (IsFree(self, position, HorizontalVector(angle), maxObstruction, false, true)) return angle;
    }
    // No attempt was free, so this heading is unchecked and may be blocked.
    return Random().Range(0.0f, 360.0f);
}

float RandomUnobstructedAngle(Ref<Object> self, Vec3 position, float maxObstruction, int attempts) {
    return RandomUnobstructedAngle(self, position, 0, 360, maxObstruction, attempts);
}

std::optional<RayHit> GetClosestRaycastHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore) {
    return FirstHit(origin, target, minDistance, kAllLayers, [&](Object& o) { return InHiearchyOf(o, ignore); });
}

Vec3 GetClosestHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore) {
    return PointOr(GetClosestRaycastHit(origin, target, minDistance, ignore), target);
}

Vec3 GetClosestStaticHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore) {
    const auto skip = [&](Object& struck) { return InHiearchyOf(struck, ignore); };
    return PointOr(FirstHit(origin, target, minDistance, Layers::Geometry, skip), target);
}

Vec3 GetClosestNonActorHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore) {
    const auto skip = [&](Object& struck) { return InHiearchyOf(struck, ignore) || Actors::Get(struck); };
    return PointOr(FirstHit(origin, target, minDistance, kAllLayers, skip), target);
}

Vec3 GetClosestHitIgnoreSide(Vec3 origin, Vec3 target, float minDistance, int side, Vec3& normal) {
    const auto hit = FirstHit(origin, target, minDistance, kAllLayers, [side](Object& struck) {
        const Ref<Actor> actor = Actors::Get(struck);
        return actor && actor->Side == side;
    });
    normal = hit ? hit->normal : Normalized(origin - target);
    return PointOr(hit, target);
}

bool GetClosestCover(Vec3 position, float radius, Ref<Cover>& cover, Vec3& point) {
    Scratch<Ref<Cover>> covers;
    FindCovers(*covers, position, radius);
    cover = nullptr;
    for (const Ref<Cover>& candidate : *covers) {
        const Vec3 place = candidate->ClosestPointTo(position, kStandingRoom, kStandingRoom);
        // The first candidate is taken without reading point, which the caller need not have set.
        // On a tie the earlier cover stays, and point is left untouched if there is no cover.
        if (cover && Distance(place, position) >= Distance(point, position)) continue;
        cover = candidate;
        point = place;
    }
    return static_cast<bool>(cover);
}

float GetViewDistance(Vec3 position, float viewDistance, bool isAlerted) {
    Scratch<Ref<Collider>> volumes;
    OverlapSphere(*volumes, position, kZoneReach, Layers::Zones, Triggers::Include);
    Scratch<Ref<VisibilityZone>> zones;
    for (const Ref<Collider>& volume : *volumes) zones->push_back(volume->object().Get<VisibilityZone>());
    return VisibilityZone::Combine(*zones, viewDistance, isAlerted, true);
}

float GetPinch() {
    const std::vector<Input::Touch>& touches = Input::touches();
    if (touches.size() != 2) return 0;
    const Vec2 gap = touches[0].position - touches[1].position;
    // Taking back both movements gives the gap of the frame before. Fingers at x = 300 and 100
    // that moved by 10 and -10 are 200 apart now and were 180, so the pinch is 20.
    return Length(gap) - Length(gap - touches[0].delta + touches[1].delta);
}

}  // namespace zv::Kelvro::Util
