#pragma once

#include <optional>

#include "engine/core/object.h"

namespace zv {
struct RayHit;
}

namespace zv::Kelvro {
class Cover;
}

/// The geometry and smoothing that motors, guns, cameras and brains share.
namespace zv::Kelvro::Util {

// Smoothing that is the same at any frame rate. A rate of 1 closes 86 % of the gap in a second.

/// The share of a gap that this frame closes.
float Approach(float rate);
float Lerp(float value, float target, float rate);
Vec3 Lerp(Vec3 value, Vec3 target, float rate);
Quat Lerp(Quat value, Quat target, float rate);
float LerpAngle(float value, float target, float rate);
Vec3 Slerp(Vec3 value, Vec3 target, float rate);
Quat Slerp(Quat value, Quat target, float rate);
/// By at most `step`, arriving exactly.
float Move(float value, float target, float step);
Vec3 Move(Vec3 value, Vec3 target, float step);
float MoveAngle(float value, float target, float step);

// Angles and segments.

Vec3 HorizontalVector(float angle);
/// A positive `vertical` points down.
Vec3 Vector(float horizontal, float vertical);
float HorizontalAngle(Vec3 vector);
/// Negative when the vector points up.
float VerticalAngle(Vec3 vector);
/// How far along a-b the point lies, seen from above; not clamped.
float FindDeltaPath(Vec3 a, Vec3 b, Vec3 point);
Vec3 FindClosestToPath(Vec3 a, Vec3 b, Vec3 point);
/// From the point to the nearest point of the segment.
Vec3 VectorToSegment(Vec3 point, Vec3 a, Vec3 b);
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b);

// The world along a line.

/// True when `parent` is `target` or one of its ancestors.
bool InHiearchyOf(Ref<Object> target, Ref<Object> parent);
/// Nothing solid but `self` lies that way. Meeting a cover, or an actor, can be made to count as free.
bool IsFree(Ref<Object> self, Vec3 origin, Vec3 direction, float distance, bool coverMeansFree, bool actorMeansFree);
/// A heading that is free for `maxObstruction` metres, tried first within `angleRange` around `current`.
float RandomUnobstructedAngle(Ref<Object> self, Vec3 position, float current, float angleRange, float maxObstruction,
                              int attempts);
float RandomUnobstructedAngle(Ref<Object> self, Vec3 position, float maxObstruction, int attempts);

/// The nearest solid hit between two points that is farther than `minDistance` and not within `ignore`.
std::optional<RayHit> GetClosestRaycastHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore);
// Its point, or `target` when the line is clear.
Vec3 GetClosestHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore = {});
Vec3 GetClosestStaticHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore = {});
Vec3 GetClosestNonActorHit(Vec3 origin, Vec3 target, float minDistance, Ref<Object> ignore = {});
Vec3 GetClosestHitIgnoreSide(Vec3 origin, Vec3 target, float minDistance, int side, Vec3& normal);

/// The cover within `radius` that has the nearest place to stand, and that place.
bool GetClosestCover(Vec3 position, float radius, Ref<Cover>& cover, Vec3& point);
/// From how far a point can be seen, given the dark, light and grass zones around it.
float GetViewDistance(Vec3 position, float viewDistance, bool isAlerted);

/// How much two fingers have moved apart this frame, in pixels; 0 unless exactly two are down.
float GetPinch();

}  // namespace zv::Kelvro::Util
