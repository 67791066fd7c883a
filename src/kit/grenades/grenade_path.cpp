/*
 * Works out throws and moves grenades along them. GetVelocity turns a target into a launch
 * velocity, Predict repeats Step to fill a buffer with points, and a flying grenade calls Step
 * too, so both bounce by the same rules. The last Calculate uses a closed formula instead and
 * casts no rays.
 */
#include "kit/grenades/grenade_path.h"

#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro::GrenadePath {
namespace {

/// Rays start this far back, so that a grenade lying on a surface still meets it.
constexpr float kRayLead = 0.1f;
/// A bounce ends this far off the surface, so that rounding never leaves the grenade inside it.
constexpr float kSurfaceGap = 0.001f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kLobAngle = 45;
constexpr float kLobGravity = 10;
constexpr float kArrivalDistance = 0.1f;

/// The speed at which a 45-degree throw lands there. There is none for a target at least as high as it is far.
std::optional<float> LobSpeed(Vec3 toTarget, float gravity) {
    const float distance = Length(Flat(toTarget));
    if (distance <= toTarget.y) return std::nullopt;
    // At 45 degrees the height at distance d is d - g * d * d / (v * v), solved here for v: a
    // level target 10 away under gravity 10 needs a speed of 10.
    return distance * std::sqrt(gravity / (distance - toTarget.y));
}

Vec3 Launch(Vec3 heading, float elevation, float speed) {
    return (heading * std::cos(Radians(elevation)) + kUp * std::sin(Radians(elevation))) * speed;
}

int Predict(Vec3 position, Vec3 velocity, const GrenadeDescription& grenade, std::span<Vec3> buffer, float step) {
    if (buffer.empty()) return 0;
    buffer[0] = position;
    std::size_t count = 1;
    // The start counts as a point: a step of 0.25 and a Duration of 1 give five points, unless a
    // slow grenade or a full buffer ends it sooner. A step of zero or less would never advance the
    // time, so it leaves just the start.
    for (float time = 0;
         step > 0 && Length(velocity) > kRestingSpeed && time < grenade.Duration && count < buffer.size();
         time += step) {
        Step(position, velocity, step, grenade.Gravity, grenade.Bounciness);
        buffer[count++] = position;
    }
    return static_cast<int>(count);
}

}  // namespace

Vec3 Origin(const CharacterMotor& motor, float lookAngle) {
    Vec3 offset = motor.IsInLowCover() ? motor.Grenade.CrouchOrigin : motor.Grenade.StandingOrigin;
    // Mirrored before the turn, while x is still the character's sideways axis.
    if (motor.IsThrowingLeft()) offset.x = -offset.x;
    return motor.object().position() + AngleAxis(lookAngle, kUp) * offset;
}

void Step(Vec3& position, Vec3& velocity, float step, float gravity, float bounciness) {
    const Vec3 direction = Normalized(velocity);
    // The lead is added to the reach so that the ray still ends where this step would.
    const float reach = Length(velocity) * step + kRayLead;
    const std::optional<RayHit> hit = CastRay(position - direction * kRayLead, direction, reach, Layers::Geometry);
    if (hit) {
        position = hit->point + hit->normal * kSurfaceGap;
        // On level ground (3, -4, 0) with a bounciness of 0.3 becomes (0.9, 1.2, 0), before
        // gravity is taken off.
        velocity = glm::reflect(velocity, hit->normal) * bounciness;
    } else {
        position += velocity * step;
    }
    velocity.y -= gravity * step;
}

Vec3 GetVelocity(Vec3 start, Vec3 target, float maxVelocity, float gravity) {
    const Vec3 toTarget = target - start;
    const Vec3 heading = Normalized(Flat(toTarget));
    const float distance = Length(Flat(toTarget));
    const float squaredSpeed = maxVelocity * maxVelocity;
    const float discriminant =
        squaredSpeed * squaredSpeed - gravity * (gravity * distance * distance + 2 * toTarget.y * squaredSpeed);
    // Below zero no angle reaches the target, even at full speed.
    if (discriminant < 0) return Launch(heading, kLobAngle, maxVelocity);

    // The steeper of the two angles that hit at full speed. For a level target 20 away, a top
    // speed of 20 and gravity 10 it is about 75 degrees, so the throw becomes a 45-degree one at
    // 20 * sqrt(10 / 20), about 14.1.
    const float steepAngle = Degrees(std::atan2(squaredSpeed + std::sqrt(discriminant), gravity * distance));
    if (steepAngle <= kLobAngle) return Launch(heading, steepAngle, maxVelocity);
    return Launch(heading, kLobAngle, LobSpeed(toTarget, gravity).value_or(maxVelocity));
}

int Calculate(Vec3 start, Vec3 target, float maxVelocity, const GrenadeDescription& grenade, std::span<Vec3> buffer,
              float step) {
    return Predict(start, GetVelocity(start, target, maxVelocity, grenade.Gravity), grenade, buffer, step);
}

int Calculate(Vec3 start, float horizontalAngle, float verticalAngle, float velocity, const GrenadeDescription& grenade,
              std::span<Vec3> buffer, float step) {
    return Predict(start, Launch(Util::HorizontalVector(horizontalAngle), verticalAngle, velocity), grenade, buffer,
                   step);
}

int Calculate(Vec3 start, Vec3 target, std::span<Vec3> buffer, float step) {
    // Where no lob exists the speed is 0, and the points fall straight down from the start.
    const float speed = LobSpeed(target - start, kLobGravity).value_or(0);
    const Vec3 velocity = Launch(Normalized(Flat(target - start)), kLobAngle, speed);
    std::size_t count = 0;
    while (count < buffer.size()) {
        const float time = static_cast<float>(count) * step;
        buffer[count] = start + velocity * time - kUp * (kLobGravity * time * time / 2);
        if (Distance(buffer[count++], target) <= kArrivalDistance) break;
    }
    return static_cast<int>(count);
}

}  // namespace zv::Kelvro::GrenadePath
