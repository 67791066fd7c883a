/*
 * Decides what a fighter does at the moment it enters a state: Open sets the speed, then sends the
 * messages that move, arm and aim the character. Entries into a fight also engage the threat and
 * raise the alarm. An entry that cannot stand, such as fighting in cover without a cover, switches
 * to another state at once. States that Open does not list go to StateBrain. OnStateEntered and
 * Alarm report the change to the rest of the character.
 */
#include "kit/ai/brain/fighter_core.h"
#include "kit/ai/search/search_points.h"
#include "kit/cover/cover.h"

namespace zv::Kelvro {

using enum FighterState;

FighterState FighterCore::StartState() const {
    switch (Start.Mode) {
        case AIStartMode::alerted: return idleButAlerted;
        case AIStartMode::searchAround:
        case AIStartMode::searchPosition: return search;
        case AIStartMode::investigate: return investigate;
        default: return StateBrain::StartState();
    }
}

void FighterCore::Open(FighterState state) {
    ApplySpeed(state);
    const Vec3 threat = LastKnownThreatPosition();
    switch (state) {
        case idleButAlerted:
            Message(Msg::ToArm);
            Message(Msg::ToStopMoving);
            Message(Msg::ToScan);
            return;
        case standAndFight:
            Message(Msg::ToStopMoving);
            EngageThreat();
            return Alarm();
        case keepCloseTo:
            Message(Msg::ToRunTo, keepCloseTo_.Position);
            EngageThreat();
            return Alarm();
        case fightInCover:
            if (!actor()->Cover()) return setState(takeCover);
            EngageThreat();
            return Alarm();
        case hideInCover:
            Message(Msg::ToCloseFire);
            Message(Msg::ToStopAiming);
            if (!actor()->Cover()) setState(retreatToCover);
            return;
        case avoidAndFight:
            Message(Msg::ToRunFrom, threat);
            EngageThreat();
            return Alarm();
        case runAway: Message(Msg::ToRunFrom, threat); return Alarm();
        case avoidGrenade:
            Message(Msg::ToCloseFire);
            Message(Msg::ToSprintFrom, avoidedGrenade_.Position);
            return Alarm();
        case circle:
            EngageThreat();
            Message(Msg::ToCircle, threat);
            return Alarm();
        case assault:
            EngageThreat();
            Message(Msg::ToStartAssault, threat);
            return Alarm();
        case flee:
            Message(Msg::ToCloseFire);
            Message(Msg::ToLeaveCover);
            Message(Msg::ToStartFleeing, threat);
            Message(Msg::OnScared);
            return Alarm();
        case maintainPosition: return OpenMaintainPosition();
        case search: return OpenSearch();
        case investigate: return OpenInvestigate();
        case call: return OpenCall();
        case process: return OpenProcess();
        default: return StateBrain::Open(state);
    }
}

void FighterCore::OnStateEntered() {
    // The exchange stores the new value and yields the old one, so OnAlerted goes out only on the
    // step from calm to alerted: not between two alerted states, but again after a calm spell.
    if (!std::exchange(wasAlerted_, IsAlerted()) && wasAlerted_) Message(Msg::OnAlerted);
}

void FighterCore::Alarm() {
    // The flag stays set, so later alarms send nothing.
    if (!std::exchange(wasAlarmed_, true)) Message(Msg::OnAlarmed);
}

void FighterCore::EngageThreat() {
    Message(Msg::ToArm);
    // Aiming comes before ToOpenFire, so that the character is already told where to point when
    // fire opens.
    turnAndAimAtTheThreat();
    Message(Msg::ToOpenFire);
}

void FighterCore::OpenMaintainPosition() {
    // Clears the arrival time of an earlier stay, which would otherwise count for the new one.
    post_.reachedAt.reset();
    Message(Msg::ToRunTo, post_.position);
    if (Threat()) {
        EngageThreat();
    } else {
        Message(Msg::ToArm);
        Message(Msg::ToFaceWalkDirection);
    }
    Alarm();
    if (post_.indefinitely) Message(Msg::OnHoldPosition, post_.position);
}

void FighterCore::OpenSearch() {
    if (!Threat()) {
        // Start.Position serves only while previousState_ is none; other searches without a threat
        // go through SearchWithoutThreat, which a leaf may override.
        previousState_ == none&& Start.Mode == AIStartMode::searchPosition ? SearchAt(Start.Position, false)
                                                                           : SearchWithoutThreat();
    } else if (ThreatCover()) {
        Message(Msg::ToSearchAt, {.Position = LastKnownThreatPosition(), .Normal = -ThreatCover()->Forward()});
    } else {
        SearchAt(LastKnownThreatPosition(), true);
    }
    Message(Msg::ToArm);
    if (isInDarkness_) Message(Msg::ToLight);
    Message(Msg::ToStartAiming);
    Message(Msg::OnSearch);
}

void FighterCore::SearchWithoutThreat() {
    Message(Msg::ToSearch);
}

void FighterCore::SearchAt(Vec3 position, bool requiresReaching) {
    // A fighter at (10, 0, 0) searching at (4, 0, 0) gets the normal (1, 0, 0), which faces the
    // side it comes from.
    const Vec3 towardsMe = Normalized(object().position() - position);
    Message(Msg::ToSearchAt, {.Position = position, .Normal = towardsMe, .RequiresReaching = requiresReaching});
}

void FighterCore::OpenInvestigate() {
    const bool hasStartLead = Start.Mode == AIStartMode::investigate;
    // A start lead has a place but no actor. It is stored first because the aiming below and
    // ToInvestigatePosition both use LastKnownThreatPosition.
    if (hasStartLead && !HasSeenTheEnemy()) SetThreat({.position = Start.Position, .time = 0});
    Message(Msg::ToArm);
    if (isInDarkness_) Message(Msg::ToLight);
    turnAndAimAtTheThreat();
    Message(Msg::ToStartAiming);
    Message(Msg::ToCloseFire);

    // Without a known actor the three threat tests are all false, so only a start lead keeps it
    // investigating.
    if (!ThreatCover() && !HasSeenTheEnemy() && !HasHeardTheEnemy() && !hasStartLead) return SearchOrFight();
    // It keeps the enemy's head down on its way to a cover it saw them take.
    if (ThreatCover() && IsActualThreatPosition() && HasSeenTheEnemy()) {
        // Takes back any ToLight and the ToCloseFire sent above.
        Message(Msg::ToHideFlashlight);
        Message(Msg::ToArm);
        Message(Msg::ToOpenFire);
    }
    Message(Msg::ToInvestigatePosition, LastKnownThreatPosition());
}

void FighterCore::OpenCall() {
    Message(Msg::ToHideFlashlight);
    Message(Msg::ToDisarm);
    Message(Msg::ToTakeRadio);
    // When the call is not taken up there is nothing to wait for, so it goes back at once.
    if (!Ask(Envelope(Msg::ToCall), Msg::CallResponse)) GoBack();
}

void FighterCore::OpenProcess() {
    Message(Msg::ToStopMoving);
    // A process without fighting only stops the character: no weapon is drawn and no alarm raised.
    if (!isCombatProcess_) return;
    Threat() ? EngageThreat() : Message(Msg::ToArm);
    Alarm();
}

}  // namespace zv::Kelvro
