#pragma once

#include <vector>

#include "kit/actors/ai_base.h"
#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {

enum class ThreatPriority { Closest, LeastHealth, LeadersTarget };

/// Chooses for the brain among the enemies that are in view or were a moment ago.
class AIThreatControl : public Behaviour<AIThreatControl, AIBase> {
public:
    /// Seconds that an enemy out of view still counts.
    float MemoryDuration = 3;
    ThreatPriority Priority = ThreatPriority::Closest;
    /// `LeastHealth` looks no farther than this.
    float HealthDistance = 15;

    void ToOverrideThreat(Ref<Actor> threat) { threatOverride_ = threat; }
    /// Distances are measured from this actor, while it lives.
    void ToSetThreatReference(Ref<Actor> reference) { reference_ = reference; }

private:
    struct ActorMemory {
        Ref<Kelvro::Actor> Actor;
        Vec3 Position;
        float Time = 0;
    };

    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnSeeActor(Ref<Actor> other);
    void OnUnseeActor(Ref<Actor> other);
    void OnFriendFoundEnemy(Ref<Actor> other);
    void Forget(Ref<Actor> other);
    void Remember(Ref<Actor> enemy, Vec3 position);

    /// The living enemies, those in view first, each where it is thought to be.
    std::vector<Threat> Candidates() const;
    Threat Choose() const;
    Threat LeadersTarget() const;
    Threat BestCandidate() const;
    bool MayChoose() const;

    Ref<Actor> previous_;
    Ref<Actor> reference_;
    Ref<Actor> threatOverride_;
    std::vector<Ref<Actor>> visible_;
    std::vector<ActorMemory> memory_;
};

}  // namespace zv::Kelvro
