#pragma once

#include <span>

#include "engine/core/behaviour.h"

// Trigger volumes, on the zones layer, that tell a character when it enters and leaves.
namespace zv::Kelvro {

class DangerZone : public Behaviour<DangerZone> {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Whether a zone's values are distances or factors of the looker's view distance.
enum class VisibilityType { constant, multiplier };

/// Changes how far away somebody inside can be seen from.
class VisibilityZone : public Component {
public:
    using Notice = Message<Ref<VisibilityZone>>;

    VisibilityType Type = VisibilityType::constant;

    /// The view distance within these zones. Light wins over darkness; grass hides only those who are low.
    static float Combine(std::span<const Ref<VisibilityZone>> zones, float viewDistance, bool isAlerted, bool isLow);

protected:
    VisibilityZone(const Notice& entered, const Notice& left) : entered_(&entered), left_(&left) {}
    float Resolve(float value, float viewDistance) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    const Notice* entered_;
    const Notice* left_;
};

/// A zone that can only shorten the view.
class HidingZone : public VisibilityZone {
public:
    float DefaultValue = 4;
    float AlertValue = 10;

    float Limit(float viewDistance, bool isAlerted) const;

protected:
    using VisibilityZone::VisibilityZone;
};

class DarkZone : public Behaviour<DarkZone, HidingZone> {
public:
    DarkZone();
};

class GrassZone : public Behaviour<GrassZone, HidingZone> {
public:
    GrassZone();
};

/// A zone that can only lengthen the view.
class LightZone : public Behaviour<LightZone, VisibilityZone> {
public:
    float Value = 30;

    LightZone();
    float Reach(float viewDistance) const { return Resolve(Value, viewDistance); }
};

}  // namespace zv::Kelvro
