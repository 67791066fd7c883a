/*
 * Turns a frame of buttons, keys and stick into camera angles and inputs on the controller, then
 * calls its ManualUpdate. The camera is turned first, the aim targets are worked out from it, and
 * the later steps take their headings from the body target through aimAngle. Movement, rolling,
 * climbing and jumping therefore rely on the camera and target steps having run earlier in the
 * frame. Timers for double taps and measures of obstacles last from frame to frame, in arrays that
 * share the order of kWays.
 */
#include "kit/control/third_person_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/modes/mode_manager.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/util.h"
#include "kit/control/third_person_controller.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Kelvro {
namespace {

struct Limits {
    float min, max;
    float Apply(float angle) const { return std::clamp(angle, min, max); }
};

constexpr float kTouchRotateSpeed = 2;
constexpr float kHelicopterPitch = 33;
constexpr Limits kRoofTopYaw{175, 326};
constexpr Limits kCoverPitch{-5, 25};
constexpr Limits kDragonPitch{-30, 15};
constexpr float kCoverYawReach = 20;

constexpr float kWalk = 0.5f;
constexpr float kRun = 1;
constexpr float kSprint = 2;
constexpr float kObstacleRate = 4;
/// Far enough to stand for a direction.
constexpr float kFarAhead = 1000;

struct Way {
    std::string_view rollButton;
    float angle;
};
// The position in this table is also the index into doubleTapTimers_ and moveIntensities_, and
// WayIndex names the same four places, so a new order must be made in all of them. The angles are
// added to a heading in degrees: with a heading of 30, left is -60 and right is 120.
constexpr Way kWays[] = {{"RollForward", 0}, {"RollLeft", -90}, {"RollBackward", 180}, {"RollRight", 90}};
enum WayIndex { kFront, kLeft, kBack, kRightSide };

Vec3 Stick() {
    return {Input::Axis("Horizontal"), 0, Input::Axis("Vertical")};
}
bool Pressed(std::string_view button, std::string_view key) {
    return Input::ButtonPressed(button) || Input::KeyPressed(key);
}
bool IsOnRoof() {
    return IsRunning(ModeKind::RoofTop, ModeKind::FlagProtection);
}

}  // namespace

Ref<CharacterMotor> ThirdPersonInput::motor() const {
    return object().Get<CharacterMotor>();
}
Ref<CharacterInventory> ThirdPersonInput::inventory() const {
    return object().Get<CharacterInventory>();
}
Ref<ThirdPersonController> ThirdPersonInput::controller() const {
    return object().GetOrAdd<ThirdPersonController>();
}

Ref<ThirdPersonCamera> ThirdPersonInput::Camera() const {
    if (CameraOverride) return CameraOverride;
    // Looked up on each call, so a change of main camera is followed. The result is null when
    // there is no main camera or it carries no ThirdPersonCamera, and callers have to check.
    const Ref<zv::Camera> main = CameraManager::Main();
    return main ? main->object().Get<ThirdPersonCamera>() : nullptr;
}

void ThirdPersonInput::OnCreate() {
    motor_ = motor();
    controller_ = controller();
    // Pairs with the ManualUpdate call at the end of OnUpdate, which comes after the inputs of the
    // frame have been written.
    controller_->WaitForUpdateCall = true;
}

void ThirdPersonInput::OnEnable() {
    if (IsOnRoof() || IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::TeamMatch)) {
        // Replaces whatever speeds were set before, each time the component is enabled; nothing
        // here puts them back.
        HorizontalRotateSpeed = VerticalRotateSpeed = kTouchRotateSpeed;
    }
}

void ThirdPersonInput::OnUpdate() {
    if (Disabler && Disabler->active()) return;
    UpdateCamera();
    UpdateTarget();
    UpdateCustomActions();
    UpdateMovement();
    UpdateWeapons();
    UpdateReload();
    // The flag run has no buttons for these, and their keys would stop the runner or leave it crawling.
    if (!IsRunning(ModeKind::FlagCapture)) {
        UpdateRolling();
        UpdateAttack();
        UpdateGrenade();
        UpdateCrouching();
        UpdateClimbing();
        UpdateCover();
        UpdateJumping();
    }
    controller_->ManualUpdate();
}

