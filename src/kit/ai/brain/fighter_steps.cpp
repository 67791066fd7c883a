/*
 * Runs one frame of a fighter's current state: StepState picks a step by state_, and the step
 * aims, fires, throws grenades or asks for another state once its time is up or its condition is
 * met. A step changes state by request, so state_ and stateTime_ stay as they are until the next
 * frame, and a later request in the same step replaces an earlier one. The cover steps also read
 * coverSearch_, which messages from the character's parts set, and share regrouper_ with the
 * orders that start a search.
 */
#include "kit/ai/brain/fighter_core.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

constexpr float kBackOffSeconds = 2;
constexpr float kRunAwaySeconds = 8;
constexpr float kCoveringFireSeconds = 2.5f;
/// It goes this much of the way into a circle that it must keep to, so as not to hover on the rim.
constexpr float kWellInside = 0.9f;
constexpr float kPostRadius = 1;

}  // namespace

void FighterCore::StepState() {
    // canLeavePosition is false for an indefinite post, so a fighter holding one skips
    // findGrenades.
    if (canLeavePosition()) findGrenades();
    switch (state_) {
        case standAndFight: return StepStandAndFight();
        case keepCloseTo: return StepKeepCloseTo();
        case maintainPosition: return StepMaintainPosition();
        case takeCover:
        case takeDefenseCover: return StepTakeCover();
        case switchCover: return StepSwitchCover();
        case retreatToCover: return StepRetreatToCover();
        case fightInCover: return StepFightInCover();
        case hideInCover: return StepHideInCover();
        case avoidAndFight: return StepAvoidAndFight();
        case circle: return StepCircle();
        case runAway:
            Message(Msg::ToFaceWalkDirection);
            if (stateTime_ > kRunAwaySeconds) ResumeFight();
            return;
        case assault:
            turnAndAimAtTheThreat();
            checkInvestigationManageFireAndSetTheState({.checkTime = false});
            return;
        case investigate:
            // Fire may stay open for the first 2.5 seconds of an investigation; after that it is
            // closed on every frame.
            if (stateTime_ > kCoveringFireSeconds) SetFireOpen(false);
            return;
        case process:
            if (isCombatProcess_) turnAndAimAtTheThreat();
            [[fallthrough]];
        default: return StateBrain::StepState();
    }
}

void FighterCore::StepStandAndFight() {
    if (stateTime_ >= StandDuration) {
        // With the default settings, two seconds of standing end with takeCover passed to
        // AssaultOr if the threat is 7 away, and circle if it is 5 away. Exactly 6 counts as near.
        AssaultOr(ThreatDistance() > DistanceToGoToCoverFromStandOrCircle ? takeCover : circle);
    } else {
        turnAndAimAtTheThreat();
        if (!failedToAvoidInThisState_) {
            checkAllySpacingAndMoveIfNeeded();
            checkAvoidanceAndSetTheState();
        }
    }
    // This runs after the timed choice above too, and a state it asks for then replaces that
    // choice, as the last request of a frame wins.
    checkInvestigationManageFireAndSetTheState({});
    checkAndThrowGrenade();
}

void FighterCore::StepKeepCloseTo() {
    // With a Distance of 10 the state goes on until the fighter is nearer than 9. ToKeepCloseTo
    // leaves alone a fighter within the full 10, so one standing at 9.5 is not sent in, yet one
    // already on its way does not stop there.
    if (Distance(object().position(), keepCloseTo_.Position) < keepCloseTo_.Distance * kWellInside) {
        takeCoverOrAssault();
    } else {
        turnAndAimAtTheThreat();
        if (!failedToAvoidInThisState_) checkAvoidanceAndSetTheState();
    }
    checkAndThrowGrenade();
}

void FighterCore::StepMaintainPosition() {
    // Left set, the regrouper would tie the next search for cover to itself in OpenTakeCover.
    regrouper_ = nullptr;
    if (!post_.reachedAt && Distance(object().position(), post_.position) < kPostRadius) {
        post_.reachedAt = stateTime_;
        Message(Msg::ToCrouch);
    }
    // The wait is counted from arrival, not from entering the state: reached at 3 seconds with a
    // duration of 5, the post is left after 8. A post not yet reached has no time limit.
    if (!post_.indefinitely && post_.reachedAt && stateTime_ > *post_.reachedAt + post_.duration) {
        takeCoverOrAssault();
    } else if (Threat()) {
        if (checkInvestigationManageFireAndSetTheState({})) {
            SetFireOpen(false);
            RemoveThreat();
        } else {
            turnAndAimAtTheThreat();
        }
        if (!failedToAvoidInThisState_ && !post_.indefinitely) checkAvoidanceAndSetTheState();
    }
    checkAndThrowGrenade();
}

