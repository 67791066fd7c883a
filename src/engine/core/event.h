#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"

namespace zv {

/// A method of a component, with any arguments bound in advance; see `HANDLER`.
template <class T, class Method, class... Bound>
struct BoundMethod {
    const char* name;
    Ref<T> target;
    Method method;
    std::tuple<Bound...> bound;
};

template <class T, class Method, class... Bound>
BoundMethod<T, Method, Bound...> BindMethod(const char* name, Ref<T> target, Method method, Bound... bound) {
    return {name, target, method, {bound...}};
}

/// `HANDLER(menu, btnLevelOnClick, 3)`: that method of the component behind the `Ref`, remembered by name.
#define HANDLER(target, method, ...) \
    ::zv::BindMethod(#method, target, &std::remove_reference_t<decltype(*(target))>::method __VA_OPT__(, ) __VA_ARGS__)

/// A call into a component that does nothing once the component is gone, and follows it when its tree is copied. The
/// method gets its bound arguments and then, if it takes them, the caller's.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class T, class Method, class... Bound>
    Handler(const BoundMethod<T, Method, Bound...>& source) : name_(source.name), target_(source.target) {
        if constexpr (sizeof...(Bound) > 0) argument_ = ArgumentText(std::get<0>(source.bound));
        call_ = [method = source.method, bound = source.bound](Entity& target, [[maybe_unused]] Args... args) {
            std::apply(
                [&](const Bound&... values) {
                    if constexpr (std::is_invocable_v<Method, T&, const Bound&..., Args...>) {
                        (static_cast<T&>(target).*method)(values..., args...);
                    } else {
                        (static_cast<T&>(target).*method)(values...);
                    }
                },
                bound);
        };
    }

    /// A function that is called for as long as `owner` lives. It captures `Ref`s and values, never `this`.
    Handler(Ref<Entity> owner, std::function<void(Args...)> call, std::string name = {})
        : name_(std::move(name)), target_(owner), call_([call](Entity&, Args... args) { call(args...); }) {}

    explicit operator bool() const { return static_cast<bool>(target_); }
    void operator()(Args... args) const {
        if (Entity* target = target_.get()) Guarded(target, [&] { call_(*target, args...); });
    }

    const std::string& name() const { return name_; }
    /// The first bound argument as text: a number, a text, an enumerator's or an object's name.
    const std::string& argument() const { return argument_; }
    Ref<Entity> target() const { return target_; }

private:
    template <class Value>
    static std::string ArgumentText(const Value& value) {
        if constexpr (NamedEnum<Value>) {
            return std::string(ToText(value));
        } else if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>) {
            return std::to_string(static_cast<int>(value));
        } else if constexpr (std::convertible_to<Value, std::string>) {
            return value;
        } else if constexpr (requires { value->name(); }) {
            return value ? value->name() : std::string();
        } else {
            return {};
        }
    }

    std::string name_;
    std::string argument_;
    Ref<Entity> target_;
    std::function<void(Entity&, Args...)> call_;
};

/// A multicast event. Listeners are called in the order they joined, may join twice, may join or leave during a raise
/// (which takes effect from the next one), and drop out when they are destroyed.
template <class... Args>
class Event {
public:
    /// Joins for good, as content does; `Remove` and `Clear` leave it.
    void Wire(Handler<Args...> handler) { Join(std::move(handler), true); }
    void Add(Handler<Args...> handler) { Join(std::move(handler), false); }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& listener, Method method) { Add(BindMethod("", Ref<T>(listener), method)); }
    void Add(Ref<Entity> owner, std::function<void(Args...)> call) { Add(Handler<Args...>(owner, std::move(call))); }

    /// Removes everything that listener added.
    void Remove(Ref<Entity> listener) {
        std::erase_if(entries_, [&](const Entry& e) { return !e.wired && e.handler.target() == listener; });
    }
    void Clear() {
        std::erase_if(entries_, [](const Entry& e) { return !e.wired; });
    }

    void operator()(Args... args) const {
        for (const Handler<Args...>& handler : handlers()) handler(args...);
    }

    /// A snapshot of the living listeners.
    std::vector<Handler<Args...>> handlers() const {
        std::vector<Handler<Args...>> living;
        for (const Entry& entry : entries_) {
            if (entry.handler) living.push_back(entry.handler);
        }
        return living;
    }

private:
    struct Entry {
        Handler<Args...> handler;
        bool wired;
    };

    void Join(Handler<Args...> handler, bool wired) {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        entries_.push_back({std::move(handler), wired});
    }

    std::vector<Entry> entries_;
};

}  // namespace zv
