#pragma once

#include "engine/animation/state_behaviour.h"
#include "kit/motor/motor_state.h"

// The components on a fighter's animator states, which tell its motor the moments of its animations. They hold only
// settings, as every fighter shares one controller. Moments are fractions of the state's length.
namespace zv::Kelvro {

class CharacterMotor;

/// Finds the animator's motor; does nothing when it has none.
class MotorAnimation : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& info) const final;
    void OnUpdate(Animator& animator, const StateInfo& info) const final;
    void OnExit(Animator& animator, const StateInfo& info) const final;

private:
    virtual void Enter(CharacterMotor&, const StateInfo&) const {}
    virtual void Update(CharacterMotor&, const StateInfo&) const {}
    virtual void Exit(CharacterMotor&, const StateInfo&) const {}
};

/// Reports one moment exactly once for each visit to its state: on passing it, or on leaving before it. A second
/// report would cut short whatever the motor has begun since the first.
class MomentAnimation : public MotorAnimation {
private:
    virtual float moment() const = 0;
    virtual void Report(CharacterMotor& motor) const = 0;

    void Update(CharacterMotor& motor, const StateInfo& info) const final;
    void Exit(CharacterMotor& motor, const StateInfo& info) const final;
};

/// Also picks the leg that would lead a jump.
class WalkAnimation : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class CoverAnimation : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class CoverOffsetAnimation : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo& info) const override { Update(motor, info); }
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class ClimbStart : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
};

class ClimbAnimation : public ClimbStart {
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class GetHitAnimation : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class GrenadeAnimation : public MotorAnimation {
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

class JumpAnimation : public MomentAnimation {
public:
    float End = 0.75f;

private:
    float moment() const override { return End; }
    void Report(CharacterMotor& motor) const override;
};

class RollAnimation : public MomentAnimation {
public:
    float End = 0.8f;

private:
    float moment() const override { return End; }
    void Report(CharacterMotor& motor) const override;
};

class UnequipAnimation : public MomentAnimation {
public:
    float Put = 0.6f;

private:
    float moment() const override { return Put; }
    void Report(CharacterMotor& motor) const override;
};

enum class ReloadType { Magazine, Bullet, Pump };

class ReloadAnimation : public MomentAnimation {
public:
    ReloadType Type = ReloadType::Magazine;
    float End = 0.9f;

private:
    float moment() const override { return End; }
    void Report(CharacterMotor& motor) const override;
};

class ThrowAnimation : public MomentAnimation {
public:
    float Moment = 0.5f;

private:
    float moment() const override { return Moment; }
    void Report(CharacterMotor& motor) const override;
};

/// Brings a character that was told `InputResurrect` back to life.
class ResurrectAnimation : public MomentAnimation {
public:
    float End = 0.9f;

private:
    float moment() const override { return End; }
    void Report(CharacterMotor& motor) const override;
};

class EquipAnimation : public MotorAnimation {
public:
    float Grab = 0.5f;
    float End = 0.9f;

private:
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo& info) const override;
};

class WeaponUseAnimation : public MotorAnimation {
public:
    float Moment = 0.5f;

private:
    void Enter(CharacterMotor& motor, const StateInfo&) const override;
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo&) const override;
};

/// One swing. The weapon strikes what it meets between `ScanStart` and `ScanEnd`.
class MeleeAnimation : public MotorAnimation {
public:
    Kelvro::Limb Limb = Kelvro::Limb::RightHand;
    float ScanStart = 0;
    float ScanEnd = 1;
    bool EnableCombo = false;
    float ComboCheck = 0.5f;
    float End = 0.9f;
    float Moment = 0;

private:
    void Enter(CharacterMotor& motor, const StateInfo& info) const override;
    void Update(CharacterMotor& motor, const StateInfo& info) const override;
    void Exit(CharacterMotor& motor, const StateInfo& info) const override;
};

}  // namespace zv::Kelvro
