/*
 * Carries the character through rolls, climbs and vaults. Input is kept as an intention, which a
 * later update checks against the current state before it starts the animation. While the move
 * runs, the animation's root motion is turned into body velocity, bound to the ground for a roll
 * and to the wall's direction for a climb. A climb takes precedence: starting one clears the cover
 * and any jump, and a roll still intended is dropped while it runs.
 */
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "kit/common/layers.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_search.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// Rolls into this field of degrees in front of a cover are refused.
constexpr float kCoverFieldForRoll = 160;
// A roll holds back until the character's heading is within this many degrees of the asked angle.
constexpr float kRollFacing = 60;

constexpr float kMinClimbHeight = 0.75f;
constexpr float kMaxClimbHeight = 3;
constexpr float kMaxVaultHeight = 1.05f;
constexpr float kMaxVaultDistance = 1.1f;
constexpr float kNoJumpAfterClimb = 0.2f;
constexpr float kCorrectionRate = 100;
constexpr float kClimbTurnRate = 20;

/// How far a climber has turned from the wall towards an aim that is `degrees` away: over the middle of the climb, and
/// less the further back the aim points.
float TurnTowardsAim(float degrees, float progress) {
    // Aims up to 90 degrees away are followed in full: at progress 0.6, 90 gives 45. For 135
    // degrees, backwards is 0.5 and the factor 0.75, so the turn ends at about 101. Straight back
    // gives 0, so the climber keeps facing the wall.
    const float backwards = Clamp01((std::abs(degrees) / 180 - 0.5f) * 2);
    return degrees * Clamp01((progress - 0.3f) / 0.6f) * (1 - backwards * backwards);
}

}  // namespace

void CharacterMotor::InputRoll(float angle) {
    if (IsRolling() || script_.isCustomAction || attack_.isRunning || reaction_.isRunning || HoldsHeavyWeapon()) return;
    if (!IsAlive || climb_.isRunning) return;
    if (IsInCover() && Cover()->IsFrontField(angle, kCoverFieldForRoll)) return;
    // A tall cover is given up as soon as the roll is asked for, while the cover state of a low
    // one is left as it is.
    if (cover_.state.IsTall()) {
        cover_.mustWalkIn = true;
        cover_.state.Clear();
    }
    roll_.angle = angle;
    roll_.isIntended = true;
}

// The intention outlives this call until the body has turned far enough. With a heading of 0 and a
// roll towards 100, it starts once the heading reaches 40.
void CharacterMotor::UpdateRoll() {
    if (HoldsHeavyWeapon() || climb_.isRunning) roll_.isIntended = false;
    if (!roll_.isIntended || std::abs(DeltaAngle(Heading(), roll_.angle)) > kRollFacing) return;
    roll_.isIntended = false;
    roll_.isRunning = true;
    animator_->SetTrigger("Roll");
}

void CharacterMotor::MoveWhileRolling() {
    Vec3& velocity = body_->velocity;
    if (!ground_.isGrounded) {
        // In the air the sideways speed fades gradually, while the vertical speed is carried over
        // so that a fall goes on undisturbed.
        velocity = Util::Lerp(Flat(velocity), Vec3(0), 1) + kUp * velocity.y;
        return;
    }
    // A roll runs straight, or along the cover it has met.
    const Vec3 barred = cover_.potential ? cover_.potential->Forward() : object().right();
    ApplyAlongGround(ProjectOnPlane(Flat(RootVelocity()), barred));
}

// Runs a search of its own from the current position, so the query leaves the motor's state
// untouched.
Ref<Cover> CharacterMotor::GetClimbableInDirection(Vec3 direction) const {
    CoverSearch search;
    search.Update(cover_.state, object().position(), VirtualHead(), 0, 0, CoverSettings.ClimbDistance,
                  capsule_->radius(), CoverSettings);
    return search.FindClimbCoverInDirection(direction);
}

Ref<Cover> CharacterMotor::GetClimbambleInDirection(float angle) const {
    return GetClimbableInDirection(Util::HorizontalVector(angle));
}

void CharacterMotor::InputClimbOrVault(Ref<Kelvro::Cover> cover) {
    if (!hands_.held.PreventClimbing) wishes_.climb = cover;
}

