// How the play camera frames its character: which state applies, and the blends between them.

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/util.h"
#include "kit/control/third_person_controller.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

// A speed for the easing helpers, as are the next two, whereas plain `Lerp` takes a share. A
// larger value closes the gap sooner.
constexpr float kBlendRate = 6;
constexpr float kScopeLensRate = 18;
constexpr float kScopeBlendRate = 1;
constexpr float kCornerDelay = 0.2f;
/// The aim is not held on things nearer than this, which would swing the view about, but on a point in the air.
constexpr float kNearestHeldAim = 2;
constexpr float kAirAimDistance = 10;

}  // namespace

void ThirdPersonCamera::CutToTarget() {
    controller_ = Target->object().Get<ThirdPersonController>();
    // `NamedState` holds a reference into `States`, so this one stays good after the temporary is
    // gone. The controller must be set first, because `ChooseState` asks it about melee.
    const CameraState& state = ChooseState().state;
    // Setting the blended values along with the wanted ones leaves no framing to ease, so the view
    // cuts instead of gliding over. `Target` must be set.
    currentPivot_ = pivot_ = PivotOf(state);
    currentOffset_ = offset_ = state.Offset;
    FollowTarget();
    Place();
}

// The order matters. The corner flags must be fresh before a state is chosen, since they decide
// the corner and zoom states. `Reframe` must see the old pivot and offset before it replaces them,
// and `BlendFraming` comes last to ease in the turns that `LimitPitch` and `Reframe` left in the
// differences.
void ThirdPersonCamera::UpdateForCharacterMotor() {
    steppedFrame_ = Time::frame();
    if (!Target) return;
    FollowTarget();
    UpdatePosition();
    UpdateFader();
    UpdateCornerAim();

    const NamedState chosen = ChooseState();
    const CameraState state = isMirrored_ ? chosen.state.Mirrored() : chosen.state;
    // A mirrored state keeps the name of the plain one.
    stateName_ = chosen.name;
    KeepToOpenSide();
    LimitPitch(state);
    BlendLens(state);
    Reframe(PivotOf(state), state.Offset);
    BlendFraming();

    if (AskForSmoothRotations && IsZooming()) Target->InputSmoothRotation();
    Target->InputPreciseHands();
}

// Only tall cover can turn mirroring on. Outside it, a mirrored view lasts as long as the
// character zooms or wants to keep it.
void ThirdPersonCamera::UpdateMirroring() {
    if (Target->IsInTallCover()) {
        isMirrored_ = Target->IsStandingLeftInCover();
    } else if (!IsZooming() && !Target->WantsToMaintainMirror()) {
        isMirrored_ = false;
    }
    if (isMirrored_) Target->InputMirror();
}

void ThirdPersonCamera::FollowTarget() {
    const CharacterMotor& motor = *Target;
    const Vec3 position = motor.object().position();
    if (motor.IsStandingLeftInCover() ? motor.IsByAnOpenLeftCorner() : motor.IsByAnOpenRightCorner()) {
        motorOffsetIntensity_ = Util::Lerp(motorOffsetIntensity_, 1, kBlendRate);
        // The intensity is the share here and itself grows towards 1, so the slide to the corner
        // starts gently and then holds on firmly. Leaving the corner resets it to 0 for the next
        // one.
        motorOffset_ = Lerp(motorOffset_, motor.ClosestCoverPosition() - position, motorOffsetIntensity_);
    } else {
        motorOffsetIntensity_ = 0;
        motorOffset_ = Util::Lerp(motorOffset_, Vec3(0), kBlendRate);
    }
    motorPosition_ = position + motorOffset_;
    // Replaces the height after the offset is added, so the offset has no say in it during a
    // vault.
    if (motor.IsVaulting()) motorPosition_.y = motor.VaultPosition().y;
    motorRotation_ = motor.object().rotation();
}

