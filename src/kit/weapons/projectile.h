#pragma once

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"

namespace zv::Kelvro {

/// A pooled ball. What it strikes is settled when it is fired; it only carries the hit there, and what it strikes
/// shows and sounds the impact itself.
class Projectile : public Behaviour<Projectile> {
public:
    float Speed = 10;
    float Distance = 1;
    Vec3 Direction{0};
    /// Empty for a miss.
    Ref<Object> Target;
    Kelvro::Hit Hit;
    /// True while it flies.
    bool canApplyDamage = true;
    /// What draws the ball; it is switched off on arrival while the trail fades.
    Ref<Component> ball;

    /// Aims it from where it is at the hit's position. Everything of its last flight is forgotten.
    void Load(const Kelvro::Hit& hit);

    float Path() const { return path_; }
    bool HasArrived() const { return path_ >= Distance; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Arrive();

    float path_ = 0;
};

}  // namespace zv::Kelvro
