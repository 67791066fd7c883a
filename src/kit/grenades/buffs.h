#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

/// Scales something about its character for a while, then removes itself.
class Buff : public Component {
public:
    float Duration = 6;
    float Multiplier = 1;

    /// Starts it, or starts its time afresh.
    void Launch();

protected:
    virtual void Begin() {}
    virtual void End() {}

private:
    void OnUpdate() override;
    void OnDisable() override;

    float timeLeft_ = 0;
    bool isLaunched_ = false;
};

/// Scales how far the character sees.
class VisionBuff : public Behaviour<VisionBuff, Buff> {
public:
    /// 1 for a character without one.
    static float FactorOn(const Object& character);
};

/// Scales the damage of the character's shots.
class DamageBuff : public Behaviour<DamageBuff, Buff> {
private:
    void Begin() override;
    void End() override;

    float original_ = 1;
};

}  // namespace zv::Kelvro
