/*
 * Hands out switched-off copies of an original and takes them back for reuse. Take pops the last
 * idle copy or has NewCopy build one, Spawn places it and switches it on, and Despawn pushes it
 * back. The flag in Pooled is set and cleared together with the entry in the pool's list, so a
 * copy is listed at most once.
 */
#include "engine/core/pools.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"

namespace zv {
namespace {

/// Sits on an original and keeps its idle copies, so that the pool goes when the original does.
class Pool : public Behaviour<Pool> {
public:
    Pool() = default;
    /// A copy of the original is not a pool.
    Pool(const Pool& other) : Behaviour(other) {}

    std::vector<Ref<Object>> idle;
};

/// Sits on a copy and remembers where it came from.
class Pooled : public Behaviour<Pooled> {
public:
    Ref<Pool> pool;
    bool idle = false;
    SequenceId pendingReturn{};
};

Ref<Object> Original(std::string_view name) {
    const Ref<Object> original = LoadTemplate(name);
    if (!original) Log::Error("There is no pool \"{}\"", name);
    return original;
}

Ref<Object> NewCopy(Pool& pool) {
    const Ref<Object> copy = CopyAsTemplate(pool.object());
    // The original carries a Pool, so its copy gets one too, which has no use there.
    DestroyNow(copy->Get<Pool>());
    copy->SetActive(false);
    copy->GetOrAdd<Pooled>()->pool = pool;
    return Place(copy);
}

}  // namespace

void Pools::Warm(std::string_view name, int count) {
    const Ref<Object> original = Original(name);
    if (!original) return;
    Pool& pool = *original->GetOrAdd<Pool>();
    while (std::ssize(pool.idle) < count) Despawn(NewCopy(pool));
}

Ref<Object> Pools::Take(Ref<Object> original) {
    Pool& pool = *original->GetOrAdd<Pool>();
    // Copies can be destroyed while they wait, so dead and doomed ones are dropped before one is
    // picked.
    std::erase_if(pool.idle, [](const Ref<Object>& copy) { return !copy || copy->doomed(); });
    if (pool.idle.empty()) return NewCopy(pool);
    const Ref<Object> copy = pool.idle.back();
    pool.idle.pop_back();
    copy->Get<Pooled>()->idle = false;
    // Spawn sets position and rotation but no scale, so a scale changed in the last use would
    // carry over.
    copy->SetLocalScale(original->localScale());
    return copy;
}

Ref<Object> Pools::Take(std::string_view name) {
    const Ref<Object> original = Original(name);
    return original ? Take(original) : nullptr;
}

Ref<Object> Pools::Spawn(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
    const Ref<Object> copy = Take(original);
    copy->SetParent(parent, Keep::LocalPose);
    copy->SetPose(position, rotation);
    copy->SetActive(true);
    return copy;
}

Ref<Object> Pools::Spawn(std::string_view name, Vec3 position, Quat rotation, Ref<Object> parent) {
    const Ref<Object> original = Original(name);
    return original ? Spawn(original, position, rotation, parent) : nullptr;
}

void Pools::Despawn(Ref<Object> copy) {
    if (!copy) return;
    const Ref<Pooled> pooled = copy->Get<Pooled>();
    if (!pooled || !pooled->pool) return Destroy(copy);
    // A copy already idle stops here; a second push would let two callers take the same object.
    if (std::exchange(pooled->idle, true)) return;
    // A delayed return left over from this use would cut the next one short: asked for with 5
    // seconds, returned by hand after 1 and spawned again at 2, the copy would vanish at 5.
    Stop(pooled->pendingReturn);
    copy->SetActive(false);
    copy->SetParent(nullptr);
    pooled->pool->idle.push_back(copy);
}

void Pools::Despawn(Ref<Object> copy, float seconds) {
    if (!copy) return;
    const Ref<Pooled> pooled = copy->Get<Pooled>();
    if (!pooled) return Destroy(copy, seconds);
    if (pooled->idle) return;
    Stop(pooled->pendingReturn);
    pooled->pendingReturn = pooled->CallAfter(seconds, [copy] { Despawn(copy); });
}

}  // namespace zv
