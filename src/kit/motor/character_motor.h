#pragma once

#include <span>

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"
#include "kit/motor/character_ik.h"
#include "kit/motor/motor_state.h"
#include "kit/weapons/weapon_description.h"

namespace zv {
class Animator;
class CapsuleCollider;
class Model;
struct RayHit;
class RigidBody;
}  // namespace zv

namespace zv::Kelvro {

class Actor;
class BaseGun;
class BaseMelee;
class CharacterCamera;
class Grenade;

/// The body of every fighter. It decides nothing: controllers and AI send it `Input...` wishes, which last one frame,
/// and after the frame's animation it turns them into movement, cover, aiming, firing and throwing, and tells the
/// animator the result. Most busy states end only when an animation state says so (animation_states.h).
///
/// Its object needs a capsule, a rigid body and an animator. Each section below lives in the `motor_*.cpp` it names.
class CharacterMotor : public Behaviour<CharacterMotor> {
public:
    /// Before the guns, which fire along the ray the motor gives them.
    static constexpr int kUpdateOrder = -10;
    /// Degrees. Walking downhill never dives more steeply than this.
    static constexpr float MinSlope = 26;

    // ---- Tuning. Read every frame, so it may be changed at any time.

    bool IsAlive = true;
    float Speed = 1;           ///< Of the animations.
    float MoveMultiplier = 1;  ///< Of the walking velocity.
    bool CanRun = true;
    bool CanSprint = true;
    float GroundThreshold = 0.3f;
    float FallThreshold = 2;
    float ObstacleDistance = 0.05f;
    float Gravity = 10;
    float RecoilRecovery = 17;
    bool IsFiringFromCamera = true;
    float ZoomErrorMultiplier = 0.75f;
    float CrouchHeight = 1.5f;
    float AccelerationDamp = 1;
    float DeccelerationDamp = 3;
    float MaxSlope = 60;
    float DamageMultiplier = 1;  ///< Applied by the gun.
    bool IsEquipped = true;      ///< Whether `Weapon` is wanted in hand.
    WeaponDescription Weapon;
    std::vector<WeaponDescription> Weapons;
    GrenadeSettings Grenade;
    IKSettings IK;
    Kelvro::CoverSettings CoverSettings;
    Kelvro::ClimbSettings ClimbSettings;
    Kelvro::VaultSettings VaultSettings;
    Kelvro::JumpSettings JumpSettings;
    Kelvro::RollSettings RollSettings;
    Kelvro::AimSettings AimSettings;
    Kelvro::TurnSettings TurnSettings;
    Kelvro::ShoulderSettings ShoulderSettings;
    Kelvro::HitResponseSettings HitResponseSettings;

    // ---- What the game's modes read and write.

    bool isPlayer = false;
    bool canTakeCover = true;
    bool shouldMaintainCrouching = false;
    bool canPlayerGetHit = false;  ///< In cover levels the player is hurt only while exposed.
    bool isPlayerFiring = false;
    bool isEnemyHit = false;
    bool isEnemyReloading = false;
    bool isEnemyJustInitialized = false;
    bool canEnemyFire = false;
    bool isEnemyThrowingGrenade = false;
    bool isEnemyStatic = true;
    bool hasEnemyTakenCover = false;
    bool isEnemyBeingKilledByLastKillOptions = false;
    float timeForEnemyToFireContinuously = 0;
    float minContinousFireTimeForEnemy = 0.4f;
    float maxContinousFireTimeForEnemy = 1.1f;
    float minContinousFireTimeForNonStaticEnemy = 2.3f;
    float maxContinousFireTimeForNonStaticEnemy = 3.1f;
    Vec3 enemyCurrentWaypointPos{0};
    Ref<AICoverOrders> enemyCover;  ///< Found on the same object.
    Ref<Component> enemyMovement;   ///< A cover-level enemy's movement part, which stores itself here.

    // ---- Events, each raised after the matching listeners.

