#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

/// A new template of the last kill's ball, switched off. Its camera swings out to the right (1) or the left (-1).
Ref<Object> BuildSlowBullet(float side);

}  // namespace zv::content
