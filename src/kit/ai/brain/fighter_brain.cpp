/*
 * Fits the shared fighting brain to the running mode and to friends under fire. In flag protection
 * it hunts or searches at the start position where FighterCore would give up or search at large.
 * When a friend is hit, the brain may take over that friend's threat, as exactly as its own view
 * and distance allow.
 */
#include "kit/ai/brain/fighter_brain.h"

#include "foundation/modes/mode_manager.h"

namespace zv::Kelvro {
namespace {

bool IsAfterFlag() {
    return IsRunning(ModeKind::FlagProtection);
}

}  // namespace

void FighterBrain::Receive(const Envelope& envelope) {
    FighterCore::Receive(envelope);
    if (actor()) envelope.Deliver(Msg::OnFriendHit, this, &FighterBrain::OnFriendHit);
}

void FighterBrain::ChooseHuntTarget() {
    if (IsRunning(ModeKind::Story, ModeKind::Maze)) {
        // The player's exact position, without HuntScatter; searchPosition lets a search that
        // opens as the first state go straight there.
        Start.Position = RunningMode()->playerPosition();
        Start.Mode = AIStartMode::searchPosition;
    } else if (IsAfterFlag() && RunningMode()->defendedFlag()) {
        Start.Position = RunningMode()->defendedFlag()->position() + HuntScatter() + kUp;
    } else {
        FighterCore::ChooseHuntTarget();
    }
}

void FighterBrain::GiveUpFight() {
    IsAfterFlag() ? Hunt() : FighterCore::GiveUpFight();
}

void FighterBrain::SearchWithoutThreat() {
    IsAfterFlag() ? SearchAt(Start.Position, true) : FighterCore::SearchWithoutThreat();
}

void FighterBrain::OnPointInvestigated(Vec3 position) {
    if (!IsAfterFlag()) return FighterCore::OnPointInvestigated(position);
    Message(Msg::ToInvestigatePosition, LastKnownThreatPosition());
}

void FighterBrain::OnFriendHit(Ref<Actor> other) {
    const Ref<FighterBrain> brain = BrainOfFriend(other);
    const Ref<Actor> attacker = brain ? brain->Threat() : nullptr;
    if (!IsEnemy(attacker) || !MindsAggressors() || !canChangeTarget()) return;
    if (Sees(attacker)) return Spot(*attacker);
    if (Distance(object().position(), attacker->position()) >= GuessDistance) {
        return guessThreat(attacker, attacker->position(), false);
    }
    // Sighting fills in the attacker's position and cover but also marks it visible. That is
    // cleared, since this brain does not see it, and the friend's own view is recorded instead.
    ThreatReport report = ThreatReport::Sighting(*attacker);
    report.isVisible = false;
    report.isVisibleByFriends = brain->CanSeeTheThreat();
    setThreat(report);
}

}  // namespace zv::Kelvro