    Event<float> StandingHeightChanged, CurrentHeightChanged;
    Event<> Jumped, Landed, Stepped, Died, Resurrected;
    Event<Ref<Kelvro::Cover>> EnteredCover;
    Event<> ExitedCover;
    Event<> WeaponChangeStarted, WeaponChanged, FireStarted, FireStopped;
    Event<> ReloadStarted, FullyLoaded, BulletLoaded, Pumped;
    Event<const Hit&> SuccessfullyHit;
    Event<> UsedTool, UsedToolAlternate, Zoomed, Unzoomed, Scoped, Unscoped;

    // ---- Written by the animation states.

    bool internalIsWalkingAnimation = false;
    bool internalIsCoverAnimation = false;
    bool internalIsGrenadeAnimation = false;
    bool internalIsToolAnimation = false;

    // ---- Life and scripted actions (character_motor.cpp).

    /// Null when the animator drives no motor.
    static CharacterMotor* Of(const Animator& animator);
    Animator& animator() const;

    void Die();
    /// Plays the resurrection, which calls `Resurrect` at its end.
    void InputResurrect();
    void Resurrect();
    /// Resurrects a motor that still counts as alive, so that its health is refilled.
    void ResurrectForceFully();
    void InputProcess(const CharacterProcess& desc);
    void InputProcessEnd() { script_.process.reset(); }
    void OnCustomAction(const std::string& name);
    void OnFinishCustomAction() { script_.isCustomAction = false; }
    /// The layer mask whose lowest layer the character is drawn on in this frame.
    void InputLayer(LayerMask value) { wishes_.layer = value; }
    /// Has the camera updated at the end of this frame's update, when the character has moved.
    void AskForLateUpdate(CharacterCamera& camera);

    bool IsInProcess() const { return script_.process.has_value(); }
    bool CanMoveInProcess() const { return script_.process && script_.process->CanMove; }
    bool IsPerformingCustomAction() const { return script_.isCustomAction; }

    // ---- Walking and turning (motor_walk.cpp, motor_turn.cpp).

    void InputMovement(CharacterMovement movement);
    void InputMoveForward(float strength = 1) { InputMoveAtAngle(0, strength); }
    void InputMoveBack(float strength = 1) { InputMoveAtAngle(180, strength); }
    void InputMoveLeft(float strength = 1) { InputMoveAtAngle(-90, strength); }
    void InputMoveRight(float strength = 1) { InputMoveAtAngle(90, strength); }
    void InputCrouch() { wishes_.crouch = true; }
    void InputCrouchAndMaintainState() { wishes_.crouch = shouldMaintainCrouching = true; }
    void CancelCrouch() { shouldMaintainCrouching = false; }
    /// The point the body turns to.
    void SetBodyTarget(Vec3 target, float speed = 8);
    /// The point weapons aim at.
    void SetAimTarget(Vec3 target);
    void InputPossibleImmediateTurn(bool value = true) { wishes_.turnImmediately = value; }
    void InputSmoothRotation() { wishes_.smoothRotation = true; }

    bool IsMoving() const { return walk_.isMoving; }
    bool IsCrouching() const { return walk_.isCrouching; }
    bool IsLow() const { return IsCrouching() || (IsInCover() && cover_.crouchPosition); }
    bool IsWalkingOrStanding() const { return walk_.current.Magnitude < 0.9f; }
    bool IsGoingToSprint() const;
    bool IsSprinting() const { return walk_.isMoving && walk_.sprintAnimation; }
    float Movement() const { return Length(walk_.local); }
    Vec3 MovementDirection() const;
    /// Degrees of spread that moving adds to a shot.
    float MovementError() const;
    Vec3 BodyLookTarget() const { return facing_.bodyTarget; }
    Vec3 AimTarget() const { return facing_.aimTarget; }
    float BodyAngle() const { return facing_.horizontal; }
    bool IsFreeToMove(Vec3 direction) const { return IsFree(direction, ObstacleDistance, 0.2f, false, true); }
    /// Looks `distance` beyond the capsule, at `height` as a fraction of it.
    bool IsFree(Vec3 direction, float distance, float height, bool coverMeansFree, bool actorMeansFree) const;

