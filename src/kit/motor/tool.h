#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class CharacterMotor;

/// An item that is held like a weapon but used rather than fired. Each has a main and an alternate use.
class Tool : public Behaviour<Tool> {
public:
    bool HasAiming = false;
    bool IsContinuous = false;
    bool HasAlternateAiming = false;
    bool IsAlternateContinuous = false;

    bool Aims(bool isAlternate) const { return isAlternate ? HasAlternateAiming : HasAiming; }
    bool Continues(bool isAlternate) const { return isAlternate ? IsAlternateContinuous : IsContinuous; }

    /// Every frame of the use animation.
    virtual void ContinuousUse(CharacterMotor& /*character*/, bool /*isAlternate*/) {}
    /// Once, at the use animation's moment.
    virtual void Use(CharacterMotor& /*character*/, bool /*isAlternate*/) {}
};

/// Tells its user "OnCallMade".
class Radio : public Behaviour<Radio, Tool> {
public:
    void Use(CharacterMotor& character, bool isAlternate) override;
};

/// Films for as long as it is used; its alternate use makes a call, as a radio does.
class Phone : public Behaviour<Phone, Tool> {
public:
    Phone() { HasAiming = IsContinuous = true; }
    void Use(CharacterMotor& character, bool isAlternate) override;
};

/// Pointed for as long as it is used. It may also sit on a gun.
class Flashlight : public Behaviour<Flashlight, Tool> {
public:
    Ref<Object> Beam;

    Flashlight() { HasAiming = IsContinuous = true; }
    bool IsTurnedOn() const { return Beam && Beam->activeSelf(); }
    void TurnOn();
    void TurnOff();
};

}  // namespace zv::Kelvro
