#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "kit/motor/motor_listeners.h"

// Optional components that steer the motor beside them. Without one they do nothing.
namespace zv::Kelvro {

/// Running and sprinting tire a character, who then walks until it has got its breath back. Amounts are a second.
class CharacterStamina : public Behaviour<CharacterStamina>,
                         public ICharacterWalkListener,
                         public ICharacterHealthListener {
public:
    float Stamina = 100;
    float MaxStamina = 100;
    float Regeneration = 30;
    float RunCost = 20;
    float RunTrigger = 20;  ///< The stamina from which it may run again.
    float SprintCost = 50;
    float SprintTrigger = 50;

    /// Spends that much, or all that is left and says false.
    bool Take(float amount);

    void OnStop() override { consumption_ = 0; }
    void OnWalk() override { consumption_ = 0; }
    void OnRun() override { consumption_ = RunCost; }
    void OnSprint() override { consumption_ = SprintCost; }
    void OnDead() override { isDead_ = true; }
    void OnResurrect() override { isDead_ = false; }

private:
    void OnUpdate() override;

    float consumption_ = 0;
    bool isDead_ = false;
};

/// Switches a character off while it is far from the player.
class CharacterSleep : public Behaviour<CharacterSleep> {
public:
    float On = 20;   ///< It wakes nearer than this.
    float Off = 60;  ///< It sleeps beyond this.

private:
    void OnUpdate() override;
    void SetAsleep(bool asleep);

    bool isAsleep_ = false;
    /// What was running, so that waking does not start what somebody else had stopped.
    std::vector<Ref<Component>> stopped_;
};

/// Carries a character along with the moving thing it stands on.
class CharacterPlatform : public Behaviour<CharacterPlatform> {
public:
    /// Before the motor, so that it works from where the character has been carried to.
    static constexpr int kUpdateOrder = -20;

    float Threshold = 0.2f;

private:
    void OnLateUpdate() override;
    void OnDisable() override { platform_ = nullptr; }
    Ref<Object> FindPlatform() const;

    Ref<Object> platform_;
    Vec3 platformPosition_;
    Quat platformRotation_;
};

}  // namespace zv::Kelvro
