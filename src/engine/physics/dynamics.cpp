/*
 * Mirrors the given bodies, their joints and the solid colliders near them in a Bullet world,
 * steps that world and poses the objects from it. `Step` mirrors bodies first, because joints need
 * both of their bodies there and surroundings are gathered round each body's reach. `Show` then
 * poses the objects of bodies that have been mirrored. Mirrors are keyed by id and kept between
 * steps, so that only new ones are built. The bodies passed to `Step` must be sorted by id, as
 * missing ones are found by binary search.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider_table.h"
#include "engine/physics/free_body.h"

namespace zv {
namespace {

// Bounds the cost of a step, however many slices a body asks for.
constexpr int kMostSlices = 16;
/// How far round a body's path the surroundings are mirrored, for what it may gain in speed during a step.
constexpr float kSurroundingsMargin = 0.5f;

class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const ColliderTable& colliders)
        : btCollisionDispatcher(&configuration), colliders_(colliders) {}

    /// Ignoring one collider of a body ignores all of it.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // `Solid::Of` is applied to both objects unchecked, so this world may hold only objects
        // that it can map back to a `Solid`.
        for (const Solid::Part& ofA : Solid::Of(*a).parts()) {
            for (const Solid::Part& ofB : Solid::Of(*b).parts()) {
                if (colliders_.IsIgnored(ofA.collider, ofB.collider)) return false;
            }
        }
        // Bullet's own test still has to run: it skips pairs that are both inactive and bodies
        // linked by a constraint that disables their collisions.
        return btCollisionDispatcher::needsCollision(a, b);
    }

private:
    const ColliderTable& colliders_;
};

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
int DepthOf(const RigidBody* body) {
    int depth = 0;
    for (Ref<Object> above = body->object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

struct Dynamics::Simulation {
    explicit Simulation(const ColliderTable& colliders) : dispatcher(configuration, colliders) {
        // Has Bullet handle overlapping pairs in a sorted order, so that the result does not hang
        // on the order in which they were found.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }

    // The order of these members matters. The dispatcher is built from the configuration and the
    // world holds pointers to all the others, so the world must be built last and destroyed first.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A joint in the simulation.
struct Dynamics::Link {
    // Both frames describe the same point and axis, each as seen from its own body at the moment
    // of linking, so the limits count from that pose. Giving both swings the same limit makes the
    // cone round.
    Link(btDynamicsWorld& world, const Joint& joint, btRigidBody& limb, btRigidBody& socket)
        : world(world),
          joint(joint),
          connected(joint.connectedBody.id()),
          constraint(socket, limb, FrameIn(socket, joint), FrameIn(limb, joint)) {
        constraint.setLimit(Radians(joint.swingLimit), Radians(joint.swingLimit), Radians(joint.twistLimit));
        world.addConstraint(&constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
    }
    // The world must let go of the constraint before the member itself is destroyed.
    ~Link() { world.removeConstraint(&constraint); }

    /// Bullet twists about a frame's x axis.
    static btTransform FrameIn(const btRigidBody& body, const Joint& joint) {
        const Object& object = joint.object();
        // The joint's axis is in its object's space, so the object's rotation is applied after the
        // turn from x to that axis.
        const Quat rotation = object.rotation() * RotationBetween(kRight, joint.axis);
        return body.getWorldTransform().inverseTimes(ToBullet(object.position(), rotation));
    }

    btDynamicsWorld& world;
    Ref<const Joint> joint;
    EntityId connected;
    btConeTwistConstraint constraint;
};

Dynamics::Dynamics(ColliderTable& colliders)
    : colliders_(colliders), simulation_(std::make_unique<Simulation>(colliders)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<RigidBody*>& bodies, float seconds) {
    MirrorBodies(bodies);
    MirrorJoints();
    MirrorSurroundings(seconds);
    int slices = 1;
    // The world is stepped as a whole, so the body that needs the most slices decides for all.
    for (const auto& [id, body] : bodies_) slices = std::max(slices, body->SlicesFor(seconds));
    slices = std::min(slices, kMostSlices);
    // With 0 as its substep limit, Bullet takes one step of exactly the given length instead of
    // fixed substeps. A step of 0.02 s in 4 slices runs four steps of 0.005 s.
    for (int i = 0; i < slices; ++i) simulation_->world.stepSimulation(seconds / slices, 0);
    for (const auto& [id, body] : bodies_) body->WriteVelocity();
}

void Dynamics::Show(const std::vector<RigidBody*>& bodies, float fraction) {
    // Posing a limb drags the limbs below it along, so the game's own moves are read first and parents are posed first.
    std::vector<RigidBody*> parentsFirst = bodies;
    // A body that has not been through `Step` yet has no mirror, and looking it up with `[]` below
    // would insert a null one.
    std::erase_if(parentsFirst, [&](const RigidBody* body) { return !bodies_.contains(body->id()); });
    std::ranges::stable_sort(parentsFirst, {}, DepthOf);
    for (const RigidBody* body : parentsFirst) bodies_[body->id()]->FollowObject();
    for (const RigidBody* body : parentsFirst) bodies_[body->id()]->Show(fraction);
}

void Dynamics::MirrorBodies(const std::vector<RigidBody*>& bodies) {
    const auto gone = [&](EntityId id) { return !std::ranges::binary_search(bodies, id, {}, &RigidBody::id); };
    // Links go before bodies, because a constraint refers to both of its bodies and must not
    // outlive either.
    std::erase_if(links_, [&](const auto& link) {
        const Ref<const Joint>& joint = link.second->joint;
        return gone(link.first) || gone(link.second->connected) || !joint || !joint->running();
    });
    std::erase_if(bodies_, [&](const auto& body) { return gone(body.first); });
    for (RigidBody* body : bodies) {
        // A body seen for the first time gets an empty slot here, which the next line fills.
        std::unique_ptr<FreeBody>& mirror = bodies_[body->id()];
        if (!mirror) mirror = std::make_unique<FreeBody>(simulation_->world, *body);
        mirror->Read();
    }
}

void Dynamics::MirrorJoints() {
    for (const auto& [id, limb] : bodies_) {
        const Ref<Joint> joint = limb->object().Get<Joint>();
        if (!joint || !joint->running() || links_.contains(id)) continue;
        const auto socket = bodies_.find(joint->connectedBody.id());
        // When the connected body is not mirrored, the joint stays unlinked and is tried again at
        // the next step. A body is never linked to itself.
        if (socket == bodies_.end() || socket->first == id) continue;
        links_[id] = std::make_unique<Link>(simulation_->world, *joint, limb->simulated(), socket->second->simulated());
    }
}

void Dynamics::MirrorSurroundings(float seconds) {
    std::map<EntityId, std::unique_ptr<Solid>> kept;
    std::vector<const ColliderEntry*> near;
    bool changed = false;
    for (const auto& [id, body] : bodies_) {
        colliders_.Gather(near, body->Reach(seconds, kSurroundingsMargin));
        for (const ColliderEntry* entry : near) {
            // Colliders of mirrored bodies are already in the simulation through those bodies. The
            // last test covers a collider that lies near several bodies.
            if (entry->isTrigger || bodies_.contains(entry->body.id()) || kept.contains(entry->id())) continue;
            // Moves an existing solid across to `kept`, or leaves an empty slot for a new one.
            // Whatever remains in `surroundings_` after the loops is no longer near any body, or
            // no longer solid.
            std::unique_ptr<Solid>& solid = kept[entry->id()] = std::move(surroundings_[entry->id()]);
            surroundings_.erase(entry->id());
            if (!solid) solid = std::make_unique<Solid>(simulation_->world);
            changed |= solid->SetParts({{entry->id(), entry->shape}});
        }
    }
    // A body that has come to rest must notice its support going, or something walking into it.
    if (changed || !surroundings_.empty()) {
        for (const auto& [id, body] : bodies_) body->simulated().activate();
    }
    // Destroys the leftover solids, which the test above has to see first.
    surroundings_ = std::move(kept);
}

}  // namespace zv
