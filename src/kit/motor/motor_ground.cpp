/*
 * Keeps the character on the ground, in a jump or in a fall, and fits its capsule to the pose.
 * Each vertical update probes the floor first, then decides on the jump and last on the fall,
 * because both rely on the fresh grounded flag. A jump is first wished for, then intended, and
 * takes off once the body faces its angle. Timers shared by these methods cover the moments when
 * the probe alone would mislead, such as the start of a jump.
 */
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

using motor::CountDown;
using motor::Tell;

/// Ground rays start this far above the feet.
constexpr float kProbeLift = 0.4f;
// Degrees of tilt above which the floor counts as a slope.
constexpr float kSlopeFrom = 20;
constexpr float kSettleSpeed = 0.5f;
/// Seconds without input, and on the ground, after which gravity rests.
constexpr float kRestAfter = 0.2f;
/// The first moments of a jump, while the probe still finds the ground.
constexpr float kTakeOffSeconds = 0.1f;
constexpr float kLandingAfter = 0.3f;
constexpr float kJumpDelay = 0.2f;
constexpr float kJumpFacing = 10;
// Vertical speeds.
constexpr float kJumpEndsAt = -5;
constexpr float kFallAfterJumpAt = -4;
constexpr float kFallAt = -1;
constexpr float kEdgeDepth = 0.1f;
constexpr float kEdgeSlipSpeed = 3;
constexpr float kCapsuleRate = 10;
// Heights above the floor, for a character of scale 1.
constexpr float kPlantedFoot = 0.14f;
constexpr float kFootLift = 0.05f;

constexpr std::array<Vec3, 4> kCompass{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

std::optional<RayHit> FloorBelow(const Object& character, Vec3 feet, float depth) {
    Scratch<RayHit> hits;
    // Starting above the feet lets the ray find a floor level with them or slightly higher; hit
    // distances therefore include the lift.
    CastRayAll(*hits, feet + kUp * kProbeLift, -kUp, kProbeLift + depth, Layers::Geometry);
    for (const RayHit& hit : *hits) {
        // The ray starts inside the character, so its own colliders have to be skipped.
        if (!hit.object().IsWithin(character)) return hit;
    }
    return std::nullopt;
}

}  // namespace

float CharacterMotor::CurrentHeight() const {
    return capsule_ ? capsule_->height() : shape_.standingHeight;
}

float CharacterMotor::TargetHeight() const {
    // The first match wins: the first half of a climb goes before a jump, a jump before a roll,
    // and a roll before crouching or cover.
    if (climb_.isRunning && climb_.progress < 0.5f) return ActiveClimbSettings().CapsuleHeight;
    if (jump_.isRunning && jump_.since < JumpSettings.HeightDuration) return JumpSettings.CapsuleHeight;
    if (roll_.isRunning) return RollSettings.CapsuleHeight;
    if (IsCrouching()) return CrouchHeight;
    if (IsInLowCover()) {
        if (!IsAiming()) return CoverSettings.LowCapsuleHeight;
        if (!peek_.throughPlane) return CoverSettings.LowAimCapsuleHeight;
    }
    return shape_.standingHeight;
}

// Three quarters of the way up the capsule, with the peek offset taken back out in cover: a height
// of 2 puts it 1.5 above the feet.
Vec3 CharacterMotor::VirtualHead() const {
    return object().position() + kUp * (CurrentHeight() * 0.75f) - (IsInCover() ? peek_.offset : Vec3(0));
}

void CharacterMotor::InputJump(float angle, float forwardMultiplier) {
    if (jump_.isIntended || roll_.isRunning || HoldsHeavyWeapon()) return;
    jump_.angle = angle;
    jump_.forwardMultiplier = forwardMultiplier;
    wishes_.jump = true;
}

void CharacterMotor::InputEndJump() {
    // Both flags go together: an intent left standing on the ground would let UpdateJump take off
    // again.
    if (jump_.isRunning) jump_.isRunning = jump_.isIntended = false;
}

