#pragma once

#include <map>

#include "engine/physics/collider_table.h"

namespace zv {

/// Remembers which colliders touch and makes the trigger and collision callbacks: exits first, then entries and stays,
/// each in the order of the colliders' ages. Internal to physics.
class Contacts {
public:
    /// Tests only the colliders that have changed since the last call.
    void Report(ColliderTable& colliders);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
        Gap gap;
    };
    using Touches = std::map<ColliderPair, Touch>;

    static void FindTouches(ColliderTable& colliders, const ColliderEntry& entry, Touches& found);
    static void Tell(Phase phase, const Touch& touch);
    static void TellOneSide(Phase phase, const Touch& touch);

    Touches touches_;
};

}  // namespace zv
