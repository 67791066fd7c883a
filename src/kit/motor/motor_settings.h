#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::Kelvro {

/// A wish to move. A magnitude up to 0.6 walks, up to 1.1 runs and above that sprints.
struct CharacterMovement {
    static constexpr float kWalkLimit = 0.6f;
    static constexpr float kRunLimit = 1.1f;

    Vec3 Direction{0};
    float Magnitude = 0;
    float MinDuration = 0;  ///< Seconds the movement goes on after its input stops.
    bool IsSlowedDown = false;

    Vec3 Value() const { return Direction * Magnitude; }
    bool IsMoving() const { return glm::dot(Value(), Value()) > 0.1f; }
    bool IsRunning() const { return IsMoving() && Magnitude > kWalkLimit && Magnitude <= kRunLimit; }
    bool IsSprinting() const { return IsMoving() && Magnitude > kRunLimit; }
};

/// A scripted action, and what the character may still do while it runs.
struct CharacterProcess {
    std::string AnimationTrigger;
    bool CanAim = false;
    bool CanMove = false;
    bool LeaveCover = false;
};

struct JumpSettings {
    float Strength = 6;  ///< Upward speed.
    float Speed = 5;     ///< Forward speed.
    float CapsuleHeight = 1;
    float HeightDuration = 0.75f;  ///< Seconds the capsule stays at `CapsuleHeight`.
    float RotationSpeed = 50;
};

struct RollSettings {
    float CapsuleHeight = 1;
    float RotationSpeed = 10;
};

/// How a climb's root motion is applied. The moments are fractions of the climb animation.
struct ClimbSettings {
    float CapsuleHeight = 1.5f;
    float VerticalScale = 1;
    float HorizontalScale = 1.05f;
    float Push = 0.5f;  ///< Extra forward speed between `PushOn` and `PushOff`.
    float PushOn = 0.6f;
    float PushOff = 0.9f;
    float CollisionOff = 0.3f;
    float CollisionOn = 0.7f;
};

/// A vault is a quicker, longer climb that comes down on the far side.
struct VaultSettings : ClimbSettings {
    VaultSettings()
        : ClimbSettings{.VerticalScale = 1.3f,
                        .HorizontalScale = 1.4f,
                        .Push = 0,
                        .PushOn = 0,
                        .PushOff = 1,
                        .CollisionOff = 0.1f} {}
};

struct TurnSettings {
    float StandingRotationSpeed = 5;
    float RunningRotationSpeed = 5;
    float MeleeIdleRotationSpeed = 7;
    float MeleeAttackRotationSpeed = 10;
    float SprintingRotationSpeed = 20;
    float GrenadeRotationSpeed = 20;
};

/// All in degrees.
struct AimSettings {
    float MaxAimAngle = 60;  ///< How far the arms may aim away from where the body faces.
    float WalkError = 2.5f;
    float RunError = 4;
    float SprintError = 6;
};

/// Where a camera pivots on the character.
struct ShoulderSettings {
    Vec3 Standing{0, 1.4f, 0};
    Vec3 Crouching{0, 0.9f, 0};
};

/// The flinch of a hit too small, or too soon after the last, for a full reaction.
struct HitResponseSettings {
    float Wait = 0.5f;
    float Strength = 20;
};

struct GrenadeSettings {
    Ref<Object> Left;  ///< The grenades in the model's hands. Only copies of them are thrown.
    Ref<Object> Right;
    float MaxVelocity = 10;
    float Gravity = 12.5f;
    float Step = 0.05f;  ///< Seconds between two points of a predicted path.
    Vec3 StandingOrigin{0.33f, 1.88f, 0};
    Vec3 CrouchOrigin{0.5f, 1.43f, 0};
    bool DropOnHit = true;
};

/// A value that goes from `Min` to `Max` with the distance from the main camera.
struct DistanceRange {
    float Min = 0;
    float Max = 0;
    float MinDistance = 0;
    float MaxDistance = 0;

    float Get(Vec3 position) const;
};

struct IKSettings {
    bool Enabled = true;  ///< Guns cannot fire without it: they wait for the arms to be aimed.
    int MinIterations = 2;
    int MaxIterations = 10;
    DistanceRange Delay;  ///< Seconds between two calculations of a solver.
    Ref<Object> LeftHandOverride;
    Ref<Object> RightHandOverride;
    Ref<Object> HitBoneOverride;
    Ref<Object> SightOverride;
};

/// Seconds between two cover searches.
struct CoverUpdateSettings {
    float IdleNonCover = 10;
    float IdleCover = 2;
    float MovingNonCover = 0.5f;
    float MovingCover = 0.1f;
};

struct CoverSettings {
    bool CanUseTallCorners = true;
    bool CanUseLowCorners = false;
    float ExitBack = 120;  ///< Moving within this field of degrees behind the character leaves the cover.
    float LowCapsuleHeight = 0.75f;
    float LowAimCapsuleHeight = 1.25f;
    float LowRotationSpeed = 10;
    float TallRotationSpeed = 15;
    float EnterDistance = 0.15f;
    float LeaveDistance = 0.25f;
    float ClimbDistance = 0.5f;
    float MinCrouchDistance = 0.2f;
    float MaxCrouchDistance = 1.5f;
    float PivotSideMargin = 0.5f;
    float CornerAimTriggerDistance = 0.6f;
    float TallSideEnterRadius = 0.15f;
    float TallSideLeaveRadius = 0.05f;
    float LeftTallCornerOffset = 0.2f;
    float RightTallCornerOffset = 0.2f;
    float LowSideEnterRadius = 0.3f;
    float LowSideLeaveRadius = 0.2f;
    float LeftLowCornerOffset = 0.4f;
    float RightLowCornerOffset = 0.4f;
    float DirectionChangeDelay = 0.25f;  ///< Seconds spent still after turning round along a cover.
    Vec3 CornerOffset{0.8f, 0, 0};       ///< How far past a corner the AI expects to shoot from.
    CoverUpdateSettings Update;
};

}  // namespace zv::Kelvro
