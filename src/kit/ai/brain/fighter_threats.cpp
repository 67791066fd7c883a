/*
 * Turns orders, sounds, hits and word from friends into threat reports, and chooses a state in
 * response. Reports go through setThreat; distant sounds and distant unseen attackers pass through
 * guessThreat first, which blurs the position. Between friends a message carries just its sender:
 * the receiver looks up the sender's brain, weighs what it knows against its own knowledge and
 * takes the threat over with PassOnThreat. Through canChangeTarget, lockedTarget_ keeps a live
 * target from being swapped because of a noise or a hit.
 */
#include "kit/actors/ai_util.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/common/util.h"
#include "kit/health/character_health.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

/// A guess with less error than this is the truth.
constexpr float kExactGuess = 0.25f;
constexpr float kLeastErrorShare = 0.25f;
constexpr int kGuessAttempts = 6;
constexpr float kSameFloor = 0.2f;
/// Seconds between ducking and coming up again, so that a burst does not make it bob.
constexpr float kLeastPeek = 0.5f;
/// Seconds by which a friend's sighting must be newer to be news.
constexpr float kNewerSighting = 0.1f;

}  // namespace

void FighterCore::ToAttack(Ref<Actor> target) {
    if (!target) return;
    // The lock is set before Spot, so whatever Spot leads to already finds the target locked.
    lockedTarget_ = target;
    Spot(*target);
    // An order to attack ends even an indefinite post.
    if (State() == maintainPosition) takeCoverOrAssault();
}

// A threat given by order counts as visible and exact, whatever the fighter itself sees.
void FighterCore::ToSetThreat(const Kelvro::Threat& threat) {
    lockedTarget_ = threat.Actor;
    setThreat({.actor = threat.Actor, .position = threat.Position, .isVisible = true, .isActual = true});
}

void FighterCore::TellFriendsOfThreat() {
    std::vector<Ref<Actor>> listeners = friendsThatCanSeeMe_;
    for (const Ref<FighterBrain>& brain : friends_) {
        // A friend may be both in friendsThatCanSeeMe_ and in friends_; the lookup keeps it from
        // being told twice.
        if (brain && std::ranges::find(listeners, brain->actor()) == listeners.end())
            listeners.push_back(brain->actor());
    }
    for (const Ref<Actor>& listener : listeners) {
        if (listener) listener->object().Send(Msg::OnFriendFoundEnemy, actor());
    }
}

void FighterCore::ReactToThreat(const ThreatReport& report) {
    const bool isInvestigating = State() == investigate;
    // Search is let through by name, because it counts as alerted while there is a threat.
    if (!isInvestigating && State() != search && IsAlerted()) return;
    // A guess just moves the point to investigate; an exact report goes on to the choices below.
    if (isInvestigating && !report.isActual) return Message(Msg::ToInvestigatePosition, report.position);
    if (report.isVisible) return fightOrRunAway();
    if (report.isVisibleByFriends || !tryInvestigate()) return takeCoverOrAssault();
    // A request for investigate would be dropped when it is already the state, so a fresh lead
    // gets its own handler.
    isInvestigating ? OnFreshLead() : setState(investigate);
}

void FighterCore::OnThreatUnseen() {
    // The condition groups as "not in cover and tryInvestigate", so for a threat in cover the
    // question is not even asked.
    if (State() == standAndFight) !ThreatCover() && tryInvestigate() ? setState(investigate) : takeCoverOrAssault();
}

// If all six tries fail, the report keeps the true position but is still marked as not actual.
void FighterCore::guessThreat(Ref<Actor> threat, Vec3 position, bool isHeard) {
    const float error = Approximation.Get(Distance(object().position(), position));
    ThreatReport report{.actor = threat, .position = position, .isHeard = isHeard, .isActual = error < kExactGuess};
    for (int attempt = 0; attempt < kGuessAttempts && !report.isActual; ++attempt) {
        const Vec3 direction = Util::HorizontalVector(Random().Range(0.0f, 360.0f));
        // An error of 4 aims the guess 1 to 4 away from the true position. The height test then
        // keeps it off other floors.
        Vec3 guess = position + direction * Random().Range(error * kLeastErrorShare, error);
        if (AIUtil::GetClosestStandablePosition(guess) && std::abs(guess.y - position.y) < kSameFloor) {
            report.position = guess;
            break;
        }
    }
    setThreat(report);
}

void FighterCore::OnAlert(const GeneratedAlert& alert) {
    if (!actor() || !canChangeTarget() || !alert.Actor || alert.Actor == actor()) return;
    IsEnemy(alert.Actor) ? HearEnemy(alert) : HearFriend(alert);
}

