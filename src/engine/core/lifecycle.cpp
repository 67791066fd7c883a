/*
 * Takes objects and components from creation through waking, copying and moving to removal, as
 * trees that hang from `roots_`. A change first settles the flags and the search index, then
 * `Reconcile` compares each touched component with its recorded state and makes the callbacks that
 * are due. Removal goes in steps: dooming marks and queues, the farewell calls `OnDestroy`, burial
 * releases the id and parks the memory, and `Sweep` frees it. Callbacks can re-enter this code at
 * nearly every step, so state is recorded before a callback is made.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/core/ticker.h"

namespace zv {

using detail::SlotOf;

// The object is in no list yet: the caller has to `Link` it. Until `Bury` hands it to the
// graveyard it is held by plain pointers.
Object& Lifecycle::NewDetached(std::string name) {
    auto* object = new Object(std::move(name));
    object->id_ = detail::ReserveId();
    SlotOf(object->id_).entity = object;
    ++objectCount_;
    return *object;
}

// Both kinds start as templates, which `UpdateFlags` treats as inactive. A live root then goes
// through `Place`, the same way a finished copy is brought to life.
Object& Lifecycle::NewRoot(std::string name, Root kind) {
    Object& object = NewDetached(std::move(name));
    object.scene_ = targetScene;
    object.isTemplate_ = true;
    Link(object, nullptr);
    if (kind == Root::Live) Place(object);
    return object;
}

Object& Lifecycle::NewChild(std::string name, Object& parent) {
    Object& object = NewDetached(std::move(name));
    // The flags can be taken straight from the parent, as there are no components yet that would
    // have to hear of a change.
    object.layer_ = parent.layer_;
    object.active_ = parent.active_;
    object.doomed_ = parent.doomed_;
    Link(object, &parent);
    return object;
}

void Lifecycle::Place(Object& templateRoot) {
    templateRoot.isTemplate_ = false;
    templateRoot.held_ = holding_;
    Refresh(templateRoot);
}

// The id, slot and owner are set before `Reconcile`, because `OnCreate` may already use them or
// search for the component. One that joins a doomed object is doomed at once, so its `OnCreate` is
// not called.
void Lifecycle::Attach(Object& object, Component* component) {
    component->id_ = detail::ReserveId();
    SlotOf(component->id_).entity = component;
    component->object_ = &object;
    component->state_.doomed = object.doomed_;
    object.components_.push_back(component);
    UpdateIndex(*component);
    Reconcile(*component);
}

// Copies the objects depth first and notes each pair, but only reserves ids for the components.
// `CopyTree` clones those once the whole tree has its ids.
Object& Lifecycle::CopyObjects(const Object& original, std::vector<std::pair<const Object*, Object*>>& pairs) {
    Object& copy = NewDetached(original.name_);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    pairs.emplace_back(&original, &copy);

    SlotOf(original.id_).copy = copy.id_;
    // What was destroyed on its own is left out; a tree that is doomed as a whole is copied as it stands.
    for (const Component* component : original.components_) {
        // A skipped component keeps 0 as its copy id, which `CopyTree` takes as the sign to leave
        // it out.
        if (component->doomed() && !original.doomed_) continue;
        const EntityId reserved = detail::ReserveId();
        SlotOf(component->id_).copy = reserved;
    }
    for (const Object* child : original.children_) {
        if (!child->doomed_ || original.doomed_) Link(CopyObjects(*child, pairs), &copy);
    }
    return copy;
}

// Every id of the copy is reserved first, so that the handles in a component can follow as it is copy-constructed.
Object& Lifecycle::CopyTree(const Object& original) {
    std::vector<std::pair<const Object*, Object*>> pairs;
    Object& root = CopyObjects(original, pairs);
    root.scene_ = targetScene;
    root.isTemplate_ = true;
    Link(root, nullptr);

    // The flag is up only while components are cloned, when each slot already holds the id of its
    // copy.
    detail::copyingTree = true;
    for (const auto& [from, to] : pairs) {
        for (const Component* component : from->components_) {
            const EntityId id = SlotOf(component->id_).copy;
            if (!id) continue;
            Component* copy = component->Clone().release();
            copy->id_ = id;
            copy->object_ = to;
            SlotOf(id).entity = copy;
            to->components_.push_back(copy);
        }
    }
    detail::copyingTree = false;

    // A copy id left behind would mislead the next copy of this tree: a component doomed since
    // then gets no new id, yet the old one would have it cloned.
    for (const auto& [from, to] : pairs) {
        SlotOf(from->id_).copy = 0;
        for (const Component* component : from->components_) SlotOf(component->id_).copy = 0;
    }
    return root;
}

void Lifecycle::Link(Object& object, Object* parent) {
    object.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&object);
}

void Lifecycle::Unlink(Object& object) {
    std::erase(object.parent_ ? object.parent_->children_ : roots_, &object);
}

// Scene, template and held state count on the root, so an object that becomes a root takes them
// over from its old one. Its doom may so far be queued only through a former ancestor, so a doomed
// object gets its own entry in `doomed_`. `active_` is left as it was until a `Refresh`.
void Lifecycle::Reparent(Object& object, Object* parent) {
    const Object& oldRoot = object.root();
    object.scene_ = oldRoot.scene_;
    object.isTemplate_ = !parent && oldRoot.isTemplate_;
    object.held_ = !parent && oldRoot.held_;
    // `Unlink` finds the list to leave through the old `parent_`, so it must run before `Link`
    // overwrites it.
    Unlink(object);
    Link(object, parent);
    // Doom is for good: an object cannot flee a doomed parent, and one that joins such a parent goes with it.
    if (object.doomed_) doomed_.push_back(object);
    // Only marks are needed here, as the removal of the parent takes its children along.
    if (parent && parent->doomed_) MarkDoomed(object);
}

// The flags of all held roots are settled before the first callback, so a component that wakes can
// already find those of the other roots. `holding_` drops first, so roots made by those callbacks
// are not held.
void Lifecycle::WakeHeld() {
    holding_ = false;
    std::vector<Component*> touched;
    for (Object* root : roots_) {
        if (std::exchange(root->held_, false)) UpdateFlags(*root, touched);
    }
    // The sort is stable: with update orders 0, -1, 0 the second component goes first, and the
    // other two keep their tree order.
    std::ranges::stable_sort(touched, {}, [](const Component* c) { return c->type().updateOrder; });
    ReconcileAll(touched);
}

void Lifecycle::Refresh(Object& object) {
    std::vector<Component*> touched;
    UpdateFlags(object, touched);
    // This holds only when the tree has just gone inactive: an unchanged object leaves `touched`
    // empty. It runs before any `OnDisable`.
    if (!object.active_ && !touched.empty()) Use<Scheduler>().StopOrphans();
    ReconcileAll(touched);
}

void Lifecycle::UpdateFlags(Object& object, std::vector<Component*>& touched) {
    const bool above = object.parent_ ? object.parent_->active_ : !object.isTemplate_ && !object.held_;
    const bool active = above && object.activeSelf_ && !object.doomed_;
    // A child depends on its parent only through `active_`, so if that stays the same nothing
    // below can change and the walk ends here.
    if (std::exchange(object.active_, active) == active) return;
    for (Component* component : object.components_) {
        UpdateIndex(*component);
        touched.push_back(component);
    }
    for (Object* child : object.children_) UpdateFlags(*child, touched);
}

void Lifecycle::ReconcileAll(const std::vector<Component*>& components) {
    for (Component* component : components) Reconcile(*component);
}

void Lifecycle::Reconcile(Component& component) {
    Component::State& state = component.state_;
    const auto awake = [&] { return component.object_->active_ && !state.doomed; };
    // `created` is set before the call, so a nested `Reconcile` does not call `OnCreate` again.
    // Something that was never awake stays uncreated.
    if (awake() && !std::exchange(state.created, true)) Guarded(&component, [&] { component.OnCreate(); });

    // Asked afresh, since `OnCreate` may have switched off or doomed its own object.
    const bool shouldRun = awake() && component.enabled_;
    if (std::exchange(state.running, shouldRun) == shouldRun) return;
    if (shouldRun) Use<Ticker>().Enlist(component);
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

// Each list is kept in creation order (the order of ids), which is the order a search reports.
void Lifecycle::UpdateIndex(Component& component) {
    const bool belongs = component.object_->active_ && !component.doomed();
    if (std::exchange(component.state_.indexed, belongs) == belongs) return;

    const std::size_t type = component.type().index;
    if (type >= activeByType_.size()) activeByType_.resize(type + 1);
    if (type >= typeInUse_.size()) typeInUse_.resize(type + 1, false);
    // `typesInUse_` only grows and holds each type once. The `typesSeen` cursors in the memos rely
    // on both.
    if (belongs && !typeInUse_[type]) {
        typeInUse_[type] = true;
        typesInUse_.push_back(type);
    }
    std::vector<Component*>& list = activeByType_[type];
    // With ids 3 and 7 listed, 5 goes between them. On removal the component is known to be in the
    // list, so the search lands on the component itself.
    const auto place = std::ranges::lower_bound(list, component.id(), {}, &Component::id);
    if (belongs) {
        list.insert(place, &component);
    } else {
        list.erase(place);
    }
}

// Finding is frequent (every frame, by many components), so each filter remembers which types it matches rather than
// asking about every type each time. A type can only be asked about through one of its components.
std::vector<Component*> Lifecycle::ActiveComponents(detail::TypeFilter& filter) const {
    if (filter.id() >= memos_.size()) memos_.resize(filter.id() + 1);
    FilterMemo& memo = memos_[filter.id()];
    // Returns false when the type is still unknown and has no active component to ask through.
    // Such a type waits in `unasked` and is tried again at the next search.
    const auto learn = [&](std::size_t type) {
        if (!filter.Knows(type)) {
            const std::vector<Component*>& list = activeByType_[type];
            if (list.empty()) return false;
            filter(*list.front());
        }
        if (filter.Matches(type)) memo.matching.push_back(type);
        return true;
    };
    std::erase_if(memo.unasked, learn);
    for (; memo.typesSeen < typesInUse_.size(); ++memo.typesSeen) {
        if (!learn(typesInUse_[memo.typesSeen])) memo.unasked.push_back(typesInUse_[memo.typesSeen]);
    }

    std::vector<Component*> found;
    for (const std::size_t type : memo.matching) {
        const std::vector<Component*>& list = activeByType_[type];
        const std::ptrdiff_t before = std::ssize(found);
        found.insert(found.end(), list.begin(), list.end());
        // Both parts are sorted by id already, so merging is enough: 2, 9 and 4 become 2, 4, 9.
        // The result is a copy, which callbacks can't disturb.
        std::ranges::inplace_merge(found, found.begin() + before, {}, &Component::id);
    }
    return found;
}

// Sets flags only. `Refresh` or `UpdateFlags` has to follow, or the components stay in the index
// and keep running.
void Lifecycle::MarkDoomed(Object& object) {
    object.doomed_ = true;
    for (Component* component : object.components_) component->state_.doomed = true;
    for (Object* child : object.children_) MarkDoomed(*child);
}

// Queues the target alone, not its descendants, since removing an object takes its whole tree. A
// second call changes nothing. `OnDisable` may run here, while `OnDestroy` waits for the farewell.
void Lifecycle::Doom(Entity& target) {
    if (auto* object = dynamic_cast<Object*>(&target)) {
        if (object->doomed_) return;
        doomed_.push_back(target);
        MarkDoomed(*object);
        Refresh(*object);
    } else if (auto& component = static_cast<Component&>(target); !std::exchange(component.state_.doomed, true)) {
        doomed_.push_back(target);
        UpdateIndex(component);
        Reconcile(component);
    }
}

// All are doomed before any is told, so that no farewell wakes or finds a neighbour that is about to go.
void Lifecycle::DoomRoots(const std::function<bool(SceneId)>& inScene) {
    std::vector<Component*> touched;
    for (Object* root : roots_) {
        if (root->doomed_ || !inScene(root->scene_)) continue;
        doomed_.push_back(root);
        MarkDoomed(*root);
        UpdateFlags(*root, touched);
    }
    // Callbacks may add or remove roots, so they wait until the loop over `roots_` is done.
    ReconcileAll(touched);
}

void Lifecycle::SayFarewell(Component& component) {
    // Brings the `OnDisable` that may still be due before `OnDestroy`. Clearing `created` makes a
    // second farewell do nothing, which matters because `Sweep` says it and `RemoveNow` says it
    // again.
    Reconcile(component);
    if (std::exchange(component.state_.created, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::SayFarewell(Object& object) {
    // The lists are copied because a farewell may change them. A component or child removed
    // meanwhile stays allocated in the graveyard, so the copied pointers hold.
    for (Component* component : std::vector(object.components_)) SayFarewell(*component);
    for (Object* child : std::vector(object.children_)) SayFarewell(*child);
}

void Lifecycle::Bury(Entity& entity) {
    detail::ReleaseId(entity.id_);
    graveyard_.emplace_back(&entity);
}

void Lifecycle::Bury(Object& object) {
    for (Component* component : object.components_) Bury(*component);
    for (Object* child : object.children_) Bury(*child);
    // The cast picks the overload for a single entity; without it this function would call itself
    // without end.
    Bury(static_cast<Entity&>(object));
    --objectCount_;
}

void Lifecycle::RemoveNow(Entity& target) {
    // Each callback may have removed it already.
    const Ref<Entity> present = target;
    Doom(target);
    if (auto* object = dynamic_cast<Object*>(&target)) {
        SayFarewell(*object);
        // Going on after a nested removal would bury the object twice, and the graveyard would
        // free it twice.
        if (!present) return;
        Unlink(*object);
        Bury(*object);
    } else {
        auto& component = static_cast<Component&>(target);
        SayFarewell(component);
        if (!present) return;
        std::erase(component.object_->components_, &component);
        Bury(component);
    }
}

void Lifecycle::Sweep() {
    // Farewells may doom more, which lands in the fresh list and is handled in the next round.
    while (!doomed_.empty()) {
        const std::vector<Ref<Entity>> batch = std::exchange(doomed_, {});
        // Those that go together can still read each other while they say farewell.
        for (const Ref<Entity>& target : batch) {
            if (const Ref<Object> object = target.As<Object>()) SayFarewell(*object);
        }
        for (const Ref<Entity>& target : batch) {
            // An entry whose parent was removed earlier in the batch no longer resolves and is
            // passed over.
            if (target) RemoveNow(*target);
        }
    }
    if (graveyard_.empty()) return;
    // A stopped sequence's locals may still point into what is about to be freed.
    Use<Scheduler>().FreeEnded();
    graveyard_.clear();
}

}  // namespace zv