void FighterCore::StepTakeCover() {
    // Failure is handled before regrouper_ is cleared, because GiveUpOnCover needs it to try for a
    // post nearby.
    if (coverSearch_ == CoverSearchResult::failed) return GiveUpOnCover();
    if (coverSearch_ == CoverSearchResult::running) return;
    regrouper_ = nullptr;
    // The flag is taken down as it is read, so arming and opening fire are ordered once per
    // search, on the first step after cover is found.
    if (std::exchange(isLookingForCover_, false)) {
        Message(Msg::ToArm);
        Message(Threat() ? Msg::ToOpenFire : Msg::ToFaceWalkDirection);
    }
    FightOnTheWay();
}

void FighterCore::StepSwitchCover() {
    if (coverSearch_ == CoverSearchResult::running) return;
    if (coverSearch_ == CoverSearchResult::failed) {
        if (CanSeeTheThreat() || actor()->Cover()) return fightOrRunAway();
        return setState(tryInvestigate() ? investigate : takeCover);
    }
    if (std::exchange(isLookingForCover_, false)) {
        Message(Msg::ToArm);
        if (Threat()) Message(Msg::ToOpenFire);
        Message(Msg::OnCoverSwitch);
    }
    FightOnTheWay();
}

void FighterCore::FightOnTheWay() {
    // Somebody who has never had a threat has nowhere to aim, and keeps looking where it runs.
    if (Threat()) turnAndAimAtTheThreat();
    checkAvoidanceAndSetTheState();
    checkInvestigationManageFireAndSetTheState({.checkVisibility = false});
}

void FighterCore::StepRetreatToCover() {
    if (coverSearch_ == CoverSearchResult::failed) return GiveUpOnCover();
    if (coverSearch_ == CoverSearchResult::found) regrouper_ = nullptr;
    // Unlike StepTakeCover, this does not wait for the search: the fighter faces the threat and
    // checks avoidance while the search still runs.
    turnAndAimAtTheThreat();
    checkAvoidanceAndSetTheState();
}

void FighterCore::GiveUpOnCover() {
    if (regrouper_) {
        // One round of tries: if there is no room by the regrouper either, the next frame fights on without it.
        ToFindAndMaintainPosition(regrouper_);
        regrouper_ = nullptr;
    } else {
        HasLiveThreat() ? AssaultOr(circle) : setState(idleButAlerted);
    }
}

void FighterCore::StepFightInCover() {
    turnAndAimAtTheThreat();
    if (!actor()->Cover()) {
        setState(takeCover);
    } else if (stateTime_ > CoverSwitchWait) {
        setState(switchCover);
    }
    checkAvoidanceAndSetTheState();
    checkAllySpacingAndMoveIfNeeded();
    checkInvestigationManageFireAndSetTheState({});
    checkAndThrowGrenade();
}

void FighterCore::StepHideInCover() {
    // Either check may have asked for a state, and coming up to fight afterwards would replace
    // that request, so a true answer ends the step.
    if (checkAvoidanceAndSetTheState() || checkAllySpacingAndMoveIfNeeded()) return;
    // With no threat it stays hidden, however long it has waited.
    if (stateTime_ > Retreat.HideDuration && Threat()) setState(fightInCover);
}

void FighterCore::StepAvoidAndFight() {
    turnAndAimAtTheThreat();
    // Avoidance is not checked anew until two seconds have passed; the fight then resumes if there
    // is nothing left to avoid.
    if (stateTime_ > kBackOffSeconds && !checkAvoidanceAndSetTheState()) ResumeFight();
    checkInvestigationManageFireAndSetTheState({});
}

void FighterCore::StepCircle() {
    if (stateTime_ >= CircleDuration) {
        return ThreatDistance() > DistanceToGoToCoverFromStandOrCircle ? takeCoverOrAssault() : fightOrRunAway();
    }
    turnAndAimAtTheThreat();
    checkAvoidanceAndSetTheState();
    checkInvestigationManageFireAndSetTheState({});
}

// When neither firing nor assaulting is possible, no state is requested. The callers' time limits
// are already past, so they try again on the next frame.
void FighterCore::ResumeFight() {
    if (tryFire()) {
        setState(standAndFight);
    } else if (tryAssault()) {
        setState(assault);
    }
}

}  // namespace zv::Kelvro
