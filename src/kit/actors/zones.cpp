/*
 * Tells objects when they enter or leave a zone, and works out how far a looker can see somebody
 * inside several at once. Each visibility zone sends the message pair its constructor chose, with
 * itself attached. Combine folds a list of such zones into one distance.
 */
#include "kit/actors/zones.h"

#include "engine/physics/collider.h"
#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {

void DangerZone::OnTriggerEnter(Collider& other) {
    other.object().Send(Msg::OnEnterDanger);
}
void DangerZone::OnTriggerExit(Collider& other) {
    other.object().Send(Msg::OnLeaveDanger);
}

void VisibilityZone::OnTriggerEnter(Collider& other) {
    other.object().Send(*entered_, this);
}
void VisibilityZone::OnTriggerExit(Collider& other) {
    other.object().Send(*left_, this);
}

float VisibilityZone::Resolve(float value, float viewDistance) const {
    // At a view distance of 20, a value of 0.5 gives 10 as a multiplier and 0.5 as a constant.
    return Type == VisibilityType::multiplier ? value * viewDistance : value;
}

float VisibilityZone::Combine(std::span<const Ref<VisibilityZone>> zones, float viewDistance, bool isAlerted,
                              bool isLow) {
    float hidden = viewDistance;
    float lit = 0;
    for (const Ref<VisibilityZone>& zone : zones) {
        if (const Ref<LightZone> light = zone.As<LightZone>()) {
            lit = std::max(lit, light->Reach(viewDistance));
        } else if (const Ref<HidingZone> hiding = zone.As<HidingZone>(); hiding && (isLow || !zone.As<GrassZone>())) {
            hidden = std::min(hidden, hiding->Limit(viewDistance, isAlerted));
        }
    }
    // With a view distance of 20, a dark limit of 4 and a light reach of 30 give 30; without the
    // light the result is 4.
    return std::max(hidden, lit);
}

float HidingZone::Limit(float viewDistance, bool isAlerted) const {
    return Resolve(isAlerted ? AlertValue : DefaultValue, viewDistance);
}

DarkZone::DarkZone() : Behaviour(Msg::OnEnterDarkness, Msg::OnLeaveDarkness) {}
GrassZone::GrassZone() : Behaviour(Msg::OnEnterGrass, Msg::OnLeaveGrass) {}
LightZone::LightZone() : Behaviour(Msg::OnEnterLight, Msg::OnLeaveLight) {}

}  // namespace zv::Kelvro