    // ---- Ground, air and capsule (motor_ground.cpp, motor_acrobatics.cpp).

    void InputJump(float angle, float forwardMultiplier);
    void InputEndJump();
    void InputRoll(float angle);
    void InputEndRoll() { roll_.isRunning = roll_.isIntended = false; }
    void InputClimbOrVault(Ref<Kelvro::Cover> cover);
    void InputClimbStart() { climb_.isRunning = true; }
    void InputMidClimb(float normalizedTime) { climb_.progress = normalizedTime; }
    void InputEndClimb() { climb_.isRunning = false; }
    Ref<Kelvro::Cover> GetClimbableInDirection(Vec3 direction) const;
    Ref<Kelvro::Cover> GetClimbambleInDirection(float angle) const;

    bool IsGrounded() const { return ground_.isGrounded; }
    bool IsFalling() const { return ground_.isFalling; }
    bool IsJumping() const { return jump_.isRunning; }
    /// Seconds on the ground, up to about 1.
    float GroundTimer() const { return ground_.groundedFor; }
    bool IsRolling() const { return roll_.isRunning || roll_.isIntended; }
    bool IsClimbingOrVaulting() const { return climb_.isRunning; }
    bool IsVaulting() const { return climb_.isRunning && climb_.isVault; }
    Vec3 VaultPosition() const { return climb_.vaultPosition; }
    float StandingHeight() const { return shape_.standingHeight; }
    float CurrentHeight() const;
    float TargetHeight() const;
    /// Where the head would be without a step out of cover.
    Vec3 VirtualHead() const;
    Vec3 Top() const { return object().position() + kUp * shape_.standingHeight; }

    // ---- Being hit (motor_hits.cpp).

    void OnHit(const Hit& hit);
    void InputGetHit() { reaction_.isRunning = true; }
    void CancelGetHit(float time, bool triggerAnimation = true);
    /// Also bars full reactions for `time` seconds.
    void CancelAndPreventGetHit(float time, bool triggerAnimation = true);
    void NotifySuccessfulHit(const Hit& hit);
    bool IsGettingHit() const { return reaction_.isRunning; }

    // ---- Covers (motor_cover.cpp, motor_cover_walk.cpp, motor_cover_aim.cpp).

    void InputTakeCover() { wishes_.takeCover = true; }
    void InputLeaveCover();
    void InputImmediateCoverSearch() { wishes_.coverSearch = true; }
    void InputNeedToEnterCoverByWalkingToIt() { cover_.mustWalkIn = true; }
    void InputStandLeft();
    void InputStandRight();
    void InputCrouchNearCover() { wishes_.crouchNearCovers = true; }
    void StopAimingWhenEnteringCover() { wishes_.stopAimingWhenEnteringCover = true; }
    void InputMidCoverOffset(float normalizedTime);

    bool IsInCover() const { return static_cast<bool>(cover_.state.Main); }
    Ref<Kelvro::Cover> Cover() const { return cover_.state.Main; }
    Ref<Kelvro::Cover> LeftCover() const { return cover_.state.LeftAdjacent; }
    Ref<Kelvro::Cover> RightCover() const { return cover_.state.RightAdjacent; }
    /// The closest cover found while not in one.
    Ref<Kelvro::Cover> PotentialCover() const { return cover_.potential; }
    int CoverDirection() const { return cover_.state.Direction; }
    bool IsInLowCover() const { return IsInCover() && !IsInTallCover(); }
    bool IsInTallCover() const { return cover_.state.IsTall() && !IsCrouching(); }
    bool IsCrouchingInTallCover() const { return cover_.state.IsTall() && IsCrouching(); }
    bool IsStandingLeftInCover() const { return IsInCover() && cover_.state.IsStandingLeft(); }
    bool IsWalkingInCover() const { return cover_.isWalking; }
    bool IsNearLeftCorner() const;
    bool IsNearRightCorner() const;
    bool IsByAnOpenLeftCorner() const { return IsNearLeftCorner(); }
    bool IsByAnOpenRightCorner() const { return IsNearRightCorner(); }
    bool IsMovingToCoverOffset() const { return IsInCover() && (peek_.side.IsMoving() || peek_.back.IsMoving()); }
    bool IsMovingToCoverOffsetAndCantAim() const { return IsMovingToCoverOffset() && !peek_.canAim; }
    bool IsInCoverOffset() const { return IsInCover() && (peek_.side.IsUsed() || peek_.back.IsUsed()); }
    bool IsInAnySideOffset() const { return IsInCover() && peek_.side.state != CoverOffsetState::None; }
    bool IsAimingThroughCoverPlane() const { return peek_.throughPlane; }
    /// Where the character stands when it is pressed against its cover.
    Vec3 ClosestCoverPosition() const;

