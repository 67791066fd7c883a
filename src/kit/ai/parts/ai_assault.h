#pragma once

#include <optional>

#include "kit/actors/ai_base.h"
#include "kit/actors/ai_messages.h"
#include "kit/motor/motor_listeners.h"

namespace zv::Kelvro {

class CharacterMotor;

/// Charges the enemy: with a gun until it is near, with a melee weapon until it has landed some blows.
class AIAssault : public Behaviour<AIAssault, AIBase>, public ICharacterSuccessfulHitListener {
public:
    float NonMeleeDistance = 8;
    float MaxMeleeDistance = 1.5f;
    /// Nearer than this it steps back.
    float MinMeleeDistance = 1;
    int MeleeHits = 3;
    float MaxDuration = 20;
    /// Of asking for cover afterwards.
    float TakeCoverChance = 0.5f;
    // Seconds of blocking before it strikes.
    float MinBlockDuration = 2;
    float MaxBlockDuration = 6;
    // Seconds with its guard down before and after a blow: the enemy's chance.
    float PreHitFreezeDuration = 0.5f;
    float PostHitFreezeDuration = 0.5f;

    bool IsAssaulting() const { return isAssaulting_; }
    void ToStartAssault(Vec3 position);
    void ToStopAssault();
    void OnSuccessfulHit(const Hit& hit) override;

private:
    struct Duel {
        int hits = 0;
        bool isInRange = false;
        bool wasEverInRange = false;
        bool isGoingToHit = false;
        float blockWait = 0;
        float preHitTime = 0;
        float postHitTime = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnThreatPosition(Vec3 position);
    void OnPositionUnreachable(Vec3 position);

    bool CanAssault(Vec3 position) const;
    void RunTo(Vec3 position);
    void StepMelee();
    void RunTimers();
    void StrikeOrBlock(const Actor& enemy, float distance);
    void SquareUp(const Actor& enemy, float distance);
    /// False when it is not too near, or has no room.
    bool StepBack(const Actor& enemy, float distance);
    void ResumeCharge();

    Ref<Actor> actor_;
    Ref<CharacterMotor> motor_;
    bool isAssaulting_ = false;
    Vec3 targetPosition_;
    Vec3 threatPosition_;
    std::optional<KeepCloseTo> keepCloseTo_;
    float time_ = 0;
    Duel duel_;
};

}  // namespace zv::Kelvro
