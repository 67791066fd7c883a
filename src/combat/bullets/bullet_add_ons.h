#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/effects/paint.h"

namespace zv::Kelvro {
class Projectile;
}

// What makes the kit's projectile a paint ball. The gun loads the projectile before it switches the bullet on.
namespace zv::Vantor {

/// Leaves a splat where the bullet lands. Paint is dear, so every second bullet goes without, and on a low-end device
/// all do; a dragon level's always paint.
class PaintBullet : public Behaviour<PaintBullet> {
public:
    /// False once it has painted.
    bool canApplyPaint = true;
    bool shouldApplyPaint = true;

    void applyPaint();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Kelvro::Projectile> projectile_;
};

/// Sets off the barrel that the bullet was aimed at.
class ExplosiveBullet : public Behaviour<ExplosiveBullet> {
public:
    bool isExplosiveMaterial = false;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Kelvro::Projectile> projectile_;
};

/// Gives the `PaintDecal` beside it a random splat each time it is switched on.
class PaintShufller : public Behaviour<PaintShufller> {
public:
    /// The last is never chosen, unless it is the only one.
    std::vector<Splat> RandomSprites;
    Splat Decal;

private:
    void OnEnable() override;
};

}  // namespace zv::Vantor