bool ThirdPersonCamera::CanAimAroundCorner() const {
    const CharacterMotor& motor = *Target;
    const Ref<Cover> cover = motor.Cover();
    // Tests the heading the view is easing towards, not the one it has reached.
    if (!cover || !cover->IsFrontField(Horizontal + horizontalDifference_, 180)) return false;
    if (!(motor.IsInTallCover() ? motor.CoverSettings.CanUseTallCorners : motor.CoverSettings.CanUseLowCorners)) {
        return false;
    }
    return motor.IsStandingLeftInCover() ? cover->OpenLeft && motor.IsNearLeftCorner()
                                         : cover->OpenRight && motor.IsNearRightCorner();
}

// The delay keeps the view from flickering for a character who walks past a corner.
void ThirdPersonCamera::UpdateCornerAim() {
    // Corner aim can begin only while the character stands still, but once begun it survives
    // movement until the corner no longer allows it.
    couldCornerAim_ = (couldCornerAim_ || !Target->IsMoving()) && CanAimAroundCorner();
    if (couldCornerAim_) {
        cornerDelay_ = Target->IsWalkingInCover() ? std::min(cornerDelay_ + Time::delta(), kCornerDelay) : kCornerDelay;
        if (cornerDelay_ >= kCornerDelay) isByCorner_ = true;
    } else {
        // Draining the delay slowly keeps `isByCorner_` set through a short loss of the corner, so
        // the corner framing can return without a new wait.
        cornerDelay_ = std::max(cornerDelay_ - Time::delta(), 0.0f);
        if (cornerDelay_ <= 0) isByCorner_ = false;
    }
}

// The tests run by priority: death beats all, and zooming is tested before climbing and cover. A
// zoom that can aim around a corner implies cover, so what is not tall there is low.
ThirdPersonCamera::NamedState ThirdPersonCamera::ChooseState() const {
    const CharacterMotor& motor = *Target;
    if (!motor.IsAlive) return {"Dead", States.Dead};
    if (controller_ && controller_->IsMelee()) return {"Melee", States.Melee};
    if (IsZooming()) {
        if (!couldCornerAim_) return {"Zoom", States.Zoom};
        if (motor.IsInTallCover()) return {"TallCornerZoom", States.TallCornerZoom};
        return {"LowCornerZoom", States.LowCornerZoom};
    }
    if (motor.IsClimbingOrVaulting()) return {"Climb", States.Climb};
    if (motor.IsInCover()) return ChooseCoverState();
    if (motor.IsCrouching()) return {"Crouch", States.Crouch};
    if (motor.WouldAim()) return {"Aim", States.Aim};
    return {"Default", States.Default};
}

ThirdPersonCamera::NamedState ThirdPersonCamera::ChooseCoverState() const {
    const CharacterMotor& motor = *Target;
    if (couldCornerAim_ && isByCorner_) return {"Corner", States.Corner};
    if (motor.IsInTallCover()) {
        if (motor.Cover()->IsBack(Horizontal + horizontalDifference_)) return {"TallCoverBack", States.TallCoverBack};
        return {"TallCover", States.TallCover};
    }
    if (motor.HasGrenadeInHand()) return {"LowCoverGrenade", States.LowCoverGrenade};
    return {"LowCover", States.LowCover};
}

void ThirdPersonCamera::KeepToOpenSide() {
    if (!checkCoverState || !Target->IsInTallCover()) return;
    const Cover& cover = *Target->Cover();
    if (cover.OpenLeft && !Target->IsStandingLeftInCover()) Target->InputStandLeft();
    if (cover.OpenRight && Target->IsStandingLeftInCover()) Target->InputStandRight();
}

void ThirdPersonCamera::LimitPitch(const CameraState& state) {
    // `Vertical` is positive downwards, so the state's limits swap and change sign. With angles
    // from -60 to 45 the range is -45 to 60: at `Vertical` 50 with 20 to go, the sum 70 is cut to
    // 60 and 10 remains. Only the pending turn changes, so the view eases back. `MinAngle` must
    // not exceed `MaxAngle`.
    verticalDifference_ = std::clamp(Vertical + verticalDifference_, -state.MaxAngle, -state.MinAngle) - Vertical;
}

