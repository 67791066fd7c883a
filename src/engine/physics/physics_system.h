#pragma once

#include <map>

#include "engine/core/world.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace zv {

class Dynamics;

/// Owns the physics of the world and runs it: free bodies at each physics step; then, once a frame, walkers and the
/// contact callbacks. Internal to physics.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Run(Stage stage) override;

    ColliderTable colliders;

private:
    enum class Motion { Kinematic, Walker, Free };

    static Motion MotionOf(const RigidBody& body);
    /// The bodies that move that way as their fields stand now, oldest first, with their velocities made sound.
    std::vector<RigidBody*> Moving(Motion motion);
    void StepFreeBodies();
    void FinishFrame();

    /// Each with the way it moved when last looked at.
    std::map<Ref<RigidBody>, Motion> bodies_;
    /// Exists only while there are free bodies, which most levels never have.
    std::unique_ptr<Dynamics> dynamics_;
    Contacts contacts_;
};

}  // namespace zv
