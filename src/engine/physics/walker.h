#pragma once

namespace zv {

class ColliderTable;
class RigidBody;

/// Moves an upright capsule by its body's velocity and slides it along what it meets. Internal to physics.
///
/// A general solver does this badly: it lets a runner sink into walls and spring back, and trips it on the seams of a
/// tiled floor. Here the capsule ends each move outside every solid, and meeting one never adds to its speed.
void MoveWalker(ColliderTable& colliders, RigidBody& body, float seconds);

}  // namespace zv
