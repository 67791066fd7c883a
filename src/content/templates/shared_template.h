#pragma once

#include "engine/core/scenes.h"

namespace zv::content {

/// The scene's one template of that name, for things that many objects point at, such as a pooled effect.
inline Ref<Object> SharedTemplate(const std::string& name, const std::function<Ref<Object>()>& build) {
    if (Ref<Object> known = LoadTemplate(name)) return known;
    DefineTemplate(name, build);
    return LoadTemplate(name);
}

}  // namespace zv::content
