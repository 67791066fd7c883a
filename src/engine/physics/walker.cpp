#include "engine/physics/walker.h"

#include "engine/physics/collider_table.h"
#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

/// The upward part of the normal of the steepest ground that can be stood on: 60 degrees.
constexpr float kLeastGroundRise = 0.5f;
constexpr float kKerbHeight = 0.25f;
/// An overlap this small is rounding, and pushing it out would make a resting walker tremble.
constexpr float kHarmlessOverlap = 1e-4f;
/// Enough for the floor, a corner of two walls, and one more.
constexpr int kPushesPerStride = 6;
constexpr float kShortestStride = 0.02f;

bool IsWalker(const ColliderEntry& entry) {
    return entry.body && !entry.body->isKinematic && (entry.body->locks & kLockRotation) == kLockRotation &&
           entry.shape.kind == Shape::Kind::Capsule;
}

/// One walker's move in one frame.
class Walk {
public:
    Walk(RigidBody& body, const Shape& capsule) : body_(body), capsule_(capsule) {}

    void FindObstacles(ColliderTable& colliders, EntityId self, float seconds) {
        const float reach = Length(body_.velocity) * seconds + capsule_.radius;
        const Bounds bounds = capsule_.bounds();
        colliders.Gather(solids_, {bounds.min - reach, bounds.max + reach});
        std::erase_if(solids_, [&](const ColliderEntry* other) {
            if (other->isTrigger || other->body.get() == &body_ || colliders.IsIgnored(self, other->id())) return true;
            if (!IsWalker(*other)) return GivesWay(*other);
            walkers_.push_back(other);
            return true;
        });
    }

    /// Returns how far it got.
    Vec3 Go(float seconds) {
        const Vec3 start = capsule_.centre;
        const float stride = std::max(capsule_.radius / 2, kShortestStride);
        const int strides = 1 + static_cast<int>(Length(body_.velocity) * seconds / stride);
        for (int i = 0; i < strides; ++i) {
            capsule_.centre += body_.velocity * (seconds / strides);
            // Walls come last, so that a crowd can push nobody into one.
            MakeRoomForWalkers();
            LeaveSolids();
        }
        return capsule_.centre - start;
    }

private:
    /// A lighter free body is shoved aside instead.
    bool GivesWay(const ColliderEntry& other) const {
        return other.body && !other.body->isKinematic && other.body->boundedMass() < body_.boundedMass();
    }

    /// Each of two walkers yields half in its own turn, and sideways only, so neither ends up on the other's head.
    void MakeRoomForWalkers() {
        for (const ColliderEntry* other : walkers_) {
            const Gap gap = GapBetween(capsule_, other->shape);
            if (gap.distance > -kHarmlessOverlap) continue;
            const Vec3 away = Normalized(Flat(gap.normal));
            capsule_.centre += (away == Vec3() ? kRight : away) * body_.freeMovement() * (-gap.distance / 2);
        }
    }

    /// Deepest first: once the capsule is out of the tile it stands on, the next tile's edge is no longer in its way.
    void LeaveSolids() {
        for (int i = 0; i < kPushesPerStride; ++i) {
            float deepest = kHarmlessOverlap;
            Vec3 push;
            for (const ColliderEntry* solid : solids_) {
                const Gap gap = GapBetween(capsule_, solid->shape);
                if (-gap.distance <= deepest) continue;
                const Vec3 way = WayOut(gap, *solid) * body_.freeMovement();
                if (Length(way) < kHarmlessOverlap) continue;
                deepest = -gap.distance;
                push = way;
            }
            if (push == Vec3()) return;
            capsule_.centre += push;
            StopAgainst(glm::normalize(push));
        }
    }

    /// Straight out, except from a steep face, which pushes level like a wall so that it cannot be climbed.
    Vec3 WayOut(const Gap& gap, const ColliderEntry& solid) const {
        const bool isKerb = solid.bounds.max.y <= capsule_.bounds().min.y + kKerbHeight;
        const bool isSteep = gap.normal.y > 0 && gap.normal.y < kLeastGroundRise && !isKerb;
        const Vec3 level = Flat(gap.normal);
        return (isSteep ? level / SquaredLength(level) : gap.normal) * -gap.distance;
    }

    void StopAgainst(Vec3 normal) {
        Vec3& velocity = body_.velocity;
        // Without this limit a kerb would turn a run into a jump.
        const float greatestRise = std::max(velocity.y, 0.0f);
        velocity -= normal * std::min(Dot(velocity, normal), 0.0f);
        velocity.y = std::min(velocity.y, greatestRise);
    }

    RigidBody& body_;
    Shape capsule_;
    std::vector<const ColliderEntry*> solids_;
    std::vector<const ColliderEntry*> walkers_;
};

}  // namespace

void MoveWalker(ColliderTable& colliders, RigidBody& body, float seconds) {
    if (body.useGravity) body.velocity += kGravity * body.freeMovement() * seconds;
    Object& object = body.object();
    const CapsuleCollider& capsule = *object.Get<CapsuleCollider>();
    Walk walk(body, capsule.shape());
    if (capsule.running() && !capsule.isTrigger()) walk.FindObstacles(colliders, capsule.id(), seconds);
    if (const Vec3 moved = walk.Go(seconds); moved != Vec3()) object.SetPosition(object.position() + moved);
}

}  // namespace zv
