/*
 * Turns a character type into a way of fighting. Enabling the enemy collects its parts and, after
 * a delay, setupType picks a profile, which switches parts on or off, rewrites their settings and
 * starts the timed checks that hold the enemy to it. The defender is also driven from OnUpdate,
 * where flags set by timers decide its next move. Some settings are scaled in place and a shared
 * maze counter goes up, so a second setupType on the same enemy compounds both.
 */
#include "combat/enemies/custom_ai.h"

#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/ai_communication.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/search/ai_investigation.h"
#include "kit/ai/search/ai_search.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;
using LevelSystem::CHARACTERTYPE;

constexpr float kSetUpDelay = 1;
/// So far that the brain always knows where the player is.
constexpr float kSureGuessDistance = 100;

template <class Part>
void SwitchOff(const Object& fighter) {
    if (const Ref<Part> part = fighter.Get<Part>()) part->SetEnabled(false);
}

}  // namespace

void CustomAI::OnCreate() {
    // CoverCheck measures a holder's drift from this spot.
    initialPos_ = object().position();
}

void CustomAI::OnEnable() {
    aiFire_ = object().Get<AIFire>();
    aiSight_ = object().Get<AISight>();
    characterMovement_ = object().Get<AIMovement>();
    fighterBrain_ = object().Get<FighterBrain>();
    aiCover_ = object().Get<AICover>();
    aiAim_ = object().Get<AIAim>();
    characterMotor_ = object().Get<CharacterMotor>();
    // Done at once, not in setupType, so that a holder can't walk off during the set-up delay.
    if (characterType == CHARACTERTYPE::HOLDPOSITION) SwitchOff<AIMovement>(object());
    CallAfter(kSetUpDelay, &CustomAI::setupType);
}

void CustomAI::OnUpdate() {
    if (characterType == CHARACTERTYPE::DEFENDER && HasParts() && characterMotor_->IsAlive) Defend();
}

bool CustomAI::HasParts() const {
    return characterMovement_ && fighterBrain_ && aiAim_ && aiCover_ && characterMotor_;
}

void CustomAI::setupType() {
    // Sight and fire are not in HasParts, so an enemy may lack either; code that uses them tests
    // them itself.
    if (!HasParts()) return;
    // Must come before the switch, because it may change characterType to STATICAI.
    CountMazeEnemy();
    switch (characterType) {
        case CHARACTERTYPE::STATICAI:
            // In other modes a static enemy gets no profile and keeps the settings it was built
            // with.
            if (IsRunning(ModeKind::Maze)) BecomeStatic();
            return;
        case CHARACTERTYPE::HOLDPOSITION: return BecomeHolder();
        case CHARACTERTYPE::ATTACKER: return BecomeAttacker();
        case CHARACTERTYPE::DEFENDER: return BecomeDefender();
        case CHARACTERTYPE::RUNNER: return BecomeRunner();
        case CHARACTERTYPE::BASIC: return BecomeBasic(3);
        case CHARACTERTYPE::BASICCROUCH:
            BecomeBasic(5);
            characterMotor_->InputCrouchAndMaintainState();
            return Quicken(1.1f);
        case CHARACTERTYPE::PLAYER:
        case CHARACTERTYPE::NONSTATICAI:
        case CHARACTERTYPE::OFF: fighterBrain_->TakeCoverImmediatelyChance = 0.7f; return huntPlayer();
    }
}

void CustomAI::CountMazeEnemy() {
    if (!DataHolder::instance) return;
    DataHolder& hub = *DataHolder::instance;
    // Enemies are counted in every mode, but the count changes a type only in the maze.
    const int number = ++hub.mazeLevelCurrentNPCNumber;
    const int every = hub.staticEnemiesRatioWithTotalEnemiesInMaze;
    // With a ratio of 4, enemies 4, 8 and 12 become static. Testing `every >= 1` first keeps the
    // remainder from dividing by zero.
    if (IsRunning(ModeKind::Maze) && hub.enableStaticEnemiesInMaze && every >= 1 && number % every == 0) {
        characterType = CHARACTERTYPE::STATICAI;
    }
}

void CustomAI::BecomeStatic() {
    // This switches the brain and sight off; SetHoldPositionNPC brings both back a tenth of a
    // second later, with the legs still off.
    FixInPlace(false);
    CallAfter(0.1f, &CustomAI::SetHoldPositionNPC);
    CallEvery(1.5f, 1, &CustomAI::SetEnemyToAssault);
    FreezeCharacterYPosition();
}

void CustomAI::BecomeHolder() {
    FixInPlace(true);
    aiCover_->ToTakeCoverWithoutValidityCheck();
    shouldCheckForCover_ = false;
    CallAfter(1, &CustomAI::SetHoldPositionNPC);
    CallEvery(2, 1, &CustomAI::CoverCheck);
    FreezeCharacterYPosition();
}

void CustomAI::BecomeAttacker() {
    AllowMovement();
    StayInTheOpen(5, 3);
    fighterBrain_->CircleDuration = 100;
    Quicken(1.2f);
    Chase();
}

void CustomAI::BecomeRunner() {
    AllowMovement();
    StayInTheOpen(20, 5);
    SwitchOff<AISearch>(object());
    SwitchOff<AIInvestigation>(object());
    SwitchOff<AICommunication>(object());
    // Wider than the default 3. With no Chase here, no repeating check sends the runner back
    // towards the player.
    distanceToMaintainFromEnemy = 7;
    KeepDistance();
    // Flees straight away instead of waiting for the first distance check.
    runAwayFromPlayer();
}

void CustomAI::BecomeBasic(float distanceToKeep) {
    StayInTheOpen(5, 3);
    fighterBrain_->Hunt();
    // Set before Chase, whose distance check reads it: 3 for the basic type, 5 for the croucher.
    distanceToMaintainFromEnemy = distanceToKeep;
    Chase();
}

void CustomAI::FixInPlace(bool usesCover) {
    SwitchOff<AISight>(object());
    FighterBrain& brain = *fighterBrain_;
    brain.TakeCoverImmediatelyChance = 1;
    brain.AvoidDistance = 0;
    brain.AllySpacing = 0.01f;
    // Relative to the built value: a wait of 2 becomes 40.
    brain.CoverSwitchWait *= 20;
    brain.SetEnabled(false);
    aiCover_->SetEnabled(usesCover);
    aiCover_->AvoidDistance = 0;
    characterMovement_->ObstructionRadius = 0;
    characterMovement_->SetEnabled(false);
}

void CustomAI::StayInTheOpen(float avoidDistance, float allySpacing) {
    aiCover_->SetEnabled(false);
    characterMotor_->ObstacleDistance = 1;
    characterMovement_->ObstructionRadius = 3;
    FighterBrain& brain = *fighterBrain_;
    brain.AvoidDistance = avoidDistance;
    brain.AllySpacing = allySpacing;
    brain.GuessDistance = kSureGuessDistance;
    brain.TakeCoverImmediatelyChance = 0;
}

void CustomAI::KeepDistance() {
    FreezeCharacterYPosition();
    CallEvery(2, 1, &CustomAI::MaintainEnemyDistance);
}

void CustomAI::Chase() {
    KeepDistance();
    CallEvery(5, 2, &CustomAI::huntPlayerWithProximityCheck);
}

void CustomAI::Quicken(float factor) {
    // Scales the current values: a factor of 1.2 takes a speed of 5 to 6, and a second call would
    // take it to 7.2.
    characterMotor_->Speed *= factor;
    characterMotor_->MoveMultiplier *= factor;
}

}  // namespace zv::Vantor
