#pragma once

#include <optional>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;
class Cover;

/// Goes to look at one suspicious position, round the end of a cover if it lies behind one. Once it has seen the place
/// it sends "OnPointInvestigated" every frame, until it is told to stop.
class AIInvestigation : public Behaviour<AIInvestigation, AIBase> {
public:
    float VerifyDistance = 10;
    /// How high above the position it looks.
    float VerifyHeight = 0.3f;
    /// Standing this near counts as having seen it.
    float VerifyRadius = 1;
    float FieldOfView = 90;
    /// How wide it swings round a cover's end.
    float CoverOffset = 2;
    /// A position this near to a cover is taken to be behind it.
    float CoverSearchDistance = 3;

    void ToInvestigatePosition(Vec3 position);
    void ToStopInvestigation();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnPositionUnreachable(Vec3 position);

    bool IsOnCoverSideOf(Vec3 point) const;
    Vec3 FindApproach() const;
    void WalkTo(Vec3 position);
    bool IsVerified(Vec3 point) const;
    void Complete();

    Ref<Actor> actor_;
    bool isInvestigating_ = false;
    Vec3 askedPosition_;
    Vec3 position_;
    Ref<Cover> cover_;
    /// Set while it is still on its way round the cover.
    std::optional<Vec3> approach_;
    std::optional<Vec3> walkingTo_;
    float verifyDistance_ = 0;
};

}  // namespace zv::Kelvro