void CharacterMotor::UpdateGravity() {
    const float pull = Gravity * Time::delta();
    const bool isStill = walk_.stillFor > 0 && !jump_.isRunning && !roll_.isRunning;
    if (!ground_.isGrounded) {
        body_->velocity.y -= pull;
    } else if (ground_.isOnSlope && isStill) {
        // Gravity would make an idle character creep downhill.
        body_->velocity = {};
    } else if (isStill && walk_.stillFor >= kRestAfter && ground_.groundedFor >= kRestAfter) {
        return;
    } else {
        // On level ground the pull is doubled during the first moments of a jump: with a gravity
        // of 10 and a frame of 0.02 it is 0.4 instead of 0.2.
        body_->velocity.y -= jump_.since >= kTakeOffSeconds || ground_.isOnSlope ? pull : 2 * pull;
    }
}

std::optional<RayHit> CharacterMotor::ProbeGround(float depth) const {
    const Vec3 feet = object().position();
    if (auto floor = FloorBelow(object(), feet, depth)) return floor;
    // A capsule can rest on a ledge, or across a crack, with nothing under its middle.
    for (const Vec3 direction : kCompass) {
        if (auto floor = FloorBelow(object(), feet + direction * (capsule_->radius() * 0.5f), depth)) return floor;
    }
    return std::nullopt;
}

void CharacterMotor::UpdateGround() {
    const std::optional<RayHit> floor = ProbeGround(GroundThreshold);
    const bool wasGrounded = std::exchange(ground_.isGrounded, floor.has_value());
    ground_.normal = floor ? floor->normal : kUp;
    // A normal with y above 0.99 leans less than about 8 degrees and counts as level.
    ground_.slope = ground_.normal.y > 0.99f ? 0 : Angle(ground_.normal, kUp);
    ground_.isOnSlope = ground_.slope > kSlopeFrom;
    if (!floor) return;

    // Settling is left out around a jump, a fall or a climb, where it would drag the character
    // back down.
    if (!wishes_.jump && !ground_.isFalling && jump_.since > kTakeOffSeconds && !climb_.isRunning) SettleOnto(*floor);
    const bool isMounting = climb_.isRunning && !climb_.isVault;
    // Short hops over steps or bumps stay silent. The airborne time must still hold the time aloft
    // here, so it may be reset only after this check.
    if (!wasGrounded && IsAlive && !isMounting && ground_.airborneFor >= kLandingAfter) {
        Tell(listeners_.physics, &ICharacterPhysicsListener::OnLand);
        jump_.landingDelay = kJumpDelay;
        Landed();
    }
}

void CharacterMotor::SettleOnto(const RayHit& floor) {
    // On a slope the capsule's round foot touches beside its lowest point.
    const float restingGap = capsule_->radius() * (1 / std::max(floor.normal.y, 0.5f) - 1);
    const float gap = floor.distance - kProbeLift - restingGap;
    // Gaps up to 0.005 are left alone, and larger ones close gradually: at a frame of 0.02, by at
    // most 0.01.
    if (gap > 0.005f) object().SetPosition(object().position() - kUp * std::min(gap, kSettleSpeed * Time::delta()));
}

void CharacterMotor::UpdateVertical() {
    jump_.since = std::min(jump_.since + Time::delta(), motor::Jump::kLongAgo);
    CountDown(jump_.ignoreFor);
    UpdateGround();
    UpdateJump();
    UpdateFall();
}

void CharacterMotor::UpdateJump() {
    if (HoldsHeavyWeapon()) jump_.isIntended = false;
    if (!ground_.isGrounded) {
        // Leaving the ground uses up the intent, so landing does not start another jump.
        jump_.isIntended = false;
        if (body_->velocity.y < kJumpEndsAt) jump_.isRunning = false;
        return;
    }

    CountDown(jump_.landingDelay);
    // Still or again on the ground well after the take-off: a jump that was stopped short (a hit, a death) is over,
    // also when its animation never played.
    if (jump_.isRunning && jump_.since > kTakeOffSeconds) jump_.isIntended = false;
    // Read while the old jump still counts as running, so a jump ended in this update cannot be
    // followed by a new one before the next.
    const bool isFree = !IsInCover() && !climb_.isRunning && !jump_.isRunning && jump_.landingDelay <= 0;
    if (wishes_.jump && isFree) jump_.isIntended = true;
    if (jump_.ignoreFor > 0) jump_.isIntended = false;

    if (!jump_.isIntended) {
        // The intent outlives the take-off while the probe still finds the ground; without it the
        // jump would end here at once.
        jump_.isRunning = false;
    } else if (!jump_.isRunning && std::abs(DeltaAngle(Heading(), jump_.angle)) <= kJumpFacing) {
        TakeOff();
    }
}