    // ---- Equipment (motor_equip.cpp).

    void InputGrabWeapon();
    void InputFinishEquip();
    void InputUnequip();

    /// The weapon in hand, else the one about to be.
    const WeaponDescription& ActiveWeapon() const;
    const WeaponDescription& EquippedWeapon() const;
    Kelvro::WeaponEquipState WeaponEquipState() const { return hands_.state; }
    bool IsChangingWeapon() const;
    bool IsChangingWeaponOrHasJustChanged() const;

    // ---- Aiming and firing (motor_aim.cpp).

    void InputAim() { wishes_.aim = true; }
    void InputAimWhenLeavingCover() { wishes_.aimWhenLeavingCover = true; }
    void InputZoom() { wishes_.aim = wishes_.zoom = true; }
    void InputScope() { wishes_.aim = wishes_.zoom = wishes_.scope = true; }
    void InputImmediateAim() { wishes_.aim = aim_.immediate = true; }
    void InputPreciseHands() { wishes_.preciseHands = true; }
    void InputArmLift() { wishes_.liftArms = true; }
    void InputMirror() { wishes_.mirror = true; }
    /// Fires a gun, swings a melee weapon or uses a tool.
    void InputFire();
    /// Refuses shots that would strike an actor of that side.
    void InputFireOnCondition(int ignoreSide);
    void InputRecoil(float vertical, float horizontal);
    void KeepAiming();
    /// The living target last found under the aim. Asks for a new search.
    Ref<Object> AskForTarget();
    void NotifyStartGunFire();
    void NotifyStopGunFire();
    void NotifyZoom();
    void NotifyUnzoom();
    void NotifyScope();
    void NotifyUnscope();

    bool IsInAimableState() const;
    bool IsInCameraAimableState() const;
    bool IsWeaponReady() const { return IsInAimableState() && !reload_.magazine && !reload_.pumping; }
    bool IsWeaponScopeReady() const;
    bool IsGunScopeReady() const;
    bool IsGunReady() const;
    bool IsAimingGun() const;
    bool IsAiming() const { return throw_.isRunning || IsAimingGun() || IsAimingTool(); }
    bool WouldAim() const;
    bool IsZooming() const { return (wishes_.zoom || aim_.wantedZoom) && IsAimingGun(); }
    bool IsScoping() const { return (wishes_.scope || aim_.wantedScope) && IsAimingGun(); }
    bool WasAimingGun() const { return aim_.wasAimingGun; }
    /// Whether the left hand is free to hold the gun.
    bool IsLeftHandAimReady() const;
    /// Stepped out of cover, where the arms stay as they are.
    bool IsHoldingArms() const { return aim_.holdArms; }
    bool HasSwitchedHands() const { return ik_.HasSwitchedHands(); }
    bool WantsToMaintainMirror() const { return aim_.keepsMirror; }
    float VerticalRecoil() const { return aim_.verticalRecoil; }
    float HorizontalRecoil() const { return aim_.horizontalRecoil; }
    Vec3 AimForward() const { return Normalized(Flat(facing_.aimTarget - object().position())); }
    Vec3 GunOrigin() const;
    Vec3 GunDirection() const;
    Vec3 ConceptualAimOrigin() const;
    Vec3 AccurateAimOrigin() const;
    Vec3 AimOriginWithCoverOffset() const;

