#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zv::Kelvro {
class Cover;
}

// Cover triggers for solid things. The parent must not be scaled. Walls up to 1.05 m can be vaulted, up to 1.1 m are
// crouched behind, and from 1.3 m are stood behind; avoid the heights between.
namespace zv::content {

/// One face of a wall. `foot` is the middle of the face's lower edge in the parent's space, and `yaw` the heading of a
/// fighter who looks at it.
Ref<Kelvro::Cover> AddCover(Ref<Object> parent, Vec3 foot, float yaw, float width, float height);
/// Every side, wide enough to hide behind, of a box that stands on `foot`. The side that faces -z comes first.
std::vector<Ref<Kelvro::Cover>> AddCovers(Ref<Object> prop, Vec3 size, Vec3 foot = {});

}  // namespace zv::content
