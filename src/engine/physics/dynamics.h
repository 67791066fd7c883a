#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace zv {

class ColliderTable;
class FreeBody;
class Solid;

/// The Bullet world in which free bodies tumble. It is a mirror: each step copies in what the game has changed, and the
/// other colliders are there only while a free body is near them. Internal to physics.
class Dynamics {
public:
    explicit Dynamics(ColliderTable& colliders);
    ~Dynamics();

    void Step(const std::vector<RigidBody*>& bodies, float seconds);
    /// Poses the objects that far between the last two steps.
    void Show(const std::vector<RigidBody*>& bodies, float fraction);

private:
    struct Simulation;
    struct Link;

    void MirrorBodies(const std::vector<RigidBody*>& bodies);
    void MirrorJoints();
    void MirrorSurroundings(float seconds);

    ColliderTable& colliders_;
    // In the order they depend on each other.
    std::unique_ptr<Simulation> simulation_;
    std::map<EntityId, std::unique_ptr<Solid>> surroundings_;
    std::map<EntityId, std::unique_ptr<FreeBody>> bodies_;
    std::map<EntityId, std::unique_ptr<Link>> links_;
};

}  // namespace zv
