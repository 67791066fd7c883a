#pragma once

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"

namespace zv::Kelvro {

class CharacterHealth;

/// Marks a collider as part of a body and passes its hits on to the character. Shots strike it even as a trigger.
class BodyPartHealth : public Behaviour<BodyPartHealth> {
public:
    bool isHead = false;
    float DamageScale = 1;
    /// Unset: the nearest health on this object or above it.
    Ref<CharacterHealth> TargetOveride;

    /// The enabled part on that very object.
    static Ref<BodyPartHealth> Get(const Object& object);
    static bool Contains(const Object& object) { return static_cast<bool>(Get(object)); }

    Ref<CharacterHealth> Target();

private:
    void Receive(const Envelope& envelope) override;
    void OnHit(Hit hit);

    Ref<CharacterHealth> target_;
};

}  // namespace zv::Kelvro
