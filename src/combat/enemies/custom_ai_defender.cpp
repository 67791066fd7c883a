// The defender: its brain is off while it walks to a cover, and its legs are off while it fights from one.

#include "combat/enemies/custom_ai.h"
#include "kit/actors/ai_messages.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

/// From farther than this it closes in before it takes a new cover.
constexpr float kDefenceRange = 10;
/// A player as near as this is fought on the way.
constexpr float kAmbushRange = 5;

// Seconds.
constexpr float kFirstHop = 5;
constexpr float kAdvance = 3;
constexpr float kShortStay = 7;
constexpr float kLongStay = 10;
constexpr float kQuickRetry = 3;
constexpr float kSlowRetry = 5;

}  // namespace

// Sets a cautious walker: it heads for the player first, and the first hop to a cover is asked for
// five seconds later.
void CustomAI::BecomeDefender() {
    aiCover_->SetEnabled(true);
    AllowMovement();
    Kelvro::FighterBrain& brain = *fighterBrain_;
    brain.CircleDuration = 5;
    brain.GuessDistance = 2;
    brain.TakeCoverImmediatelyChance = 0;
    brain.CoverSwitchWait *= 10;
    brain.AvoidDistance = 3;
    brain.AllySpacing = 5;
    if (aiSight_) aiSight_->FieldOfView = 360;
    if (aiFire_) {
        aiFire_->Bursts = {.Wait = 0.3f, .Duration = 0.8f};
        aiFire_->CoverBursts = {.Wait = 0.3f, .Duration = 0.8f, .IntroDuration = 0.15f, .OutroDuration = 0.15f};
    }
    // Lifted only during the advance in MoveTowardsPlayer.
    characterMotor_->CanRun = false;
    aiAim_->AccuracyError = 0.3f;
    huntPlayer();
    CallAfter(kFirstHop, &CustomAI::ChangeCover);
}

/// With nowhere to walk to, it fights where it stands until its next hop.
void CustomAI::Receive(const Envelope& envelope) {
    if (characterType != LevelSystem::CHARACTERTYPE::DEFENDER || !envelope.Is(Kelvro::Msg::OnNoCover)) return;
    if (fighterBrain_) fighterBrain_->SetEnabled(true);
}

void CustomAI::ChangeCover() {
    // Only raises a request. Defend carries it out on a later update, after OnUpdate has checked
    // the parts and that the enemy is alive.
    isChangingCover_ = true;
    // Stops FindCover from competing with the hop; Defend sets it again when a cover is reached.
    shouldCheckForCover_ = false;
}

void CustomAI::Defend() {
    // The exchange uses up the request, so one timer gives one hop.
    if (std::exchange(isChangingCover_, false)) {
        HopToNextCover();
    } else if (HasReachedCover()) {
        shouldCheckForCover_ = true;
        // Settle switches the brain on, which makes HasReachedCover false, so this runs once per
        // arrival and not on each update.
        Settle();
    }
    // isCalledForCover_ spaces the attempts out; a timer set in FindCover clears it.
    if (shouldCheckForCover_ && !characterMotor_->IsInCover() && !isCalledForCover_) FindCover();

    if (checkPlayerInSight_ && IsPlayerWithin(kAmbushRange) && SeesPlayer()) {
        // Rests this check for a second, so that visibility isn't tested on each update once the
        // player has been seen.
        checkPlayerInSight_ = false;
        fighterBrain_->SetEnabled(true);
        CallAfter(1, &CustomAI::SetCheckPlayerInSight);
    }
}

void CustomAI::HopToNextCover() {
    SetOffForCover();
    if (aiFire_) aiFire_->ToCloseFire();
    const std::optional<float> distance = PlayerDistance();
    float stay = kShortStay;
    if (!distance) {
        aiCover_->ToTakeCover();
    } else if (*distance > kDefenceRange) {
        StartSequence(MoveTowardsPlayer(kAdvance));
    } else {
        aiCover_->ToTakeDefenseCover(player_->position());
        stay = kLongStay;
    }
    // Each hop books the next. At distance 6 it stays 10 seconds; at 15 it advances for 3 of its 7
    // seconds and has 4 left for the cover.
    CallAfter(stay, &CustomAI::ChangeCover);
}

void CustomAI::FindCover() {
    isCalledForCover_ = true;
    SetOffForCover();
    aiCover_->ToTakeCover();
    const bool isPressed = IsPlayerWithin(kDefenceRange) || SeesPlayer();
    // Waits 5 seconds before another attempt with the player near or in sight, otherwise 3.
    CallAfter(isPressed ? kSlowRetry : kQuickRetry, &CustomAI::CheckIfIsInCoverAgain);
}

void CustomAI::SetOffForCover() {
    AllowMovement();
    aiCover_->SetEnabled(true);
    // The brain stays off during the walk; HasReachedCover relies on that to tell an arrival from
    // a fight already under way.
    fighterBrain_->SetEnabled(false);
    aiCover_->ToWalkToCovers();
}

bool CustomAI::HasReachedCover() const {
    return characterMotor_->IsInCover() && aiCover_->enabled() && !fighterBrain_->enabled();
}

void CustomAI::Settle() {
    fighterBrain_->SetEnabled(true);
    // The legs stay off until SetOffForCover allows movement again.
    characterMovement_->SetEnabled(false);
    if (aiFire_ && SeesPlayer()) aiFire_->ToOpenFire();
}

Sequence CustomAI::MoveTowardsPlayer(float wait) {
    // With cover off, HasReachedCover is false, so Defend can't settle the enemy in the middle of
    // its advance.
    aiCover_->SetEnabled(false);
    characterMotor_->CanRun = true;
    huntPlayer();
    co_await Seconds(wait);
    characterMotor_->CanRun = false;
    aiCover_->SetEnabled(true);
    aiCover_->ToWalkToCovers();
    // Tested again because the player may be gone after the wait, or may not have been found at
    // all.
    if (player_) aiCover_->ToTakeCoverAgainst(player_->position());
}

}  // namespace zv::Vantor
