#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class Actor;

/// A noise or a shout.
struct GeneratedAlert {
    Vec3 Position{0};
    float Range = 0;
    bool IsHostile = false;
    /// Who caused it; may be nobody.
    Ref<Kelvro::Actor> Actor;
    /// False when it comes from something the actor did elsewhere, such as a ball landing.
    bool IsDirect = false;
};

class IAlertListener {
public:
    virtual void OnAlert(const GeneratedAlert& alert) = 0;
};

/// A character's ears. It passes alerts to the `IAlertListener` components that were beside it when it was created.
class AIListener : public Behaviour<AIListener> {
public:
    /// Scales the range of every alert.
    float Hearing = 1;

    void Hear(const GeneratedAlert& alert);

private:
    void OnCreate() override;

    std::vector<Ref<IAlertListener>> listeners_;
};

namespace AIListeners {
/// The enabled listener of that very object.
Ref<AIListener> Get(const Object& character);
}  // namespace AIListeners

namespace Alerts {
void Broadcast(Vec3 position, float range, bool isHostile, Ref<Actor> actor, bool isDirect);
}

}  // namespace zv::Kelvro
