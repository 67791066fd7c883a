#pragma once

#include <optional>
#include <string>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;

/// What an action is aimed at: an actor and where it stands, or just a place.
struct ActionTarget {
    Ref<Actor> actor;
    Vec3 position;

    static ActionTarget Of(Ref<Actor> actor);
};

/// A special ability: a component beside the `AIActions` that runs it.
class AIAction : public AIBase {
public:
    enum class Aims { Self, Ally, Enemy };

    float Cooldown = 10;
    /// The character first runs to within this distance of the target.
    float Range = kInfinity;
    /// The character uses it unasked.
    bool Auto = false;

    float CooldownLeft() const { return std::max(0.0f, readyAt_ - Time::now()); }
    void StartCooldown() { readyAt_ = Time::now() + Cooldown; }

    /// Whom it is tried on when nobody chooses.
    virtual Aims aims() const { return Aims::Self; }
    virtual bool IsWorthUsingOn(const Actor&) const { return true; }
    /// The pose it is done in, for an action that takes time.
    struct Routine {
        std::string Trigger;
        /// Seconds to the moment it takes effect and to its end, unless the animation reports them sooner.
        float Moment = 0.5f;
        float Duration = 1;
    };
    virtual const Routine* routine() const { return nullptr; }
    virtual void Perform(const ActionTarget& target) = 0;

private:
    float readyAt_ = 0;
};

/// Runs a character's actions, one at a time, on demand or by itself.
class AIActions : public Behaviour<AIActions, AIBase> {
public:
    /// Seconds between two actions that it takes unasked.
    float AutoCooldown = 4;
    /// How far it looks for targets.
    float AutoDistance = 20;
    bool AutoOnlyInCover = false;

    bool IsPerforming() const { return static_cast<bool>(action_); }
    /// False while the action is cooling down or another is under way.
    bool Execute(AIAction& action, const ActionTarget& target);
    /// On the nearest target that is worth it; false if there is none.
    bool Execute(AIAction& action);
    void ToStopActions();

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void ChooseUnasked();
    void Approach();
    void Begin();
    void TakeEffect();

    Ref<AIAction> action_;
    ActionTarget target_;
    /// Set once the routine has begun.
    std::optional<float> routineTime_;
    bool hasTakenEffect_ = false;
    bool isRunningToCover_ = false;
    float autoWait_ = 0;
};

/// On a button: pressing it runs an action, and it cannot be pressed while that cools down.
class ActionButton : public Behaviour<ActionButton> {
public:
    Ref<AIAction> Action;

    void Press();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// On a toggle: lets the character use an action unasked.
class AutoActionToggle : public Behaviour<AutoActionToggle> {
public:
    Ref<AIAction> Action;

private:
    void OnUpdate() override;
};

}  // namespace zv::Kelvro
