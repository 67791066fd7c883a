#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv {
class ParticleEmitter;
namespace ui {
class Image;
}
}  // namespace zv

// The flag, and what stands round it.
namespace zv::Activity::FlagProtection {

/// Marks the level's flag.
class FlagScript : public Behaviour<FlagScript> {
public:
    static inline Ref<FlagScript> share;

private:
    void OnCreate() override { share = this; }
    void OnEnable() override { share = this; }
};

/// The flag's trigger. The runner wins the flag-capture run in it; in flag protection, a rival wins.
class FlagCaptureDetector : public Behaviour<FlagCaptureDetector> {
public:
    bool isFlagProtectionActivity = true;
    /// It has ended the level, and is deaf until a revive.
    bool isSummaryCalled = false;
    /// The last one to come in.
    Ref<Collider> other;

    void CheckDefeatConditions();

private:
    void OnTriggerEnter(Collider& collider) override;
    void CheckWinConditions();
    bool IsOtherAliveOn(int side) const;
};

/// A zone round the flag, whose marker changes colour while rivals are in it.
class FailIndicator : public Behaviour<FailIndicator> {
public:
    /// Its parent is what is shown and hidden.
    Ref<ui::Image> indicator;
    Color dangerColor = kWhite;
    Color safeColor = kWhite;
    std::vector<Ref<Object>> enteredObjects;

    /// Forgets a rival who has been knocked out.
    void CheckNPCInDanagerZone(Ref<Object> npc);
    /// `shouldDisable` hides the marker two seconds later.
    void SetDanagerZoneCleared(bool shouldDisable);
    void EnableIndicator();
    void DisableIndicator();

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Confetti where the last rival of a wave fell.
class WaveDefeatedCelebration : public Behaviour<WaveDefeatedCelebration> {
public:
    Ref<ParticleEmitter> confetti;

    void StartCelebration(Vec3 position);
    void StopCelebration();
};

/// In the level's template: hands these to the manager.
class FlagHolder : public Behaviour<FlagHolder> {
public:
    Ref<Object> flag;
    Ref<FailIndicator> failIndicator;
    Ref<WaveDefeatedCelebration> waveEndCelebration;

private:
    void OnStart() override;
};

}  // namespace zv::Activity::FlagProtection
