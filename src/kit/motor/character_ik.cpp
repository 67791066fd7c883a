/*
 * Bends the upper body after animation, in stages that build on one another: melee pitch, torso,
 * gun arm, supporting hand, head and last the flinch. Intensities from 0 to 1 are worked out first
 * and weigh the aiming stages, so that these fade instead of snapping. The aim is held within a
 * limit about the body, smoothed and given recoil before the chains turn to it, while the gun's
 * ray skips the smoothing. `Setup` has to run first, as it fetches the bones. The records of a
 * hand swap decide which arm aims and which supports.
 */
#include "kit/motor/character_ik.h"

#include "engine/animation/animator.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

// Rates of `Util::Lerp`.
constexpr float kHeadRiseRate = 2;
constexpr float kHeadFallRate = 15;
constexpr float kThrowRate = 6;
constexpr float kMeleeRate = 6;
constexpr float kAimRate = 4;
constexpr float kPreciseAimRate = 16;
// Intensity a second.
constexpr float kArmSpeed = 10;
constexpr float kLeftHandSpeed = 15;
constexpr float kFlinchFade = 5;

constexpr float kFlinchDegrees = 30;
constexpr float kMeleePitchUp = -30;
constexpr float kMeleePitchDown = 40;
/// Aiming at something nearer would swing the gun wildly, or point it back at its owner.
constexpr float kMinAimDistance = 2;
// How much of the turn towards the aim the torso makes, and how much of the rest the arm. The wrist finishes it.
constexpr float kTorsoShare = 0.85f;
// Of a 40 degree turn at full intensity, that leaves 34 degrees to the torso, 3.6 to the arm and
// 2.4 to the wrist.
constexpr float kArmShare = 0.6f;
constexpr float kThrowLean = 0.5f;

// Searches two levels down and no deeper. A child's own children are tried before the next child.
Ref<Object> FindSight(const Object& head) {
    const auto isSight = [](const Object& node) {
        return node.name() == "Look" || node.name() == "Sight" || node.name() == "look" || node.name() == "sight";
    };
    for (Object* child : head.children()) {
        if (isSight(*child)) return child;
        for (Object* grandchild : child->children()) {
            if (isSight(*grandchild)) return grandchild;
        }
    }
    return nullptr;
}

/// Turns a direction back to within the arms' reach to either side of the body.
Vec3 clampAimTarget(Vec3 toTarget, float bodyYaw, float limit) {
    // With the body at yaw 10, a target at yaw 100 and a limit of 60, `offBody` is 90 and the
    // direction is turned by -30, to yaw 70. The turn is about the vertical, so pitch and length
    // are kept.
    const float offBody = DeltaAngle(bodyYaw, Yaw(toTarget));
    return AngleAxis(std::clamp(offBody, -limit, limit) - offBody, kUp) * toTarget;
}

Vec3 WithRecoil(Vec3 direction, const CharacterMotor& motor) {
    // The right axis is level and square to the direction, so the pitch has to be applied before
    // the yaw turns the direction away from it. A positive turn about it points down, hence the
    // minus on the vertical recoil.
    const Vec3 right = Util::HorizontalVector(Yaw(direction) + 90);
    return AngleAxis(motor.HorizontalRecoil(), kUp) * AngleAxis(-motor.VerticalRecoil(), right) * direction;
}

// The first state that holds picks the grip: aiming, then cover, then crouching. If that state has
// no grip of its own, the default is used and not the grip of a later state.
Ref<Object> GripFor(const CharacterMotor& motor, const BaseGun& gun) {
    const HandOverwrite& special = gun.LeftHandOverwrite;
    Ref<Object> grip;
    if (motor.IsAimingGun()) {
        grip = special.Aim;
    } else if (motor.IsInCover()) {
        grip = motor.IsInTallCover() ? special.TallCover : special.LowCover;
    } else if (motor.IsCrouching()) {
        grip = special.Crouch;
    }
    return grip ? grip : gun.LeftHandDefault;
}

// The order of the checks matters. Cover comes before the pistol rule, so a pistol in cover is
// supported even when it is not aimed. Other weapons outside cover follow the fade of the walking
// state.
float LeftHandTarget(const CharacterMotor& motor, const IKConfig& config) {
    if (!motor.IsLeftHandAimReady()) return 0;
    if (motor.IsInCover()) return 1;
    if (config.Gun && config.Gun->Type == WeaponType::Pistol) return motor.IsAimingGun() ? 1 : 0;
    return motor.animator().stateName() == "Walking" ? motor.animator().fadeProgress() : 0;
}