float ThirdPersonInput::aimAngle() const {
    // Reads the body target that UpdateTarget wrote. Without a camera that step writes nothing, so
    // the last target goes on giving the heading.
    return Util::HorizontalAngle(controller_->BodyTargetInput - object().position());
}

void ThirdPersonInput::UpdateCamera() {
    const Ref<ThirdPersonCamera> camera = Camera();
    if (!camera) return;
    if (RotateWhenUnlocked || Input::pointerLocked()) {
        const float scale = RotationScale(*camera);
        camera->Horizontal += Input::Axis("Mouse X") * HorizontalRotateSpeed * scale;
        camera->Vertical -= Input::Axis("Mouse Y") * VerticalRotateSpeed * scale;
        LimitCamera(*camera);
    }
    // Recoil is handed over even when the look axes are ignored, and apart from the two angles, so
    // the limits above do not cut it. Both must be set before UpdatePosition places the camera.
    camera->VerticalRecoil = motor_->VerticalRecoil();
    camera->HorizontalRecoil = motor_->HorizontalRecoil();
    camera->UpdatePosition();
    motor_->InputVerticalMeleeAngle(camera->Vertical);
}

float ThirdPersonInput::RotationScale(const ThirdPersonCamera& camera) const {
    if (!controller_->IsZooming()) return 1;
    const float narrowing = controller_->IsScoping() ? motor_->ActiveWeapon().Gun()->Zoom : camera.Zoom;
    // Turning slows as the zoom takes a larger share of the field of view. With a zoom of 20, a
    // field of 60 and a multiplier of 1, the scale is 1 - 20 / 60, about 0.67.
    return ZoomRotateMultiplier * (1 - narrowing / camera.StateFOV());
}

void ThirdPersonInput::LimitCamera(ThirdPersonCamera& camera) {
    const Ref<ModeManager> mode = RunningMode();
    if (IsOnRoof() && mode->stateName() == "HELICOPTER") camera.Vertical = kHelicopterPitch;
    if (IsRunning(ModeKind::RoofTop)) camera.Horizontal = kRoofTopYaw.Apply(camera.Horizontal);
    if (!IsRunning(ModeKind::Cover) || !mode->crosshair || !mode->crosshair->enabled()) return;

    camera.Vertical = (mode->isDragonMode ? kDragonPitch : kCoverPitch).Apply(camera.Vertical);
    // The exchange stands first so that the flag is set even when the range is supplied from
    // outside. Otherwise the first limited frame fixes the range around the current yaw: at 100 it
    // becomes 80 to 120, and later frames keep it.
    if (!std::exchange(hasSetHorizontal, true) && shouldCalculateHorizontalRange) {
        horizontalMin = camera.Horizontal - kCoverYawReach;
        horizontalMax = camera.Horizontal + kCoverYawReach;
    }
    // Written as min and max because std::clamp is undefined when the lower bound exceeds the
    // upper, and these bounds can be set from outside. In that case horizontalMax wins.
    camera.Horizontal = std::min(std::max(camera.Horizontal, horizontalMin), horizontalMax);
}

void ThirdPersonInput::UpdateTarget() {
    const Ref<ThirdPersonCamera> camera = Camera();
    if (!camera) return;
    const Object& view = camera->object();
    const Vec3 eye = view.position();
    const Ref<BaseGun> gun = motor_->ActiveWeapon().Gun();
    if (gun && motor_->IsFiringFromCamera) gun->SetupRaycastThisFrame(eye, camera->CalculateAimTarget(true));

    const Vec3 aim = camera->CalculateAimTarget(false);
    // In the open the body faces, and runs, parallel to the view: heading for the crosshair's mark would veer towards
    // the shoulder that the camera looks over. In cover it is the line to the mark that must clear the wall.
    const Vec3 horizon = eye + Util::Vector(camera->Horizontal, camera->Vertical) * kFarAhead;
    // If the camera sits 0.5 m to the side, a mark 5 m ahead of it lies almost 6 degrees off the
    // body's own forward line, while a point 1000 m ahead is off by about 0.03.
    controller_->BodyTargetInput = motor_->IsInCover() ? aim : horizon;
    controller_->AimTargetInput = Util::GetClosestStaticHit(eye, aim, 0);
    controller_->GrenadeHorizontalAngleInput = Util::HorizontalAngle(view.forward());
    controller_->GrenadeVerticalAngleInput = -Util::VerticalAngle(view.forward());
}

