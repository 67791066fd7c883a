#pragma once

#include "kit/actors/alerts.h"
#include "kit/ai/brain/base_brain.h"

namespace zv::Kelvro {

enum class CivilianState { none, patrol, alarmed, call, flee };

/// The brain of a bystander: it strolls along its waypoints, stops and stares at trouble, and runs when frightened.
class CivilianBrain : public Behaviour<CivilianBrain, BaseBrain>, public IAlertListener {
public:
    /// Otherwise any fighter of another side alarms it.
    bool OnlyAlarmedByWeapons = true;

    CivilianState State() const { return next_; }
    void ToForget() override;
    void OnAlert(const GeneratedAlert& alert) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnSeeActor(Ref<Actor> other);
    void OnHit(const Hit& hit);

    void Notice(const ThreatReport& report);
    void Leave(CivilianState state);
    void Enter(CivilianState state);

    CivilianState state_ = CivilianState::none;
    /// Entered at the start of the next frame.
    CivilianState next_ = CivilianState::patrol;
    /// What it goes back to after a call.
    CivilianState beforeCall_ = CivilianState::alarmed;
    bool wasAnswered_ = false;
};

}  // namespace zv::Kelvro