    // ---- Reloading, and the fire cycle of cover-level enemies (motor_reload.cpp).

    void InputReload();
    void InputPump(float delay = 0);
    void InputEndMagazineLoad();
    void InputEndBulletLoad();
    void InputEndPump();
    void OnEject();
    void OnRechamber();
    void AfterReloading();
    void AfterReloadingWithDelay() { isEnemyReloading = false; }
    void SetCanPlayerGetHitToPreviousState() { canPlayerGetHit = isPlayerFiring || IsZooming(); }
    void SetEnemyInitializationWait() { isEnemyJustInitialized = true; }
    void AfterInitializationWait();
    void DisbaleInitializationCheck() { isEnemyJustInitialized = false; }
    /// Starts the cycle of fire windows and pauses, which runs for the character's life.
    void SetEnemyFireTime();
    void EnableEnemyFire();
    void DisableEnemyFireDelay();
    void DisableEnemyFire();

    bool IsReloading() const { return IsPumping() || IsReloadingAndNotAiming(); }
    bool IsReloadingAndNotAiming() const { return reload_.bullet || reload_.magazine; }
    bool IsLoadingBullet() const { return reload_.bullet; }
    bool IsLoadingMagazine() const { return reload_.magazine; }
    bool IsPumping() const { return reload_.pumping || reload_.postPumpDelay > 0; }

    // ---- Grenades (motor_grenade.cpp). `grenadeOverride` replaces the character's own grenade.

    void InputTakeGrenade(Ref<Object> grenadeOverride = {});
    void InputCancelGrenade() { throw_.isTakenOut = false; }
    void InputThrowGrenade(Vec3 target, Ref<Object> grenadeOverride = {});
    void InputThrowGrenade(std::span<const Vec3> predictedPath, int predictedPathLength, float step,
                           Ref<Object> grenadeOverride = {});
    void InputThrowGrenade(Vec3 origin, Vec3 velocity, Vec3 target, Ref<Object> grenadeOverride = {});
    /// The moment the grenade leaves the hand.
    void InputThrow();

    bool HasGrenadeInHand() const { return throw_.isTakenOut || throw_.isRunning || internalIsGrenadeAnimation; }
    bool IsReadyToThrowGrenade() const { return throw_.isTakenOut && !IsThrowingGrenade(); }
    bool IsThrowingGrenade() const { return throw_.isRunning || throw_.hasThrown; }
    bool IsThrowingLeft() const;
    /// Where the last throw was meant to land.
    Vec3 ThrowTarget() const { return throw_.target; }
    Ref<Kelvro::Grenade> PotentialGrenade() const;
    Ref<Kelvro::Grenade> CurrentGrenade() const;

    // ---- Tools and melee (motor_melee.cpp). An `id` is that of the attack's animation state.

    void InputUseTool(bool isAlternate = false);
    void InputUseToolAlternate() { InputUseTool(true); }
    /// The moment a tool does its work.
    void InputUseWeapon();
    void InputMelee();
    void InputMelee(Vec3 target);
    void InputCombo(Vec3 target);
    void InputMeleeTarget(Vec3 target) { attack_.target = target; }
    void InputBlock() { wishes_.block = true; }
    void InputVerticalMeleeAngle(float value) { attack_.verticalAngle = value; }
    void InputMeleeAttackStart(int id);
    void InputBeginMeleeScan(int id, Limb limb);
    void InputEndMeleeScan(int id, Limb limb);
    void InputMeleeMoment(int id, Limb limb);
    void InputMeleeComboStart(int id);
    void InputMeleeComboCheck() { wishes_.comboCheck = true; }
    void InputMeleeAttackEnd();
    void StopMeleeRootMotion() { attack_.usesRootMotion = false; }

