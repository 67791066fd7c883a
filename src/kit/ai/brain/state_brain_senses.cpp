/*
 * Turns what the character sees, and what friends and spawners tell it, into lists of actors and a
 * choice of threat. Messages enter through ReceiveSenses, and the handlers bring the lists up to
 * date before they decide whether the threat changes. Reports go through setThreat, which stores
 * the threat first and only then lets the state machine react. When a threat dies, OnSeeDeath
 * looks for a replacement in the same list of visible actors that the other handlers maintain.
 */
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/brain/state_brain.h"
#include "kit/ai/parts/ai_sight.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

/// Also drops the entries that have been destroyed.
template <class T>
void SetListed(std::vector<Ref<T>>& list, Ref<T> item, bool listed) {
    // Erasing first keeps an item from being listed twice. With a null item and listed false, the
    // call only clears out destroyed entries.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry == item; });
    if (listed) list.push_back(item);
}

}  // namespace

void StateBrain::ReceiveSenses(const Envelope& envelope) {
    envelope.Deliver(Msg::OnSeeActor, this, &StateBrain::OnSeeActor);
    envelope.Deliver(Msg::OnUnseeActor, this, &StateBrain::OnUnseeActor);
    envelope.Deliver(Msg::OnSeeDeath, this, &StateBrain::OnSeeDeath);
    envelope.Deliver(Msg::OnFoundFriend, this, &StateBrain::OnFoundFriend);
    envelope.Deliver(Msg::OnLostFriend, this, &StateBrain::OnLostFriend);
    envelope.Deliver(Msg::OnSpawn, this, &StateBrain::OnSpawn);
    if (const auto* other = envelope.Open(Msg::OnSeenByFriend)) SetListed(friendsThatCanSeeMe_, *other, true);
    if (const auto* other = envelope.Open(Msg::OnUnseenByFriend)) SetListed(friendsThatCanSeeMe_, *other, false);
}

void StateBrain::setThreat(const ThreatReport& report) {
    // Both values are read before SetThreat replaces the threat they describe.
    const bool wasVisible = CanSeeTheThreat();
    const bool isNew = report.actor && report.actor != Threat();
    // A report about anyone else, or one that names no actor, releases the lock.
    if (report.actor != lockedTarget_) lockedTarget_ = nullptr;
    if (report.actor) isInAggressiveMode_ = true;
    hasCheckedIfTheLastKnownPositionIsNearCover_ = false;
    SetThreat(report);

    // Friends hear of a threat when it comes into view or when the actor changes, so a repeated
    // report of the same visible threat sends nothing.
    if (CanSeeTheThreat() && (!wasVisible || isNew)) TellFriendsOfThreat();
    // The threat is stored even while the brain is not running; only the reaction is left out.
    if (!running()) return;
    if (canLeavePosition()) {
        // The chance is drawn only if the character is not alerted. With a chance of 0.3, a draw
        // of 0.2 goes to takeCover and a draw of 0.5 to ReactToThreat.
        const bool bolts = !IsAlerted() && Random().Value() < TakeCoverImmediatelyChance;
        bolts ? setState(takeCover) : ReactToThreat(report);
    }
    if (State() == maintainPosition && isNew) Message(Msg::ToOpenFire);
}

bool StateBrain::Sees(Ref<Actor> other) const {
    return std::ranges::find(visibleActors_, other) != visibleActors_.end();
}

void StateBrain::WatchCivilians() {
    if (HasLiveThreat() || !canSetThreat()) return;
    const auto civilian = std::ranges::find_if(visibleActors_, [&](const Ref<Actor>& other) {
        // The null test comes first because an actor destroyed since the last SetListed is still
        // in the list.
        return other && !IsEnemy(other) && !other->IsAggressive && other->IsAlerted();
    });
    if (civilian != visibleActors_.end()) OnCivilianAlerted(**civilian);
}

void StateBrain::OnCivilianAlerted(const Actor& civilian) {
    // The report pairs the civilian's threat with the civilian's own position, so the fighter
    // learns who the threat is but not where it stands.
    if (civilian.Threat()) setThreat({.actor = civilian.Threat(), .position = civilian.position()});
}

