/*
 * Scalar, vector, rotation and box helpers on top of glm. Angles go in and come out in degrees and
 * become radians only for the trigonometry. Input without a direction gets a defined result:
 * `Normalized` turns a very short vector into zero, and the rotation functions test for that zero
 * or work through it. Only `Bounds::Include` changes the object it is called on.
 */
#include "engine/core/math.h"

namespace zv {
namespace {

constexpr float kShortest = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product of parallel vectors is zero, so a direction close to vertical is crossed
    // with `kRight` instead.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // The floor brings negative values up: -30 with length 360 gives 330. A tiny negative value
    // can round to exactly `length`, which must not be returned, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 5, 7 gives 5 - |7 - 5| = 3: two past the end is two on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// The shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is 340 -
// 360 = -20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortest ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Both values carry the same factor, the product of the two lengths, so neither vector has to
    // be normalised. Near 0 and 180 degrees this stays more exact than an arc cosine.
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float Yaw(Vec3 direction) {
    return direction.x == 0 && direction.z == 0 ? 0 : Degrees(std::atan2(direction.x, direction.z));
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    // One infinite or NaN part spoils the sum, as opposite infinities add up to NaN.
    return std::isfinite(q.x + q.y + q.z + q.w);
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < kShortest * kShortest;
}

bool NearlyEqual(Quat a, Quat b) {
    // `q` and `-q` are the same rotation, hence the absolute value. Both must have unit length.
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw. `EulerAngles` relies on this
    // order.
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    // The horizontal part of the view direction. It is never negative, so pitch stays within -90
    // to 90 before wrapping, positive when looking down.
    const float level = Length(Flat(forward));
    Vec3 angles(Degrees(std::atan2(-forward.y, level)), 0, 0);
    if (level > 1e-4f) {
        angles.y = Yaw(forward);
        // Pitch shortens both heights by the same factor, which drops out in `atan2` and leaves
        // the roll.
        angles.z = Degrees(std::atan2(right.y, (rotation * kUp).y));
    } else {
        // Straight up or down, yaw and roll are the same turn.
        angles.y = Yaw(right) - 90;
    }
    // Rounding must not turn a level angle into almost a full turn.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // Here `up` is missing or runs along `forward` and can't settle the roll, so the shortest turn
    // is taken.
    if (right == Vec3()) return RotationBetween(kForward, forward);
    // The upward axis is computed anew, because `up` need not be at right angles to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, so a half turn about some
    // perpendicular axis is used.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising this gives the half angle without trigonometry: at 90 degrees, 1 and a cross
    // product of length 1 become 0.707 each, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value measures the shorter way: a turn of 270 degrees has `w` = -0.707 and
    // gives 90.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (t >= 1 || Length(from) <= kShortest || Length(to) <= kShortest) return Lerp(from, to, t);
    // Direction and length are blended apart: halfway between perpendicular vectors of lengths 2
    // and 4 lies one at 45 degrees with length 3.
    return Slerp(Quat(), RotationBetween(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 30 of 90 degrees allowed, a third of the way is taken. The test for 0 keeps a negative
    // `maxDegrees` from dividing by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
    Include({point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that only touch count as overlapping, so `Contains` includes the surface.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    // With absolute values the extents add up instead of cancelling. A unit cube turned by 45
    // degrees about the vertical becomes 0.707 + 0.707 = 1.414 wide. The result encloses the
    // turned box and may be larger than it.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(centre(), 1)), reach * size());
}

}  // namespace zv
