#pragma once

#include <string_view>

#include "kit/camera/camera_states.h"
#include "kit/camera/character_camera.h"

namespace zv::Kelvro {

class CameraObjectFader;
class ThirdPersonController;

/// The play camera: sits over the shoulder of its `Target`, framed for what the character is doing, and keeps out of
/// walls. The player's input turns it. Its object needs a `Camera`.
class ThirdPersonCamera : public Behaviour<ThirdPersonCamera, BaseCamera> {
public:
    /// After the motors and guns.
    static constexpr int kUpdateOrder = 110;

    bool AvoidObstacles = true;
    bool IgnoreObstaclesWhenZooming = true;
    /// Degrees of view taken away while zooming.
    float Zoom = 10;
    bool ShakingAffectsAim = true;
    bool AskForSmoothRotations = true;
    CameraStates States;

    /// Yaw, and pitch that is positive downwards.
    float Horizontal = 0;
    float Vertical = 0;
    float VerticalRecoil = 0;
    float HorizontalRecoil = 0;

    // Cover levels hand over from a scripted camera by these.
    float horizontalToMatch = 0;
    float verticalToMatch = 0;
    /// Takes over the angles to match at the next placement.
    bool shouldMatch = false;
    /// Keeps the character at the open side of a tall cover.
    bool checkCoverState = false;

    /// Shakes the main camera, less the farther it is from the position.
    static void Shake(Vec3 position, float intensity, float time);
    /// Shakes the main camera if it follows that motor.
    static void Shake(const CharacterMotor& motor, float intensity, float time);
    void Shake(float intensity, float time);
    float ShakeOffset() const { return std::max(std::abs(shakeTarget_.x), std::abs(shakeTarget_.y)); }

    /// A point under the crosshair, some way ahead.
    Vec3 CalculateAimTarget(bool includeRecoil) const;
    void UpdatePosition();
    /// Turns to those angles, remembers them as the ones to match, and returns the camera's object, placed.
    Object& GetPlayerCameraTransform(float horizontal, float vertical);
    void UpdateForCharacterMotor() override;

    float StateFOV() const { return stateFOV_; }
    std::string_view State() const { return stateName_; }
    float CrosshairAlpha() const { return crosshairAlpha_; }

private:
    struct NamedState {
        std::string_view name;
        const CameraState& state;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsZooming() const;
    bool IsScoping() const;
    bool IsLookingThroughScope() const;

    // Framing (third_person_camera_framing.cpp).
    void CutToTarget();
    void UpdateMirroring();
    void FollowTarget();
    void UpdateCornerAim();
    bool CanAimAroundCorner() const;
    NamedState ChooseState() const;
    NamedState ChooseCoverState() const;
    void KeepToOpenSide();
    void LimitPitch(const CameraState& state);
    void BlendLens(const CameraState& state);
    Vec3 PivotOf(const CameraState& state) const;
    void Reframe(Vec3 pivot, Vec3 offset);
    void BlendFraming();

    Ray calculatePositionAndTarget(float horizontal, float vertical, Vec3 pivot, Vec3 offset) const;
    Ray CurrentView(bool includeRecoil) const;
    void Place();
    /// Where the whole view moves to keep its arm out of walls: across to the other shoulder, and away from a wall.
    Vec3 WallSlide(Ray view) const;
    Vec3 ShoulderSwap(const Ray& view) const;
    Vec3 checkObstacles(Vec3 camera) const;
    Vec3 PullOfTheArm(Vec3 camera) const;
    Vec3 PullOverLowCover(Vec3 camera) const;
    Vec3 PullTowards(Vec3 pivot, Vec3 camera) const;
    Vec3 SightPastTheCharacter(Vec3 camera, Vec3 mark) const;
    void UpdateShake();
    void UpdateFader();

    Ref<Camera> camera_;
    Ref<CameraObjectFader> fader_;
    Ref<ThirdPersonController> controller_;
    std::uint64_t steppedFrame_ = 0;

    /// The point that is followed; it slides towards an open corner.
    Vec3 motorPosition_{0};
    Quat motorRotation_;
    Vec3 motorOffset_{0};
    float motorOffsetIntensity_ = 0;

    // What the state asks for, and how far the blend has got.
    Vec3 pivot_{0}, offset_{0};
    Vec3 currentPivot_{0}, currentOffset_{0};
    Vec3 orientation_{0};
    /// Turns still to be eased into `Horizontal` and `Vertical`.
    float horizontalDifference_ = 0, verticalDifference_ = 0;
    /// Moves the whole view aside, so that beside a wall the crosshair looks along it and not into it.
    Vec3 wallSlide_{0};
    /// Moves only the lens; the crosshair keeps its mark.
    Vec3 obstacleFix_{0};

    std::string_view stateName_;
    float stateFOV_ = 60;
    float crosshairAlpha_ = 0;
    float cornerDelay_ = 0;
    bool wasScoped_ = false;
    bool wasAiming_ = false;
    bool isByCorner_ = false;
    bool isMirrored_ = false;
    bool couldCornerAim_ = false;

    float shakeTime_ = 0, shakeDuration_ = 0, shakeIntensity_ = 0;
    /// Angles.
    Vec3 shake_{0}, shakeTarget_{0};
};

}  // namespace zv::Kelvro
