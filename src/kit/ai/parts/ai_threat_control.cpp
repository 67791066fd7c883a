/*
 * Gathers what messages tell of enemies into two lists, those in view and those remembered with a
 * place and a time, and sends on at most one choice each frame. A living override comes first,
 * then the leader's target if that is the priority, and otherwise the candidate of least cost. An
 * enemy passes through `Forget` before it is added to either list, so it does not stand in both.
 */
#include "kit/ai/parts/ai_threat_control.h"

#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/extras/ai_formation.h"

namespace zv::Kelvro {
namespace {

// How much nearer, or weaker, another enemy must be before it changes its mind.
constexpr float kDistanceMargin = 0.2f;
constexpr float kHealthMargin = 1;

bool IsAlive(const Ref<Actor>& actor) {
    return actor && actor->IsAlive();
}

}  // namespace

void AIThreatControl::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToOverrideThreat, this, &AIThreatControl::ToOverrideThreat);
    envelope.Deliver(Msg::ToSetThreatReference, this, &AIThreatControl::ToSetThreatReference);
    envelope.Deliver(Msg::OnSeeActor, this, &AIThreatControl::OnSeeActor);
    envelope.Deliver(Msg::OnUnseeActor, this, &AIThreatControl::OnUnseeActor);
    envelope.Deliver(Msg::OnSeeDeath, this, &AIThreatControl::Forget);
    envelope.Deliver(Msg::OnFriendFoundEnemy, this, &AIThreatControl::OnFriendFoundEnemy);
}

void AIThreatControl::OnSeeActor(Ref<Actor> other) {
    const Ref<Actor> actor = object().Get<Actor>();
    if (!actor || !other || other->Side == actor->Side) return;
    Forget(other);
    visible_.push_back(other);
}

void AIThreatControl::OnUnseeActor(Ref<Actor> other) {
    if (other && std::erase(visible_, other) > 0) Remember(other, other->position());
}

void AIThreatControl::OnFriendFoundEnemy(Ref<Actor> other) {
    const Ref<BaseBrain> brain = other ? other->object().Get<BaseBrain>() : nullptr;
    // An enemy in its own view is left alone, because `Remember` would take it off `visible_` and
    // put second-hand knowledge in its place.
    if (!brain || !brain->Threat() || std::ranges::count(visible_, brain->Threat()) > 0) return;
    Remember(brain->Threat(), brain->LastKnownThreatPosition());
}

void AIThreatControl::Forget(Ref<Actor> other) {
    std::erase(visible_, other);
    std::erase_if(memory_, [&](const ActorMemory& memory) { return memory.Actor == other; });
}

void AIThreatControl::Remember(Ref<Actor> enemy, Vec3 position) {
    Forget(enemy);
    memory_.push_back({enemy, position, Time::now()});
}

void AIThreatControl::OnUpdate() {
    std::erase_if(memory_, [&](const ActorMemory& memory) { return Time::now() - memory.Time > MemoryDuration; });
    const Threat choice = Choose();
    // Stored even when empty, so the loyalty in `BestCandidate` goes only to the choice of the
    // frame before.
    previous_ = choice.Actor;
    if (choice.Actor) Message(Msg::ToSetThreat, choice);
}

std::vector<Threat> AIThreatControl::Candidates() const {
    std::vector<Threat> candidates;
    for (const Ref<Actor>& enemy : visible_) {
        if (IsAlive(enemy)) candidates.push_back({enemy, enemy->position()});
    }
    for (const ActorMemory& memory : memory_) {
        if (IsAlive(memory.Actor)) candidates.push_back({memory.Actor, memory.Position});
    }
    return candidates;
}

Threat AIThreatControl::Choose() const {
    if (IsAlive(threatOverride_)) {
        const std::vector<Threat> candidates = Candidates();
        const auto known = std::ranges::find(candidates, threatOverride_, &Threat::Actor);
        // One in view or remembered is given its candidate's position; an override found in
        // neither list is given the place where it really stands.
        return known != candidates.end() ? *known : Threat{threatOverride_, threatOverride_->position()};
    }
    if (Priority == ThreatPriority::LeadersTarget) return LeadersTarget();
    return MayChoose() ? BestCandidate() : Threat{};
}

Threat AIThreatControl::LeadersTarget() const {
    const Ref<AIFormation> formation = object().Get<AIFormation>();
    // A living reference leads, and otherwise the formation's leader. Without a formation the dead
    // or empty reference stays, and the next line rejects it.
    const Ref<Actor> leader = IsAlive(reference_) || !formation ? reference_ : formation->Leader;
    if (!IsAlive(leader) || !IsAlive(leader->Threat())) return {};
    return {leader->Threat(), leader->object().Get<BaseBrain>()->LastKnownThreatPosition()};
}

Threat AIThreatControl::BestCandidate() const {
    const Vec3 origin = IsAlive(reference_) ? reference_->position() : object().position();
    const auto cost = [&](const Threat& threat) {
        const float distance = Distance(origin, threat.Position);
        const float loyalty = threat.Actor == previous_ ? 1 : 0;
        // With the previous threat at 10.1, another at 10 loses to its 9.9, while one at 9.8 wins.
        // This keeps the choice from flickering between two that are almost level.
        if (Priority == ThreatPriority::Closest) return distance - loyalty * kDistanceMargin;
        // Infinite cost marks one out of range, and the check after the search turns it down even
        // when it is the only candidate.
        return distance <= HealthDistance ? threat.Actor->Health() - loyalty * kHealthMargin : kInfinity;
    };
    const std::vector<Threat> candidates = Candidates();
    const auto best = std::ranges::min_element(candidates, {}, cost);
    return best != candidates.end() && cost(*best) < kInfinity ? *best : Threat{};
}

bool AIThreatControl::MayChoose() const {
    // A brain that has no threat yet is given one only if it reacts at once; without a
    // `StateBrain` the choice is free.
    const Ref<StateBrain> brain = object().Get<StateBrain>();
    return !brain || brain->Threat() || brain->ImmediateThreatReaction;
}

}  // namespace zv::Kelvro
