#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"
#include "kit/health/death_set_pieces.h"

namespace zv {
class RigidBody;
}

namespace zv::Characters {

/// Gives each descendant of `copy` the pose and switch of its namesake under `original`, for as far down as the two
/// trees match. The bodies that it meets get `velocity`.
void CopyPose(const Object& original, Object& copy, Vec3 velocity);
/// Moves a body that a stand-in has replaced far out of the level, and takes it off the map.
void ParkBody(Object& character);
/// The spot on the floor where a fallen body lies. A ragdoll's own position stays where it was made while its limbs
/// are thrown, so for one it is under the hips, at the lowest of its limbs.
Vec3 WhereItLies(const Object& body);

/// On a ragdoll: gives it a push that suits the player's gun.
class PlayerRagDol : public Behaviour<PlayerRagDol> {
public:
    std::vector<Ref<RigidBody>> bodies;
    Vec3 forceDirection{0};

    static float PushFactor();

private:
    void OnStart() override;
    void Push();
};

/// Swaps a beaten enemy for a ragdoll in the same suit and pose.
class RagDolCreator : public Behaviour<RagDolCreator>, public Kelvro::Ragdolls {
public:
    /// A switched-off tree with the enemy's bones.
    LazyTemplate ragdoll;
    /// The copy made last.
    Ref<Object> holder;

    void generateRagdol(Object& target, std::optional<Vec3> direction = {});
    Ref<Object> LayDown(Object& character, Vec3 away) override;
};

}  // namespace zv::Characters