    bool IsAimingTool() const;
    bool IsMeleeReady() const;
    bool IsBlocking() const;
    bool IsPerformingMelee() const { return attack_.isRunning; }
    bool IsPerformingMeleeId(int id) const { return attack_.isRunning && attack_.id == id; }
    float VerticalMeleeAngle() const { return attack_.verticalAngle; }

private:
    struct Hands {
        Kelvro::WeaponEquipState state = Kelvro::WeaponEquipState::unequipped;
        WeaponDescription held;                 ///< Empty while unequipped.
        std::optional<WeaponDescription> next;  ///< What the playing equip animation is about to grab.
        float grabTimer = 0;
    };

    // character_motor.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void Receive(const Envelope& envelope) override;
    void UpdateRegistration();
    void UpdateAlive();
    void UpdateDead();
    void UpdateCommon();
    void UpdateIK();
    void UpdateTimers();
    void UpdateLayer();
    void EndFrame();
    bool IsOnScreen() const;

    // motor_walk.cpp
    void InputMoveAtAngle(float angle, float strength);
    void UpdateWalk();
    void ContinueRetreat();
    void SetWalkMode(WalkMode mode);
    void MoveAndRotate();
    void ApplyWalk(Vec3 rootVelocity);
    void ApplyAlongGround(Vec3 velocity);
    Vec3 RootVelocity() const;

    // motor_turn.cpp
    void UpdateAngles();
    void UpdateRemainingTurn();
    float WantedYaw() const;
    void TurnWhileWalking();
    float WalkingTurnSpeed() const;
    void Turn(float speed);
    void TurnBy(float degrees);
    float Heading() const { return Yaw(object().forward()); }

    // motor_ground.cpp
    void UpdateGravity();
    void UpdateGround();
    std::optional<RayHit> ProbeGround(float depth) const;
    void SettleOnto(const RayHit& floor);
    void UpdateVertical();
    void UpdateJump();
    void TakeOff();
    void UpdateFall();
    void StartFall();
    void SlipOffEdge();
    void UpdateCapsule();

    // motor_acrobatics.cpp
    void UpdateRoll();
    void MoveWhileRolling();
    void ConsiderClimb();
    void startClimb(const Kelvro::Cover& cover, bool isVault);
    void UpdateClimb();
    bool IsComingDownFromVault() const;
    void MoveWhileClimbing();
    const Kelvro::ClimbSettings& ActiveClimbSettings() const { return climb_.isVault ? VaultSettings : ClimbSettings; }

    // motor_hits.cpp
    bool Blocks(const Hit& hit);
    bool IsSparedFullReaction(const Hit& hit) const;
    void Flinch(const Hit& hit);
    void React(const Hit& hit);

    // motor_cover.cpp
    void UpdateCoverWhenDue();
    void UpdateCover();
    void WalkIntoCover(CoverSearch& search, Vec3 observer);
    bool IsWalkingInto(const Kelvro::Cover& cover, Vec3 observer) const;
    void TakeCoverIfWished(CoverSearch& search, Vec3 observer);
    void UpdateCrouchPosition(const CoverSearch& search, Vec3 observer);
    void StickToCover();
    void NotifyCoverChange();
    bool IsInAnimatedCover() const { return IsInCover() && !climb_.isRunning && !IsAimingGun(); }

    // motor_cover_walk.cpp
    /// False when the character is held where it is.
    bool WalkInCover();
    bool PassToAdjacent(int side, float angle);
    bool IsLeavingCover(float angle) const;
    void moveAwayFromCover(Vec3 direction);
    void FaceTheWalk(float angle);
    void FaceTheAim();
    void FaceTheAimInLowCover(int side);
    void ChooseWayRound();
    bool IsNearCorner(int side) const { return side < 0 ? IsNearLeftCorner() : IsNearRightCorner(); }
    bool IsAdjacentInReach(int side) const;

