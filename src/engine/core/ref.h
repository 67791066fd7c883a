#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace zv {

/// A creation serial above a slot number. Never reused, so ordering ids orders entities by creation.
using EntityId = std::uint64_t;

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    virtual ~Entity() = default;
    Entity& operator=(const Entity&) = delete;

    EntityId id() const { return id_; }

protected:
    Entity() = default;
    Entity(const Entity&) {}

private:
    friend class Lifecycle;
    EntityId id_ = 0;
};

/// Thrown on using a dead `Ref`; the engine catches it round each callback and logs an error.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

inline constexpr int kSlotBits = 22;
inline constexpr EntityId kSlotMask = (EntityId{1} << kSlotBits) - 1;

struct Slot {
    EntityId id = 0;
    Entity* entity = nullptr;
    /// While a tree is being copied: the id of this entity's copy.
    EntityId copy = 0;
};

extern Slot* slots;
extern bool copyingTree;

inline Entity* Resolve(EntityId id) {
    const Slot& slot = slots[id & kSlotMask];
    return slot.id == id ? slot.entity : nullptr;
}
EntityId IdInCopy(EntityId id);
[[noreturn]] void ThrowMissing(const std::type_info& pointerType);

}  // namespace detail

/// A weak handle: false once its target is destroyed. `T` may be an interface that the target implements, and need
/// only be declared until the handle is followed. A handle inside a tree that is copied follows to the target's copy,
/// unless it is the key of a map or a set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : id_(IdOf(target)) {}
    template <std::derived_from<T> U>
    Ref(U& target) : id_(IdOf(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.id()) {}

    Ref(const Ref& other) : id_(detail::copyingTree ? detail::IdInCopy(other.id_) : other.id_) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) { return *this = Ref(other); }
    Ref& operator=(Ref&&) noexcept = default;

    /// Null when dead. Good for this frame only.
    T* get() const {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T*>(detail::Resolve(id_));
        } else {
            return dynamic_cast<T*>(detail::Resolve(id_));
        }
    }
    T& operator*() const {
        T* target = get();
        if (!target) detail::ThrowMissing(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return detail::Resolve(id_) != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(id_));
    }

    EntityId id() const { return id_; }

    /// Dead handles all equal each other and `nullptr`.
    bool operator==(const Ref& other) const { return detail::Resolve(id_) == detail::Resolve(other.id_); }
    /// Creation order.
    bool operator<(const Ref& other) const { return id_ < other.id_; }

private:
    template <class U>
    static EntityId IdOf(U* target) {
        if (!target) return 0;
        if constexpr (std::derived_from<U, Entity>) {
            return static_cast<const Entity*>(target)->id();
        } else {
            return dynamic_cast<const Entity&>(*target).id();
        }
    }

    EntityId id_ = 0;
};

}  // namespace zv
