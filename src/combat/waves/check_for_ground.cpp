/*
 * Remembers where a living fighter last stood, times how long it has been off the ground, and past
 * the limit moves it back there with its speed cleared.
 */
#include "combat/waves/check_for_ground.h"

#include "engine/physics/rigid_body.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {

void CheckForGround::OnUpdate() {
    // A missFrames of 0 or less is treated as 1, which avoids a remainder by zero and checks on
    // every frame.
    if (Time::frame() % std::max(missFrames, 1) != 0) return;
    const auto motor = object().Get<Kelvro::CharacterMotor>();
    // A beaten enemy may have been parked out of the level on purpose.
    if (!motor || !motor->IsAlive) return;
    if (motor->IsGrounded()) {
        notGroundedTime_.reset();
        initialPosition_ = object().position();
    } else if (!notGroundedTime_) {
        notGroundedTime_ = Time::now();
    } else if (Time::now() - *notGroundedTime_ > waitTimeWhenNotGrounded) {
        // Only standing clears the timer, so a fighter still in the air at the next check is put
        // back again.
        object().SetPosition(initialPosition_);
        if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->velocity = Vec3(0);
    }
}

}  // namespace zv::Vantor
