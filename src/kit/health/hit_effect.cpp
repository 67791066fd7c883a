/*
 * Answers a hit on its object with one effect, raised slightly off the surface and turned along
 * its normal; an explosion is not melee, so it shows `Bullet`.
 */
#include "kit/health/hit_effect.h"

#include "kit/common/effects.h"

namespace zv::Kelvro {
namespace {

constexpr float kOffSurface = 0.1f;
constexpr float kEffectSeconds = 4;

}  // namespace

void HitEffect::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnHit, this, &HitEffect::OnHit);
}

void HitEffect::OnHit(const Hit& hit) {
    ShowEffect(hit.IsMelee() ? Melee : Bullet, hit.Position + hit.Normal * kOffSurface, kEffectSeconds,
               LookRotation(hit.Normal));
}

}  // namespace zv::Kelvro
