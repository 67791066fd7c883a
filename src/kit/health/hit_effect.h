#pragma once

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"

namespace zv::Kelvro {

/// Shows an effect where its object is struck.
class HitEffect : public Behaviour<HitEffect> {
public:
    Ref<Object> Bullet;
    Ref<Object> Melee;

private:
    void Receive(const Envelope& envelope) override;
    void OnHit(const Hit& hit);
};

}  // namespace zv::Kelvro
