/*
 * Keeps an entry for each enabled collider and a Bullet tree of enlarged boxes over them, both
 * brought up to date lazily. Marking only queues an id; the queries run `Refresh` first, so many
 * moves between two queries cost one recomputation. Refreshing also queues the id for
 * `TakeChanged`, which hands over the altered and removed ids and starts a new round. Tree leaves
 * point straight at the map's entries, whose addresses stay put while others come and go.
 */
#include "engine/physics/collider_table.h"

#include "engine/physics/rigid_body.h"

namespace zv {
namespace {

/// Leaves are this much too big, so that small moves leave the tree alone.
constexpr float kLeafSlack = 0.2f;
/// Levels are built row by row, which grows a lopsided tree; it is rebuilt after this many new leaves.
constexpr int kInsertsPerBalance = 64;
/// Below this many leaves a branch would be built by a method that takes cubic time.
constexpr int kBottomUpLeaves = 4;

btDbvtVolume VolumeOf(const Bounds& box, float slack = 0) {
    return btDbvtVolume::FromMM(ToBullet(box.min - slack), ToBullet(box.max + slack));
}

}  // namespace

void ColliderTable::Add(Collider& collider) {
    entries_[collider.id()].collider = collider;
    MarkStale(collider);
}

void ColliderTable::Remove(const Collider& collider) {
    const auto found = entries_.find(collider.id());
    if (found == entries_.end()) return;
    // The leaf goes before the entry that its data points to.
    if (found->second.leaf_) tree_.remove(found->second.leaf_);
    entries_.erase(found);
    // A removed id is reported too, so that contacts can end its touches. Its id may still wait in
    // `stale_`, which is why `Refresh` looks ids up again.
    changed_.push_back(collider.id());
}

void ColliderTable::MarkStale(const Collider& collider) {
    const auto found = entries_.find(collider.id());
    // The flag keeps an entry from being queued twice before the next refresh.
    if (found != entries_.end() && !std::exchange(found->second.stale_, true)) stale_.push_back(collider.id());
}

void ColliderTable::MarkTreeStale(const Object& root) {
    for (const Ref<Collider>& collider : root.GetAllInTree<Collider>()) MarkStale(*collider);
}

void ColliderTable::SetIgnored(const Collider& first, const Collider& second, bool ignored) {
    // Dropping pairs that no longer resolve keeps the set from growing for ever.
    std::erase_if(ignored_,
                  [](ColliderPair pair) { return !detail::Resolve(pair.first) || !detail::Resolve(pair.second); });
    if (ignored) {
        ignored_.insert(PairOf(first.id(), second.id()));
    } else {
        ignored_.erase(PairOf(first.id(), second.id()));
    }
    // One mark is enough: contacts discard and retest a pair when either collider has changed, so
    // the new setting also reaches two that already touch.
    MarkStale(first);
}

bool ColliderTable::IsIgnored(EntityId first, EntityId second) const {
    return ignored_.contains(PairOf(first, second));
}

const ColliderEntry* ColliderTable::Find(EntityId collider) {
    Refresh();
    const auto found = entries_.find(collider);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<EntityId> ColliderTable::TakeChanged() {
    Refresh();
    std::vector<EntityId> changed = std::exchange(changed_, {});
    std::ranges::sort(changed);
    // An id occurs twice when a collider is refreshed and then removed in the same round. The
    // sorted order also serves the binary searches in `Contacts::Report`.
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const EntityId id : changed) {
        const auto found = entries_.find(id);
        // Clearing `isNew_` here means that moves made before the first call do not count towards
        // `hasMoved`.
        if (found != entries_.end()) found->second.changed_ = found->second.isNew_ = false;
    }
    return changed;
}

void ColliderTable::Gather(std::vector<const ColliderEntry*>& found, const Bounds& box, LayerMask layers) {
    Refresh();
    found.clear();
    const btDbvtVolume volume = VolumeOf(box);
    auto keep = [&](const ColliderEntry& entry) {
        // Leaves are larger than their entries, so the exact bounds are tested again.
        if ((entry.layer & layers) && entry.bounds.Overlaps(box)) found.push_back(&entry);
    };
    Descend(
        tree_.m_root, [&](const btDbvtVolume& other) { return Intersect(volume, other); }, keep);
    std::ranges::sort(found, {}, &ColliderEntry::id);
}

void ColliderTable::Refresh() {
    for (const EntityId id : stale_) {
        const auto found = entries_.find(id);
        if (found != entries_.end() && found->second.stale_) Refresh(found->second);
    }
    stale_.clear();
    // The threshold grows with the tree, so that large trees are not rebuilt too often: 100 leaves
    // wait for 64 inserts, 1000 for 500.
    if (insertsSinceBalance_ >= std::max(kInsertsPerBalance, tree_.m_leaves / 2)) {
        tree_.optimizeTopDown(kBottomUpLeaves);
        insertsSinceBalance_ = 0;
    }
}

void ColliderTable::Refresh(ColliderEntry& entry) {
    const Collider& collider = *entry.collider;
    const Shape before = std::exchange(entry.shape, collider.shape());
    // A change of size alone is no move. A new entry is excluded because its previous shape is
    // only the default.
    entry.hasMoved |= !entry.isNew_ && (before.centre != entry.shape.centre || before.rotation != entry.shape.rotation);
    entry.bounds = entry.shape.bounds();
    entry.body = collider.body();
    entry.layer = MaskOf(collider.object().layer());
    entry.isTrigger = collider.isTrigger();
    entry.stale_ = false;
    if (!std::exchange(entry.changed_, true)) changed_.push_back(entry.id());

    btDbvtVolume roomy = VolumeOf(entry.bounds, kLeafSlack);
    if (!entry.leaf_) {
        entry.leaf_ = tree_.insert(roomy, &entry);
        // The tight box is tested against the roomy leaf. A face at 1.0 gets a leaf face at 1.2,
        // so moving it by 0.15 leaves the tree alone and by 0.25 updates it.
        ++insertsSinceBalance_;
    } else if (!entry.leaf_->volume.Contain(VolumeOf(entry.bounds))) {
        tree_.update(entry.leaf_, roomy);
    }
}

}  // namespace zv
