#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "kit/common/slow_motion.h"

namespace zv::Vantor::Slowmo {

/// Once armed (`shouldDoSlowmoBullet`), swaps the player's next shot at a distant enemy for the slow-motion bullet.
class SlowmoBulletFollowerManager : public Behaviour<SlowmoBulletFollowerManager>, public Kelvro::SlowMotion {
public:
    static inline Ref<SlowmoBulletFollowerManager> instance;

    /// Templates with a `SlowmoBulletFollower` on a child.
    std::vector<Ref<Object>> slowmoBulletVariants;
    Ref<Object> slowmoBulletHolder;
    /// Raised as the shot is taken over, before the HUD panel goes: the level wires what has to stop for it.
    Event<> slowmoStarting;

    void SlowmoCheck(const Kelvro::Hit& hitStruct, Object& bullet, Ref<Kelvro::CharacterMotor> Character,
                     Vec3 Origin) override;
    /// Whether it is a living enemy with a brain, or a part of one.
    static bool isNpc(Ref<Object> target);

private:
    void OnCreate() override;
    bool Qualifies(const Kelvro::Hit& hit, Vec3 origin) const;
    void SetupSlowmo(Object& target);
    void Launch(Vec3 origin, Vec3 target);
};

/// The ball of the last kill: it slows time, flies spinning to its mark, and there knocks out every enemy left.
class SlowmoBulletFollower : public Behaviour<SlowmoBulletFollower> {
public:
    /// The burst of paint at the target.
    Ref<Object> bloodEffect;
    Vec3 targetPos{0};
    /// Metres a second of game time.
    float bulletSpeed = 10;
    /// The time scale that it starts with, and how much that rises in a second of game time.
    float timeScale = 0.05f;
    float timeScaleSpeed = 0.5f;
    bool shouldMoveBullet = false;
    Event<> arrived;

    /// Splashes the target with a copy from the pool "PAINT".
    void doPaint();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnParticleCollision(Object& other) override;
    void Arrive();
    Sequence StopSoon();
    Sequence Burst();

    bool hasArrived_ = false;
};

}  // namespace zv::Vantor::Slowmo