void ThirdPersonInput::UpdateCustomActions() {
    for (const CustomAction& action : CustomActions) {
        if (!Input::KeyPressed(action.Key)) continue;
        if (action.Message) object().Send(*action.Message);
        if (!action.Name.empty()) motor_->OnCustomAction(action.Name);
    }
}

void ThirdPersonInput::UpdateMovement() {
    // Decided before the countdown, so the frame that uses up the last of the time is still led
    // forward.
    const bool isLed = initalWalkTime > 0;
    if (isLed) initalWalkTime -= Time::delta();
    // Must come before MovementDirection, which scales the stick by the intensities updated here.
    SenseObstacles();

    CharacterMovement movement;
    movement.Direction = MovementDirection(isLed ? kForward : Stick());
    const WeaponDescription& weapon = motor_->ActiveWeapon();
    const bool isHurrying = Input::ButtonHeld("Move Object");
    // Zooming overrides the hurry button. Otherwise an armed character with FastMovement gets 1,
    // or 2 when hurrying upright, and any other gets 0.5, or 1 when hurrying.
    if (WalkWhenZooming && controller_->ZoomInput) {
        movement.Magnitude = kWalk;
        movement.IsSlowedDown = true;
    } else if (FastMovement && (weapon.Gun() || weapon.HasMelee())) {
        movement.Magnitude = isHurrying && !motor_->IsCrouching() ? kSprint : kRun;
    } else {
        movement.Magnitude = isHurrying ? kRun : kWalk;
    }
    controller_->MovementInput = movement;
}

// In a cover the stick's forward snaps to the nearest side of the cover.
float ThirdPersonInput::MovementHeading() const {
    const Ref<Cover> cover = motor_->Cover();
    if (!cover) return aimAngle();
    // Rounds the turn from the cover to the nearest quarter. With the cover at 90, an aim of 130
    // is 40 away and stays at 90, while an aim of 140 is 50 away and gives 180.
    return cover->Angle() + std::round(DeltaAngle(cover->Angle(), aimAngle()) / 90) * 90;
}

void ThirdPersonInput::SenseObstacles() {
    const float heading = MovementHeading();
    for (std::size_t way = 0; way < std::size(kWays); ++way) {
        const bool isFree = motor_->IsFreeToMove(Util::HorizontalVector(heading + kWays[way].angle));
        moveIntensities_[way] = Util::Lerp(moveIntensities_[way], isFree ? 1.0f : 0.0f, kObstacleRate);
    }
}

Vec3 ThirdPersonInput::MovementDirection(Vec3 local) const {
    // Each axis is scaled by the side it points to, so a blocked side removes only its own part. A
    // stick of (-1, 0, 1) with the left fully blocked becomes (0, 0, 1), and the character slides
    // along the obstacle.
    local.x *= moveIntensities_[local.x < 0 ? kLeft : kRightSide];
    local.z *= moveIntensities_[local.z < 0 ? kBack : kFront];
    return AngleAxis(MovementHeading(), kUp) * local;
}

void ThirdPersonInput::UpdateReload() {
    if (!Input::ButtonHeld("Reload") && !Input::KeyPressed("R")) return;
    // UpdateAttack sets FireInput only on a fresh press, so a fire button held through this does
    // not raise it again.
    controller_->FireInput = false;
    controller_->InputReload();
}