// Word from a friend counts when the fighter's own knowledge is missing or stale. A friend with a
// brain must see its threat at that moment; one without a brain can still point to a place by a
// hostile alert, which gives a threat position with no actor.
void FighterCore::HearFriend(const GeneratedAlert& alert) {
    if (HasLiveThreat() && IsThreatFresh()) return;
    if (const Ref<BaseBrain> brain = alert.Actor->object().Get<BaseBrain>()) {
        if (!brain->CanSeeTheThreat()) return;
        setThreat({.actor = brain->Threat(), .position = alert.Position, .isVisibleByFriends = true});
    } else if (alert.IsHostile) {
        setThreat({.position = alert.Position});
    }
}

void FighterCore::HearEnemy(const GeneratedAlert& alert) {
    if (!alert.Actor->IsAlive() || CanSeeTheThreat()) return;
    // A direct alert by the very threat it is after gets through even while its knowledge is
    // fresh, so the position can be updated.
    const bool givesThreatAway = alert.Actor == Threat() && alert.IsDirect;
    if (HasLiveThreat() && IsThreatFresh() && !givesThreatAway) return;
    // At the default GuessDistance, a sound from 30 away is guessed and one from 29 is taken at
    // its own position.
    if (Distance(object().position(), alert.Position) >= GuessDistance) {
        guessThreat(alert.Actor, alert.Position, true);
    } else {
        setThreat({.actor = alert.Actor, .position = alert.Position, .isHeard = true});
    }
}

void FighterCore::OnHit(const Hit& hit) {
    const Ref<Actor> attacker = hit.Attacker ? hit.Attacker->Get<Actor>() : nullptr;
    if (IsEnemy(attacker) && MindsAggressors() && canChangeTarget()) {
        const bool isNear = Distance(object().position(), attacker->position()) < GuessDistance;
        // With the default 30, an unseen attacker 20 away is still spotted, while an unseen one 40
        // away is guessed.
        Sees(attacker) || isNear ? Spot(*attacker) : guessThreat(attacker, attacker->position(), true);
    }
    // This comes after the reaction to the attacker so that a retreat, requested last, wins over
    // the state that the reaction asked for.
    RetreatIfHurt();
    // The loop runs over a copy, so a change to friends_ while messages are handled cannot upset
    // it.
    for (const Ref<FighterBrain>& brain : std::vector(friends_)) {
        if (brain) brain->Message(Msg::OnFriendHit, actor());
    }
}

void FighterCore::RetreatIfHurt() {
    const Ref<CharacterHealth> health = object().Get<CharacterHealth>();
    if (!health || health->Health > Retreat.Health || State() == flee) return;
    // A plain setState, so further hits on the run do not restart the retreat.
    if (!actor()->Cover() && canLeavePosition()) return setState(retreatToCover);
    if (!HasLiveThreat() || stateTime_ <= kLeastPeek) return;
    // Restart leaves state_ alone until the next frame, so the second test cannot undo the first:
    // one hit takes the fighter from fighting to hiding or back, not through both.
    if (state_ == fightInCover) Restart(hideInCover);
    if (state_ == hideInCover) Restart(fightInCover);
}

void FighterCore::OnFriendKnowsEnemy(Ref<Actor> other) {
    const Ref<FighterBrain> brain = BrainOfFriend(other);
    if (!brain || !brain->Threat() || !canSetThreat() || (Threat() && !HasLiveThreat())) return;
    // Skipping ForgottenThreat keeps a friend from handing back a threat that this fighter has
    // given up.
    if (brain->Threat() != Threat() && brain->Threat() != ForgottenThreat()) setThreat(brain->PassOnThreat());
}

void FighterCore::OnFriendFoundEnemy(Ref<Actor> other) {
    const Ref<FighterBrain> brain = BrainOfFriend(other);
    if (!brain || !brain->HasSeenTheEnemy() || !brain->IsActualThreatPosition()) return;
    if (CanSeeTheThreat() || !canSetThreat()) return;
    // Two exact sightings are compared by freshness alone: the friend's counts if the fighter's
    // own is stale and the friend's is not. Otherwise the later one needs a margin: against a
    // threat last seen at 10.0 seconds, 10.05 is no news and 10.2 is.
    const bool isNews = HasSeenTheEnemy() && IsActualThreatPosition()
                            ? !IsThreatFresh() && brain->IsThreatFresh()
                            : brain->LastSeenThreatTime() > LastSeenThreatTime() + kNewerSighting;
    if (!HasLiveThreat() || isNews) setThreat(brain->PassOnThreat());
}

Ref<FighterBrain> FighterCore::BrainOfFriend(Ref<Actor> other) const {
    return other && !IsEnemy(other) ? other->object().Get<FighterBrain>() : nullptr;
}

}  // namespace zv::Kelvro
