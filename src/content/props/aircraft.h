#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// Things that fly, nose towards +z. Each builder makes a child of `parent` that is only seen.
namespace zv::content {

struct HelicopterModel {
    /// On the ground between the skids. It is 9 long and 4.3 tall, and open on both sides.
    Ref<Object> root;
    /// "Rotor" and "TailRotor" spin by themselves.
    Ref<Object> rotor;
    Ref<Object> tailRotor;
    /// "Rope": hangs 1 m from the winch over the right door, so its y scale is its length.
    Ref<Object> rope;
    /// "Seat": the cabin floor, 2.2 by 1.8, where a fighter stands looking out of the right door.
    Ref<Object> seat;
};
HelicopterModel BuildHelicopterModel(Ref<Object> parent);

/// 7 long and 6.4 across, centred on its origin.
Ref<Object> BuildJetModel(Ref<Object> parent);
/// What the jet drops: 1.2 long, centred on its origin.
Ref<Object> BuildPaintBombModel(Ref<Object> parent);

}  // namespace zv::content
