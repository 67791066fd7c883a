#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace zv::Pickables {

/// Seconds from being taken until a pickup is gone.
inline constexpr float kLingerSeconds = 0.1f;

inline bool BelongsTo(const Collider& collider, std::string_view rootTag = "Player") {
    return collider.object().root().tag() == rootTag;
}

}  // namespace zv::Pickables
