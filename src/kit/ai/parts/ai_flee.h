#pragma once

#include <optional>

#include "engine/navigation/navigation.h"
#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class FleeZone;

/// Runs to the flee zone that leads farthest from the threat.
class AIFlee : public Behaviour<AIFlee, AIBase> {
public:
    /// How near the threat may be to the zone and to the way there.
    float AvoidDistance = 10;

    void ToStartFleeing(Vec3 threat);
    void ToStopFleeing();

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsNearThreat(Vec3 position) const { return Distance(position, threatPosition_) < AvoidDistance; }
    void FindTarget();
    /// Empty for a zone that will not do.
    std::optional<float> Worth(const FleeZone& zone);
    void LeaveZone();

    bool isFleeing_ = false;
    bool wasTooClose_ = false;
    Vec3 threatPosition_;
    Vec3 targetPosition_;
    Ref<FleeZone> targetZone_;
    /// The one it stands in.
    Ref<FleeZone> zone_;
    NavPath path_;
};

}  // namespace zv::Kelvro
