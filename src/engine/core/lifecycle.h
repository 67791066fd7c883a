#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace zv {

inline constexpr SceneId kPersistentScene{-1};

/// Owns every object and component and takes them from creation to removal. Internal to the core.
///
/// A change first brings the flags of a whole tree up to date and then reconciles each component with them. Callbacks
/// may change anything meanwhile: reconciling only ever acts on the difference that is left.
class Lifecycle : public System {
public:
    enum class Root { Live, Template };

    Object& NewRoot(std::string name, Root kind);
    Object& NewChild(std::string name, Object& parent);
    /// The copy is a template.
    Object& CopyTree(const Object& original);
    void Attach(Object& object, Component* component);
    void Reparent(Object& object, Object* parent);
    void Place(Object& templateRoot);

    /// Brings `active` and the components of a tree in line with its switches.
    void Refresh(Object& object);
    void Reconcile(Component& component);

    void Doom(Entity& target);
    void RemoveNow(Entity& target);
    /// Removes what is doomed and frees what was removed. No game code may be on the stack.
    void Sweep();

    /// New roots join this scene.
    SceneId targetScene{};
    /// Keeps the new roots of the target scene asleep until `WakeHeld`.
    void Hold() { holding_ = true; }
    void WakeHeld();
    void MoveToScene(Object& root, SceneId scene) { root.scene_ = scene; }
    void DoomRoots(const std::function<bool(SceneId)>& inScene);

    const std::vector<Object*>& roots() const { return roots_; }
    std::vector<Component*> ActiveComponents(detail::TypeFilter& filter) const;
    int objectCount() const { return objectCount_; }

private:
    Object& NewDetached(std::string name);
    void Link(Object& object, Object* parent);
    void Unlink(Object& object);
    Object& CopyObjects(const Object& original, std::vector<std::pair<const Object*, Object*>>& pairs);

    void UpdateFlags(Object& object, std::vector<Component*>& touched);
    void ReconcileAll(const std::vector<Component*>& components);
    void UpdateIndex(Component& component);

    void MarkDoomed(Object& object);
    void SayFarewell(Object& object);
    void SayFarewell(Component& component);
    void Bury(Object& object);
    void Bury(Entity& entity);

    std::vector<Object*> roots_;
    /// The components on active objects, by the index of their type.
    std::vector<std::vector<Component*>> activeByType_;
    /// The types that have had a component on an active object, in the order they first did.
    std::vector<std::size_t> typesInUse_;
    std::vector<bool> typeInUse_;
    /// What each filter has learnt of `typesInUse_`: the types it matches, and those it could not ask about yet.
    struct FilterMemo {
        std::size_t typesSeen = 0;
        std::vector<std::size_t> matching;
        std::vector<std::size_t> unasked;
    };
    mutable std::vector<FilterMemo> memos_;
    std::vector<Ref<Entity>> doomed_;
    /// Removed, but a callback that is still running may be using their memory.
    std::vector<std::unique_ptr<Entity>> graveyard_;
    int objectCount_ = 0;
    bool holding_ = false;
};

namespace detail {
/// A new id. Its slot resolves to nothing until the entity is put in.
EntityId ReserveId();
void ReleaseId(EntityId id);
inline Slot& SlotOf(EntityId id) {
    return slots[id & kSlotMask];
}
}  // namespace detail

}  // namespace zv