void ThirdPersonCamera::BlendLens(const CameraState& state) {
    const bool isScoping = IsScoping();
    // Includes the first step after the scope is left, so that step still uses the scope's rates.
    const bool isScopeBlend = isScoping || wasScoped_;
    wasScoped_ = isScoping;
    stateFOV_ = state.FOV;

    const float narrowing = isScoping ? Target->ActiveWeapon().Gun()->Zoom : IsZooming() ? Zoom : 0;
    // Gives 24 around a scope and 12 otherwise.
    const float lensRate = kBlendRate + (isScopeBlend ? kScopeLensRate : kBlendRate);
    camera_->fieldOfView = Util::Lerp(camera_->fieldOfView, state.FOV - narrowing, lensRate);

    const float rate = isScopeBlend ? kScopeBlendRate : kBlendRate;
    crosshairAlpha_ = Util::Lerp(crosshairAlpha_, 1, rate);
    orientation_ = Util::Lerp(orientation_, state.Orientation, rate);
}

Vec3 ThirdPersonCamera::PivotOf(const CameraState& state) const {
    if (state.Pivot == Pivot::constant) return state.ConstantPivot;
    const CharacterMotor& motor = *Target;
    // Aiming out over low cover uses the standing shoulder, unless the character is crouching.
    const bool isLow = motor.IsCrouching() || (motor.IsInLowCover() && !motor.IsAimingThroughCoverPlane());
    Vec3 shoulder = isLow ? motor.ShoulderSettings.Crouching : motor.ShoulderSettings.Standing;
    if (state.Pivot == Pivot::leftShoulder) shoulder.x = -shoulder.x;
    return shoulder;
}

// While the character aims, a change of framing also turns the view, so that the crosshair stays on its mark.
void ThirdPersonCamera::Reframe(Vec3 pivot, Vec3 offset) {
    const bool isAiming = Target->IsAiming();
    // `wasAiming_` also covers the step in which aiming ends, when the framing is likely to
    // change.
    if ((isAiming || wasAiming_) && (pivot != pivot_ || offset != offset_)) {
        const float horizontal = Horizontal + horizontalDifference_;
        const float vertical = Vertical + verticalDifference_;
        const Ray before = calculatePositionAndTarget(horizontal, vertical, pivot_, offset_);
        const Ray after = calculatePositionAndTarget(horizontal, vertical, pivot, offset);
        const std::optional<RayHit> hit = CastRay(before.origin, before.direction);
        // A hit 1.5 away is passed over for the point 10 ahead; a hit at 5 is held.
        const Vec3 mark = hit && hit->distance > kNearestHeldAim ? hit->point : before.At(kAirAimDistance);
        const Vec3 wanted = mark - after.origin;
        // Adds to turns already pending: with 3 left and a mark 4 further round, 7 remain to be
        // eased in.
        horizontalDifference_ += DeltaAngle(Util::HorizontalAngle(after.direction), Util::HorizontalAngle(wanted));
        verticalDifference_ += Util::VerticalAngle(wanted) - Util::VerticalAngle(after.direction);
    }
    pivot_ = pivot;
    offset_ = offset;
    wasAiming_ = isAiming;
}

void ThirdPersonCamera::BlendFraming() {
    const float share = Util::Approach(kBlendRate);
    currentPivot_ = Lerp(currentPivot_, pivot_, share);
    currentOffset_ = Lerp(currentOffset_, offset_, share);
    // Moves a share from the pending turn into the angle, so their sum, which other methods read
    // as the heading, stays the same. With 10, 20 pending and a share of 0.25, both become 15. The
    // differences must shrink after the angles have taken their part.
    Horizontal += horizontalDifference_ * share;
    Vertical += verticalDifference_ * share;
    horizontalDifference_ *= 1 - share;
    verticalDifference_ *= 1 - share;
}

}  // namespace zv::Kelvro