void StateBrain::RefreshThreat() {
    if (CanSeeTheThreat() && sight_) sight_->DoubleCheck(Threat());
    // Counts the seconds without sight of the threat and returns to 0 once it is seen. Visibility
    // is asked again after DoubleCheck, so a change made there counts in the same call.
    invisibleTime_ = CanSeeTheThreat() ? 0 : invisibleTime_ + Time::delta();
    if (CanSeeTheThreat()) Spot(*Threat());
}

void StateBrain::OnSeeActor(Ref<Actor> other) {
    if (!other) return;
    SetListed(visibleActors_, other, true);
    if (!IsEnemy(other)) {
        if (other->IsAggressive) other->object().Send(Msg::OnSeenByFriend, actor());
        return;
    }
    // A live and fresh threat holds the attention against a newcomer, while a stale one gives way
    // to it.
    const bool isBusy = HasLiveThreat() && Threat() != other && IsThreatFresh();
    // A locked target that comes back into view is no change of target.
    if ((canChangeTarget() || other == Threat()) && canSetThreat() && !isBusy) Spot(*other);
}

void StateBrain::OnUnseeActor(Ref<Actor> other) {
    // Runs before the null test, so that news of a destroyed actor still clears its entry.
    SetListed(visibleActors_, other, false);
    if (!other) return;
    if (!IsEnemy(other) && other->IsAggressive) other->object().Send(Msg::OnUnseenByFriend, actor());
    if (other != Threat()) return;
    UnseeThreat();
    OnThreatUnseen();
}

void StateBrain::OnSeeDeath(Ref<Actor> dead) {
    // The dead actor must leave the list before the search below. This also drops destroyed
    // entries, which lets the distance function dereference the rest.
    SetListed(visibleActors_, dead, false);
    if (!dead || dead != Threat()) return;
    RemoveThreat();

    const auto distance = [&](const Ref<Actor>& other) {
        // Friends and the dead count as infinitely far. With a friend at 2, an enemy at 12 and
        // another at 5, the enemy at 5 is nearest; if all are infinite, the test below rejects the
        // result.
        return IsEnemy(other) && other->IsAlive() ? Distance(other->position(), object().position()) : kInfinity;
    };
    const auto nearest = std::ranges::min_element(visibleActors_, {}, distance);
    if (nearest != visibleActors_.end() && distance(*nearest) < kInfinity) return Spot(**nearest);
    if (canLeavePosition()) tryInvestigate() ? setState(investigate) : SearchOrFight();
}

void StateBrain::OnFoundFriend(Ref<Actor> other) {
    const Ref<FighterBrain> brain = other ? other->object().Get<FighterBrain>() : nullptr;
    // A friend already listed is skipped, so its threat is passed on once and not at each repeated
    // message.
    if (!brain || std::ranges::find(friends_, brain) != friends_.end()) return;
    SetListed(friends_, brain, true);
    if (!brain->Threat()) return;
    const bool hasSighting = brain->HasSeenTheEnemy() && brain->IsThreatFresh();
    Message(hasSighting ? Msg::OnFriendFoundEnemy : Msg::OnFriendKnowsEnemy, other);
}

void StateBrain::OnLostFriend(Ref<Actor> other) {
    // A lost actor that is null, or has no FighterBrain, gives a null item, which removes no
    // living friend.
    SetListed(friends_, other ? other->object().Get<FighterBrain>() : nullptr, false);
}

void StateBrain::OnSpawn(Ref<Actor> caller) {
    if (!caller) return setState(trySearch() ? search : patrol);
    const Ref<BaseBrain> brain = caller->object().Get<BaseBrain>();
    // A caller without a brain has no threat to share, so its position alone becomes the report.
    // With no actor in it, setThreat leaves isInAggressiveMode_ as it was.
    if (!brain) return setThreat({.position = caller->position()});
    ThreatReport report = brain->PassOnThreat();
    report.isActual = true;
    report.isVisibleByFriends = false;
    setThreat(report);
}

}  // namespace zv::Kelvro
