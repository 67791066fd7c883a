#pragma once

#include "engine/core/behaviour.h"
#include "engine/platform/device.h"

namespace zv {

/// Gives haptic feedback where the player and the device allow it. Its functions do nothing while there is no manager.
class VibrationManager : public Behaviour<VibrationManager> {
public:
    static inline Ref<VibrationManager> instance;

    static void Vibrate() { Play(Haptic::Vibrate); }
    static void TriggerSelection() { Play(Haptic::Selection); }
    static void TriggerSuccess() { Play(Haptic::Success); }
    static void TriggerWarning() { Play(Haptic::Warning); }
    static void TriggerFailure() { Play(Haptic::Failure); }
    static void TriggerLightImpact() { Play(Haptic::LightImpact); }
    static void TriggerMediumImpact() { Play(Haptic::MediumImpact); }
    static void TriggerDirectMediumImpact() { TriggerMediumImpact(); }
    static void TriggerHeavyImpact() { Play(Haptic::HeavyImpact); }

private:
    void OnCreate() override { instance = this; }
    static void Play(Haptic kind);
};

}  // namespace zv
