#pragma once

#include <vector>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;

/// A character's eyes. It sends "OnSeeActor", "OnUnseeActor" and "OnSeeDeath".
class AISight : public Behaviour<AISight, AIBase> {
public:
    float Distance = 25;
    /// Nearer than this, walls hide nobody.
    float ObstacleIgnoreDistance = 1;
    float FieldOfView = 160;
    /// Seconds between two looks round.
    float UpdateDelay = 0.1f;
    bool DebugFOV = false;

    bool CheckVisibility(const Actor& other) const;
    /// Looks for that one actor now, and sends "OnUnseeActor" if it is out of view.
    void DoubleCheck(Ref<Actor> other);
    /// Near enough to be seen but for the darkness it stands in.
    bool IsInDarkness(const Actor& other) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    float Reach() const;
    bool IsInView(const Actor& other, float fieldOfView) const;
    void LookRound();
    void ReportDeath(Ref<Actor> dead);
    void DrawDebug() const;

    Ref<Actor> actor_;
    std::vector<Ref<Actor>> visible_;
    std::vector<Ref<Actor>> seenDead_;
    float wait_ = 0;
    /// A brain that has dropped its threat must hear again of those who are still in view.
    bool repeatsSightings_ = false;
};

}  // namespace zv::Kelvro