    // motor_cover_aim.cpp
    void UpdateCoverPlane();
    bool IsPlaneInTheWay() const;
    /// True when the aim is so steep that the character must step back as well.
    bool RiseOverLowCover(bool wasThrough);
    void HoldThroughPlane();
    void StepOutOfTallCover();
    bool CanStepPastCorner() const;
    void setCoverOffsets(bool side, bool back, Vec3 sideOffset, Vec3 backOffset);
    void ReleaseCoverOffsets() { setCoverOffsets(false, false, {}, {}); }
    std::optional<motor::StepAnimation> ChooseStepAnimation(bool side, bool back) const;
    void beginCoverOffsetTransition(const motor::StepAnimation& animation);
    void RememberStepStart();

    // motor_equip.cpp
    const WeaponDescription& WantedWeapon() const;
    void EquipAtOnce();
    void UpdateWeapons();
    bool CanChangeWeapon() const;
    void StartWeaponChange();
    void InformWeapon();
    void UpdateMirror();
    void SwitchHands(bool switched);
    bool HoldsHeavyWeapon() const { return hands_.held.IsHeavy; }

    // motor_aim.cpp
    void ApplyWeaponAiming();
    void UpdateWeaponBlocked();
    bool wantsToAim() const;
    void UpdateAim();
    void UpdateFire();
    void PullTrigger(BaseGun& gun);
    void UpdateZoom();
    void RecoverFromRecoil();
    Vec3 ShoulderOffset(Vec3 target) const;

    // motor_reload.cpp
    void UpdatePumpTimers();
    void StartMagazineLoad(BaseGun& gun);
    void StartBulletLoad(BaseGun& gun);
    void SendEnemyToCover();
    void SendEnemyOut();
    float EnemyPauseSeconds() const { return isEnemyStatic ? 1.0f : 2.0f; }

    // motor_grenade.cpp
    void UpdateGrenade();
    void MakeGrenadeCopies(Ref<Object> grenadeOverride);
    void RemoveGrenadeCopies();
    void ShowThrowingHand();
    void DropGrenade();
    void ReleaseGrenade(Vec3 push);

    // motor_melee.cpp
    void UpdateToolUse();
    void UpdateMelee();
    Ref<BaseMelee> MeleeOf(Limb limb) const;
    void TellMelee(Limb limb, void (BaseMelee::*moment)()) const;
    void StartSwing(const char* trigger, const char* otherTrigger);

    // motor_animator.cpp
    void UpdateAnimator();
    void SnapToIdle();
    void WriteMovement();
    void WriteCover();
    void WriteWeapon();
    void WritePose(float damping);
    float Gait() const;
    float CrouchToStand() const;
    bool ShowsGunInUse() const;
    motor::BodyPose Pose() const;
    int MeleeType() const;

    Ref<CapsuleCollider> capsule_;
    Ref<RigidBody> body_;
    Ref<Animator> animator_;
    Ref<Actor> actor_;
    Ref<CharacterCamera> cameraToUpdate_;
    std::vector<Ref<Model>> models_;
    motor::Listeners listeners_;
    CharacterIK ik_;

    motor::Wishes wishes_;
    motor::Life life_;
    motor::Script script_;
    motor::Walk walk_;
    motor::Facing facing_;
    motor::Ground ground_;
    motor::Jump jump_;
    motor::Roll roll_;
    motor::Climb climb_;
    motor::Capsule shape_;
    std::array<motor::Foot, 2> feet_;
    motor::Reaction reaction_;
    motor::CoverUse cover_;
    motor::Peek peek_;
    Hands hands_;
    motor::Aim aim_;
    motor::Reload reload_;
    motor::Throw throw_;
    motor::ToolUse tool_;
    motor::Attack attack_;
};

namespace Msg {
/// To a character that has just blocked a blow.
inline constexpr Message<Hit> OnBlock{"OnBlock"};
inline constexpr Message<std::string> OnCustomAction{"OnCustomAction"};
inline constexpr Message<> OnFinishCustomAction{"OnFinishCustomAction"};
}  // namespace Msg

}  // namespace zv::Kelvro
