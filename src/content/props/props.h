#pragma once

#include "content/modelling/shape.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

// Things that stand about, are picked up or fall from the sky. The builders make a child of `parent` that is only seen:
// colliders and behaviour are the caller's. Unless said otherwise the origin is on the ground and the front is +z.
namespace zv::content {

/// A metre cube. The shapes are for merging into scenery.
const Shape& CrateShape();
/// 0.8 across and 1.1 tall.
Shape BarrelShape(Color color);

Ref<Object> BuildCrateModel(Ref<Object> parent);
/// The red one that bursts: the drum, with its blast sign and bung in a child "Sign", which may turn on its own.
Ref<Object> BuildBarrelModel(Ref<Object> parent);
/// Its lines meet at the origin; the canopy is 3.6 across and 4 above.
Ref<Object> BuildParachuteModel(Ref<Object> parent);

struct ChestModel {
    /// 1.3 wide, 0.85 deep and 1 tall.
    Ref<Object> root;
    /// "Lid", on its hinge: a pitch of -110 opens it.
    Ref<Object> lid;
    /// "Gold", the heap inside.
    Ref<Object> gold;
};
ChestModel BuildChestModel(Ref<Object> parent);

/// A pole 3 m tall whose cloth flies towards +x, and flutters by itself.
Ref<Object> BuildFlagModel(Ref<Object> parent, Color color);

/// A bunch that could lift a fighter. The strings meet at the origin, 2.6 below its top.
Ref<Object> BuildBalloonsModel(Ref<Object> parent);

// Pickups are about 0.6 across and centred on their origin, ready to spin.
Ref<Object> BuildHealthKitModel(Ref<Object> parent);
Ref<Object> BuildCoinModel(Ref<Object> parent);
/// The glowing ring on the ground under a pickup, 1.2 across.
Ref<Object> BuildPickupRingModel(Ref<Object> parent, Color color);

}  // namespace zv::content
