#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "foundation/campaign/level_ai.h"

namespace zv::Kelvro {
class Actor;
class AIAim;
class AICover;
class AIFire;
class AIMovement;
class AISight;
class CharacterMotor;
class FighterBrain;
}  // namespace zv::Kelvro

namespace zv::Vantor {

/// Gives an enemy a way of fighting, by retuning the kit's brain and parts and prodding them with repeating checks. The
/// profile is applied a second after the enemy is switched on.
class CustomAI : public Behaviour<CustomAI> {
public:
    LevelSystem::CHARACTERTYPE characterType = LevelSystem::CHARACTERTYPE::STATICAI;
    /// It backs away from a player who comes nearer than this.
    float distanceToMaintainFromEnemy = 3;

    void setupType();
    /// The search zone farthest from the player; zero without either.
    Vec3 getFarestSearchPoint();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    // The profiles (custom_ai.cpp).
    bool HasParts() const;
    void CountMazeEnemy();
    void BecomeStatic();
    void BecomeHolder();
    void BecomeAttacker();
    void BecomeRunner();
    void BecomeBasic(float distanceToKeep);
    void FixInPlace(bool usesCover);
    void StayInTheOpen(float avoidDistance, float allySpacing);
    void KeepDistance();
    void Chase();
    void Quicken(float factor);

    // The repeating checks (custom_ai_checks.cpp).
    void SetHoldPositionNPC();
    void SetEnemyToAssault();
    void CoverCheck();
    void FreezeCharacterYPosition();
    void MaintainEnemyDistance();
    void huntPlayerWithProximityCheck();
    void huntPlayer();
    void runAwayFromPlayer();
    void AllowMovement();
    bool FindPlayer();
    /// Nothing without a player.
    std::optional<float> PlayerDistance();
    bool IsPlayerWithin(float distance);
    bool SeesPlayer();
    bool IsCroucher() const { return characterType == LevelSystem::CHARACTERTYPE::BASICCROUCH; }

    // The defender, who hops from cover to cover (custom_ai_defender.cpp).
    void BecomeDefender();
    void Defend();
    void HopToNextCover();
    void FindCover();
    void SetOffForCover();
    bool HasReachedCover() const;
    void Settle();
    Sequence MoveTowardsPlayer(float wait);
    void ChangeCover();
    void CheckIfIsInCoverAgain() { isCalledForCover_ = false; }
    void SetCheckPlayerInSight() { checkPlayerInSight_ = true; }

    Ref<Kelvro::AIFire> aiFire_;
    Ref<Kelvro::AISight> aiSight_;
    Ref<Kelvro::AIMovement> characterMovement_;
    Ref<Kelvro::FighterBrain> fighterBrain_;
    Ref<Kelvro::AICover> aiCover_;
    Ref<Kelvro::AIAim> aiAim_;
    Ref<Kelvro::CharacterMotor> characterMotor_;
    Ref<Object> player_;
    Ref<Kelvro::Actor> playerActor_;

    Vec3 initialPos_{1};
    bool isCalledForCover_ = false;
    bool isChangingCover_ = false;
    bool shouldCheckForCover_ = true;
    bool checkPlayerInSight_ = true;
};

}  // namespace zv::Vantor
