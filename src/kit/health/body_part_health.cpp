#include "kit/health/body_part_health.h"

#include "kit/common/running.h"
#include "kit/health/character_health.h"

namespace zv::Kelvro {

Ref<BodyPartHealth> BodyPartHealth::Get(const Object& object) {
    return RunningOn<BodyPartHealth>(object);
}

Ref<CharacterHealth> BodyPartHealth::Target() {
    if (TargetOveride) return TargetOveride;
    if (!target_) target_ = object().GetUpward<CharacterHealth>();
    return target_;
}

void BodyPartHealth::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnHit, this, &BodyPartHealth::OnHit);
}

void BodyPartHealth::OnHit(Hit hit) {
    const Ref<CharacterHealth> health = Target();
    // A health on this very object has the hit already, and forwarding it would bring it back here for ever.
    if (!health || &health->object() == &object()) return;
    hit.headShot = isHead;
    hit.Damage *= DamageScale;
    health->object().Send(Msg::OnHit, hit);
}

}  // namespace zv::Kelvro
