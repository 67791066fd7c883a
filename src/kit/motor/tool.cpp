/*
 * Sends the call message for a radio or a phone's alternate use, and switches a flashlight's beam
 * object, doing nothing when no beam is set.
 */
#include "kit/motor/tool.h"

#include "kit/actors/ai_messages.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void Radio::Use(CharacterMotor& character, bool /*isAlternate*/) {
    character.object().Send(Msg::OnCallMade);
}

void Phone::Use(CharacterMotor& character, bool isAlternate) {
    if (isAlternate) character.object().Send(Msg::OnCallMade);
}

void Flashlight::TurnOn() {
    if (Beam) Beam->SetActive(true);
}

void Flashlight::TurnOff() {
    if (Beam) Beam->SetActive(false);
}

}  // namespace zv::Kelvro
