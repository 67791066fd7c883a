#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace zv {

class Collider;
struct Collision;
class Object;

/// The per-frame callbacks, which only components that override them pay for.
enum class Tick { Physics, Update, Late };
inline constexpr int kTickCount = 3;

/// What the engine knows of a concrete component class; `Behaviour` makes one for each.
struct ComponentType {
    ComponentType(const std::type_info& info, int updateOrder, bool physics, bool update, bool late);

    std::string name;
    std::size_t index;
    int updateOrder;
    bool ticks[kTickCount];
};

/// A piece of data or behaviour on an object, which owns it. Derive concrete classes through `Behaviour`.
///
/// `OnCreate` runs when the object first becomes active, even if the component is disabled, and `OnEnable` follows it,
/// both inside the call that activates. `OnStart` runs once before the first tick. `OnDisable` pairs with every
/// `OnEnable`, also when a parent is switched off, on `Destroy` and on scene unload. `OnDestroy` pairs with `OnCreate`.
class Component : public Entity {
public:
    /// Lower orders tick first; equal ones in creation order. Hide it in a class to change it.
    static constexpr int kUpdateOrder = 0;

    Object& object() const { return *object_; }
    virtual const ComponentType& type() const = 0;

    /// The component's own switch.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object and not doomed: between `OnEnable` and `OnDisable`.
    bool running() const { return state_.running; }
    /// Destroyed, but readable until the frame ends.
    bool doomed() const { return state_.doomed; }

    /// Runs at once up to its first wait, and stops when the object is switched off. An inactive object starts none.
    SequenceId StartSequence(Sequence sequence);
    /// Stops what `StartSequence` started; tasks and delayed calls go on.
    void StopSequences();
    /// Like a sequence, but runs on inactive objects too, until this component is destroyed.
    SequenceId StartTask(Sequence sequence);

    /// Calls after that much game time. It lives as long as a task, so `call` may capture `this`.
    SequenceId CallAfter(float seconds, std::function<void()> call);
    SequenceId CallEvery(float firstAfter, float interval, std::function<void()> call);
    template <class T>
    SequenceId CallAfter(float seconds, void (T::*method)()) {
        return CallAfter(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <class T>
    SequenceId CallEvery(float firstAfter, float interval, void (T::*method)()) {
        return CallEvery(firstAfter, interval, [this, method] { (static_cast<T*>(this)->*method)(); });
    }

    // The engine's calls. Override them privately.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Reaches disabled components too.
    virtual void Receive(const Envelope&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnParticleCollision(Object& /*emitter*/) {}
    /// After `WatchMoves`: the world pose has changed since it was last read. Take a note only; read the pose later.
    virtual void OnMoved() {}

protected:
    Component() = default;
    /// A copy keeps the switch and starts its life afresh.
    Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}

    void WatchMoves();

private:
    friend class Lifecycle;
    friend class Object;
    friend class Ticker;

    struct State {
        bool created = false;
        bool started = false;
        bool running = false;
        bool doomed = false;
        bool watchesMoves = false;
        bool listed[kTickCount] = {};
        /// Among the active components of its type.
        bool indexed = false;
    };

    virtual std::unique_ptr<Component> Clone() const = 0;

    Object* object_ = nullptr;
    bool enabled_ = true;
    State state_;
};

/// The base of every concrete component: `class Door : public Behaviour<Door>`, or `Behaviour<Door, Portal>` to extend
/// another component class. Its copy constructor is what `Instantiate` uses.
template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

    Ref<Self> self() { return static_cast<Self*>(this); }

    const ComponentType& type() const override {
        using Inherited = void (Component::*)();
        // An override either has another type or, being private, cannot be named.
        constexpr bool noPhysics = requires {
            requires std::same_as<decltype(&Self::OnPhysicsStep), Inherited>;
        };
        constexpr bool noUpdate = requires {
            requires std::same_as<decltype(&Self::OnUpdate), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&Self::OnLateUpdate), Inherited>;
        };
        static const ComponentType kType(typeid(Self), Self::kUpdateOrder, !noPhysics, !noUpdate, !noLate);
        return kType;
    }

private:
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Self(static_cast<const Self&>(*this)));
    }
};

namespace detail {

/// An is-a test that asks `dynamic_cast` once for each concrete class.
class TypeFilter {
public:
    explicit TypeFilter(bool (*test)(const Component&));
    bool operator()(const Component& component) {
        const std::size_t index = component.type().index;
        return Knows(index) ? Matches(index) : Learn(component);
    }
    /// Whether the concrete class of that index has been asked about.
    bool Knows(std::size_t typeIndex) const { return typeIndex < answers_.size() && answers_[typeIndex] >= 0; }
    /// The answer for a class it `Knows`.
    bool Matches(std::size_t typeIndex) const { return answers_[typeIndex] > 0; }
    /// Numbers the filters from 0, so that a lookup can keep what it learnt about each.
    std::size_t id() const { return id_; }

private:
    bool Learn(const Component& component);

    bool (*test_)(const Component&);
    /// By the index of the class: 1 or 0, or -1 while not asked.
    std::vector<std::int8_t> answers_;
    std::size_t id_;
};

template <class T>
TypeFilter& FilterFor() {
    static TypeFilter filter([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return filter;
}

template <class T>
T* Downcast(Component* component) {
    if constexpr (std::derived_from<T, Component>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
std::vector<Ref<T>> Downcast(const std::vector<Component*>& components) {
    std::vector<Ref<T>> refs(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) refs[i] = Downcast<T>(components[i]);
    return refs;
}

/// Logs the exception being handled.
void ReportException();

/// Marks whose callback is running, for the log.
class CallbackScope {
public:
    explicit CallbackScope(const Entity* owner);
    ~CallbackScope();

private:
    EntityId outer_;
};

}  // namespace detail

/// Runs game code on behalf of `owner` (which may be null): an exception costs that one call and logs an error.
template <class Call>
void Guarded(const Entity* owner, Call&& call) {
    detail::CallbackScope scope(owner);
    try {
        call();
    } catch (const std::exception&) {
        detail::ReportException();
    }
}

}  // namespace zv
