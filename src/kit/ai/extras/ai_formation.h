#pragma once

#include "kit/actors/ai_base.h"
#include "kit/motor/motor_listeners.h"

namespace zv::Kelvro {

class Actor;

enum class FormationType { Line, Square, FreeRoam };

struct FormationSettings {
    /// Between two members.
    float Spacing = 2;
    /// How far a member may stray from its place.
    float Slack = 1.5f;
};

/// Keeps its character at a place beside or behind a leader. On the leader it sets the shape for those who follow.
class AIFormation : public Behaviour<AIFormation, AIBase>, public ICharacterWalkListener {
public:
    Ref<Actor> Leader;
    FormationType Type = FormationType::Line;
    FormationSettings Line;
    FormationSettings Square;
    FormationSettings FreeRoam{.Spacing = 0, .Slack = 8};

    /// Calls it back to its place, even from a position it was holding.
    void ToRegroupFormation() { isHolding_ = false; }

    void OnStop() override { isMoving_ = false; }
    void OnWalk() override { isMoving_ = true; }
    void OnRun() override { isMoving_ = true; }
    void OnSprint() override { isMoving_ = true; }

private:
    void OnCreate() override { heading_ = object().rotation(); }
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    const FormationSettings& Settings() const;
    /// In the leader's space.
    Vec3 PlaceOf(int rank) const;
    int Rank() const;

    /// The way it last went, so that a leader looking round does not swing its followers about.
    Quat heading_;
    bool isMoving_ = false;
    bool isHolding_ = false;
    bool isInProcess_ = false;
};

/// Trails the threat at a distance, in the open or from cover to cover.
class AIFollow : public Behaviour<AIFollow, AIBase> {
public:
    float Distance = 8;
    bool UseCovers = false;
    /// Seconds at a cover, peeking out, before it moves on.
    float PeekDuration = 3;

    void ToStartFollowing();
    void ToStopFollowing();

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void MoveUp();

    bool isFollowing_ = false;
    bool hasCover_ = false;
    Vec3 position_;
    float wait_ = 0;
};

}  // namespace zv::Kelvro
