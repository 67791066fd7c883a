/*
 * Carries a noise or shout from its source to the components that react to it. Broadcast finds the
 * character bodies around the position and looks up the listener running on each, and Hear passes
 * the alert to the components that OnCreate collected.
 */
#include "kit/actors/alerts.h"

#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "kit/common/running.h"
#include "kit/common/scratch.h"

namespace zv::Kelvro {

void AIListener::OnCreate() {
    listeners_ = object().GetAll<IAlertListener>();
}

void AIListener::Hear(const GeneratedAlert& alert) {
    for (const Ref<IAlertListener>& listener : listeners_) {
        if (listener) listener->OnAlert(alert);
    }
}

Ref<AIListener> AIListeners::Get(const Object& character) {
    return RunningOn<AIListener>(character);
}

void Alerts::Broadcast(Vec3 position, float range, bool isHostile, Ref<Actor> actor, bool isDirect) {
    if (range <= 0) return;
    const GeneratedAlert alert{position, range, isHostile, actor, isDirect};
    Scratch<Ref<Collider>> bodies;
    OverlapSphere(*bodies, position, range, Layers::Character);
    for (const Ref<Collider>& body : *bodies) {
        const Ref<AIListener> listener = body ? AIListeners::Get(body->object()) : nullptr;
        // With a range of 10, a Hearing of 0.5 needs the body's object to be nearer than 5.
        if (listener && Distance(body->object().position(), position) < listener->Hearing * range)
            listener->Hear(alert);
    }
}

}  // namespace zv::Kelvro