/// A wish to fire brings the hands up at once.
float Raise(float intensity, float target, float speed, bool isUrgent) {
    // Only a rise can be immediate. A fall keeps its speed: at 10 a second, a frame of 0.02 s
    // takes 1 down to 0.8.
    return isUrgent && target > intensity ? target : MoveTowards(intensity, target, speed * Time::delta());
}

}  // namespace

void CharacterIK::Setup(const CharacterMotor& motor) {
    const Animator& animator = motor.animator();
    const auto arm = [&](Bone upper, Bone lower, Bone hand, Bone finger) {
        return Arm{animator.bone(upper), animator.bone(lower), animator.bone(hand), animator.bone(finger)};
    };
    character_ = motor.object();
    spine_ = animator.bone(Bone::Spine);
    chest_ = animator.bone(Bone::Spine2);
    neck_ = animator.bone(Bone::Neck);
    head_ = animator.bone(Bone::Head);
    sight_ = head_ ? FindSight(*head_) : nullptr;
    left_ = arm(Bone::LeftArm, Bone::LeftForeArm, Bone::LeftHand, Bone::LeftHandIndex1);
    right_ = arm(Bone::RightArm, Bone::RightForeArm, Bone::RightHand, Bone::RightHandIndex1);
    // The smoothing starts from the body's own forward, or the first aim would swing in from the
    // field's default direction.
    aim_ = character_->forward();
    aimIK_.SetChain({{spine_, 0.9f}, {chest_, 1}});
    sightIK_.SetChain({{neck_, 0.7f}, {head_, 1}});
}

void CharacterIK::Update(const CharacterMotor& motor, const IKConfig& config) {
    UpdateIntensities(motor, config);
    PitchForMelee(motor);

    const float bodyYaw = Yaw(character_->forward());
    const float limit = motor.AimSettings.MaxAimAngle;
    const Vec3 origin = motor.AccurateAimOrigin();
    const Vec3 toTarget = clampAimTarget(config.AimTarget - origin, bodyYaw, limit);
    // The smoothed aim is clamped a second time because the body may have turned since it was
    // stored, leaving the old direction outside the limit. Recoil comes after both, so it is
    // neither smoothed nor clamped.
    const Vec3 shown = origin + WithRecoil(clampAimTarget(SmoothedAim(toTarget, config), bodyYaw, limit), motor);

    // The torso follows the stronger of the throw and the gun, never the sum of both. A full throw
    // turns it with a weight of 0.5, a full aim with 0.85.
    if (intensity_.throwing > intensity_.arms) {
        const Vec3 toThrow = clampAimTarget(config.BodyTarget - origin, bodyYaw, limit);
        TurnTorso(config, origin + toThrow, intensity_.throwing * kThrowLean);
    } else {
        TurnTorso(config, shown, intensity_.arms * kTorsoShare);
    }
    if (config.Gun) {
        // The gun is turned before the hand reaches for its grip, since turning it moves the grip.
        AimGun(config, shown);
        HoldGrip(motor, config);
    }
    if (config.Gun && motor.IsAimingGun()) {
        // Shots go where the aim is, not where the smoothed arms have got to.
        const Vec3 line = Normalized(toTarget) * std::max(Length(toTarget), kMinAimDistance);
        // The distance is raised to at least 2, so a target 0.5 away is shot at through a point 2
        // away in the same direction.
        config.Gun->SetupRaycastThisFrame(config.Gun->Origin(), origin + WithRecoil(line, motor));
    }
    Look(config, shown);
    // Last, or the stages above would straighten it out again.
    Flinch(config);
}

void CharacterIK::UpdateIntensities(const CharacterMotor& motor, const IKConfig& config) {
    const bool isThrowing = motor.IsThrowingGrenade() && !motor.IsInTallCover();
    // The last hundredth is cut off, so a finished throw ends at exactly 0 and cannot keep the
    // torso from the arms' aim.
    intensity_.throwing = isThrowing || intensity_.throwing > 0.01f
                              ? Util::Lerp(intensity_.throwing, isThrowing ? 1.0f : 0.0f, kThrowRate)
                              : 0;
    // A hit drops head, arms and left hand at once, and they climb again from 0 afterwards. The
    // throw was dealt with above and goes on. `armsTarget` is kept as well.
    if (motor.IsGettingHit()) {
        intensity_.head = intensity_.arms = intensity_.leftHand = 0;
        return;
    }
    if (motor.IsAiming() && !motor.IsMovingToCoverOffsetAndCantAim()) {
        intensity_.head = Util::Lerp(intensity_.head, 1.0f, kHeadRiseRate);
    } else {
        intensity_.head = intensity_.head > 0.01f ? Util::Lerp(intensity_.head, 0.0f, kHeadFallRate) : 0;
    }
    UpdateArmIntensity(motor, config);
    intensity_.leftHand = Raise(intensity_.leftHand, LeftHandTarget(motor, config), kLeftHandSpeed, config.WantsToFire);
}

