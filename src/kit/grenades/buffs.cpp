/*
 * Runs timed effects: Launch begins one, OnUpdate counts it down, and OnDisable ends it, at most
 * once for each launch.
 */
#include "kit/grenades/buffs.h"

#include "kit/common/running.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void Buff::Launch() {
    // Ending first lets DamageBuff put back the value it saved, so a relaunch does not compound: 1
    // halved twice is 0.5, not 0.25.
    if (isLaunched_) End();
    isLaunched_ = true;
    timeLeft_ = Duration;
    Begin();
}

void Buff::OnUpdate() {
    timeLeft_ -= Time::delta();
    if (timeLeft_ <= 0) Destroy(*this);
}

void Buff::OnDisable() {
    if (std::exchange(isLaunched_, false)) End();
    timeLeft_ = 0;
}

float VisionBuff::FactorOn(const Object& character) {
    const Ref<VisionBuff> buff = RunningOn<VisionBuff>(character);
    return buff ? buff->Multiplier : 1;
}

void DamageBuff::Begin() {
    if (const Ref<CharacterMotor> motor = object().Get<CharacterMotor>()) {
        original_ = motor->DamageMultiplier;
        motor->DamageMultiplier *= Multiplier;
    }
}

void DamageBuff::End() {
    if (const Ref<CharacterMotor> motor = object().Get<CharacterMotor>()) motor->DamageMultiplier = original_;
}

}  // namespace zv::Kelvro
