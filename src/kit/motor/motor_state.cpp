/*
 * Does the arithmetic behind the motor's state records: distance-based values, timers, held
 * movement, turning steps and footfalls. The classes advance by frame time and carry their state
 * between calls, so each is meant to be updated once a frame.
 */
#include "kit/motor/motor_state.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace zv::Kelvro {

float DistanceRange::Get(Vec3 position) const {
    // Equal ends need no camera; without a camera the value is `Min` too.
    if (Min == Max) return Min;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Min;
    // With a range of 0 to 1 over distances 10 to 20, a camera 15 away gives 0.5.
    return Lerp(Min, Max, InverseLerp(MinDistance, MaxDistance, Distance(camera->object().position(), position)));
}

}  // namespace zv::Kelvro

namespace zv::Kelvro::motor {
namespace {

constexpr float kMinStepDegrees = 20;
constexpr float kMaxStepDegrees = 90;
constexpr float kStepSeconds = 0.15f;

template <class Listener>
void Gather(std::vector<Ref<Listener>>& listeners, const Object& character) {
    listeners = character.GetAll<Listener>();
}

}  // namespace

void Listeners::Collect(const Object& character) {
    Gather(physics, character);
    Gather(walk, character);
    Gather(height, character);
    Gather(cover, character);
    Gather(health, character);
    Gather(weaponChange, character);
    Gather(zoom, character);
    Gather(gun, character);
    Gather(successfulHit, character);
    Gather(tool, character);
}

void CountDown(float& seconds) {
    // The last step may end a little below zero, so test for `> 0`, not for equality.
    if (seconds > 0) seconds -= Time::delta();
}

bool MovementInput::Set(const CharacterMovement& movement) {
    if (isHolding_ && !movement.IsMoving()) return false;
    value_ = movement;
    return true;
}

void MovementInput::EndFrame() {
    // With a `MinDuration` of 0.1 and frames of 0.04, `heldFor_` reads 0.04, 0.08, then 0.12, and
    // the third frame ends the hold.
    if (!isHolding_) heldFor_ = holdSeconds_ = 0;
    heldFor_ += Time::delta();
    if (value_.IsMoving()) holdSeconds_ = std::max(holdSeconds_, value_.MinDuration);
    isHolding_ = heldFor_ < holdSeconds_;
    if (!isHolding_) value_ = {};
}

void StepTurn::Reset(float yaw) {
    *this = {};
    plantedYaw_ = yaw;
}

void StepTurn::Update(float yaw) {
    lag_ = DeltaAngle(plantedYaw_, yaw);
    if (step_ != 0) {
        progress_ += Time::delta() / kStepSeconds;
        // Plants the feet at the present yaw, so whatever a 90 degree step left over is dropped.
        if (progress_ >= 1) Reset(yaw);
    } else if (std::abs(lag_) >= kMinStepDegrees) {
        step_ = std::clamp(lag_, -kMaxStepDegrees, kMaxStepDegrees);
    }
}

bool Foot::Update(float level, float liftMargin) {
    if (!bone) return false;
    const float height = bone->position().y - level;
    // A landing needs an earlier lift and a foot below the level that is still sinking.
    const bool hasLanded = isRaised_ && height < 0 && height < previousHeight_;
    isRaised_ = height > liftMargin || (isRaised_ && !hasLanded);
    previousHeight_ = height;
    return hasLanded;
}

}  // namespace zv::Kelvro::motor
