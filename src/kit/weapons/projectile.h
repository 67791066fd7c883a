#pragma once

#include "engine/core/behaviour.h"
#include "kit/health/hit.h"

namespace zv::Kelvro {

/// A pooled ball. What it strikes is settled when it is fired; it only carries the hit there.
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
    /// The ball itself, hidden on arrival while the trail fades.
    Ref<Object> ball;
    /// Shown where the ball strikes something.
    Ref<Object> splash;

    float Path() const { return path_; }
    bool HasArrived() const { return path_ >= Distance; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Arrive();

    float path_ = 0;
};

}  // namespace zv::Kelvro