// The wish is taken out before the checks, so a refused climb is not tried again by itself. The
// weapon is checked a second time because it may have changed since the input.
void CharacterMotor::ConsiderClimb() {
    const Ref<Kelvro::Cover> cover = std::exchange(wishes_.climb, nullptr);
    if (!cover || hands_.held.PreventClimbing || roll_.isRunning) return;
    const CoverClimb kind =
        cover->GetClimbAt(object().position(), capsule_->radius(), kMaxClimbHeight, kMaxVaultHeight, kMaxVaultDistance);
    if (kind != CoverClimb::No) startClimb(*cover, kind == CoverClimb::Vault);
}

void CharacterMotor::startClimb(const Kelvro::Cover& cover, bool isVault) {
    const Vec3 feet = object().position();
    // Measured from the feet, not from the cover's base: feet at 1 and a top at 1.7 give 0.7, too
    // low to climb.
    const float height = cover.Top() - feet.y;
    if (climb_.isRunning || height <= kMinClimbHeight) return;

    const Vec3 forward = cover.Forward();
    const float reach = capsule_->radius() + CoverSettings.ClimbDistance + cover.Depth();
    // The ray leaves at half the climbed height, and the correction is the gap between the capsule
    // and the wall it meets. A wall 0.9 away and a radius of 0.3 give 0.6; a miss, or a wall
    // already touched, gives none.
    const std::optional<RayHit> wall = CastRay(feet + kUp * (height / 2), forward, reach, Layers::Geometry);
    const Vec3 correction = wall ? forward * std::max(0.0f, wall->distance - capsule_->radius()) : Vec3(0);
    // Replacing the whole record also puts its other fields, such as progress, back to their
    // defaults.
    climb_ = {.isRunning = true,
              .isVault = isVault,
              .direction = forward,
              .angle = cover.Angle(),
              .height = height,
              .correction = correction,
              .vaultPosition = feet + correction};

    cover_.state.Clear();
    jump_.isRunning = jump_.isIntended = false;
    jump_.ignoreFor = kNoJumpAfterClimb;
    animator_->SetTrigger("Climb");
}

void CharacterMotor::UpdateClimb() {
    UpdateWalk();
    // The gap is closed in portions: if 0.6 shrinks to 0.2, the body moves 0.4 now and the rest
    // later, so the steps add up to the full correction.
    const Vec3 left = Util::Lerp(climb_.correction, Vec3(0), kCorrectionRate);
    object().SetPosition(object().position() + climb_.correction - left);
    climb_.correction = left;
    // Cleared on each update, so a jump asked for during the climb doesn't go off when it ends.
    jump_.isRunning = jump_.isIntended = false;

    if (ground_.isFalling) return;
    // A vault may end above lower ground than it began on. In its descent, finding no ground
    // within the threshold turns it into a fall.
    if (IsComingDownFromVault() && !ProbeGround(FallThreshold)) {
        StartFall();
    } else {
        UpdateGround();
    }
}

bool CharacterMotor::IsComingDownFromVault() const {
    return climb_.isVault && climb_.progress > 0.5f && body_->velocity.y < 0;
}

void CharacterMotor::MoveWhileClimbing() {
    const Kelvro::ClimbSettings& settings = ActiveClimbSettings();
    const Vec3 root = RootVelocity();
    // The path is the wall's, however the body has turned on the way.
    Vec3 velocity = climb_.direction * (Length(Flat(root)) * settings.HorizontalScale);
    velocity.y = root.y * settings.VerticalScale;
    // The push covers a half-open stretch of the climb, from PushOn up to but not including
    // PushOff.
    if (climb_.progress >= settings.PushOn && climb_.progress < settings.PushOff) {
        velocity += climb_.direction * settings.Push;
    }
    // The descent is at least as fast as free fall: with the body at -3 and 0.2 of gravity this
    // frame, a root speed of -1 becomes -3.2. The old body velocity must be read before the next
    // line replaces it.
    if (IsComingDownFromVault()) velocity.y = std::min(velocity.y, body_->velocity.y - Gravity * Time::delta());
    body_->velocity = velocity;

    // The aim is measured from the wall's angle rather than the current heading, so the partial
    // turns made so far don't shift the goal.
    const float yaw = climb_.angle + TurnTowardsAim(DeltaAngle(climb_.angle, facing_.horizontal), climb_.progress);
    TurnBy(DeltaAngle(Heading(), yaw) * Util::Approach(kClimbTurnRate));
}

}  // namespace zv::Kelvro
