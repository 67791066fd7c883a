#pragma once

#include <optional>

#include "kit/actors/ai_base.h"
#include "kit/actors/alerts.h"

// Small parts that each add one habit to a brain.
namespace zv::Kelvro {

/// Decides when the character has had enough, and sends "ToBecomeScared".
class AIFear : public Behaviour<AIFear, AIBase>, public IAlertListener {
public:
    bool OnlyScaredOfArmed = true;
    /// Of running at the first sign of a threat.
    float ImmediateScareChance = 0;
    /// With less health than this it will not fight.
    float MinFightHealth = 0;
    bool FleeAfterSomeTime = false;
    // Seconds under threat.
    float MinFleeTime = 10;
    float MaxFleeTime = 20;
    bool FleeOnHostileAlerts = false;
    /// On seeing a fighter of any side who has been alerted.
    bool FleeOnSeingMilitary = false;

    void OnAlert(const GeneratedAlert& alert) override;

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnThreat(Ref<Actor> threat);
    bool IsFrightening(Ref<Actor> other) const;
    void Scare();

    Ref<Actor> threat_;
    std::vector<Ref<Actor>> inView_;
    float nerveLeft_ = 0;
    bool isScared_ = false;
};

/// Gives up on a threat of which there has been no news for a while.
class AIForget : public Behaviour<AIForget, AIBase> {
public:
    float Duration = 30;

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    std::optional<float> sinceNews_;
};

/// Gives up on a threat that has got far away.
class AILeave : public Behaviour<AILeave, AIBase> {
public:
    float Distance = 60;

private:
    void OnUpdate() override;
};

/// Has the character choose its enemies by how near they are to somebody else.
class AIProtector : public Behaviour<AIProtector, AIBase> {
public:
    Ref<Actor> Target;

private:
    void OnEnable() override { Announce(); }
    void OnUpdate() override;
    void Announce();

    Ref<Actor> announced_;
};

/// Strikes a threat that is within arm's reach.
class AIMelee : public Behaviour<AIMelee, AIBase> {
public:
    float Distance = 0.8f;

private:
    void OnUpdate() override;
};

}  // namespace zv::Kelvro
