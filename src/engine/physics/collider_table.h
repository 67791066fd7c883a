#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace zv {

/// Two colliders, the older one first.
using ColliderPair = std::pair<EntityId, EntityId>;
inline ColliderPair PairOf(EntityId a, EntityId b) {
    return std::minmax(a, b);
}

/// What physics knows of a collider that is switched on.
struct ColliderEntry {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Shape shape;
    Bounds bounds;
    LayerMask layer = 0;
    bool isTrigger = false;
    /// It has moved since the frame it appeared in.
    bool hasMoved = false;

    EntityId id() const { return collider.id(); }

private:
    friend class ColliderTable;
    btDbvtNode* leaf_ = nullptr;
    bool stale_ = false;
    bool changed_ = false;
    bool isNew_ = true;
};

/// Every collider that is switched on, in a tree of boxes. A move only leaves a note; the next question brings the
/// noted entries up to date. Internal to physics.
class ColliderTable {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void MarkStale(const Collider& collider);
    void MarkTreeStale(const Object& root);

    void SetIgnored(const Collider& first, const Collider& second, bool ignored);
    bool IsIgnored(EntityId first, EntityId second) const;

    /// Null for a collider that is switched off or gone.
    const ColliderEntry* Find(EntityId collider);
    /// The colliders that have appeared, changed or gone since the last call, oldest first.
    std::vector<EntityId> TakeChanged();

    /// Lists the entries whose bounds overlap the box, oldest first.
    void Gather(std::vector<const ColliderEntry*>& found, const Bounds& box, LayerMask layers = kAllLayers);

    /// Offers `visit` the entries that lie about the ray up to `reach`, which `visit` may shorten.
    template <class Visit>
    void VisitAlong(const Ray& ray, const float& reach, Visit visit) {
        // Not an infinity, which would make no number for a ray that lies in a face of a box.
        const Vec3 perMetre = glm::clamp(1.0f / ray.direction, -1e30f, 1e30f);
        const auto crosses = [&](const btDbvtVolume& box) {
            const Vec3 toMin = (FromBullet(box.Mins()) - ray.origin) * perMetre;
            const Vec3 toMax = (FromBullet(box.Maxs()) - ray.origin) * perMetre;
            const Vec3 entry = glm::min(toMin, toMax);
            const Vec3 exit = glm::max(toMin, toMax);
            return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, reach});
        };
        Refresh();
        Descend(tree_.m_root, crosses, visit);
    }

private:
    template <class Test, class Visit>
    static void Descend(const btDbvtNode* node, const Test& test, Visit& visit) {
        if (!node || !test(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<const ColliderEntry*>(node->data));
        Descend(node->childs[0], test, visit);
        Descend(node->childs[1], test, visit);
    }

    void Refresh();
    void Refresh(ColliderEntry& entry);

    std::unordered_map<EntityId, ColliderEntry> entries_;
    btDbvt tree_;
    int insertsSinceBalance_ = 0;
    std::vector<EntityId> stale_;
    std::vector<EntityId> changed_;
    std::set<ColliderPair> ignored_;
};

/// The running world's table.
ColliderTable& Colliders();

}  // namespace zv
