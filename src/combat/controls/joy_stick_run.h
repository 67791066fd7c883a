#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class CharacterMotor;
class ThirdPersonInput;
}  // namespace zv::Kelvro

namespace zv::Vantor {

/// On the player: any tilt of the stick is a run, except while zooming.
class JoyStickRun : public Behaviour<JoyStickRun> {
public:
    // Multipliers of the motor's pace.
    float walkSpeed = 1.35f;
    /// Set afresh each time the player is switched on.
    float runSpeed = 2;
    /// `currentwalkTime` counts down from `walkTime` while the stick is tilted.
    float walkTime = 1;
    float currentwalkTime = 1;
    /// The stick as last read.
    Vec3 local{0};

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<Kelvro::CharacterMotor> motor_;
    Ref<Kelvro::ThirdPersonInput> input_;
};

}  // namespace zv::Vantor
