#pragma once

#include <array>
#include <optional>

#include "engine/core/behaviour.h"
#include "kit/motor/motor_settings.h"
#include "kit/weapons/weapon_description.h"

namespace zv::ui {
class Image;
}

namespace zv::Kelvro {

class Actor;
class CharacterMotor;
class Cover;

/// Turns the player's wishes into commands for the motor beside it, according to what the character is busy with.
class ThirdPersonController : public Behaviour<ThirdPersonController> {
public:
    /// Before the motors.
    static constexpr int kUpdateOrder = -20;

    enum class Mode { Default, Cover, Sprint, Aim, Grenade, Melee };

    bool AutoTakeCover = true;
    float CoverEnterDelay = 0.1f;
    bool AlwaysAim = false;
    bool AimWhenWalking = false;
    bool CrouchNearCovers = true;
    bool ImmediateTurns = true;
    float MeleeRadius = 4;
    float MinMeleeDistance = 1.5f;
    /// How long the aim lasts after the last shot or zoom.
    float AimSustain = 0.4f;
    /// How long the character walks before `AimWhenWalking` raises the gun.
    float NoAimSustain = 0.14f;
    /// Whether actions cut a hit reaction short.
    bool CancelHurt = true;
    float ThrowAngleOffset = 30;
    float MaxThrowAngle = 45;
    float PostLandAimDelay = 0.4f;
    float ArmLiftDelay = 1.5f;
    /// Templates of the blast's outline, one metre across, and of the arc.
    Ref<Object> ExplosionPreview;
    Ref<Object> PathPreview;
    /// Shows the gun's scope picture while scoping.
    Ref<ui::Image> Scope;
    /// Set by an input that calls `ManualUpdate` itself.
    bool WaitForUpdateCall = false;
    /// Aims whatever else is going on: the flag-capture run.
    bool shouldAlwaysAim = false;

    // Wishes that hold until they are written again.
    bool FireInput = false;
    bool ZoomInput = false;
    bool ScopeInput = false;
    bool BlockInput = false;
    Vec3 BodyTargetInput{0};
    Vec3 AimTargetInput{0};
    float GrenadeHorizontalAngleInput = 0;
    float GrenadeVerticalAngleInput = 0;
    CharacterMovement MovementInput;
    void InputCrouch() { wantsToCrouch_ = true; }
    void CancelCrouch() { wantsToCrouch_ = false; }

    // Wishes for one frame.
    void InputTakeGrenade() { wishes_.takeGrenade = true; }
    void InputCancelGrenade() { wishes_.cancelGrenade = true; }
    void InputThrowGrenade() { wishes_.throwGrenade = true; }
    void InputTakeCover() { wishes_.takeCover = true; }
    void InputReload() { wishes_.reload = true; }
    /// Straight up without a heading.
    void InputJump(std::optional<float> angle = {});
    void InputUnequip() { wishes_.unequip = true; }
    void InputEquip(const WeaponDescription& weapon) { wishes_.equip = weapon; }
    void InputAim() { wishes_.aim = true; }
    void InputMelee() { wishes_.hit = true; }
    void InputRoll(float angle) { wishes_.rollAngle = angle; }
    void InputClimbOrVault(Ref<Cover> cover) { wishes_.climb = cover; }

    void liftArms();
    void lowerArms() { armLiftTimer_ = 0; }
    /// One frame.
    bool ManualUpdate();

    Mode mode() const { return mode_; }
    bool IsMelee() const { return mode_ == Mode::Melee; }
    bool CouldScope() const;
    bool IsZooming() const;
    bool IsScoping() const;

private:
    struct Wishes {
        WeaponDescription equip;
        Ref<Cover> climb;
        std::optional<float> rollAngle;
        std::optional<float> jumpAngle;
        bool jump = false, aim = false, hit = false, reload = false, unequip = false, takeCover = false;
        bool takeGrenade = false, cancelGrenade = false, throwGrenade = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { DestroyPreviews(); }
    void OnLateUpdate() override;

    void RememberTap();
    bool WantsToFire() const { return FireInput || tapWait_ > 0; }
    Mode NextMode();
    bool IsAiming();
    bool IsAimingByHabit();
    bool IsSprinting() const;
    bool FindMeleeTarget();

    void RunDefault();
    void RunCover();
    void RunSprint();
    void RunAim();
    void RunGrenade();
    void RunMelee();

    // The steps that the modes are made of (third_person_controller_steps.cpp).
    void CutHurtShort(float seconds);
    void FaceTargets();
    void CheckArmLift();
    void CheckReload();
    void ReportZoom(bool zoom, bool scope);
    void CheckEquipment();
    /// Jump, roll, climb and walk.
    void CheckMotion(float maxMagnitude);
    void CheckCover();
    void CheckGrenade();
    void CheckCrouch();
    void CheckMelee();
    void CheckFire();
    void KeepMeleeDistance();
    bool PredictThrow();
    void DestroyPreviews();

    Ref<Actor> actor_;
    Ref<CharacterMotor> motor_;
    Mode mode_ = Mode::Default;
    Wishes wishes_;
    bool wantsToCrouch_ = false;
    // As last reported to the motor.
    bool isZooming_ = false;
    bool isScoping_ = false;
    bool wasFireHeld_ = false;
    float tapWait_ = 0;
    float coverDelayWait_ = 0;
    float aimSustain_ = 0;
    float noAimSustain_ = 0;
    float armLiftTimer_ = 0;
    float armLiftRetain_ = 0;
    float postLandWait_ = 0;
    Ref<Actor> meleeTarget_;
    Ref<Object> explosionPreview_;
    Ref<Object> pathPreview_;
    std::array<Vec3, 128> grenadePath_{};
    int grenadePathLength_ = 0;
};

}  // namespace zv::Kelvro
