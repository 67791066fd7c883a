#pragma once

#include <concepts>
#include <functional>

#include "engine/core/ref.h"

namespace zv {

class Object;

/// A template that is built when it is first needed, and again once the scene that held it has gone.
class LazyTemplate {
public:
    LazyTemplate() = default;
    /// `build` returns a `NewTemplate` tree.
    template <std::invocable Build>
    LazyTemplate(Build build) : build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }

    /// Empty when there is no builder.
    Ref<Object> Get() {
        if (!built_ && build_) built_ = build_();
        return built_;
    }

private:
    std::function<Ref<Object>()> build_;
    Ref<Object> built_;
};

}  // namespace zv
