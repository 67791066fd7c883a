/*
 * Compares the current touches with those of the previous report and turns the differences into
 * enter, stay and exit callbacks. Touches between unchanged colliders are carried over, while
 * changed colliders are tested against the neighbours that the table gathers. All testing ends and
 * the new set is stored before the first callback runs. Both sides hear of a touch, the second
 * with the normal reversed.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

/// Solids are kept just apart, so this near counts as touching.
constexpr float kTouchingGap = 0.01f;

bool IsPushed(const ColliderEntry& entry) {
    return entry.body && !entry.body->isKinematic;
}

bool IsMobile(const ColliderEntry& entry) {
    return entry.body || entry.hasMoved;
}

// Two solids need a body that is not kinematic on one side, whereas a trigger needs only something
// mobile: a kinematic door reports nothing against a wall but is noticed by a trigger. The null
// test keeps two colliders without bodies from passing for parts of the same body.
bool MayTouch(const ColliderEntry& a, const ColliderEntry& b) {
    if (&a == &b || (a.body && a.body == b.body)) return false;
    return a.isTrigger || b.isTrigger ? IsMobile(a) || IsMobile(b) : IsPushed(a) || IsPushed(b);
}

}  // namespace

void Contacts::Report(ColliderTable& colliders) {
    const std::vector<EntityId> changed = colliders.TakeChanged();
    Touches now;
    for (const auto& [pair, touch] : touches_) {
        const bool stands =
            !std::ranges::binary_search(changed, pair.first) && !std::ranges::binary_search(changed, pair.second);
        if (stands) now.emplace(pair, touch);
    }
    for (const EntityId id : changed) {
        // `Find` gives null for a removed collider, so its old touches stay out of the new set and
        // end below.
        if (const ColliderEntry* entry = colliders.Find(id)) FindTouches(colliders, *entry, now);
    }

    const Touches before = std::exchange(touches_, std::move(now));
    const auto holds = [](const Touches& touches, ColliderPair pair, const Touch& touch) {
        const auto found = touches.find(pair);
        // A pair that turned from solid to trigger, or back, does not hold: it gets an exit of the
        // old kind and an enter of the new.
        return found != touches.end() && found->second.isTrigger == touch.isTrigger;
    };
    for (const auto& [pair, touch] : before) {
        if (!holds(touches_, pair, touch)) Tell(Phase::Exit, touch);
    }
    for (const auto& [pair, touch] : touches_) Tell(holds(before, pair, touch) ? Phase::Stay : Phase::Enter, touch);
}

void Contacts::FindTouches(ColliderTable& colliders, const ColliderEntry& entry, Touches& found) {
    // The buffer is shared by all calls to save allocations, which works because no callback runs
    // while it is in use.
    static std::vector<const ColliderEntry*> near;
    colliders.Gather(near, {entry.bounds.min - kTouchingGap, entry.bounds.max + kTouchingGap});
    for (const ColliderEntry* other : near) {
        const ColliderPair pair = PairOf(entry.id(), other->id());
        // Two changed colliders find each other twice; the second find is skipped here.
        if (!MayTouch(entry, *other) || found.contains(pair) || colliders.IsIgnored(pair.first, pair.second)) continue;
        const ColliderEntry& first = entry.id() == pair.first ? entry : *other;
        const ColliderEntry& second = entry.id() == pair.first ? *other : entry;
        const Touch touch{first.collider, second.collider, first.isTrigger || second.isTrigger,
                          GapBetween(first.shape, second.shape)};
        // A gap of 0.005 is a touch between solids but not for a trigger, which needs contact or
        // overlap.
        if (touch.gap.distance <= (touch.isTrigger ? 0 : kTouchingGap)) found.emplace(pair, touch);
    }
}

void Contacts::Tell(Phase phase, const Touch& touch) {
    // An earlier callback may have switched one of them off, as a pickup does that two colliders reach at once.
    const auto isOn = [](const Ref<Collider>& collider) { return collider && collider->running(); };
    // Exits are told even when a collider has been switched off, so that each side can undo what
    // it did on entering.
    if (phase != Phase::Exit && !(isOn(touch.first) && isOn(touch.second))) return;
    TellOneSide(phase, touch);
    TellOneSide(phase,
                {touch.second, touch.first, touch.isTrigger, {touch.gap.distance, -touch.gap.normal, touch.gap.point}});
}

void Contacts::TellOneSide(Phase phase, const Touch& touch) {
    // Indexed by `Phase`, so both arrays must follow the order of its values.
    static constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    if (!touch.first) return;
    const auto call = [&touch, index = static_cast<std::size_t>(phase)](Component& component) {
        // Looked up again for each component, since the one before may have destroyed the other
        // collider.
        Collider* other = touch.second.get();
        if (!other) return;
        if (touch.isTrigger) return (component.*kTriggerCalls[index])(*other);
        (component.*kCollisionCalls[index])({*other, touch.gap.point, touch.gap.normal});
    };
    // Object and body are both found before the first callback, which may change the hierarchy.
    const Ref<Object> object = touch.first->object();
    const Ref<RigidBody> body = touch.first->body();
    object->Notify(call);
    // A body on the collider's own object has already been notified.
    if (body && &body->object() != object.get()) body->object().Notify(call);
}

}  // namespace zv