void CharacterMotor::TakeOff() {
    jump_.isRunning = true;
    // Restarting this time holds off settling and the end of the jump until the character has
    // cleared the ground.
    jump_.since = 0;
    animator_->SetTrigger("Jump");
    animator_->SetFloat("JumpSpeed", jump_.forwardMultiplier);
    body_->velocity = Util::HorizontalVector(jump_.angle) * (JumpSettings.Speed * jump_.forwardMultiplier) +
                      kUp * JumpSettings.Strength;
    Tell(listeners_.physics, &ICharacterPhysicsListener::OnJump);
    Jumped();
}

void CharacterMotor::UpdateFall() {
    if (ground_.isGrounded) {
        if (std::exchange(ground_.isFalling, false)) animator_->ResetTrigger("Fall");
    } else if (ground_.isFalling) {
        SlipOffEdge();
    } else if (body_->velocity.y < (jump_.isRunning ? kFallAfterJumpAt : kFallAt) && !ProbeGround(FallThreshold)) {
        StartFall();
    }
}

void CharacterMotor::StartFall() {
    ground_.isFalling = true;
    ground_.isGrounded = false;
    animator_->SetTrigger("Fall");
}

void CharacterMotor::SlipOffEdge() {
    const Vec3 feet = object().position();
    Vec3 away(0);
    for (const Vec3 direction : kCompass) {
        // Floor under one side of the rim pushes the other way: found at +x alone, it gives (-1,
        // 0, 0). Floor on opposite sides cancels out and leaves the character in place.
        if (FloorBelow(object(), feet + direction * capsule_->radius(), kEdgeDepth)) away -= direction;
    }
    if (away != Vec3(0)) object().SetPosition(feet + Normalized(away) * (kEdgeSlipSpeed * Time::delta()));
}

void CharacterMotor::UpdateCapsule() {
    if (capsule_->isTrigger() == IsAlive) capsule_->SetTrigger(!IsAlive);
    if (!IsAlive) return;

    const Kelvro::ClimbSettings& climb = ActiveClimbSettings();
    const bool collides =
        !climb_.isRunning || climb_.progress < climb.CollisionOff || climb_.progress >= climb.CollisionOn;
    if (collides != capsule_->enabled()) {
        capsule_->SetEnabled(collides);
        // Counting afresh delays both the resting of gravity and the footsteps after a climb.
        if (collides) ground_.groundedFor = 0;
    }

    const float target = TargetHeight();
    float height = Util::Lerp(capsule_->height(), target, kCapsuleRate);
    // Snapping to the target ends the approach, so that the early return below can take effect.
    if (std::abs(height - target) < 0.001f) height = target;
    if (std::exchange(shape_.reportedHeight, height) == height) return;

    const Vec3 centre = capsule_->center();
    capsule_->SetHeight(height);
    // Lowers the centre by half the lost height to keep the feet in place: standing 2 high with
    // the centre at 1, a height of 1 gives 1 - 0.5 = 0.5.
    capsule_->SetCenter({centre.x, shape_.standingCentre - (shape_.standingHeight - height) / 2, centre.z});
    Tell(listeners_.height, &ICharacterHeightListener::OnCurrentHeight, height);
    CurrentHeightChanged(height);
}

void CharacterMotor::OnPhysicsStep() {
    if (!IsAlive || !ground_.isGrounded || ground_.isFalling || jump_.isRunning || climb_.isRunning) return;
    const float scale = object().scale().y;
    const float level = object().position().y + kPlantedFoot * scale;
    for (motor::Foot& foot : feet_) {
        // The foot is updated before the time is tested, so its state stays current even while
        // steps are not yet reported.
        if (foot.Update(level, kFootLift * scale) && ground_.groundedFor > kRestAfter) {
            Tell(listeners_.physics, &ICharacterPhysicsListener::OnFootstep, foot.bone->position());
            Stepped();
        }
    }
}

}  // namespace zv::Kelvro
