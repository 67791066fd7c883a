#pragma once

#include <array>

#include "kit/motor/ik.h"

namespace zv::Kelvro {

class BaseGun;
class CharacterMotor;

/// What the motor tells its inverse kinematics each frame.
struct IKConfig {
    int MinIterations = 0;
    int MaxIterations = 0;
    float Delay = 0;
    Ref<Object> LeftHand;  ///< Any of these four may be empty, for the rig's own.
    Ref<Object> RightHand;
    Ref<Object> HitBone;
    Ref<Object> Sight;
    Ref<BaseGun> Gun;
    Vec3 AimTarget{0};
    Vec3 BodyTarget{0};
    bool TurnImmediately = false;
    bool IsPrecise = false;
    bool WantsToFire = false;
};

/// Bends the animated upper body: points the gun at the aim target, keeps the supporting hand on it, turns the head,
/// and adds recoil and flinches. It also carries the weapon over to the left hand. Owned by a motor.
class CharacterIK {
public:
    void Setup(const CharacterMotor& motor);
    void Update(const CharacterMotor& motor, const IKConfig& config);
    /// In place of `Update` while inverse kinematics are switched off.
    void Skip() { intensity_ = {}; }

    /// Starts a flinch, unless the last one's wait still runs. Every flinch has full strength.
    void Hit(Vec3 normal, float strength, float wait);
    void ImmediateArmAim() { intensity_.arms = intensity_.armsTarget = 1; }
    /// A gun may fire only then.
    bool IsAimingArms() const { return intensity_.arms > 0.9f; }

    void Mirror(Ref<Object> right, Ref<Object> left, bool preferSwapping);
    void Unmirror();
    bool HasSwitchedHands() const { return switched_[0].Weapon || switched_[1].Weapon; }

private:
    struct Arm {
        Ref<Object> upper;
        Ref<Object> lower;
        Ref<Object> hand;
        Ref<Object> finger;
    };

    /// How much of each stage shows, 0 to 1.
    struct Intensities {
        float head = 0;
        float throwing = 0;
        float arms = 0;
        float armsTarget = 0;
        float leftHand = 0;
    };

    /// Where an item was before it changed hands.
    struct SwitchedWeapon {
        Ref<Object> Weapon;
        Ref<Object> OriginalBone;
        Vec3 OriginalLocalPosition{0};
        Quat OriginalLocalRotation{};
        Vec3 OriginalLocalScale{1};

        static SwitchedWeapon Of(Ref<Object> item);
        void Place(Object& item) const;
    };

    void UpdateIntensities(const CharacterMotor& motor, const IKConfig& config);
    void UpdateArmIntensity(const CharacterMotor& motor, const IKConfig& config);
    void Flinch(const IKConfig& config);
    void PitchForMelee(const CharacterMotor& motor);
    Vec3 SmoothedAim(Vec3 toTarget, const IKConfig& config);
    void TurnTorso(const IKConfig& config, Vec3 point, float weight);
    void AimGun(const IKConfig& config, Vec3 point);
    void HoldGrip(const CharacterMotor& motor, const IKConfig& config);
    void Look(const IKConfig& config, Vec3 point);
    void MoveToTwinBone(Object& item) const;

    const Arm& MainArm() const { return HasSwitchedHands() ? left_ : right_; }
    const Arm& SupportArm() const { return HasSwitchedHands() ? right_ : left_; }

    Ref<Object> character_, spine_, chest_, neck_, head_, sight_;
    Arm left_, right_;
    IK aimIK_, recoilIK_, rightHandIK_, leftHandIK_, sightIK_;
    std::array<SwitchedWeapon, 2> switched_;
    Intensities intensity_;

    Vec3 aim_ = kForward;  ///< The smoothed way from the shoulder to the target, and the same in body space.
    Vec3 relativeAim_ = kForward;
    float aimDistance_ = 10;

    Vec3 lastHit_{0};
    float lastHitStrength_ = 0;
    float lastHitWait_ = 0;
    float meleeLowering_ = 0;
};

}  // namespace zv::Kelvro
