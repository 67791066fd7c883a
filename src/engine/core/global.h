#pragma once

#include <functional>
#include <utility>

namespace zv {

namespace detail {
void OnWorldEnd(std::function<void()> reset);
}

/// A static variable that goes back to its first value when the world ends, as if the program had been restarted.
/// Declare it at namespace scope or as a `static inline` member.
template <class T>
class Global {
public:
    Global() {
        detail::OnWorldEnd([this] { value_ = T{}; });
    }
    Global(T initial) : value_(initial) {
        detail::OnWorldEnd([this, initial] { value_ = initial; });
    }
    Global(const Global&) = delete;

    Global& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
};

}  // namespace zv