void ThirdPersonInput::UpdateRolling() {
    for (std::size_t way = 0; way < std::size(kWays); ++way) {
        float& timer = doubleTapTimers_[way];
        // Runs down before the press is looked at, and on frames without one. With a delay of 0.3,
        // taps 0.2 s apart count as a double tap; 0.4 s apart, the second only starts a new wait.
        timer = std::max(timer - Time::delta(), 0.0f);
        if (!Input::ButtonPressed(kWays[way].rollButton)) continue;
        if (timer <= 0) {
            // A climbable cover in that direction takes precedence over a roll. The roll's
            // direction is scaled by obstacles like walking, and a zero result starts nothing.
            timer = DoubleTapDelay;
        } else if (const Ref<Cover> cover = motor_->GetClimbambleInDirection(aimAngle() + kWays[way].angle)) {
            controller_->InputClimbOrVault(cover);
        } else if (const Vec3 direction = MovementDirection(Util::HorizontalVector(kWays[way].angle));
                   Normalized(direction) != Vec3(0)) {
            controller_->InputRoll(Util::HorizontalAngle(direction));
        }
    }
}

void ThirdPersonInput::SetExposed(bool exposed) {
    motor_->canPlayerGetHit = motor_->isPlayerFiring = exposed;
}

void ThirdPersonInput::SetFiring(bool firing) {
    SetExposed(firing);
    // isFireButtonPressed outlives the frame so that UpdateAttack can notice a release it never
    // saw.
    isFireButtonPressed = controller_->FireInput = firing;
}

void ThirdPersonInput::UpdateAttack() {
    ThirdPersonController& controller = *controller_;
    if (Pressed("Fire", "Q")) SetFiring(true);
    // The release itself is missed when it comes while the player is switched off, as between a death and a revive.
    const bool wasLetGo = isFireButtonPressed && !Input::ButtonHeld("Fire") && !Input::KeyHeld("Q");
    if (wasLetGo || Input::ButtonReleased("Fire") || Input::KeyReleased("Q")) SetFiring(false);
    if (Input::ButtonPressed("Melee Attack")) controller.InputMelee();
    if (Pressed("Zoom", "Z")) {
        controller.ZoomInput = !controller.ZoomInput;
        SetExposed(controller.ZoomInput);
    }
    if (Input::ButtonPressed("Block")) controller.BlockInput = true;
    if (Input::ButtonReleased("Block")) controller.BlockInput = false;
    if (Input::ButtonPressed("Scope")) controller.ScopeInput = !controller.ScopeInput;
    // Comes after the toggle, so a scope press outside a zoom is undone in the same frame, and
    // leaving the zoom drops the scope.
    if (!controller.IsZooming()) controller.ScopeInput = false;
}

void ThirdPersonInput::UpdateGrenade() {
    if (!motor_->HasGrenadeInHand()) return;
    if (Pressed("Fire", "G")) controller_->InputThrowGrenade();
    if (Input::ButtonPressed("Cancel")) controller_->InputCancelGrenade();
}

void ThirdPersonInput::UpdateCrouching() {
    if (IsOnRoof()) {
        // Requested on every frame in these modes, so the crouch button has no say there.
        controller_->InputCrouch();
    } else if (Pressed("Crouch", "C")) {
        motor_->IsCrouching() ? controller_->CancelCrouch() : controller_->InputCrouch();
    }
}

void ThirdPersonInput::UpdateClimbing() {
    if (!Input::ButtonPressed("Climb") || Stick() == Vec3(0)) return;
    // Uses the raw stick rather than MovementDirection, so a way sensed as blocked can still be
    // climbed.
    const Vec3 direction = AngleAxis(aimAngle(), kUp) * Normalized(Stick());
    if (const Ref<Cover> cover = motor_->GetClimbableInDirection(direction)) controller_->InputClimbOrVault(cover);
}

void ThirdPersonInput::UpdateCover() {
    if (Input::ButtonPressed("TakeCover")) controller_->InputTakeCover();
}

void ThirdPersonInput::UpdateJumping() {
    if (!Pressed("Jump", "Space")) return;
    // A resting stick has no heading, so the jump is asked for without one. Otherwise the stick's
    // angle is added to the aim: right, 90, with an aim of 30 gives 120.
    Stick() == Vec3(0) ? controller_->InputJump() : controller_->InputJump(Util::HorizontalAngle(Stick()) + aimAngle());
}

}  // namespace zv::Kelvro
