#pragma once

#include <vector>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;
class BaseBrain;

/// Calls the friends nearby out of their covers to gather round this character. A leaf says when.
class AIBaseRegrouper : public AIBase {
public:
    /// Of the circle they gather in.
    float Radius = 8;
    /// Seconds that one who finds no cover keeps its spot.
    float UncoveredDuration = 8;
    float CallDistance = 20;
    int Limit = 6;

    void Regroup();
    const std::vector<Ref<Actor>>& Friends() const { return friends_; }
    Ref<BaseBrain> Brain() const;
    /// Where the character is going, or else stands.
    Vec3 Centre() const;
    void TakePosition(Vec3 position) { takenPositions_.push_back(position); }
    bool IsPositionTaken(Vec3 position, float threshold) const;

protected:
    /// Regroups when the condition has just come to hold.
    void RegroupOnceWhile(bool condition);

private:
    std::vector<Ref<Actor>> friends_;
    std::vector<Vec3> takenPositions_;
    bool wasTriggered_ = false;
};

/// When it is badly hurt in a fight.
class AIRegrouperHealth : public Behaviour<AIRegrouperHealth, AIBaseRegrouper> {
public:
    /// A fraction of full health.
    float Health = 0.4f;

private:
    void OnUpdate() override;
};

/// When the threat comes near.
class AIRegrouperProximity : public Behaviour<AIRegrouperProximity, AIBaseRegrouper> {
public:
    float Distance = 20;

private:
    void Receive(const Envelope& envelope) override;
};

/// When it has seen the enemy and few friends are near.
class AIRegrouperCompany : public Behaviour<AIRegrouperCompany, AIBaseRegrouper> {
public:
    int TriggerCount = 0;

private:
    void OnUpdate() override;
};

/// Whenever it retreats.
class AIRegrouperRetreat : public Behaviour<AIRegrouperRetreat, AIBaseRegrouper> {
private:
    void Receive(const Envelope& envelope) override;
};

/// Only when a control calls `Regroup`.
class AIRegrouperButton : public Behaviour<AIRegrouperButton, AIBaseRegrouper> {};

}  // namespace zv::Kelvro
