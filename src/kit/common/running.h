#pragma once

#include "engine/core/object.h"

namespace zv::Kelvro {

/// The object's `T`, but only while that component is running.
template <class T>
Ref<T> RunningOn(const Object& object) {
    Ref<T> component = object.Get<T>();
    return component && component->running() ? component : nullptr;
}

}  // namespace zv::Kelvro
