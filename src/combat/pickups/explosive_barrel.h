#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace zv::Pickables {

/// The tag of a barrel's object, by which a bullet knows it.
inline constexpr std::string_view kExplosiveTag = "Gameplay/Explosive";

/// Bursts when it is shot, and knocks out every enemy near it. It never hurts the player's side.
class ExplosiveBarrel : public Behaviour<ExplosiveBarrel> {
public:
    float ShakeIntensity = 100;
    float ShakeDuration = 0.5f;
    float ExplosionRadius = 4.5f;
    Ref<Object> Explosion;
    bool isByPlyer = false;

    /// Only the first call counts.
    void explode(bool isByPlayer);

protected:
    /// Called once for each solid thing in reach.
    virtual void Apply(Object& target, Vec3 position, Vec3 normal);

private:
    void Strike(Collider& collider);

    bool hasExploded_ = false;
};

}  // namespace zv::Pickables