void CharacterIK::UpdateArmIntensity(const CharacterMotor& motor, const IKConfig& config) {
    // Both readings must agree, so the arms do not rise on the first frame of an aim.
    const bool aims = motor.WasAimingGun() && motor.IsAimingGun() && !motor.IsMovingToCoverOffsetAndCantAim();
    float target = aims ? 1 : 0;
    // Earlier cases win: changing or reloading lowers the arms even while pumping or stepping out
    // of cover. Pumping repeats the last accepted target, so the arms stay where they were.
    if (motor.IsChangingWeaponOrHasJustChanged() || motor.IsReloadingAndNotAiming()) {
        target = 0;
    } else if (config.Gun && motor.IsPumping()) {
        target = intensity_.armsTarget;
    } else if (config.Gun && motor.IsInCoverOffset()) {
        target = 1;
    }
    // Holding stops a rise but not arms that are already meant to be up. With `armsTarget` at 0 a
    // wish for 1 becomes 0, and with `armsTarget` at 1 it passes. The refused wish is not stored,
    // or the next frame would let it through.
    if (motor.IsHoldingArms() && target > intensity_.armsTarget) {
        target = 0;
    } else {
        intensity_.armsTarget = target;
    }
    intensity_.arms = Raise(intensity_.arms, target, kArmSpeed, config.WantsToFire && !motor.IsInCover());
}

void CharacterIK::Hit(Vec3 normal, float /*strength*/, float wait) {
    if (lastHitWait_ > 0) return;
    lastHit_ = normal;
    lastHitStrength_ = 1;
    lastHitWait_ = wait;
}

void CharacterIK::Flinch(const IKConfig& config) {
    // The wait is counted before the early return, or it would stop running once the flinch has
    // faded and `Hit` would refuse every later one.
    motor::CountDown(lastHitWait_);
    const Ref<Object> bone = config.HitBone ? config.HitBone : spine_;
    if (lastHitStrength_ <= 0 || !bone) return;

    const float degrees = kFlinchDegrees * lastHitStrength_;
    // A normal along the body's forward pitches the bone by -30 degrees at full strength, and one
    // along its right rolls it by 30. At a fade of 5 a second the flinch is over in about 0.2 s.
    const float pitch = -Dot(character_->forward(), lastHit_) * degrees;
    const float roll = Dot(character_->right(), lastHit_) * degrees;
    bone->SetLocalRotation(bone->localRotation() * Euler(pitch, 0, roll));
    lastHitStrength_ -= kFlinchFade * Time::delta();
}

void CharacterIK::PitchForMelee(const CharacterMotor& motor) {
    const float wanted = std::clamp(motor.VerticalMeleeAngle(), kMeleePitchUp, kMeleePitchDown);
    meleeLowering_ = Util::Lerp(meleeLowering_, motor.IsPerformingMelee() ? wanted : 0.0f, kMeleeRate);
    if (spine_ && std::abs(meleeLowering_) > 1) {
        // The turn is multiplied from the left, so it is about the character's right in world
        // space, however the bone's own axes lie.
        spine_->SetRotation(AngleAxis(meleeLowering_, character_->right()) * spine_->rotation());
    }
}

Vec3 CharacterIK::SmoothedAim(Vec3 toTarget, const IKConfig& config) {
    const Quat body = character_->rotation();
    // A body that snaps round carries the aim with it; one that turns slowly turns under it.
    if (config.TurnImmediately) aim_ = body * relativeAim_;
    const float rate = config.IsPrecise ? kPreciseAimRate : kAimRate;
    // A target closer than 0.01 gives no usable direction to normalise, so the old aim stays.
    if (SquaredLength(toTarget) > 1e-4f) aim_ = Normalized(Util::Slerp(aim_, Normalized(toTarget), rate));
    aimDistance_ = Util::Lerp(aimDistance_, std::max(Length(toTarget), kMinAimDistance), rate);
    // Stored after the smoothing, for the next frame that snaps the body round.
    relativeAim_ = Inverse(body) * aim_;
    return aim_ * aimDistance_;
}

void CharacterIK::TurnTorso(const IKConfig& config, Vec3 point, float weight) {
    if (weight <= 0 || !chest_) return;
    // The aim poses point straight ahead, whatever they twist the chest to, so it is the body's forward that is turned.
    aimIK_.TargetParentBone = chest_;
    // Worked out anew each time, because the animation and the melee pitch change how the chest
    // lies against the body.
    aimIK_.OffsetOrientation = Inverse(chest_->rotation()) * character_->rotation();
    aimIK_.UpdateAim(point, config.Delay, weight, config.MinIterations, config.MaxIterations);
}

