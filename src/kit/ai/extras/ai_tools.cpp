/*
 * Keeps one kind of tool working frame after frame once a message asks for it. Each part's Receive
 * maps messages to Take, Use or Hide; Use sets a flag, and OnUpdate feeds the motor tool input
 * until StopUsing clears it. The torch part also runs a lamp, which may sit on a gun.
 */
#include "kit/ai/extras/ai_tools.h"

#include "kit/actors/ai_messages.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/tool.h"

namespace zv::Kelvro {

void AIToolUser::OnUpdate() {
    // Use sets isUsing_ only through a Take that found a motor, so motor_ needs no test of its
    // own.
    if (isUsing_ && motor_->EquippedWeapon().ToolType() == type_) motor_->InputUseTool(isAlternate_);
}

bool AIToolUser::Take() {
    return motor_ && Equip(*motor_, type_);
}

void AIToolUser::Hide() {
    StopUsing();
    if (motor_) Unequip(*motor_, type_);
}

bool AIToolUser::Use(bool isAlternate) {
    isAlternate_ = isAlternate;
    return isUsing_ = Take();
}

void AIRadio::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::ToTakeRadio)) Take();
    if (envelope.Is(Msg::ToHideRadio)) Hide();
    if (envelope.Is(Msg::ToRadioCall)) Use();
    // The answer goes out only if the tool could be taken; CivilianBrain looks for it right after
    // sending ToCall.
    if (envelope.Is(Msg::ToCall) && Use()) Message(Msg::CallResponse);
    if (envelope.Is(Msg::OnCallMade)) StopUsing();
}

void AIPhone::Receive(const Envelope& envelope) {
    constexpr bool kToCall = true;
    if (envelope.Is(Msg::ToTakePhone)) Take();
    if (envelope.Is(Msg::ToHidePhone)) Hide();
    if (envelope.Is(Msg::ToStartFilming)) Use();
    if (envelope.Is(Msg::ToPhoneCall)) Use(kToCall);
    if (envelope.Is(Msg::ToCall) && Use(kToCall)) Message(Msg::CallResponse);
    if (envelope.Is(Msg::ToStopFilming) || envelope.Is(Msg::OnCallMade)) StopUsing();
}

void AIFlashlight::Receive(const Envelope& envelope) {
    // Zones may overlap, hence the count: two entries and one leave give 1, 2, 1 and a single
    // message. A stray leave at 0 is ignored.
    if (envelope.Is(Msg::OnEnterDarkness) && ++darkZones_ == 1) Message(Msg::OnNeedLight);
    if (envelope.Is(Msg::OnLeaveDarkness) && darkZones_ > 0 && --darkZones_ == 0) Message(Msg::OnDontNeedLight);
    if (envelope.Is(Msg::ToTakeFlashlight)) Take();
    if (envelope.Is(Msg::ToTurnOnLight)) isLit_ = true;
    envelope.Deliver(Msg::ToLight, this, &AIFlashlight::ToLight);
    if (envelope.Is(Msg::ToHideFlashlight)) Hide();
    if (envelope.Is(Msg::ToHideFlashlight) || envelope.Is(Msg::ToUnlight)) {
        isLit_ = false;
        StopUsing();
    }
}

/// A light on the gun saves putting the gun away.
void AIFlashlight::ToLight() {
    isLit_ = true;
    if (motor_ && !(motor_->ActiveWeapon().Gun() && motor_->ActiveWeapon().Flashlight())) Use();
}

void AIFlashlight::OnUpdate() {
    AIToolUser::OnUpdate();
    // light_ remembers the lamp lit last frame, so one that is swapped away gets turned off before
    // the next goes on.
    const Ref<Flashlight> wanted = isLit_ && motor_ ? motor_->EquippedWeapon().Flashlight() : nullptr;
    if (light_ && light_ != wanted) light_->TurnOff();
    light_ = wanted;
    if (light_) light_->TurnOn();
}

}  // namespace zv::Kelvro
