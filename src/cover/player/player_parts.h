#pragma once

#include "cover/told_cover_taker.h"
#include "kit/ai/brain/state_brain.h"

// The AI parts that work the player's body between fights.
namespace zv::DrumelCoverSystem {

/// Keeps the player on the route, and never picks a fight.
class FighterBrainForPlayer : public Behaviour<FighterBrainForPlayer, Kelvro::StateBrain> {};

/// Obeys the brain like the kit's taker, and goes to some lengths to get into a cover that it has been told.
class AICoverForPlayer : public Behaviour<AICoverForPlayer, ToldCoverTaker> {
public:
    /// The next search against a threat takes the nearest place, unjudged.
    bool isTakeCoverAgainstCalledSpecifically = false;

private:
    void Receive(const Envelope& envelope) override;
    void Search(TakeMode mode) override;
    void TakeToldCover(Kelvro::Cover& cover);
    Kelvro::CoverItem FindPlaceAgain(Kelvro::Cover& cover);

    int noOfFailedAttemptsToTakeCover_ = 0;
};

/// On during fights: blocks the input and puts the player back whenever they have left the cover.
class CoverChecker : public Behaviour<CoverChecker, Kelvro::AIBase> {
private:
    void OnUpdate() override;
    void PushBack();
    void Release();
    void CheckIfIsInCoverAgain() { isCalledForCover_ = false; }

    bool isCalledForCover_ = false;
};

}  // namespace zv::DrumelCoverSystem