void CharacterIK::AimGun(const IKConfig& config, Vec3 point) {
    if (intensity_.arms <= 0) return;
    const Arm& arm = MainArm();
    const Ref<Object> muzzle = config.Gun->Aim ? config.Gun->Aim : Ref<Object>(config.Gun->object());
    recoilIK_.TargetParentBone = rightHandIK_.TargetParentBone = muzzle;
    recoilIK_.SetChain({{arm.upper, 1}});
    // A right hand bone from the config holds only while the gun is in the right hand. After a
    // swap the main arm is the left one, and its own hand is used.
    rightHandIK_.SetChain({{config.RightHand && !HasSwitchedHands() ? config.RightHand : arm.hand, 1}});
    recoilIK_.UpdateAim(point, config.Delay, intensity_.arms * kArmShare, config.MinIterations, config.MaxIterations);
    rightHandIK_.UpdateAim(point, config.Delay, intensity_.arms, config.MinIterations, config.MaxIterations);
}

void CharacterIK::HoldGrip(const CharacterMotor& motor, const IKConfig& config) {
    const Ref<Object> grip = intensity_.leftHand > 0 ? GripFor(motor, *config.Gun) : nullptr;
    if (!grip) return;

    Vec3 point = grip->position();
    if (HasSwitchedHands()) {
        const Object& gun = config.Gun->object();
        // The grip is mirrored in the gun's own space: (0.1, 0, 0.3) becomes (-0.1, 0, 0.3).
        // Negating x in world space would throw the point across the world's origin.
        point = gun.PointToWorld(gun.PointToLocal(point) * Vec3(-1, 1, 1));
    }
    const Arm& arm = SupportArm();
    // Unless the config names another bone, the finger and not the wrist is brought to the grip,
    // by turning the upper and lower arm.
    leftHandIK_.TargetParentBone = config.LeftHand && !HasSwitchedHands() ? config.LeftHand : arm.finger;
    leftHandIK_.SetChain({{arm.upper, 1}, {arm.lower, 1}});
    leftHandIK_.UpdateMove(point, config.Delay, intensity_.leftHand, config.MinIterations, config.MaxIterations);
}

void CharacterIK::Look(const IKConfig& config, Vec3 point) {
    const Ref<Object> sight = config.Sight ? config.Sight : sight_;
    if (intensity_.head <= 0 || !sight || !head_) return;
    // The sight gives only the direction: a rig may have left it anywhere.
    sightIK_.TargetParentBone = head_;
    sightIK_.OffsetOrientation = Inverse(head_->rotation()) * sight->rotation();
    sightIK_.UpdateAim(point, config.Delay, intensity_.head, config.MinIterations, config.MaxIterations);
}

CharacterIK::SwitchedWeapon CharacterIK::SwitchedWeapon::Of(Ref<Object> item) {
    if (!item) return {};
    return {item, item->parent(), item->localPosition(), item->localRotation(), item->localScale()};
}

void CharacterIK::SwitchedWeapon::Place(Object& item) const {
    item.SetParent(OriginalBone, Keep::LocalPose);
    item.SetLocalPose(OriginalLocalPosition, OriginalLocalRotation);
    item.SetLocalScale(OriginalLocalScale);
}

// Call `Unmirror` before mirroring again, or the mirrored places would be recorded as the original
// ones.
void CharacterIK::Mirror(Ref<Object> right, Ref<Object> left, bool preferSwapping) {
    // Both records are taken before anything moves. From here on `HasSwitchedHands` is true if
    // either item exists.
    switched_ = {SwitchedWeapon::Of(right), SwitchedWeapon::Of(left)};
    if (preferSwapping && right && left) {
        // The indices are crossed on purpose: each item takes the bone, pose and scale recorded
        // for the other.
        switched_[1].Place(*right);
        switched_[0].Place(*left);
        return;
    }
    if (right) MoveToTwinBone(*right);
    if (left) MoveToTwinBone(*left);
}

void CharacterIK::MoveToTwinBone(Object& item) const {
    if (!item.parent()) return;
    const Quat rotation = item.localRotation();
    item.SetParent(FindTwin(*character_, *item.parent()), Keep::LocalPose);
    // This is a reflection across the body's side axis: x of the position and y and z of the
    // rotation change sign. A turn of 30 degrees about y becomes -30, while one about x stays.
    item.SetLocalPose(item.localPosition() * Vec3(-1, 1, 1), Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

void CharacterIK::Unmirror() {
    // The records are emptied as they are taken, so a second call does nothing. Items that are
    // gone are skipped.
    for (const SwitchedWeapon& record : std::exchange(switched_, {})) {
        if (record.Weapon) record.Place(*record.Weapon);
    }
}

}  // namespace zv::Kelvro
