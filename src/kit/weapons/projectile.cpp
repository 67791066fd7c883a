#include "kit/weapons/projectile.h"

#include "engine/core/pools.h"
#include "foundation/modes/mode_manager.h"

namespace zv::Kelvro {
namespace {

constexpr float kFlagModeSpeed = 30;
/// Time for the trail to catch up.
constexpr float kLingerSeconds = 1;

}  // namespace

void Projectile::Load(const Kelvro::Hit& hit) {
    const Vec3 flight = hit.Position - object().position();
    Distance = Length(flight);
    Direction = Normalized(flight);
    Target = hit.Target;
    Hit = hit;
    path_ = 0;
}

void Projectile::OnEnable() {
    path_ = 0;
    canApplyDamage = true;
    if (ball) ball->SetEnabled(true);
    if (IsRunning(ModeKind::FlagProtection, ModeKind::FlagCapture)) Speed = kFlagModeSpeed;
}

void Projectile::OnUpdate() {
    if (!canApplyDamage) return;
    // It stops exactly on its mark, since that is where the paint goes.
    const float path = std::min(path_ + Speed * Time::delta(), Distance);
    object().SetPosition(object().position() + Direction * (path - path_));
    path_ = path;
    if (HasArrived()) Arrive();
}

void Projectile::Arrive() {
    canApplyDamage = false;
    if (ball) ball->SetEnabled(false);
    Pools::Despawn(object(), kLingerSeconds);
    if (Target) Target->Send(Msg::OnHit, Hit);
}

}  // namespace zv::Kelvro
