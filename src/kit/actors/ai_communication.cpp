/*
 * Keeps each character's list of living friends on its own side, refreshed at jittered intervals
 * while that character is alive. A pass drops stale entries first and then searches for new ones.
 * Both steps also edit the other character's list, so whichever of the two updates first settles
 * the friendship for both. Messages go out only when a list really changes.
 */
#include "kit/actors/ai_communication.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/common/scratch.h"

namespace zv::Kelvro {
namespace {

/// Keeps a squad from searching in the same frame.
constexpr float kDelaySpread = 0.2f;

}  // namespace

Ref<AICommunication> AICommunication::get(Ref<Actor> actor) {
    return actor ? actor->object().Get<AICommunication>() : nullptr;
}

void AICommunication::OnCreate() {
    actor_ = object().Get<Actor>();
}

void AICommunication::OnUpdate() {
    if (!actor_ || !actor_->IsAlive()) return;
    wait_ -= Time::delta();
    if (wait_ > 0) return;
    // With the default delay of 0.2, the next pass comes 0.16 to 0.24 seconds later.
    wait_ = UpdateDelay * Random().Range(1 - kDelaySpread, 1 + kDelaySpread);
    DropDistantFriends();
    FindNewFriends();
}

bool AICommunication::IsWithinReach(const Actor& other) const {
    return other.IsAlive() && zv::Distance(other.position(), object().position()) < Distance;
}

void AICommunication::DropDistantFriends() {
    std::erase(friends_, nullptr);
    // Forget erases from friends_, so the loop has to walk a copy.
    Scratch<Ref<Actor>> previous;
    *previous = friends_;
    for (const Ref<Actor>& other : *previous) {
        if (!other || IsWithinReach(*other)) continue;
        Forget(other);
        if (const Ref<AICommunication> theirs = get(other)) theirs->Forget(actor_);
    }
}

void AICommunication::FindNewFriends() {
    Scratch<Ref<Actor>> nearby;
    AIUtil::FindActors(*nearby, object().position(), Distance, actor_);
    for (const Ref<Actor>& other : *nearby) {
        // The search counts bodies that touch the sphere, but friendship goes by position. Without
        // the second test, a character on the rim would be befriended and dropped again on each
        // pass.
        if (!other || other->Side != actor_->Side || !IsWithinReach(*other)) continue;
        const Ref<AICommunication> theirs = get(other);
        if (!theirs) continue;
        Befriend(other);
        theirs->Befriend(actor_);
    }
}

void AICommunication::Befriend(Ref<Actor> other) {
    if (std::ranges::count(friends_, other) > 0) return;
    friends_.push_back(other);
    Message(Msg::OnFoundFriend, other);
}

void AICommunication::Forget(Ref<Actor> other) {
    if (std::erase(friends_, other) > 0) Message(Msg::OnLostFriend, other);
}

}  // namespace zv::Kelvro
