/*
 * Calls nearby friends to gather round this character when a trigger fires. Regroup collects and
 * limits the friends, then messages them, passing itself along so that they can ask about the
 * centre and the taken positions. The health, proximity and company triggers go through
 * RegroupOnceWhile, which fires when a condition becomes true; a retreat message calls Regroup
 * directly.
 */
#include "kit/ai/parts/ai_regrouper.h"

#include "kit/actors/ai_communication.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/brain/base_brain.h"
#include "kit/ai/parts/ai_movement.h"

namespace zv::Kelvro {

void AIBaseRegrouper::Regroup() {
    const Ref<Actor> actor = object().Get<Actor>();
    if (!actor) return;
    takenPositions_.clear();
    AIUtil::FindActors(friends_, actor->position(), CallDistance, actor);
    std::erase_if(friends_, [&](const Ref<Actor>& other) {
        return other->Side != actor->Side || Distance(other->position(), actor->position()) >= CallDistance;
    });
    // A negative Limit has to become 0, because resize takes an unsigned size. With a Limit of 3,
    // the first three of five stay, in the order found.
    if (std::ssize(friends_) > Limit) friends_.resize(std::max(Limit, 0));

    // All give up their spots before any looks for a new one.
    const std::vector<Ref<Actor>> called = friends_;
    // Looping over the copy keeps a handler that changes friends_ from upsetting the loop.
    for (const Ref<Actor>& other : called) other->object().Send(Msg::ToLeaveCover);
    for (const Ref<Actor>& other : called) other->object().Send(Msg::ToRegroupAround, this);
}

Ref<BaseBrain> AIBaseRegrouper::Brain() const {
    return object().Get<BaseBrain>();
}

Vec3 AIBaseRegrouper::Centre() const {
    const Ref<AIMovement> movement = object().Get<AIMovement>();
    return movement ? movement->Destination() : object().position();
}

bool AIBaseRegrouper::IsPositionTaken(Vec3 position, float threshold) const {
    return std::ranges::any_of(takenPositions_, [&](Vec3 taken) { return Distance(taken, position) < threshold; });
}

void AIBaseRegrouper::RegroupOnceWhile(bool condition) {
    // The exchange stands first so that the state is stored on every call. False, true, true,
    // false, true regroups twice.
    if (!std::exchange(wasTriggered_, condition) && condition) Regroup();
}

void AIRegrouperHealth::OnUpdate() {
    const Ref<Actor> actor = object().Get<Actor>();
    RegroupOnceWhile(actor && actor->Threat() && actor->HealthFraction() <= Health);
}

void AIRegrouperProximity::Receive(const Envelope& envelope) {
    if (const Vec3* threat = envelope.Open(Msg::OnThreatPosition); threat && running()) {
        // The trigger is armed again only by a message that puts the threat beyond Distance.
        RegroupOnceWhile(zv::Distance(*threat, object().position()) <= Distance);
    }
}

void AIRegrouperCompany::OnUpdate() {
    const Ref<AICommunication> company = object().Get<AICommunication>();
    RegroupOnceWhile(company && Brain() && Brain()->HasSeenTheEnemy() && company->FriendCount() <= TriggerCount);
}

void AIRegrouperRetreat::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnRetreat) && running()) Regroup();
}

}  // namespace zv::Kelvro
