#pragma once

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

// Bare colliders and bodies, for tests and benchmarks that need a small real world.
namespace zv {

inline Ref<Object> NewBlock(Vec3 centre, Vec3 size, std::string name = "Block") {
    const Ref<Object> block = NewObject(std::move(name), {}, centre);
    block->Add<BoxCollider>(size);
    return block;
}

/// A square floor with its top at height 0.
inline Ref<Object> NewFloor(float width = 40) {
    return NewBlock({0, -0.5f, 0}, {width, 1, width}, "Floor");
}

/// A fighter's capsule with its origin at the feet.
inline Ref<RigidBody> NewWalker(Vec3 feet, std::string name = "Walker") {
    const Ref<Object> walker = NewObject(std::move(name), {}, feet);
    walker->Add<CapsuleCollider>(0.3f, 2.0f, kUp);
    const Ref<RigidBody> body = walker->Add<RigidBody>();
    body->locks = kLockRotation;
    return body;
}

/// A square maze from the origin along +x and +z, with a tile for each cell and one way between any two cells.
void BuildBareMaze(int cells, float cellWidth);

}  // namespace zv
