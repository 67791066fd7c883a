/*
 * Reads the stick in each physics step and sets the motor's pace from it, asking for fast movement
 * unless the player is zooming.
 */
#include "combat/controls/joy_stick_run.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "engine/input/input.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

constexpr float kRunSpeed = 1.5f;

}  // namespace

void JoyStickRun::OnEnable() {
    runSpeed = kRunSpeed;
    motor_ = object().Get<Kelvro::CharacterMotor>();
    input_ = object().Get<Kelvro::ThirdPersonInput>();
}

void JoyStickRun::OnPhysicsStep() {
    if (!motor_ || !input_) return;
    local = {Input::Axis("Horizontal"), 0, Input::Axis("Vertical")};
    if (local == Vec3(0)) {
        // This pace lasts only if the zoom check below returns; otherwise runSpeed replaces it in
        // the same step.
        motor_->MoveMultiplier = walkSpeed;
        currentwalkTime = walkTime;
    } else {
        currentwalkTime -= Time::delta();
    }
    // A zooming player keeps the multiplier already set: 1.5 from an earlier run, until a centred
    // stick brings it to walkSpeed.
    if (input_->WalkWhenZooming && input_->controller()->ZoomInput) return;

    motor_->MoveMultiplier = runSpeed;
    input_->FastMovement = true;
    if (const Ref<PlayerControlsManager> controls = HudManager::Controls()) controls->setRun(false);
}

}  // namespace zv::Vantor
